#include "RowTipWindow.h"

#include <commctrl.h>

#include "SystemLibrary.h"

namespace {

// Long enough to read five lines.
constexpr int TIP_SHOW_MS = 30000;
// Wide enough for a zone's display name on one line; wider texts wrap.
constexpr int TIP_MAX_WIDTH = 480;

}  // namespace

bool CRowTips::Create(HWND hPanel)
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
    // A maximum width is what makes the tip break its text at "\r\n".
    ::SendMessageW(m_hTip, TTM_SETMAXTIPWIDTH, 0, TIP_MAX_WIDTH);
    ::SendMessageW(m_hTip, TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(TIP_SHOW_MS, 0));
    m_hPanel = hPanel;
    return true;
}

void CRowTips::Track(std::span<const HWND> fields) const
{
    if (!m_hTip) {
        return;
    }
    for (HWND field : fields) {
        TTTOOLINFOW tool{};
        // The size every comctl32 knows: the program asks for no particular version.
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = m_hPanel;
        tool.uId = reinterpret_cast<UINT_PTR>(field);
        tool.lpszText = LPSTR_TEXTCALLBACKW;
        ::SendMessageW(m_hTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void CRowTips::Relay(const MSG& msg) const
{
    if (m_hTip) {
        MSG copy = msg;
        ::SendMessageW(m_hTip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&copy));
    }
}

void CRowTips::Refresh() const
{
    if (m_hTip) {
        ::SendMessageW(m_hTip, TTM_UPDATE, 0, 0);
    }
}
