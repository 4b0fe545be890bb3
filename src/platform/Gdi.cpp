/*
 * Keeps GDI handles and device contexts paired with their release, and measures text through them.
 * The makers of pens, brushes, bitmaps and regions hand their result to Attach, which first
 * deletes the handle held before, so an object holds one handle at most. The context classes
 * acquire in the constructor and give back in the destructor. The text widths build on both:
 * Widest borrows a window's context, selects the window's own font into it and runs one of the two
 * measuring methods over the texts.
 */
#include "Gdi.h"

#include <usp10.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "Utf16.h"
#include "Wnd.h"

CGdiObject::CGdiObject(CGdiObject&& other) noexcept : m_hObject(std::exchange(other.m_hObject, nullptr)) {}

CGdiObject& CGdiObject::operator=(CGdiObject&& other) noexcept
{
    // Without this test a move onto itself would delete the handle and end up holding nothing.
    if (this != &other) {
        DeleteObject();
        m_hObject = std::exchange(other.m_hObject, nullptr);
    }
    return *this;
}

bool CGdiObject::DeleteObject()
{
    if (!m_hObject) {
        return false;
    }
    const bool deleted = ::DeleteObject(m_hObject) != FALSE;
    // Forgotten even when the system refuses, as for a pen still selected into a context, so no
    // later call tries the same handle again.
    m_hObject = nullptr;
    return deleted;
}

bool CGdiObject::Attach(HGDIOBJ hObject)
{
    // The old handle goes first, so hObject must not be the one already held.
    DeleteObject();
    m_hObject = hObject;
    return hObject != nullptr;
}

HGDIOBJ CGdiObject::Detach() { return std::exchange(m_hObject, nullptr); }

bool CBitmap::CreateScaled(HBITMAP hSource, int width, int height)
{
    // What was held is gone even when the call fails, so hSource must not be this object's own
    // bitmap.
    DeleteObject();
    BITMAP source{};
    if (!hSource || width <= 0 || height <= 0 || !::GetObjectW(hSource, sizeof(source), &source)) {
        return false;
    }
    HDC screen = ::GetDC(nullptr);
    HDC from = ::CreateCompatibleDC(screen);
    HDC to = ::CreateCompatibleDC(screen);
    // A device-dependent bitmap: a control may copy a 32-bit DIB section instead of keeping it.
    HBITMAP scaled = ::CreateCompatibleBitmap(screen, width, height);
    bool made = false;
    if (from && to && scaled) {
        // Both old bitmaps go back before the contexts are deleted: a bitmap still selected cannot
        // be deleted, nor selected into another context.
        HGDIOBJ oldFrom = ::SelectObject(from, hSource);
        HGDIOBJ oldTo = ::SelectObject(to, scaled);
        ::SetStretchBltMode(to, HALFTONE);
        ::SetBrushOrgEx(to, 0, 0, nullptr);  // HALFTONE leaves the brush origin undefined
        made = ::StretchBlt(to, 0, 0, width, height, from, 0, 0, source.bmWidth, source.bmHeight, SRCCOPY) != FALSE;
        ::SelectObject(to, oldTo);
        ::SelectObject(from, oldFrom);
    }
    if (to) {
        ::DeleteDC(to);
    }
    if (from) {
        ::DeleteDC(from);
    }
    ::ReleaseDC(nullptr, screen);
    if (!made) {
        if (scaled) {
            ::DeleteObject(scaled);
        }
        return false;
    }
    return Attach(scaled);
}

bool CBitmap::CreateCompatible(const CDC& dc, int width, int height)
{
    DeleteObject();
    if (width <= 0 || height <= 0) {
        return false;
    }
    return Attach(::CreateCompatibleBitmap(dc.GetSafeHdc(), width, height));
}

bool CRgn::CreateFromRects(const RECT* rects, std::size_t count)
{
    DeleteObject();
    if (!rects || count == 0) {
        return false;
    }
    // RGNDATA is a header with the rectangles right behind it in one block: for two rectangles, 32
    // + 2 * 16 = 64 bytes.
    std::vector<unsigned char> data(sizeof(RGNDATAHEADER) + count * sizeof(RECT));
    RGNDATAHEADER header{};
    header.dwSize = sizeof(RGNDATAHEADER);
    header.iType = RDH_RECTANGLES;
    header.nCount = static_cast<DWORD>(count);
    header.nRgnSize = static_cast<DWORD>(count * sizeof(RECT));
    // The bounds grow from the first rectangle: {0, 0, 10, 10} and {20, 5, 30, 15} give {0, 0, 30,
    // 15}.
    header.rcBound = rects[0];
    for (std::size_t i = 1; i < count; ++i) {
        ::UnionRect(&header.rcBound, &header.rcBound, &rects[i]);
    }
    std::memcpy(data.data(), &header, sizeof header);
    std::memcpy(data.data() + sizeof header, rects, count * sizeof(RECT));
    return Attach(
        ::ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), reinterpret_cast<const RGNDATA*>(data.data())));
}

bool CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
{
    return Attach(::CreatePen(nPenStyle, nWidth, crColor));
}

bool CBrush::CreateSolidBrush(COLORREF crColor) { return Attach(::CreateSolidBrush(crColor)); }

void CDC::FillRect(const RECT& rect, const CBrush& brush)
{
    ::FillRect(m_hDC, &rect, static_cast<HBRUSH>(brush.GetSafeHandle()));
}

int CDC::MeasureText(std::string_view text) const
{
    const Utf16String wide = Utf8ToUtf16(text);
    SIZE size{};
    if (!m_hDC || !::GetTextExtentPoint32W(m_hDC, wide.c_str(), static_cast<int>(wide.size()), &size)) {
        return 0;
    }
    return static_cast<int>(size.cx);
}

int CDC::MeasureDrawnText(std::string_view text) const
{
    const Utf16String wide = Utf8ToUtf16(text);
    if (!m_hDC || wide.empty()) {
        return 0;
    }
    SCRIPT_STRING_ANALYSIS analysis = nullptr;
    // Counted in UTF-16 units, not in bytes of the UTF-8 text: 10 units ask for room for 31
    // glyphs.
    const auto length = static_cast<int>(wide.size());
    // The glyph buffer Uniscribe asks for: one and a half glyphs a character, and 16 more.
    if (FAILED(::ScriptStringAnalyse(m_hDC, wide.c_str(), length, length * 3 / 2 + 16, -1,
                                     SSA_GLYPHS | SSA_FALLBACK | SSA_LINK, 0, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, &analysis))) {
        return MeasureText(text);
    }
    // The size lies inside the analysis, so the width is copied out before the analysis is freed.
    const SIZE* size = ::ScriptString_pSize(analysis);
    const int width = size ? static_cast<int>(size->cx) : MeasureText(text);
    ::ScriptStringFree(&analysis);
    return width;
}

// A control that was never given a font answers null; nothing is then selected and the context
// keeps its default font.
CControlFontSelection::CControlFontSelection(const CDC& dc, HWND hControl)
    : BasicSelection(dc.GetSafeHdc(), reinterpret_cast<HGDIOBJ>(::SendMessageW(hControl, WM_GETFONT, 0, 0)))
{
}

CClientDC::CClientDC(CWnd* pWnd) : CClientDC(pWnd ? pWnd->GetSafeHwnd() : nullptr) {}

CClientDC::CClientDC(HWND hWnd) : m_hWndDC(hWnd) { m_hDC = ::GetDC(m_hWndDC); }

CClientDC::~CClientDC()
{
    if (m_hDC) {
        ::ReleaseDC(m_hWndDC, m_hDC);
    }
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWndPaint(pWnd ? pWnd->GetSafeHwnd() : nullptr)
{
    if (m_hWndPaint) {
        m_hDC = ::BeginPaint(m_hWndPaint, &m_ps);
    }
}

CPaintDC::~CPaintDC()
{
    if (m_hWndPaint) {
        ::EndPaint(m_hWndPaint, &m_ps);
    }
}

namespace {

int Widest(HWND hWnd, std::span<const std::string> texts, int (CDC::*measure)(std::string_view) const)
{
    // The order matters: font is destroyed before dc, so the old font is back before the context
    // is released. No texts give 0.
    const CClientDC dc(hWnd);
    const CControlFontSelection font(dc, hWnd);
    int widest = 0;
    for (const std::string& text : texts) {
        widest = std::max(widest, (dc.*measure)(text));
    }
    return widest;
}

}  // namespace

int WidestText(HWND hWnd, std::span<const std::string> texts) { return Widest(hWnd, texts, &CDC::MeasureText); }

int WidestDrawnText(HWND hWnd, std::span<const std::string> texts)
{
    return Widest(hWnd, texts, &CDC::MeasureDrawnText);
}
