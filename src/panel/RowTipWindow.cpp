#include "RowTipWindow.h"

#include <algorithm>
#include <commctrl.h>
#include <windowsx.h>

#include "SystemLibrary.h"

namespace {

// Long enough to read five lines.
constexpr UINT TIP_SHOW_MS = 30000;
// Wide enough for a zone's display name on one line; wider texts wrap.
constexpr int TIP_MAX_WIDTH = 480;
// How often a shown tip asks whether the pointer is still over its field, in ticks.
constexpr int kTicksPerPointerCheck = 3;

}  // namespace

bool CRowTips::Create(HWND hPanel, std::span<const HWND> fields)
{
    // comctl32 is loaded here, at the first hover, not at start: a clock no one points at never
    // pays for its load, its classes and its memory (under Wine some 1.7 MiB of private pages).
    using InitFn = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    static const InitFn init = SystemEntry<InitFn>(LoadSystemLibrary(L"comctl32.dll"), "InitCommonControlsEx");
    const INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_TAB_CLASSES};
    if (!init || !init(&classes)) {
        return false;
    }
    m_hTip = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hPanel, nullptr,
                               ::GetModuleHandleW(nullptr), nullptr);
    if (!m_hTip) {
        return false;
    }
    m_hPanel = hPanel;
    // A maximum width is what makes the tip break its text at "\r\n".
    ::SendMessageW(m_hTip, TTM_SETMAXTIPWIDTH, 0, TIP_MAX_WIDTH);
    Track(fields);
    return true;
}

void CRowTips::Track(std::span<const HWND> fields)
{
    if (!m_hTip) {
        return;
    }
    for (HWND field : fields) {
        m_fields.push_back(field);
        TTTOOLINFOW tool{};
        // The size every comctl32 knows: the program asks for no particular version.
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        // Tracking: the tip neither watches the pointer nor runs timers; this class does both.
        tool.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;
        tool.hwnd = m_hPanel;
        tool.uId = reinterpret_cast<UINT_PTR>(field);
        tool.lpszText = LPSTR_TEXTCALLBACKW;
        ::SendMessageW(m_hTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void CRowTips::OnMouseMove(const MSG& msg)
{
    if (!m_hTip) {
        return;
    }
    const POINT client{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    // A disabled field's pointer messages come to the panel: the field under the point is the tool.
    // An enabled one (a read-only name) gets its own.
    const HWND over = msg.hwnd == m_hPanel
                          ? ::ChildWindowFromPointEx(m_hPanel, client, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT)
                          : msg.hwnd;
    const auto found = std::find(m_fields.begin(), m_fields.end(), over);
    POINT screen = client;
    ::ClientToScreen(msg.hwnd, &screen);
    const DWORD point = static_cast<DWORD>(MAKELONG(screen.x, screen.y));
    const bool bMoved = point != m_lastMove;
    m_lastMove = point;
    Apply(m_track.OnMove(found == m_fields.end() ? RowTipTrack::kNoTool : static_cast<int>(found - m_fields.begin()),
                         bMoved));
}

void CRowTips::OnClick()
{
    Apply(m_track.OnClick());
}

void CRowTips::OnTick()
{
    // Nothing is asked while no tip shows: a tick of a clock no one points at, or of one whose tip
    // has hidden itself over a resting pointer, stays as it was.
    if (!m_track.IsWatching()) {
        m_nTicksShown = 0;
        return;
    }
    // Under Wine each question is a server request and an X round trip, a fifth of a tick's cost:
    // a shown tip asks every few ticks, and hides within as many seconds of a pointer that left
    // the panel (one that moves to another part of the panel hides it at once).
    if (++m_nTicksShown % kTicksPerPointerCheck == 0) {
        Apply(m_track.OnTick(PointerOver(m_track.Tool())));
    }
}

void CRowTips::Refresh()
{
    if (m_nShown == RowTipTrack::kNoTool) {
        return;
    }
    // A row taken away takes its fields: their tip has nothing left to tell.
    if (!::IsWindow(m_fields[static_cast<size_t>(m_nShown)])) {
        Apply(m_track.OnClick());
        return;
    }
    // Moving a tracking tip to where it is asks for its text again.
    ::SendMessageW(m_hTip, TTM_TRACKPOSITION, 0, m_tipAt);
}

void CALLBACK CRowTips::OnTimer(HWND hWnd, UINT, UINT_PTR nIDEvent, DWORD)
{
    // Each delay runs once; the id is the object that set it.
    ::KillTimer(hWnd, nIDEvent);
    auto* self = reinterpret_cast<CRowTips*>(nIDEvent);
    const Pending pending = self->m_pending;
    self->m_pending = Pending::None;
    if (pending == Pending::Delay) {
        self->Apply(self->m_track.OnDelay(self->PointerOver(self->m_track.Tool())));
    } else if (pending == Pending::Pop) {
        self->Apply(self->m_track.OnPop());
    }
}

void CRowTips::Apply(const RowTipTrack::Action& action)
{
    if (action.bHide && m_nShown != RowTipTrack::kNoTool) {
        SendTrack(TTM_TRACKACTIVATE, FALSE, m_nShown);
        m_nShown = RowTipTrack::kNoTool;
    }
    if (action.bStopTimer && m_pending != Pending::None) {
        ::KillTimer(m_hTip, TimerId());
        m_pending = Pending::None;
    }
    if (action.nShow != RowTipTrack::kNoTool) {
        Show(action.nShow);
    }
    // Setting a timer of the same id replaces a pending one.
    if (action.bStartDelay) {
        // The system's own wait before a tooltip shows: as long as a double click may take.
        ::SetTimer(m_hTip, TimerId(), ::GetDoubleClickTime(), &OnTimer);
        m_pending = Pending::Delay;
    } else if (action.bStartPop) {
        ::SetTimer(m_hTip, TimerId(), TIP_SHOW_MS, &OnTimer);
        m_pending = Pending::Pop;
    }
}

void CRowTips::Show(int nTool)
{
    POINT pointer{};
    ::GetCursorPos(&pointer);
    // Below the pointer's arrow, as a tooltip stands.
    const LONG below = pointer.y + ::GetSystemMetrics(SM_CYCURSOR) * 5 / 8;
    m_tipAt = MAKELPARAM(pointer.x, below);
    ::SendMessageW(m_hTip, TTM_TRACKPOSITION, 0, m_tipAt);
    SendTrack(TTM_TRACKACTIVATE, TRUE, nTool);
    m_nShown = nTool;
    // A tip at the screen's right or bottom edge moves in (above the pointer) so that it is whole.
    RECT tip{};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    if (::GetWindowRect(m_hTip, &tip) &&
        ::GetMonitorInfoW(::MonitorFromPoint(pointer, MONITOR_DEFAULTTONEAREST), &monitor)) {
        const RECT& work = monitor.rcWork;
        const LONG x = std::max(work.left, std::min(tip.left, work.right - (tip.right - tip.left)));
        const LONG y = tip.bottom <= work.bottom ? tip.top : std::max(work.top, pointer.y - (tip.bottom - tip.top));
        if (x != tip.left || y != tip.top) {
            m_tipAt = MAKELPARAM(x, y);
            ::SendMessageW(m_hTip, TTM_TRACKPOSITION, 0, m_tipAt);
        }
    }
}

void CRowTips::SendTrack(UINT nMessage, WPARAM wParam, int nTool) const
{
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = m_hPanel;
    tool.uId = reinterpret_cast<UINT_PTR>(m_fields[static_cast<size_t>(nTool)]);
    ::SendMessageW(m_hTip, nMessage, wParam, reinterpret_cast<LPARAM>(&tool));
}

bool CRowTips::PointerOver(int nTool) const
{
    // The field's rectangle, not a hit test: a hit test sends the field messages.
    POINT at{};
    RECT field{};
    return nTool != RowTipTrack::kNoTool && ::GetCursorPos(&at) &&
           ::GetWindowRect(m_fields[static_cast<size_t>(nTool)], &field) && ::PtInRect(&field, at);
}
