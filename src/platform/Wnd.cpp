/*
 * Ties a CWnd object to its HWND and turns its UTF-8 texts into UTF-16 for the system. CreateEx
 * passes the object along as creation data; WndThunk takes it from WM_NCCREATE, keeps it in the
 * window's user data and from then on leads the messages of a default-class window through
 * WindowProc to OnMessage, and to Default when unhandled. Default works on m_current, which
 * WndThunk fills around each dispatch, so it has a meaning only while a message is being handled.
 * The two functions at the end work on a bare HWND and need no CWnd.
 */
#include "Wnd.h"

#include "Monitors.h"
#include "Utf16.h"

namespace {

constexpr wchar_t kDefaultClassName[] = L"TallimerWnd";

// The one default child-window class, registered the first time a window needs it.
const wchar_t* DefaultClass(WNDPROC proc)
{
    // The initialiser runs once in the process: the proc of the first call is the one registered,
    // and a failed registration is remembered, so later calls return null as well.
    static const bool registered = [proc] {
        WNDCLASSW wc{};
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = proc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));  // an id, not a text
        wc.lpszClassName = kDefaultClassName;
        return ::RegisterClassW(&wc) != 0;
    }();
    return registered ? kDefaultClassName : nullptr;
}

}  // namespace

CWnd::~CWnd()
{
    // The system destroys the window with its parent; a window that outlives its object must
    // not reach a destroyed object through its thunk.
    if (m_hWnd && !m_bIsDialog && ::IsWindow(m_hWnd)) {
        ::SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, 0);
    }
}

bool CWnd::CreateEx(DWORD dwExStyle, const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu)
{
    const Utf16String className = lpszClassName ? Utf8ToUtf16(lpszClassName) : Utf16String();
    // Points into className, which therefore has to live until CreateWindowExW has returned.
    const wchar_t* wndClass = lpszClassName ? className.c_str() : DefaultClass(&CWnd::WndThunk);
    if (!wndClass) {
        return false;
    }
    HWND hWnd = ::CreateWindowExW(dwExStyle, wndClass, Utf8ToUtf16(lpszWindowName ? lpszWindowName : "").c_str(),
                                  dwStyle, x, y, nWidth, nHeight, hWndParent, nIDorHMenu, ::GetModuleHandleW(nullptr),
                                  this);
    if (!hWnd) {
        return false;
    }
    // For the default class WndThunk has set this already; for a named class this is the only
    // place that does.
    m_hWnd = hWnd;
    return true;
}

LRESULT CALLBACK CWnd::WndThunk(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        auto* self = static_cast<CWnd*>(create->lpCreateParams);
        // Set before the first WindowProc call, as handlers and Default() need the handle while
        // CreateWindowExW is still running.
        self->m_hWnd = hWnd;
        ::SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<CWnd*>(::GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    // Some messages come before WM_NCCREATE, and others after the link to the object was cut; they
    // have no object to go to.
    if (!self) {
        return ::DefWindowProcW(hWnd, message, wParam, lParam);
    }
    // A handler can cause another message to the same window before it returns. The inner call
    // puts the outer message back, so a Default() made afterwards still processes the right one.
    const CurrentMessage saved = self->m_current;
    self->m_current = {message, wParam, lParam};
    LRESULT result = 0;
    try {
        result = self->WindowProc(message, wParam, lParam);
    } catch (...) {
        // No exception crosses into the system; the message gets its default processing.
        result = ::DefWindowProcW(hWnd, message, wParam, lParam);
    }
    // The object is used again after its handler has run, so a handler must not delete it.
    self->m_current = saved;
    // The last message a window gets. The link is cut only after WindowProc, so the handler still
    // sees a valid m_hWnd.
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(hWnd, GWLP_USERDATA, 0);
        self->m_hWnd = nullptr;
    }
    return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const MessageResult result = OnMessage(WindowMessage{message, wParam, lParam});
    return result.IsHandled() ? result.Value() : Default();
}

LRESULT CWnd::Default() { return ::DefWindowProcW(m_hWnd, m_current.message, m_current.wParam, m_current.lParam); }

void CWnd::ScreenToClient(RECT* rect) const
{
    // A RECT is four LONGs in the order left, top, right, bottom, which is the layout of two
    // POINTs: the upper left corner and the lower right one.
    auto* points = reinterpret_cast<POINT*>(rect);
    ::ScreenToClient(m_hWnd, &points[0]);
    ::ScreenToClient(m_hWnd, &points[1]);
}

bool CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    const DWORD style = static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_STYLE));
    // Removal comes first, so a bit named in both ends up set: style 5 with 1 removed and 2 added
    // gives 6.
    const DWORD changed = (style & ~dwRemove) | dwAdd;
    if (changed == style) {
        return false;
    }
    ::SetWindowLongW(m_hWnd, GWL_STYLE, static_cast<LONG>(changed));
    if (nFlags != 0) {
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    }
    return true;
}

void CWnd::CenterWindow(HWND hWndAlternateOwner)
{
    RECT self{};
    RECT area{};
    ::GetWindowRect(m_hWnd, &self);
    ::GetWindowRect(hWndAlternateOwner ? hWndAlternateOwner : ::GetDesktopWindow(), &area);
    const PixelPoint at = CentredOn(self.right - self.left, self.bottom - self.top, PixelRectOf(area));
    ::SetWindowPos(m_hWnd, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int CWnd::MessageBox(const char* lpszText, const char* lpszCaption, UINT nType) const
{
    return ::MessageBoxW(m_hWnd, Utf8ToUtf16(lpszText ? lpszText : "").c_str(),
                         Utf8ToUtf16(lpszCaption ? lpszCaption : "").c_str(), nType);
}

int EditTextWidth(HWND hEdit)
{
    RECT client{};
    ::GetClientRect(hEdit, &client);
    // The left margin is in the low word and the right one in the high word: a client area 100
    // wide with margins of 3 and 4 leaves 93.
    const auto margins = static_cast<DWORD>(::SendMessageW(hEdit, EM_GETMARGINS, 0, 0));
    return client.right - client.left - LOWORD(margins) - HIWORD(margins);
}

void SetTextIfChanged(HWND hWnd, const char* text)
{
    const Utf16String wide = Utf8ToUtf16(text);
    wchar_t current[32] = {};
    const int length = ::GetWindowTextW(hWnd, current, 32);
    // A length of 31 fills the buffer beside its terminator and may be a longer text cut off, so
    // it is not compared and the text is set.
    if (length >= 0 && length + 1 < 32 && wide == Utf16View(current, static_cast<size_t>(length))) {
        return;
    }
    ::SetWindowTextW(hWnd, wide.c_str());
}
