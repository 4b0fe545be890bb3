#include "AnalogFace.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "FaceGeometry.h"
#include "Gdi.h"
#include "SettingCodes.h"

namespace {

constexpr int kPenStyle = PS_GEOMETRIC | PS_SOLID;

}  // namespace

// Owners first, then the guard: the stock bitmap goes back into the context before the context
// and then the bitmap are deleted.
struct CAnalogFace::KeptDial {
    KeptDial(CBitmap&& image, const CDC& compatibleWith)
        : bitmap(std::move(image)), dc(compatibleWith), selection(dc, bitmap)
    {
    }
    bool Usable() const
    {
        return dc.GetSafeHdc() && ::GetCurrentObject(dc.GetSafeHdc(), OBJ_BITMAP) == bitmap.GetSafeHandle() &&
               region.GetSafeHandle();
    }

    CBitmap bitmap;
    CMemoryDC dc;
    CSelection selection;
    CRgn region;            // the pixels the dial's drawing touched; the corners keep what is under the face
    FacePicture picture{};  // what it was drawn for
    SIZE size{0, 0};
};

CAnalogFace::CAnalogFace() = default;
CAnalogFace::~CAnalogFace() = default;

bool CAnalogFace::CreateFace(const FaceSettings& settings, DWORD dwExStyle, DWORD dwStyle, const RECT& rect,
                             CWnd* pParentWnd)
{
    m_bSized = false;

    m_settings = settings;

    return CreateEx(dwExStyle, nullptr, "", dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr, nullptr);
}

void CAnalogFace::SetDpi(int nDpi)
{
    if (nDpi != m_nDpi) {
        m_nDpi = nDpi;
        m_bPainted = false;
        DropDial();
    }
}

void CAnalogFace::SetShifted(bool bShifted)
{
    if (bShifted != m_bShifted) {
        m_bShifted = bShifted;
        m_bPainted = false;  // the hands may stay put, the colours do not
    }
}

bool CAnalogFace::MoveFace(const RECT& rect, int nDpi)
{
    // Only moved, at the same size and DPI: the dial is the same picture, and the window's pixels
    // go with it.
    RECT client{};
    GetClientRect(&client);
    const bool bSameSize =
        m_bSized && nDpi == m_nDpi && client.right == rect.right - rect.left && client.bottom == rect.bottom - rect.top;
    SetDpi(nDpi);
    if (!bSameSize) {
        m_bSized = false;
        m_bPainted = false;
        DropDial();
    }
    if (!SetWindowPos(nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                      SWP_NOZORDER | SWP_NOACTIVATE)) {
        return false;
    }
    if (!bSameSize) {
        Invalidate();
    }
    return true;
}

MessageResult CAnalogFace::OnMessage(const WindowMessage& msg)
{
    switch (msg.message) {
    case WM_PAINT:
        OnPaint();
        return MessageResult::Handled();
    default:
        return CWnd::OnMessage(msg);
    }
}

void CAnalogFace::OnPaint()
{
    CPaintDC dc(this);
    if (!m_bSized) {
        RECT rect{};
        GetClientRect(&rect);
        m_sizeClient = {rect.right - rect.left, rect.bottom - rect.top};
        m_bSized = true;
    }
    DrawFace(&dc);
}

void CAnalogFace::ChangeColours(const FaceSettings& settings)
{
    m_settings = settings;
    m_bPainted = false;
    DropDial();
    if (m_hWnd) {
        Invalidate();
    }
}

void CAnalogFace::DrawFace(CDC* pDC)
{
    if (!pDC) {
        return;
    }
    const FacePicture picture = Compose();
    if (!picture.draws) {
        return;
    }
    m_bPainted = false;  // until this paint is complete
    const FaceColours& colours = picture.colours;

    // Owners before guards: the guard puts the old pen back before the owners delete theirs.
    // If any object cannot be made the paint draws nothing; those already made are deleted.
    CPen handPen;
    CPen edgePen;
    if (!handPen.CreatePen(kPenStyle, picture.handPenWidth, ToColorRef(colours.hands)) ||
        !edgePen.CreatePen(kPenStyle, picture.edgePenWidth, ToColorRef(colours.edge))) {
        return;
    }
    RECT client{};
    GetClientRect(&client);
    if (!CopyDial(*pDC, picture, client) && !DrawDial(*pDC, picture, client)) {
        return;
    }

    // A thin line in the hands colour over a wider one in the edge colour (1 and 2 pixels at 96 DPI).
    CSelection pen(*pDC, edgePen);
    DrawHands(*pDC, picture);
    pen.Select(handPen);
    DrawHands(*pDC, picture);
    m_lastPainted = picture;
    m_bPainted = true;
}

bool CAnalogFace::DrawDial(CDC& dc, const FacePicture& picture, const RECT& client)
{
    const FaceColours& colours = picture.colours;
    CPen rimPen;
    CBrush faceBrush;
    CBrush markBrush;
    if (!rimPen.CreatePen(kPenStyle, picture.rimPenWidth, ToColorRef(colours.rim)) ||
        !faceBrush.CreateSolidBrush(ToColorRef(colours.face)) || !markBrush.CreateSolidBrush(ToColorRef(colours.rim))) {
        return false;
    }
    CSelection pen(dc, rimPen);
    CSelection brush(dc, faceBrush);
    if (picture.fillsClient) {
        dc.FillRect(client, faceBrush);
    } else {
        dc.Ellipse(client);
        brush.Select(markBrush);
        for (const PixelRect& dot : picture.dots) {
            dc.Ellipse(dot.left, dot.top, dot.right, dot.bottom);
        }
    }
    return true;
}

void CAnalogFace::DropDial() { m_dial.reset(); }

bool CAnalogFace::CopyDial(CDC& dc, const FacePicture& picture, const RECT& client)
{
    const SIZE size{client.right - client.left, client.bottom - client.top};
    if (!m_bKeepsDial || size.cx <= 0 || size.cy <= 0) {
        return false;
    }
    const bool kept =
        m_dial && size.cx == m_dial->size.cx && size.cy == m_dial->size.cy && !DialDiffers(picture, m_dial->picture);
    if (!kept && !KeepDial(dc, picture, size)) {
        return false;
    }
    // The dial's own pixels only; the clip the caller set comes back afterwards. Not SaveDC and
    // RestoreDC: Wine's X11 driver reads the X resource files each time a font is put back.
    HDC hDC = dc.GetSafeHdc();
    CRgn callerClip;
    const int hadClip =
        callerClip.CreateEmpty() ? ::GetClipRgn(hDC, static_cast<HRGN>(callerClip.GetSafeHandle())) : -1;
    if (hadClip < 0) {
        return false;
    }
    const bool copied = ::ExtSelectClipRgn(hDC, static_cast<HRGN>(m_dial->region.GetSafeHandle()), RGN_AND) != ERROR &&
                        dc.BitBlt(client.left, client.top, size.cx, size.cy, m_dial->dc, 0, 0, SRCCOPY);
    ::SelectClipRgn(hDC, hadClip == 1 ? static_cast<HRGN>(callerClip.GetSafeHandle()) : nullptr);
    return copied;
}

bool CAnalogFace::KeepDial(CDC& dc, const FacePicture& picture, SIZE size)
{
    DropDial();
    // The dial drawn twice, over black and over white: a pixel its drawing touched is the same in
    // both, one it left alone is not. That is the region a copy may cover, whatever the pens.
    CBitmap overBlack;
    CBitmap overWhite;
    if (!overBlack.CreateCompatible(dc, size.cx, size.cy) || !overWhite.CreateCompatible(dc, size.cx, size.cy)) {
        return false;
    }
    const RECT area{0, 0, size.cx, size.cy};
    {
        CMemoryDC memory(dc);
        if (!memory.GetSafeHdc()) {
            return false;
        }
        CSelection bitmap(memory, overBlack);
        if (!memory.PatBlt(0, 0, size.cx, size.cy, BLACKNESS) || !DrawDial(memory, picture, area) ||
            !bitmap.Select(overWhite) || !memory.PatBlt(0, 0, size.cx, size.cy, WHITENESS) ||
            !DrawDial(memory, picture, area)) {
            return false;
        }
    }

    BITMAPINFO info = TopDownDib(size.cx, size.cy);
    const size_t pixels = static_cast<size_t>(size.cx) * static_cast<size_t>(size.cy);
    std::vector<std::uint32_t> black(pixels);
    std::vector<std::uint32_t> white(pixels);
    const auto rows = static_cast<UINT>(size.cy);
    if (::GetDIBits(dc.GetSafeHdc(), static_cast<HBITMAP>(overBlack.GetSafeHandle()), 0, rows, black.data(), &info,
                    DIB_RGB_COLORS) != size.cy ||
        ::GetDIBits(dc.GetSafeHdc(), static_cast<HBITMAP>(overWhite.GetSafeHandle()), 0, rows, white.data(), &info,
                    DIB_RGB_COLORS) != size.cy) {
        return false;
    }
    // Each row's runs of touched pixels.
    std::vector<RECT> runs;
    for (int y = 0; y < size.cy; ++y) {
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(size.cx);
        int x = 0;
        while (x < size.cx) {
            while (x < size.cx && black[row + static_cast<size_t>(x)] != white[row + static_cast<size_t>(x)]) {
                ++x;
            }
            const int left = x;
            while (x < size.cx && black[row + static_cast<size_t>(x)] == white[row + static_cast<size_t>(x)]) {
                ++x;
            }
            if (x > left) {
                runs.push_back(RECT{left, y, x, y + 1});
            }
        }
    }
    auto kept = std::make_unique<KeptDial>(std::move(overBlack), dc);
    if (!kept->region.CreateFromRects(runs.data(), runs.size()) || !kept->Usable()) {
        return false;
    }
    kept->picture = picture;
    kept->size = size;
    m_dial = std::move(kept);
    ++m_nDialBuilds;
    return true;
}

FacePicture CAnalogFace::Compose() const
{
    FacePicture picture = ComposeFace(m_sizeClient.cx, m_sizeClient.cy, m_strTime, m_settings, m_nDpi);
    if (m_bShifted) {
        picture.colours = ShiftedFaceColours(picture.colours, m_settings.bSystemColours);
    }
    return picture;
}

bool CAnalogFace::NeedsRepaint() const
{
    const FacePicture picture = Compose();
    if (!picture.draws) {
        return false;  // MODE_NONE never draws anything
    }
    return !m_bPainted || HandsDiffer(picture, m_lastPainted);
}

bool CAnalogFace::RepaintIfNeeded()
{
    if (!m_hWnd || !NeedsRepaint()) {
        return false;
    }
    if (!m_bSized) {
        // The first paint takes the client size: the system's paint, as ever.
        return RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    // Straight onto the window. Under Wine an invalidation and the WM_PAINT it brings cost several
    // server requests: a fifth of the CPU a ticking second hand takes at 144 DPI. Whatever else
    // needs painting (a part uncovered) still gets its WM_PAINT.
    CClientDC dc(this);
    if (!dc.GetSafeHdc()) {
        return false;
    }
    DrawFace(&dc);
    return m_bPainted;
}

void CAnalogFace::DrawHands(CDC& dc, const FacePicture& picture)
{
    for (const auto* hand : {&picture.hour, &picture.minute}) {
        // Round the outline and back to its first corner.
        std::array<POINT, std::tuple_size_v<decltype(FacePicture::hour)> + 1> outline{};
        for (size_t i = 0; i < outline.size(); ++i) {
            const PixelPoint& corner = (*hand)[i % hand->size()];
            outline[i] = POINT{corner.x, corner.y};
        }
        dc.Polyline(outline.data(), static_cast<int>(outline.size()));
    }
    if (picture.showsSeconds) {
        dc.MoveTo(picture.centre.x, picture.centre.y);
        dc.LineTo(picture.secondTip.x, picture.secondTip.y);
    }
}
