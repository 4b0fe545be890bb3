#pragma once

#include "Win32.h"

#include <utility>

#include "CString.h"
#include "FaceColours.h"
#include "FaceGeometry.h"
#include "FaceRounding.h"
#include "Wnd.h"

class CDC;

// The analog clock: a child window of the panel in the layer's default child class. It draws the
// last time text it was given, whenever it is painted; it has no timer and no input of its own.
class CAnalogFace : public CWnd {
public:
    CAnalogFace() = default;
    ~CAnalogFace() override = default;

    // Stores the settings, which never change afterwards, and creates the window over rect (in the
    // parent's client coordinates). True when the window exists.
    virtual bool CreateFace(const FaceSettings& settings, DWORD dwExStyle, DWORD dwStyle, const RECT& rect,
                            CWnd* pParentWnd);

    // Keeps a copy for the next paint; does not repaint.
    void SetTime(CString strTime) { m_strTime = std::move(strTime); }

    // The DPI of the window the face is drawn in, kFaceBaseDpi until set: its hand widths, dots
    // and pens follow it from the next paint on.
    void SetDpi(int nDpi);
    // Lays the window over rect (in the parent's client coordinates) for a new DPI: the next
    // paint takes the client size again and draws the whole picture anew.
    bool MoveFace(const RECT& rect, int nDpi);

    // One complete picture on dc; in MODE_NONE nothing at all.
    void DrawFace(CDC* pDC);

    // True unless the last complete paint drew exactly what a paint of the current time text
    // would draw (a face never painted, or whose last paint failed, always needs one).
    bool NeedsRepaint() const;
    // Repaints at once when NeedsRepaint says so and the window exists; true when it repainted.
    bool RepaintIfNeeded();

    static void BlendColor(const RgbTriple& a, const RgbTriple& b, RgbTriple& out) { ::BlendColor(a, b, out); }
    static int RoundToInt(double x) { return ::RoundToInt(x); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint();

    SIZE m_sizeClient{0, 0};  // taken at the first paint, never again
    CString m_strTime;
    // Hand corners of the last paint's first pass, which its second pass draws again.
    int m_nHourX[4]{};
    int m_nHourY[4]{};
    int m_nMinuteX[4]{};
    int m_nMinuteY[4]{};
    int m_nSecondX = 0;
    int m_nSecondY = 0;
    BOOL m_bSized = FALSE;
    FaceSettings m_settings{};
    int m_nDpi = kFaceBaseDpi;

private:
    FacePicture Compose() const;

    FacePicture m_lastPainted{};
    bool m_bPainted = false;

    // Both passes draw the stored corners, so the second lies exactly over the first.
    void DrawHands(CDC& dc, int cx, int cy, bool bSeconds);
};
