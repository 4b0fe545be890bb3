#pragma once

#include "RgbTriple.h"

// Colours of the MODE_SPECIAL face, whatever the face and hands settings.
inline constexpr RgbTriple kSpecialFaceColour{208, 90, 45};
inline constexpr RgbTriple kSpecialHandsColour{24, 180, 17};

// The four colours of one paint.
struct FaceColours {
    RgbTriple face;
    RgbTriple hands;
    RgbTriple edge;  // border drawn under the hands: hands blended with face
    RgbTriple rim;   // face outline and hour dots: face blended with the window colour
    friend bool operator==(const FaceColours&, const FaceColours&) = default;
};

// Per-channel mean into out, rounded with RoundToInt: 255 and 0 give 127.
void BlendColor(const RgbTriple& a, const RgbTriple& b, RgbTriple& out);

// FACE_BLACK..FACE_NONE; FACE_NONE takes the window colour. Any other code, which only a hand-edited
// store can hold, gets the default face's dark blue.
RgbTriple FaceColourFor(int nFace, const RgbTriple& rgbWindow);

// HANDS_BLACK..HANDS_RED; any other code gets the default hands' cream.
RgbTriple HandsColourFor(int nHands);

// Face and hands from their tables (or the MODE_SPECIAL pair), then the edge and rim blends.
FaceColours FaceColoursFor(int nFace, int nHands, int nMode, const RgbTriple& rgbWindow);

// High contrast: the system's colours alone, no blends, so the theme's contrast holds. The face in
// the window colour, outline and dots in its text colour, the hands (and their border) in the
// highlight colour; the same in every mode.
FaceColours SystemFaceColours(const RgbTriple& window, const RgbTriple& windowText, const RgbTriple& highlight);

// The face while it shows another time than now: face and hands trade colours, so the contrast
// between them, and with it how well the hands read, stays what the user chose. Where the two are
// one colour the hands take its opposite, so that the shifted face still looks different. The
// outline and dots take the blend of the two, which shows on the face whatever the window. With the
// system's high-contrast colours (SystemFaceColours) nothing is blended: the hands and their border
// take the window colour and the outline and dots keep the window-text colour.
FaceColours ShiftedFaceColours(const FaceColours& colours, bool bSystemColours = false);
