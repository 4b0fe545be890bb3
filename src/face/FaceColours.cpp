#include "FaceColours.h"

#include "FaceRounding.h"
#include "SettingCodes.h"

namespace {

// Added as integers and halved in floating point, so an exact half rounds toward zero. The sum is
// widened since a channel may hold any 32-bit value.
int MeanChannel(int a, int b) { return RoundToInt(static_cast<double>(static_cast<long long>(a) + b) / 2.0); }

}  // namespace

void BlendColor(const RgbTriple& a, const RgbTriple& b, RgbTriple& out)
{
    // out may be a or b itself: read everything first.
    const RgbTriple mean{MeanChannel(a.red, b.red), MeanChannel(a.green, b.green), MeanChannel(a.blue, b.blue)};
    out = mean;
}

RgbTriple FaceColourFor(int nFace, const RgbTriple& rgbWindow)
{
    switch (nFace) {
    case FACE_BLACK:
        return {0, 0, 0};
    case FACE_GREY:
        return {192, 192, 192};
    case FACE_NONE:
        return rgbWindow;
    case FACE_DARK_BLUE:
    default:
        return {0, 0, 128};
    }
}

RgbTriple HandsColourFor(int nHands)
{
    switch (nHands) {
    case HANDS_BLACK:
        return {0, 0, 0};
    case HANDS_WHITE:
        return {255, 255, 255};
    case HANDS_RED:
        return {128, 0, 0};
    case HANDS_CREME:
    default:
        return {255, 255, 238};
    }
}

FaceColours FaceColoursFor(int nFace, int nHands, int nMode, const RgbTriple& rgbWindow)
{
    FaceColours colours{};
    if (nMode == MODE_SPECIAL) {
        colours.face = kSpecialFaceColour;
        colours.hands = kSpecialHandsColour;
    } else {
        colours.face = FaceColourFor(nFace, rgbWindow);
        colours.hands = HandsColourFor(nHands);
    }
    BlendColor(colours.hands, colours.face, colours.edge);
    BlendColor(colours.face, rgbWindow, colours.rim);
    return colours;
}

FaceColours SystemFaceColours(const RgbTriple& window, const RgbTriple& windowText, const RgbTriple& highlight)
{
    return FaceColours{window, highlight, highlight, windowText};
}

FaceColours ShiftedFaceColours(const FaceColours& colours, bool bSystemColours)
{
    FaceColours shifted{};
    shifted.face = colours.hands;
    shifted.hands = colours.face;
    if (bSystemColours) {
        shifted.edge = shifted.hands;
        shifted.rim = colours.rim;
        return shifted;
    }
    if (shifted.face == shifted.hands) {
        shifted.hands = {255 - shifted.face.red, 255 - shifted.face.green, 255 - shifted.face.blue};
    }
    BlendColor(shifted.hands, shifted.face, shifted.edge);
    // Not the window's blend: a face in the window's own colour would lose its outline and dots.
    shifted.rim = shifted.edge;
    return shifted;
}
