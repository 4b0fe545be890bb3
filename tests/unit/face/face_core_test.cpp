// The analog face's rules: rounding, colours, angles, the time text and every point of a paint.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>
#include <ostream>

#include "FaceColours.h"
#include "FaceGeometry.h"
#include "FaceRounding.h"
#include "FaceTime.h"
#include "SettingCodes.h"
#include "Settings.h"

// These printers sit in the global namespace, beside the types they print, so that gtest finds
// them by argument-dependent lookup when a comparison fails. Inside the unnamed namespace below,
// that lookup would miss them. The tests also stream colours and windows into their own messages
// with them.
std::ostream& operator<<(std::ostream& out, const RgbTriple& c)
{
    return out << "(" << c.red << ", " << c.green << ", " << c.blue << ")";
}
std::ostream& operator<<(std::ostream& out, const PixelPoint& p) { return out << "(" << p.x << ", " << p.y << ")"; }
std::ostream& operator<<(std::ostream& out, const PixelRect& b)
{
    return out << "[" << b.left << ", " << b.top << ", " << b.right << ", " << b.bottom << "]";
}

namespace {

constexpr RgbTriple kCreme{255, 255, 238};  // the default scheme's window colour
constexpr RgbTriple kBlack{0, 0, 0};

// Composes a face in the default colours at the default DPI, so a test varies only the size, the
// time and the mode. The second hand is shown unless a mode is passed, since the geometry tests
// check its tip too.
FacePicture Compose(int width, int height, const char* time, int nMode = MODE_SHOW_SECONDS)
{
    return ComposeFace(width, height, time, {FACE_DARK_BLUE, HANDS_CREME, nMode, kCreme});
}

// An exact half drops toward zero on both sides, so 2.5 gives 2 and -2.5 gives -2, where
// std::lround would give 3 and -3. The expected coordinates further down depend on it: swapping in
// a standard rounding function would move points that land on a half, such as the 34.5 listed
// here.
TEST(RoundToInt, NearestWithExactHalvesTowardZero)
{
    const struct {
        double x;
        int expected;
    } cases[] = {
        {2.5, 2},  {2.6, 3}, {2.4, 2}, {-2.5, -2}, {-2.6, -3}, {-2.4, -2},   {0.5, 0},
        {-0.5, 0}, {0.0, 0}, {3.0, 3}, {-3.0, -3}, {34.5, 34}, {-34.5, -34}, {16.5000001, 17},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundToInt(c.x), c.expected) << "x = " << c.x;
    }
}

// Each channel is the mean of the two inputs with the half dropped: 255 and 0 make 127.5 and so
// 127, 255 and 128 make 191.5 and so 191. Blending a colour with itself must return it unchanged.
TEST(BlendColor, ChannelMeansRoundHalvesDown)
{
    const struct {
        RgbTriple a;
        RgbTriple b;
        RgbTriple expected;
    } cases[] = {
        {{255, 255, 255}, {0, 128, 128}, {127, 191, 191}},
        {{12, 200, 77}, {12, 200, 77}, {12, 200, 77}},  // with itself
        {{0, 0, 0}, {1, 3, 255}, {0, 1, 127}},
        {{255, 255, 238}, {0, 0, 128}, {127, 127, 183}},
    };
    for (const auto& c : cases) {
        // Starts outside the channel range, so a channel that BlendColor left unwritten could not
        // pass for a blended one.
        RgbTriple out{-1, -1, -1};
        BlendColor(c.a, c.b, out);
        EXPECT_EQ(out, c.expected) << c.a << " with " << c.b;
    }
}

// The output may be the same object as the first input, so no channel may be read again after its
// result is written. Here 255 and 0 give 127, and 10 and 20 give 15.
TEST(BlendColor, MayWriteIntoAnInput)
{
    RgbTriple a{255, 0, 10};
    BlendColor(a, {0, 0, 20}, a);
    EXPECT_EQ(a, (RgbTriple{127, 0, 15}));
}

// The edge is the blend of face and hands, the rim the blend of face and window: by default (0, 0,
// 128) with (255, 255, 238) gives (127, 127, 183) for both. A face code outside the table falls
// back to dark blue and such a hands code to creme. The special mode ignores both codes, even
// FACE_NONE, but its rim still follows the window: red 208 blends to 231 on creme and to 104 on
// black.
TEST(FaceColours, TablesBlendsAndSpecialMode)
{
    const struct {
        const char* name;
        int nFace;
        int nHands;
        int nMode;
        RgbTriple window;
        FaceColours expected;  // face, hands, edge, rim
    } cases[] = {
        {"defaults",
         FACE_DARK_BLUE,
         HANDS_CREME,
         MODE_NO_SECONDS,
         kCreme,
         {{0, 0, 128}, {255, 255, 238}, {127, 127, 183}, {127, 127, 183}}},
        {"white on dark blue",
         FACE_DARK_BLUE,
         HANDS_WHITE,
         MODE_SHOW_SECONDS,
         kCreme,
         {{0, 0, 128}, {255, 255, 255}, {127, 127, 191}, {127, 127, 183}}},
        {"grey on a black window",
         FACE_GREY,
         HANDS_BLACK,
         MODE_NO_SECONDS,
         kBlack,
         {{192, 192, 192}, {0, 0, 0}, {96, 96, 96}, {96, 96, 96}}},
        {"black face, red hands",
         FACE_BLACK,
         HANDS_RED,
         MODE_NO_SECONDS,
         {192, 192, 192},
         {{0, 0, 0}, {128, 0, 0}, {64, 0, 0}, {96, 96, 96}}},
        {"no face: the window colour, rim included",
         FACE_NONE,
         HANDS_BLACK,
         MODE_NO_SECONDS,
         {10, 20, 30},
         {{10, 20, 30}, {0, 0, 0}, {5, 10, 15}, {10, 20, 30}}},
        {"face code below the table",
         4,
         HANDS_WHITE,
         MODE_NO_SECONDS,
         kCreme,
         {{0, 0, 128}, {255, 255, 255}, {127, 127, 191}, {127, 127, 183}}},
        {"face code above the table",
         9,
         HANDS_WHITE,
         MODE_NO_SECONDS,
         kCreme,
         {{0, 0, 128}, {255, 255, 255}, {127, 127, 191}, {127, 127, 183}}},
        {"hands code below the table",
         FACE_BLACK,
         8,
         MODE_NO_SECONDS,
         kBlack,
         {{0, 0, 0}, {255, 255, 238}, {127, 127, 119}, {0, 0, 0}}},
        {"hands code above the table",
         FACE_BLACK,
         13,
         MODE_NO_SECONDS,
         kBlack,
         {{0, 0, 0}, {255, 255, 238}, {127, 127, 119}, {0, 0, 0}}},
        {"special over table codes",
         FACE_GREY,
         HANDS_BLACK,
         MODE_SPECIAL,
         kCreme,
         {{208, 90, 45}, {24, 180, 17}, {116, 135, 31}, {231, 172, 141}}},
        {"special over codes outside the tables",
         -7,
         99,
         MODE_SPECIAL,
         kBlack,
         {{208, 90, 45}, {24, 180, 17}, {116, 135, 31}, {104, 45, 22}}},
        {"special with no face",
         FACE_NONE,
         HANDS_WHITE,
         MODE_SPECIAL,
         kBlack,
         {{208, 90, 45}, {24, 180, 17}, {116, 135, 31}, {104, 45, 22}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing the four colours one by one tells which of them is wrong; the comparison of
        // the whole struct after them checks that ComposeFace passes the same codes, mode and
        // window through.
        const FaceColours got = FaceColoursFor(c.nFace, c.nHands, c.nMode, c.window);
        EXPECT_EQ(got.face, c.expected.face);
        EXPECT_EQ(got.hands, c.expected.hands);
        EXPECT_EQ(got.edge, c.expected.edge);
        EXPECT_EQ(got.rim, c.expected.rim);
        // The paint takes its colours from the picture.
        EXPECT_EQ(ComposeFace(100, 80, "10:10:30", {c.nFace, c.nHands, c.nMode, c.window}).colours, c.expected);
    }
}

// With high contrast on, neither the user's codes nor the mode may reach the colours, so the loops
// also take codes outside the tables (99 and -1) and the special mode, whose colours are otherwise
// fixed.
TEST(FaceColours, HighContrastDrawsOnlyTheSystemsColoursInEveryMode)
{
    ClockSettings settings;
    settings.rgbWindow = {255, 255, 238};
    SystemLook look;
    look.bHighContrast = true;
    look.window = {0, 0, 0};
    look.windowText = {255, 255, 255};
    look.highlight = {0, 255, 0};
    // In the order face, hands, edge, rim: the window colour, the highlight twice, then the window
    // text. Nothing is blended, because a mean of two system colours would be a colour that the
    // system's scheme doesn't contain.
    const FaceColours expected{{0, 0, 0}, {0, 255, 0}, {0, 255, 0}, {255, 255, 255}};
    for (int nMode : {MODE_NO_SECONDS, MODE_SHOW_SECONDS, MODE_SPECIAL}) {
        for (int nFace : {FACE_BLACK, FACE_GREY, FACE_DARK_BLUE, FACE_NONE, 99}) {
            for (int nHands : {HANDS_BLACK, HANDS_WHITE, HANDS_CREME, HANDS_RED, -1}) {
                settings.nFace = nFace;
                settings.nHands = nHands;
                settings.nMode = nMode;
                const FaceSettings face = FaceSettingsOf(settings, look);
                const FacePicture picture = ComposeFace(100, 80, "10:10:30", face);
                EXPECT_EQ(picture.colours, expected) << nMode << " " << nFace << " " << nHands;
                // Only the colours change: every point is where the user's scheme puts it.
                FacePicture ownColours = ComposeFace(100, 80, "10:10:30", FaceSettingsOf(settings));
                // Both pictures now carry the same colours, so a difference reported below can
                // only come from what is drawn and where.
                ownColours.colours = expected;
                EXPECT_FALSE(HandsDiffer(picture, ownColours));
                EXPECT_EQ(picture.dots, ownColours.dots);
                EXPECT_EQ(picture.fillsClient, ownColours.fillsClient);
            }
        }
    }
    // Off, the settings are exactly what they were before the system's look was asked.
    settings = ClockSettings{};
    // The loops left their last codes and mode in settings, so this part sets each one again after
    // the reset.
    settings.nFace = FACE_NONE;
    settings.nHands = HANDS_RED;
    settings.nMode = MODE_SHOW_SECONDS;
    settings.rgbWindow = {192, 192, 192};
    // Only the flag is cleared. The look keeps its black, white and green, which shows that these
    // colours are ignored while the flag is off and don't leak into the face.
    look.bHighContrast = false;
    const FaceSettings off = FaceSettingsOf(settings, look);
    EXPECT_FALSE(off.bSystemColours);
    EXPECT_EQ(off.rgbWindow, (RgbTriple{192, 192, 192}));
    EXPECT_EQ(ComposeFace(100, 80, "10:10:30", off).colours,
              FaceColoursFor(FACE_NONE, HANDS_RED, MODE_SHOW_SECONDS, {192, 192, 192}));
}

// Sums the channel differences, from 0 for equal colours to 765 for black against white. Creme
// against dark blue gives 255 + 255 + 110 = 620. It serves to compare pairs with each other, not
// to measure how the eye sees them.
int Contrast(const RgbTriple& a, const RgbTriple& b)
{
    return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
}

// Face and hands trade places, and the edge stays because a blend doesn't depend on the order of
// its inputs. The rim can't be blended afresh here: the new creme face with the creme window would
// give creme again, and the dots would vanish into the face.
TEST(ShiftedFaceColours, DefaultFaceTurnsCremeWithDarkBlueHands)
{
    const FaceColours shifted =
        ShiftedFaceColours(FaceColoursFor(FACE_DARK_BLUE, HANDS_CREME, MODE_NO_SECONDS, kCreme));
    EXPECT_EQ(shifted, (FaceColours{{255, 255, 238}, {0, 0, 128}, {127, 127, 183}, {127, 127, 183}}));
}

// The second argument says that the colours are the system's. The old highlight becomes the face
// and the old window colour the hands; the edge takes the colour of the new hands instead of a
// blend, and the rim keeps the window text.
TEST(ShiftedFaceColours, HighContrastTradesTheSystemsColoursWithoutBlends)
{
    const FaceColours now = SystemFaceColours({0, 0, 0}, {255, 255, 255}, {0, 255, 0});
    EXPECT_EQ(ShiftedFaceColours(now, true), (FaceColours{{0, 255, 0}, {0, 0, 0}, {0, 0, 0}, {255, 255, 255}}));
}

// Every face, hands and mode over every scheme's window colour and the system's: the shifted
// face differs from the face at now, and its hands stand out from it at least as much.
TEST(ShiftedFaceColours, LookDifferentAndReadAsWellInEveryCombination)
{
    std::vector<RgbTriple> windows{{240, 240, 240}};  // Windows' own dialog colour
    // Counting from the first code to the last relies on the scheme codes being consecutive and on
    // each of them having colours, since the result is dereferenced unchecked. The loops over the
    // face and hands codes rely on the same kind of sequence.
    for (int nScheme = SCHEME_GREY_ON_BLACK; nScheme <= SCHEME_BLACK_ON_WHITE; ++nScheme) {
        windows.push_back(SchemeColoursFor(nScheme)->window);
    }
    for (const RgbTriple& window : windows) {
        for (int nFace = FACE_BLACK; nFace <= FACE_NONE; ++nFace) {
            for (int nHands = HANDS_BLACK; nHands <= HANDS_RED; ++nHands) {
                for (int nMode : {MODE_NO_SECONDS, MODE_SHOW_SECONDS, MODE_SPECIAL}) {
                    SCOPED_TRACE(testing::Message() << window << " face " << nFace << " hands " << nHands << " mode "
                                                    << nMode);
                    const FaceColours now = FaceColoursFor(nFace, nHands, nMode, window);
                    const FaceColours shifted = ShiftedFaceColours(now);
                    EXPECT_TRUE(shifted.face != now.face || shifted.hands != now.hands);
                    EXPECT_GE(Contrast(shifted.face, shifted.hands), Contrast(now.face, now.hands));
                    // The comparison with the face at now isn't enough by itself. Black hands on a
                    // black face have a contrast of 0, so a plain swap would pass with 0 >= 0 and
                    // still show no hands.
                    EXPECT_GT(Contrast(shifted.face, shifted.hands), 0);
                    EXPECT_GT(Contrast(shifted.face, shifted.rim), 0);  // the dots show
                }
            }
        }
    }
}

// An hour is 30 degrees. Hours above 12 lose a full turn, so 13 gives 30, but 12 itself stays at
// 360 and doesn't become 0. That matters to the paint, where turning by 360 degrees isn't quite
// the same as not turning at all.
TEST(Angles, HoursFoldOntoTheDial)
{
    const struct {
        double hours;
        double expected;
    } cases[] = {{0, 0}, {1, 30}, {12, 360}, {13, 30}, {12.5, 15}, {23, 330}, {10 + 10 / 60.0, 305}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(HourAngle(c.hours), c.expected) << "hours = " << c.hours;
    }
    // Minutes and seconds take 6 degrees each, and a fraction counts: ten and a half minutes stand
    // at 63 degrees.
    EXPECT_DOUBLE_EQ(MinuteAngle(10.5), 63);
    EXPECT_DOUBLE_EQ(SecondAngle(30), 180);
}

TEST(Rotate, TurnsClockwiseWithTheClocksPi)
{
    // 12 o'clock turned a quarter is 3 o'clock.
    EXPECT_NEAR(RotateX(0, -36, 90), 36, 1e-7);
    // The tolerance has to leave room for the rounded pi: a quarter turn misses by about 2e-10
    // radians, which at a distance of 36 leaves about 7e-9 instead of 0.
    EXPECT_NEAR(RotateY(0, -36, 90), 0, 1e-7);
    EXPECT_NEAR(RotateX(1, 0, 180), -1, 1e-12);
    // sin(3.141592654) = -4.102e-10; with a more precise pi it would be near 1e-16.
    EXPECT_NEAR(RotateY(1, 0, 180), -4.10206857e-10, 1e-15);
}

// The pairs are read at fixed places: characters 0 and 1, 3 and 4, 6 and 7. A text that ends early
// leaves zeros, digit by digit, so in "12:3" the 3 is the tens digit and gives 30 minutes. The
// functions check no range, so 99 comes through as it is.
TEST(TimeText, ReadsDigitPairs)
{
    const struct {
        const char* text;
        int hours;
        int minutes;
        int seconds;
    } cases[] = {
        {"09:05:07", 9, 5, 7},    {"23:59:59", 23, 59, 59},
        {"10:10:30", 10, 10, 30}, {"12-34-56", 12, 34, 56},  // the separators are never read
        {"1x:y5:?9", 10, 5, 9},                              // a character that is not a digit counts as 0
        {"12:3", 12, 30, 0},                                 // so does a missing one
        {"1", 10, 0, 0},          {"", 0, 0, 0},
        {"99:99:99", 99, 99, 99},  // not checked
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetHours(c.text), c.hours) << '"' << c.text << '"';
        EXPECT_EQ(GetMinutes(c.text), c.minutes) << '"' << c.text << '"';
        EXPECT_EQ(GetSeconds(c.text), c.seconds) << '"' << c.text << '"';
    }
}

// Only the hour loses its leading zero, and midnight keeps a single 0; minutes and seconds stay
// two digits wide. An empty text reads as midnight, as it does for the functions that read the
// digits.
TEST(TimeText, AccessibleNameSpeaksTheHourWithoutItsLeadingZero)
{
    const struct {
        const char* time;
        const char* expected;
    } cases[] = {
        {"04:08:15", "Local time 4:08:15"}, {"00:00:00", "Local time 0:00:00"}, {"23:59:59", "Local time 23:59:59"},
        {"12:05:09", "Local time 12:05:09"}, {"", "Local time 0:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FaceAccessibleName(c.time), c.expected) << c.time;
    }
    // A face showing another time than now says so.
    EXPECT_EQ(FaceAccessibleName("07:23:15", true), "Shifted local time 7:23:15");
}

// Hands are listed as base left, tip left, tip right, base right, seen along the hand. The hour
// hand's base left corner lies at (-3, 4) before the turn; about 305 degrees takes it to (1.5,
// 4.8), which added to the centre (50, 40) rounds to (52, 45).
TEST(ComposeFace, TenPastTenWithSeconds)
{
    const FacePicture p = Compose(100, 80, "10:10:30");
    EXPECT_TRUE(p.draws);
    EXPECT_FALSE(p.fillsClient);
    EXPECT_TRUE(p.showsSeconds);
    EXPECT_EQ(p.centre, (PixelPoint{50, 40}));
    // Dots at (50, 4), (71, 9), (86, 22), (91, 40), ... each in a box from (x-1, y-2) to (x+2, y+1).
    const std::array<PixelRect, 12> dots{{{49, 2, 52, 5},
                                        {70, 7, 73, 10},
                                        {85, 20, 88, 23},
                                        {90, 38, 93, 41},
                                        {85, 56, 88, 59},
                                        {70, 69, 73, 72},
                                        {49, 74, 52, 77},
                                        {28, 69, 31, 72},
                                        {13, 56, 16, 59},
                                        {8, 38, 11, 41},
                                        {13, 20, 16, 23},
                                        {28, 7, 31, 10}}};
    // Dot i stands at 30 * i degrees, clockwise from twelve. The dots reach further sideways than
    // up: the one at one o'clock is 18 across, which stretches by 1.15 to 20.7 and so to 21,
    // giving x = 71.
    for (size_t i = 0; i < dots.size(); ++i) {
        EXPECT_EQ(p.dots[i], dots[i]) << "dot at " << 30 * i << " degrees";
    }
    EXPECT_EQ(p.hour, (std::array<PixelPoint, 4>{{{52, 45}, {32, 31}, {36, 25}, {56, 39}}}));
    EXPECT_EQ(p.minute, (std::array<PixelPoint, 4>{{{46, 41}, {75, 26}, {76, 29}, {47, 44}}}));
    // At 30 seconds the hand points straight down, 32 pixels below the centre.
    EXPECT_EQ(p.secondTip, (PixelPoint{50, 72}));
}

TEST(ComposeFace, ExactHalvesAtMidnight)
{
    // 66 high: the 3 and 9 o'clock dots stretch to exactly +-34.5, the hour tip to y 16.5.
    const FacePicture low = Compose(100, 66, "00:00:00");
    EXPECT_EQ(low.centre, (PixelPoint{50, 33}));
    EXPECT_EQ(low.dots[3], (PixelRect{83, 31, 86, 34}));  // dot (84, 33)
    // The offset is rounded before the centre is added: -34.5 becomes -34 and x = 16. Rounding the
    // sum 15.5 would give 15, and the dots at three and nine would no longer lie equally far from
    // the centre.
    EXPECT_EQ(low.dots[9], (PixelRect{15, 31, 18, 34}));  // dot (16, 33)
    // The hands work the other way round: the centre is added first and the sum is rounded. The
    // tip at 33 - 16.5 = 16.5 becomes 16, while rounding the length first would put it at 17.
    EXPECT_EQ(low.hour, (std::array<PixelPoint, 4>{{{47, 37}, {47, 16}, {54, 16}, {54, 37}}}));

    // 101 x 83: the odd width and height truncate; the hour tip's 20.5 rounds to 20.
    const FacePicture odd = Compose(101, 83, "00:00:00");
    EXPECT_EQ(odd.centre, (PixelPoint{50, 41}));
    EXPECT_EQ(odd.hour, (std::array<PixelPoint, 4>{{{47, 45}, {47, 20}, {54, 20}, {54, 45}}}));
    EXPECT_EQ(odd.minute, (std::array<PixelPoint, 4>{{{49, 45}, {49, 12}, {52, 12}, {52, 45}}}));
    EXPECT_EQ(odd.secondTip, (PixelPoint{50, 8}));
}

TEST(ComposeFace, DotsAreRoundedBeforeAndAfterTheStretch)
{
    // 42 high, the 1 o'clock dot: offset 9.45 rounds to 9 and stretches to 10.35, so x = 60; one
    // rounding of the stretched 10.87 would give 61.
    const FacePicture p = Compose(100, 42, "00:00:00");
    EXPECT_EQ(p.dots[1], (PixelRect{59, 3, 62, 6}));   // dot (60, 5)
    // The mirror image of the dot at one o'clock: -9.45 rounds to -9, stretches to -10.35 and ends
    // at -10, so both lie 10 from the centre.
    EXPECT_EQ(p.dots[11], (PixelRect{39, 3, 42, 6}));  // dot (40, 5)
}

TEST(ComposeFace, HoursPastNoonPointLikeTheMorning)
{
    using Corners = std::array<PixelPoint, 4>;
    // In the last row the two tip corners part. The left one, at x -3, turns to just above 20.5 on
    // screen, a value slightly below 20.5 that rounds to 20; the right one, at x 4, comes out
    // slightly over 20.5 and rounds to 21. At 00:00:00 the angle is 0, the half stays exact and
    // both give 20.
    const struct {
        int width;
        int height;
        const char* time;
        Corners hour;
    } cases[] = {
        {100, 80, "01:00:00", {{{45, 42}, {57, 21}, {63, 25}, {51, 45}}}},
        {100, 80, "13:00:00", {{{45, 42}, {57, 21}, {63, 25}, {51, 45}}}},
        {100, 80, "00:00:00", {{{47, 44}, {47, 20}, {54, 20}, {54, 44}}}},
        {100, 80, "12:00:00", {{{47, 44}, {47, 20}, {54, 20}, {54, 44}}}},
        // At 360 degrees the clock's pi leaves sin at 8.2e-10, which tips an exact half the other way.
        {101, 83, "12:00:00", {{{47, 45}, {47, 20}, {54, 21}, {54, 45}}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Compose(c.width, c.height, c.time).hour, c.hour) << c.width << " x " << c.height << " at " << c.time;
    }
}

// The centre moves by 30, and so does every corner: the hour hand's first goes from (52, 45) to
// (82, 45). The dot at three stays 41 from the centre although there is room for more.
TEST(ComposeFace, TheHeightAloneSetsTheReach)
{
    // Wider than 100 x 80: everything moves right with the centre, nothing grows.
    const FacePicture p = Compose(160, 80, "10:10:30");
    EXPECT_EQ(p.centre, (PixelPoint{80, 40}));
    EXPECT_EQ(p.dots[3], (PixelRect{120, 38, 123, 41}));
    EXPECT_EQ(p.hour, (std::array<PixelPoint, 4>{{{82, 45}, {62, 31}, {66, 25}, {86, 39}}}));
    EXPECT_EQ(p.minute, (std::array<PixelPoint, 4>{{{76, 41}, {105, 26}, {106, 29}, {77, 44}}}));
    EXPECT_EQ(p.secondTip, (PixelPoint{80, 72}));
}

// The three flags are independent of the size and the time. Filling the whole client area belongs
// to the special mode alone, and a code that isn't a known mode must not fall back to an ordinary
// face.
TEST(ComposeFace, WhatEachModeDraws)
{
    const struct {
        int nMode;
        bool draws;
        bool fillsClient;
        bool showsSeconds;
    } cases[] = {
        {MODE_NO_SECONDS, true, false, false},
        {MODE_SHOW_SECONDS, true, false, true},
        {MODE_NONE, false, false, false},
        {MODE_SPECIAL, true, true, false},  // no second hand even though the seconds run
        // Any other code is "none" wholly: the panel narrows for it, so a face would show a sliver.
        {0, false, false, false},
        {17, false, false, false},
        {-14, false, false, false},
        {0x7fffffff, false, false, false},
    };
    for (const auto& c : cases) {
        const FacePicture p = Compose(100, 80, "10:10:30", c.nMode);
        EXPECT_EQ(p.draws, c.draws) << "mode " << c.nMode;
        EXPECT_EQ(p.fillsClient, c.fillsClient) << "mode " << c.nMode;
        EXPECT_EQ(p.showsSeconds, c.showsSeconds) << "mode " << c.nMode;
    }
}

}  // namespace

namespace {

// Compares the rounded points of two pictures, not their times. One second turns the minute hand
// by 0.1 degree, which moves a tip 29 pixels out by about 0.05 pixel, so without a second hand the
// picture stays the same.
TEST(HandsDiffer, OnlyAMovedHandNeedsANewPaint)
{
    struct Case {
        const char* before;
        const char* after;
        int nMode;
        bool differ;
    };
    const Case cases[] = {
        {"10:10:30", "10:10:31", MODE_NO_SECONDS, false},   // the minute hand creeps less than a pixel
        {"10:10:30", "10:10:31", MODE_SHOW_SECONDS, true},  // the second hand moves every second
        {"10:10:30", "10:11:30", MODE_NO_SECONDS, true},    {"10:10:30", "11:10:30", MODE_NO_SECONDS, true},
        {"10:10:30", "22:10:30", MODE_NO_SECONDS, false},  // the same hands on a twelve-hour dial
        {"10:10:30", "10:10:31", MODE_SPECIAL, false},     // no second hand in the special face
        {"10:10:30", "10:10:30", MODE_SHOW_SECONDS, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " -> " << c.after << " mode " << c.nMode);
        EXPECT_EQ(HandsDiffer(Compose(100, 80, c.before, c.nMode), Compose(100, 80, c.after, c.nMode)), c.differ);
    }
}

TEST(DialDiffers, OnlyTheSizeTheDpiAndTheColoursChangeTheDial)
{
    const FaceSettings base{FACE_DARK_BLUE, HANDS_CREME, MODE_NO_SECONDS, kCreme};
    struct Case {
        const char* what;
        int height;
        FaceSettings settings;
        int nDpi;
        const char* time;
        bool differ;
    };
    const Case cases[] = {
        {"another time", 80, base, 96, "03:45:12", false},
        {"other hands", 80, {FACE_DARK_BLUE, HANDS_RED, MODE_NO_SECONDS, kCreme}, 96, "10:10:30", false},
        {"the second hand", 80, {FACE_DARK_BLUE, HANDS_CREME, MODE_SHOW_SECONDS, kCreme}, 96, "10:10:30", false},
        {"another face", 80, {FACE_GREY, HANDS_CREME, MODE_NO_SECONDS, kCreme}, 96, "10:10:30", true},
        {"another window colour", 80, {FACE_DARK_BLUE, HANDS_CREME, MODE_NO_SECONDS, kBlack}, 96, "10:10:30", true},
        {"the special fill", 80, {FACE_DARK_BLUE, HANDS_CREME, MODE_SPECIAL, kCreme}, 96, "10:10:30", true},
        {"no face", 80, {FACE_DARK_BLUE, HANDS_CREME, MODE_NONE, kCreme}, 96, "10:10:30", true},
        {"another height moves the dots", 90, base, 96, "10:10:30", true},
        {"144 DPI: wider pens, larger dots", 80, base, 144, "10:10:30", true},
        {"100 DPI: the same pixels", 80, base, 100, "10:10:30", false},
    };
    const FacePicture before = ComposeFace(100, 80, "10:10:30", base, 96);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DialDiffers(before, ComposeFace(100, c.height, c.time, c.settings, c.nDpi)), c.differ);
    }
    // The special fill is the face colour alone: the window colour, which only blends the rim, plays no part.
    const FacePicture special = ComposeFace(100, 80, "10:10:30", {FACE_GREY, HANDS_RED, MODE_SPECIAL, kCreme});
    // Height, time, codes and window all differ here, and the rims blend to different colours.
    // None of it counts, because the special face has neither dots nor rim to show, while on an
    // ordinary face the height alone is enough to make the dial differ.
    EXPECT_FALSE(DialDiffers(special, ComposeFace(100, 90, "01:02:03", {FACE_BLACK, HANDS_WHITE, MODE_SPECIAL, kBlack})));
}

}  // namespace

namespace {

// Halves go away from zero here, unlike in RoundToInt: 1 at 144 DPI is 1.5 and becomes 2, and -3
// becomes -5. The two functions can't stand in for each other. A DPI of 0 or less returns the size
// unscaled, while a positive one below 96 does shrink it: 4 at 72 gives 3.
TEST(ScaleFacePixels, GrowsWithTheDpiRoundingHalvesAwayFromZero)
{
    const struct {
        int pixels;
        int nDpi;
        int expected;
    } cases[] = {
        {1, 96, 1},    {3, 96, 3},  {1, 120, 1}, {2, 120, 3},  {1, 144, 2}, {2, 144, 3},
        {3, 144, 5},   {4, 144, 6}, {1, 192, 2}, {7, 192, 14}, {0, 144, 0}, {-3, 144, -5},
        {-1, 120, -1}, {4, 72, 3},  {4, 0, 4},   {4, -120, 4},  // an unknown DPI keeps the base size
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScaleFacePixels(c.pixels, c.nDpi), c.expected) << c.pixels << " px at " << c.nDpi << " DPI";
    }
}

// The counterpart of Compose with a free DPI: the size stays 100 x 80 and the second hand is
// shown, so a difference from the 96 DPI picture comes from the scaling alone.
FacePicture ComposeAt(int nDpi, const char* time = "00:00:00")
{
    return ComposeFace(100, 80, time, {FACE_DARK_BLUE, HANDS_CREME, MODE_SHOW_SECONDS, kCreme}, nDpi);
}

TEST(ComposeFace, FixedSizesGrowWithTheDpiAndTheReachStays)
{
    // At midnight every hand points straight up from the centre (50, 40), so each corner is the
    // centre plus the hand's half widths: hour -3..4 and minute -1..2 at 96 DPI, the base 4 below
    // the centre. The tips, the second hand and the dots' places depend on the height alone.
    using Corners = std::array<PixelPoint, 4>;
    // Each offset is scaled and rounded on its own. At 144 DPI the hour hand's -3 and 4 become -5
    // and 6, so it spans 45 to 56, and its base moves from 4 to 6 below the centre. A dot's box
    // grows likewise from -1..2 to -2..3 across, which is why it isn't centred on its point.
    const struct {
        int nDpi;
        Corners hour;
        Corners minute;
        PixelRect twelve;  // the dot at (50, 4)
        PixelRect three;   // the dot at (91, 40)
        int handPen;
        int edgePen;
        int rimPen;
    } cases[] = {
        {96,
         {{{47, 44}, {47, 20}, {54, 20}, {54, 44}}},
         {{{49, 44}, {49, 11}, {52, 11}, {52, 44}}},
         {49, 2, 52, 5},
         {90, 38, 93, 41},
         1,
         2,
         1},
        {120,
         {{{46, 45}, {46, 20}, {55, 20}, {55, 45}}},
         {{{49, 45}, {49, 11}, {53, 11}, {53, 45}}},
         {49, 1, 53, 5},
         {90, 37, 94, 41},
         1,
         3,
         1},
        {144,
         {{{45, 46}, {45, 20}, {56, 20}, {56, 46}}},
         {{{48, 46}, {48, 11}, {53, 11}, {53, 46}}},
         {48, 1, 53, 6},
         {89, 37, 94, 42},
         2,
         3,
         2},
        {192,
         {{{44, 48}, {44, 20}, {58, 20}, {58, 48}}},
         {{{48, 48}, {48, 11}, {54, 11}, {54, 48}}},
         {48, 0, 54, 6},
         {89, 36, 95, 42},
         2,
         4,
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nDpi << " DPI");
        const FacePicture p = ComposeAt(c.nDpi);
        EXPECT_EQ(p.centre, (PixelPoint{50, 40}));
        EXPECT_EQ(p.hour, c.hour);
        EXPECT_EQ(p.minute, c.minute);
        // The same in each row: the second hand has no width to scale except its pen, and its
        // length comes from the height.
        EXPECT_EQ(p.secondTip, (PixelPoint{50, 8}));
        EXPECT_EQ(p.dots[0], c.twelve);
        EXPECT_EQ(p.dots[3], c.three);
        EXPECT_EQ(p.handPenWidth, c.handPen);
        EXPECT_EQ(p.edgePenWidth, c.edgePen);
        EXPECT_EQ(p.rimPenWidth, c.rimPen);
    }
}

// The base left corner (-6, 8) turns to (3.1, 9.5) and gives (53, 50). Scaling after the turn
// would double the rounded offset (2, 5) and give (54, 50), so the order shows in the result.
TEST(ComposeFace, TurnedHandsScaleBeforeTheTurn)
{
    // 10:10:30 at 192 DPI: the 96-DPI offsets doubled, then turned like those of the 96-DPI face.
    const FacePicture p = ComposeAt(192, "10:10:30");
    EXPECT_EQ(p.hour, (std::array<PixelPoint, 4>{{{53, 50}, {30, 33}, {38, 22}, {61, 38}}}));
    EXPECT_EQ(p.minute, (std::array<PixelPoint, 4>{{{42, 42}, {75, 25}, {77, 31}, {45, 47}}}));
    EXPECT_EQ(p.secondTip, (PixelPoint{50, 72}));
}

// Zero and negative values must give the base picture, not hands and pens shrunk to nothing.
TEST(ComposeFace, BaseDpiAndAnUnknownOneDrawTheBasePicture)
{
    const FacePicture base = Compose(100, 80, "10:10:30");
    for (const int nDpi : {96, 0, -1}) {
        const FacePicture p =
            ComposeFace(100, 80, "10:10:30", {FACE_DARK_BLUE, HANDS_CREME, MODE_SHOW_SECONDS, kCreme}, nDpi);
        EXPECT_EQ(p.hour, base.hour) << nDpi;
        EXPECT_EQ(p.minute, base.minute) << nDpi;
        EXPECT_EQ(p.dots, base.dots) << nDpi;
        EXPECT_EQ(p.edgePenWidth, 2) << nDpi;
    }
}

}  // namespace
