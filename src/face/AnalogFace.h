#pragma once

#include "Win32.h"

#include <memory>
#include <utility>

#include "CString.h"
#include "FaceColours.h"
#include "FaceGeometry.h"
#include "FaceRounding.h"
#include "Gdi.h"
#include "Wnd.h"

// The analog clock: a child window of the panel in the layer's default child class. It draws the
// last time text it was given, whenever it is painted; it has no timer and no input of its own.
// The dial (the face's fill, outline and dots) changes only with the size, the DPI and the colours,
// and its wide pens are slow to draw under Wine: it is drawn once into a bitmap of the face's
// size, which each paint copies under the hands.
class CAnalogFace : public CWnd {
public:
    CAnalogFace();
    ~CAnalogFace() override;

    // Stores the settings, which change afterwards only through ChangeColours, and creates the window over rect (in the
    // parent's client coordinates). True when the window exists.
    virtual bool CreateFace(const FaceSettings& settings, DWORD dwExStyle, DWORD dwStyle, const RECT& rect,
                            CWnd* pParentWnd);

    // Keeps a copy for the next paint; does not repaint.
    void SetTime(CString strTime) { m_strTime = std::move(strTime); }
    // Whether the time is another than now, drawn in ShiftedFaceColours from the next paint on.
    void SetShifted(bool bShifted);

    // The DPI of the window the face is drawn in, kFaceBaseDpi until set: its hand widths, dots
    // and pens follow it from the next paint on.
    void SetDpi(int nDpi);
    // Lays the window over rect (in the parent's client coordinates) for nDpi: at another size or
    // DPI the next paint takes the client size again and draws the whole picture anew; only moved,
    // the face keeps its dial and its pixels.
    bool MoveFace(const RECT& rect, int nDpi);

    // The colours changed (another scheme, the system's high-contrast colours): takes the settings
    // they now come from, drops the kept dial and repaints the whole face.
    void ChangeColours(const FaceSettings& settings);

    // One complete picture on dc; in MODE_NONE nothing at all.
    void DrawFace(CDC* pDC);

    // True unless the last complete paint drew exactly what a paint of the current time text
    // would draw (a face never painted, or whose last paint failed, always needs one).
    bool NeedsRepaint() const;
    // Repaints at once when NeedsRepaint says so and the window exists, drawing straight onto it
    // once it has had its first paint; true when it repainted.
    bool RepaintIfNeeded();

    static void BlendColor(const RgbTriple& a, const RgbTriple& b, RgbTriple& out) { ::BlendColor(a, b, out); }
    static int RoundToInt(double x) { return ::RoundToInt(x); }

protected:
    MessageResult OnMessage(const WindowMessage& msg) override;
    void OnPaint();

    // Taken at the first paint after the window is created or resized (MoveFace), and kept until then.
    SIZE m_sizeClient{0, 0};
    bool m_bSized = false;
    CString m_strTime;
    FaceSettings m_settings{};
    int m_nDpi = kFaceBaseDpi;
    // False draws the dial anew at every paint, as the face did before it kept one; a test
    // compares both ways.
    bool m_bKeepsDial = true;
    long m_nDialBuilds = 0;  // how often the kept dial was drawn

private:
    FacePicture Compose() const;

    FacePicture m_lastPainted{};  // the last complete paint's picture, valid while m_bPainted
    bool m_bPainted = false;
    bool m_bShifted = false;

    // The kept dial, selected into a memory context of its own for as long as it is kept: under
    // Wine each new memory context asks the server about the display, three requests a paint.
    struct KeptDial;
    std::unique_ptr<KeptDial> m_dial;

    void DropDial();
    // Copies the kept dial onto dc, drawing it first when there is none for this picture and size;
    // false when it could not, and then nothing was drawn.
    bool CopyDial(CDC& dc, const FacePicture& picture, const RECT& client);
    bool KeepDial(CDC& dc, const FacePicture& picture, SIZE size);
    // The dial straight onto dc; false when its pens and brushes could not be made, and then
    // nothing was drawn.
    static bool DrawDial(CDC& dc, const FacePicture& picture, const RECT& client);

    // Both passes draw the same picture's corners, so the second lies exactly over the first.
    static void DrawHands(CDC& dc, const FacePicture& picture);
};
