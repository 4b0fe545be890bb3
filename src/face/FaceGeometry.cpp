#include "FaceGeometry.h"

#include <cmath>

#include "FaceRounding.h"
#include "FaceTime.h"
#include "SettingCodes.h"

namespace {

constexpr double kPi = 3.141592654;
// The dots sit on an ellipse: their horizontal offset is stretched by this much.
constexpr double kDotStretch = 1.15;

double Radians(double angle) { return angle * kPi / 180; }

// The centre is added before rounding.
PixelPoint Turn(double dx, double dy, double angle, PixelPoint centre)
{
    return {RoundToInt(RotateX(dx, dy, angle) + centre.x), RoundToInt(RotateY(dx, dy, angle) + centre.y)};
}

PixelRect DotBox(int index, PixelPoint centre, int nDpi)
{
    const double angle = 30.0 * index;
    // Negative, so upward: nine tenths of centre.y. With centre.y 50, r is -45; index 3 turns it
    // to 45 right, stretched to 51.75 and rounded to 52.
    const double r = centre.y / 10.0 - centre.y;
    const int x0 = RoundToInt(RotateX(0, r, angle) + centre.x);
    const int y = RoundToInt(RotateY(0, r, angle) + centre.y);
    // The turned offset is rounded once, then again after the stretch.
    const int x = RoundToInt((x0 - centre.x) * kDotStretch) + centre.x;
    const int one = ScaleFacePixels(1, nDpi);
    const int two = ScaleFacePixels(2, nDpi);
    return {x - one, y - two, x + two, y + one};
}

}  // namespace

int ScaleFacePixels(int pixels, int nDpi)
{
    if (nDpi <= 0 || nDpi == kFaceBaseDpi) {
        return pixels;
    }
    // In 64 bits: a length times a DPI may pass the int range.
    const long long scaled = static_cast<long long>(pixels) * nDpi;
    const long long half = kFaceBaseDpi / 2;
    // Division truncates toward zero, so a negative length is negated first to round like a
    // positive one: -3 at 144 DPI gives -(480 / 96), that is -5.
    return static_cast<int>(scaled >= 0 ? (scaled + half) / kFaceBaseDpi : -((-scaled + half) / kFaceBaseDpi));
}

double HourAngle(double x)
{
    if (x > 12) {
        x -= 12;
    }
    return x * 30;
}

double MinuteAngle(double x) { return x * 6; }

double SecondAngle(double x) { return x * 6; }

// As y grows downward, a positive angle turns clockwise: (0, -45) by 90 degrees lands on (45, 0),
// at 3 o'clock.
double RotateX(double dx, double dy, double angle)
{
    const double r = Radians(angle);
    return dx * std::cos(r) - dy * std::sin(r);
}

double RotateY(double dx, double dy, double angle)
{
    const double r = Radians(angle);
    return dx * std::sin(r) + dy * std::cos(r);
}

FacePicture ComposeFace(int width, int height, const CString& strTime, const FaceSettings& settings, int nDpi)
{
    FacePicture picture;
    // Only the three face codes draw; any other is "none" wholly, as the panel narrows for it.
    if (settings.nMode != MODE_NO_SECONDS && settings.nMode != MODE_SHOW_SECONDS && settings.nMode != MODE_SPECIAL) {
        return picture;
    }
    picture.draws = true;
    picture.fillsClient = settings.nMode == MODE_SPECIAL;
    picture.showsSeconds = settings.nMode == MODE_SHOW_SECONDS;
    picture.colours = settings.bSystemColours
                          ? SystemFaceColours(settings.rgbWindow, settings.rgbText, settings.rgbHighlight)
                          : FaceColoursFor(settings.nFace, settings.nHands, settings.nMode, settings.rgbWindow);

    const PixelPoint c{RoundToInt(width / 2), RoundToInt(height / 2)};
    picture.centre = c;
    // cy is the one length unit of both axes.
    const double cy = c.y;

    for (int i = 0; i < 12; ++i) {
        picture.dots[static_cast<size_t>(i)] = DotBox(i, c, nDpi);
    }
    const auto px = [nDpi](int pixels) { return ScaleFacePixels(pixels, nDpi); };
    picture.handPenWidth = px(1);
    picture.edgePenWidth = px(2);
    picture.rimPenWidth = px(1);

    const int hours = GetHours(strTime);
    const int minutes = GetMinutes(strTime);
    const int seconds = GetSeconds(strTime);

    // The hour hand creeps with the minutes, the minute hand with the seconds.
    const double hourAngle = HourAngle(hours) + HourAngle(minutes / 60.0);
    const double hourTip = cy / 2 - cy;
    picture.hour = {Turn(-px(3), px(4), hourAngle, c), Turn(-px(3), hourTip, hourAngle, c),
                    Turn(px(4), hourTip, hourAngle, c), Turn(px(4), px(4), hourAngle, c)};

    const double minuteAngle = MinuteAngle(minutes) + MinuteAngle(seconds / 60.0);
    const double minuteTip = cy / 3.5 - cy;
    picture.minute = {Turn(-px(1), px(4), minuteAngle, c), Turn(-px(1), minuteTip, minuteAngle, c),
                      Turn(px(2), minuteTip, minuteAngle, c), Turn(px(2), px(4), minuteAngle, c)};

    picture.secondTip = Turn(0, cy / 5 - cy, SecondAngle(seconds), c);
    return picture;
}

bool HandsDiffer(const FacePicture& a, const FacePicture& b)
{
    if (a.draws != b.draws || a.showsSeconds != b.showsSeconds || a.hour != b.hour || a.minute != b.minute) {
        return true;
    }
    // ComposeFace sets secondTip in every drawing mode, so it counts only where the second hand is
    // shown; otherwise each second would force a repaint. Colours are not compared here, so a
    // caller must track their changes itself.
    return a.showsSeconds && a.secondTip != b.secondTip;
}

bool DialDiffers(const FacePicture& a, const FacePicture& b)
{
    if (a.draws != b.draws || a.fillsClient != b.fillsClient || a.colours.face != b.colours.face) {
        return true;
    }
    // The special fill has no outline and no dots.
    return !a.fillsClient && (a.colours.rim != b.colours.rim || a.rimPenWidth != b.rimPenWidth || a.dots != b.dots);
}
