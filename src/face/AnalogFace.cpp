#include "AnalogFace.h"

#include <initializer_list>

#include "FaceGeometry.h"
#include "Gdi.h"
#include "SettingCodes.h"

namespace {

constexpr int kPenStyle = PS_GEOMETRIC | PS_SOLID;

}  // namespace

bool CAnalogFace::CreateFace(const FaceSettings& settings, DWORD dwExStyle, DWORD dwStyle, const RECT& rect,
                             CWnd* pParentWnd)
{
    for (int i = 0; i < 4; ++i) {
        m_nHourX[i] = m_nHourY[i] = m_nMinuteX[i] = m_nMinuteY[i] = 0;
    }
    m_nSecondX = m_nSecondY = 0;
    m_bSized = FALSE;

    m_settings = settings;

    return CreateEx(dwExStyle, nullptr, "", dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr, nullptr);
}

void CAnalogFace::SetDpi(int nDpi)
{
    if (nDpi != m_nDpi) {
        m_nDpi = nDpi;
        m_bPainted = false;
    }
}

bool CAnalogFace::MoveFace(const RECT& rect, int nDpi)
{
    SetDpi(nDpi);
    m_bSized = FALSE;
    m_bPainted = false;
    if (!SetWindowPos(nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                      SWP_NOZORDER | SWP_NOACTIVATE)) {
        return false;
    }
    Invalidate();
    return true;
}

LRESULT CAnalogFace::WindowProc(UINT message, WPARAM, LPARAM)
{
    switch (message) {
    case WM_PAINT:
        OnPaint();
        return 0;
    default:
        return Default();
    }
}

void CAnalogFace::OnPaint()
{
    CPaintDC dc(this);
    if (!m_bSized) {
        RECT rect{};
        GetClientRect(&rect);
        m_sizeClient = {rect.right - rect.left, rect.bottom - rect.top};
        m_bSized = TRUE;
    }
    DrawFace(&dc);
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

    // Owners before guards: the guards put the old objects back before the owners delete theirs.
    // If any object cannot be made the paint draws nothing; those already made are deleted.
    CPen handPen;
    CPen edgePen;
    CPen rimPen;
    CBrush faceBrush;
    CBrush markBrush;
    if (!handPen.CreatePen(kPenStyle, picture.handPenWidth, ToColorRef(colours.hands)) ||
        !edgePen.CreatePen(kPenStyle, picture.edgePenWidth, ToColorRef(colours.edge)) ||
        !rimPen.CreatePen(kPenStyle, picture.rimPenWidth, ToColorRef(colours.rim)) ||
        !faceBrush.CreateSolidBrush(ToColorRef(colours.face)) || !markBrush.CreateSolidBrush(ToColorRef(colours.rim))) {
        return;
    }
    CSelection pen(*pDC, rimPen);
    CSelection brush(*pDC, faceBrush);

    RECT client{};
    GetClientRect(&client);
    if (picture.fillsClient) {
        pDC->FillRect(client, faceBrush);
    } else {
        pDC->Ellipse(client);
        brush.Select(markBrush);
        for (const PixelRect& dot : picture.dots) {
            pDC->Ellipse(dot.left, dot.top, dot.right, dot.bottom);
        }
    }

    for (int i = 0; i < 4; ++i) {
        m_nHourX[i] = picture.hour[static_cast<size_t>(i)].x;
        m_nHourY[i] = picture.hour[static_cast<size_t>(i)].y;
        m_nMinuteX[i] = picture.minute[static_cast<size_t>(i)].x;
        m_nMinuteY[i] = picture.minute[static_cast<size_t>(i)].y;
    }
    if (picture.showsSeconds) {
        m_nSecondX = picture.secondTip.x;
        m_nSecondY = picture.secondTip.y;
    }

    // A thin line in the hands colour over a wider one in the edge colour (1 and 2 pixels at 96 DPI).
    pen.Select(edgePen);
    DrawHands(*pDC, picture.centre.x, picture.centre.y, picture.showsSeconds);
    pen.Select(handPen);
    DrawHands(*pDC, picture.centre.x, picture.centre.y, picture.showsSeconds);
    m_lastPainted = picture;
    m_bPainted = true;
}

FacePicture CAnalogFace::Compose() const
{
    return ComposeFace(m_sizeClient.cx, m_sizeClient.cy, m_strTime, m_settings, m_nDpi);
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
    return RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CAnalogFace::DrawHands(CDC& dc, int cx, int cy, bool bSeconds)
{
    dc.MoveTo(m_nHourX[0], m_nHourY[0]);
    for (int i : {1, 2, 3, 0}) {
        dc.LineTo(m_nHourX[i], m_nHourY[i]);
    }
    dc.MoveTo(m_nMinuteX[0], m_nMinuteY[0]);
    for (int i : {1, 2, 3, 0}) {
        dc.LineTo(m_nMinuteX[i], m_nMinuteY[i]);
    }
    if (bSeconds) {
        dc.MoveTo(cx, cy);
        dc.LineTo(m_nSecondX, m_nSecondY);
    }
}
