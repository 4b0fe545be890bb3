#pragma once

#include <span>
#include <string>
#include <string_view>

#include "Win32.h"

#include <cstddef>

class CWnd;
class CDC;

// The header of a 32-bit picture of width x height (GetDIBits, CreateDIBSection), top row first.
inline BITMAPINFO TopDownDib(int width, int height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// Owns one pen or brush handle and deletes it. Copying is deleted; moving hands the handle over.
class CGdiObject {
public:
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    bool DeleteObject();

protected:
    CGdiObject() = default;
    ~CGdiObject() { DeleteObject(); }
    CGdiObject(CGdiObject&& other) noexcept;
    CGdiObject& operator=(CGdiObject&& other) noexcept;

    // Replaces the held handle (deleting the old one); false when the new one is null.
    bool Attach(HGDIOBJ hObject);
    // The held handle, no longer held.
    HGDIOBJ Detach();

private:
    HGDIOBJ m_hObject = nullptr;
};

class CPen : public CGdiObject {
public:
    CPen() = default;
    // PS_GEOMETRIC styles are passed on as they are: under Wine they draw the same pixels as through
    // ExtCreatePen, and a 1-pixel ellipse some 15 times faster. False when no pen was made.
    bool CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    bool CreateSolidBrush(COLORREF crColor);
};

// Owns a bitmap, such as one taken back from a control that would otherwise keep it for good.
class CBitmap : public CGdiObject {
public:
    CBitmap() = default;
    bool Attach(HBITMAP hBitmap) { return CGdiObject::Attach(hBitmap); }
    // Hands the bitmap over, to a control that keeps it; this object owns nothing afterwards.
    HBITMAP Detach() { return static_cast<HBITMAP>(CGdiObject::Detach()); }
    // This bitmap becomes hSource resampled to width x height with HALFTONE, which blends
    // neighbouring source pixels instead of repeating or dropping them. (Wine 8 interpolates when
    // enlarging, as the options banner is; it does not average when shrinking.) False, and
    // nothing held, when it cannot be made.
    bool CreateScaled(HBITMAP hSource, int width, int height);
    // A bitmap of width x height in the format of dc's device, its pixels undefined. False, and
    // nothing held, when it cannot be made or a side is not above 0.
    bool CreateCompatible(const CDC& dc, int width, int height);
};

// Owns a region.
class CRgn : public CGdiObject {
public:
    CRgn() = default;
    // The union of count rectangles (right and bottom exclusive). False, and nothing held, when it
    // cannot be made or count is 0.
    bool CreateFromRects(const RECT* rects, std::size_t count);
    // An empty region, such as one for GetClipRgn to fill.
    bool CreateEmpty() { return Attach(::CreateRectRgn(0, 0, 0, 0)); }
};

// Borrows a device context: never releases or deletes it.
class CDC {
public:
    explicit CDC(HDC hDC = nullptr) : m_hDC(hDC) {}
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC GetSafeHdc() const { return m_hDC; }
    int GetDeviceCaps(int nIndex) const { return ::GetDeviceCaps(m_hDC, nIndex); }

    // The object replaced; selecting for a while is better done with CSelection.
    HGDIOBJ SelectObject(const CGdiObject& object) { return ::SelectObject(m_hDC, object.GetSafeHandle()); }
    // Outline with the selected pen, filled with the selected brush.
    bool Ellipse(int left, int top, int right, int bottom)
    {
        return ::Ellipse(m_hDC, left, top, right, bottom) != FALSE;
    }
    bool Ellipse(const RECT& rect) { return Ellipse(rect.left, rect.top, rect.right, rect.bottom); }
    // Right and bottom edges excluded; the selected pen is not used.
    void FillRect(const RECT& rect, const CBrush& brush);
    bool MoveTo(int x, int y) { return ::MoveToEx(m_hDC, x, y, nullptr) != FALSE; }
    // The end point itself is not drawn.
    bool LineTo(int x, int y) { return ::LineTo(m_hDC, x, y) != FALSE; }
    // Lines through the points in turn, the last point not drawn: the pixels of MoveTo and LineTo
    // through them, in one call (one region under Wine for a wide pen, where each LineTo makes one).
    bool Polyline(const POINT* points, int count) { return ::Polyline(m_hDC, points, count) != FALSE; }
    // Fills the rectangle by raster operation alone (BLACKNESS, WHITENESS), without a brush of ours.
    bool PatBlt(int x, int y, int width, int height, DWORD rop)
    {
        return ::PatBlt(m_hDC, x, y, width, height, rop) != FALSE;
    }
    bool BitBlt(int x, int y, int width, int height, const CDC& source, int xSource, int ySource, DWORD rop)
    {
        return ::BitBlt(m_hDC, x, y, width, height, source.m_hDC, xSource, ySource, rop) != FALSE;
    }
    // The width in pixels of a UTF-8 text on one line in the selected font; 0 when it cannot be had.
    int MeasureText(std::string_view text) const;
    // The same as an edit control draws the text: shaped (Arabic letters joined, ligatures, marks
    // on their bases) and with font fallback, through Uniscribe as Windows' and Wine's edit
    // controls draw it. A right-to-left name measured unshaped can come out narrower than it shows.
    int MeasureDrawnText(std::string_view text) const;

protected:
    HDC m_hDC;
};

// GetDC on construction, ReleaseDC on destruction: the window's client-area context for a while.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    explicit CClientDC(HWND hWnd);  // a control's, which has no object of ours
    ~CClientDC();
    CClientDC(const CClientDC&) = delete;
    CClientDC& operator=(const CClientDC&) = delete;

private:
    HWND m_hWndDC;
};

// A memory context compatible with another (CreateCompatibleDC), deleted when it ends; a null
// context when it cannot be made. Select a bitmap into it through CSelection, declared after it.
class CMemoryDC : public CDC {
public:
    explicit CMemoryDC(const CDC& compatibleWith) : CDC(::CreateCompatibleDC(compatibleWith.GetSafeHdc())) {}
    ~CMemoryDC()
    {
        if (m_hDC) {
            ::DeleteDC(m_hDC);
        }
    }
    CMemoryDC(const CMemoryDC&) = delete;
    CMemoryDC& operator=(const CMemoryDC&) = delete;
};

// BeginPaint on construction, EndPaint on destruction: owns one paint of one window.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC();

    PAINTSTRUCT m_ps{};

private:
    HWND m_hWndPaint;
};

// Selects objects of one kind (pens, or brushes) into a device context and, when it ends, puts
// back the object that its first selection replaced. Declare the owned objects first and the guard
// after them, so that they are deselected before they are deleted. SelectFn is the platform's
// SelectObject; tests put a fake in its place.
template <auto SelectFn> class BasicSelection {
public:
    BasicSelection(HDC hDC, HGDIOBJ hObject) : m_hDC(hDC) { Select(hObject); }
    ~BasicSelection()
    {
        if (m_hDC && m_hOld) {
            SelectFn(m_hDC, m_hOld);
        }
    }
    BasicSelection(const BasicSelection&) = delete;
    BasicSelection& operator=(const BasicSelection&) = delete;

    // Another object of the same kind; the one to put back stays the first one replaced. Nothing
    // is selected into a null context, and a failed selection leaves nothing to restore.
    bool Select(HGDIOBJ hObject)
    {
        if (!m_hDC || !hObject) {
            return false;
        }
        HGDIOBJ hPrevious = SelectFn(m_hDC, hObject);
        if (!hPrevious || hPrevious == HGDI_ERROR) {
            return false;
        }
        if (!m_hOld) {
            m_hOld = hPrevious;
        }
        return true;
    }

private:
    HDC m_hDC;
    HGDIOBJ m_hOld = nullptr;
};

inline HGDIOBJ SelectGdiObject(HDC hDC, HGDIOBJ hObject) { return ::SelectObject(hDC, hObject); }

class CSelection : public BasicSelection<&SelectGdiObject> {
public:
    CSelection(CDC& dc, const CGdiObject& object) : BasicSelection(dc.GetSafeHdc(), object.GetSafeHandle()) {}
    bool Select(const CGdiObject& object) { return BasicSelection::Select(object.GetSafeHandle()); }
};

// Selects the font a control draws its text in for a while, and puts back what it replaced. The
// font is borrowed: the control's (or the system's), never deleted here.
class CControlFontSelection : public BasicSelection<&SelectGdiObject> {
public:
    CControlFontSelection(const CDC& dc, HWND hControl);
};

// The width in pixels of the widest of the UTF-8 texts in the window's own font (WM_GETFONT,
// borrowed), as the window would draw them; one device context for all of them.
int WidestText(HWND hWnd, std::span<const std::string> texts);
// The same as an edit control draws them (CDC::MeasureDrawnText): with the fonts that stand in
// for a script the window's own lacks.
int WidestDrawnText(HWND hWnd, std::span<const std::string> texts);
