// Another time on the panel: the wheel and the keys move every row, the title and the face by
// their step; Home, a click, Escape and thirty idle seconds bring back now; the clipboard takes the
// rows; nothing is stored.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "dial_pixels.h"
#include "e2e_fixture.h"
#include "expected_cities.h"
#include "panel_frame.h"
#include "resource.h"
#include "ticks.h"

namespace e2e {
namespace {

constexpr int kWeekMinutes = 7 * 1440;
using expected::kDays;

// The default dial with face and hands traded, as the panel draws it while shifted.
constexpr DialColours kShiftedDial{{255, 255, 238}, {0, 0, 128}, {127, 127, 183}, {127, 127, 183}};

// The panel's title in UTF-8: the shift's minus is no ANSI character.
std::optional<std::string> Title(HWND panel)
{
    wchar_t text[256] = {};
    DWORD_PTR copied = 0;
    if (!::SendMessageTimeoutW(panel, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000,
                               &copied)) {
        return std::nullopt;
    }
    return Narrow(std::wstring(text, copied));
}

// What the panel shows, read in one go.
struct Shown {
    std::string title;
    std::array<std::string, 5> names;
    std::array<std::string, 5> times;
    std::array<std::string, 5> days;
};

std::optional<Shown> ReadShown(HWND panel)
{
    Shown shown;
    const std::optional<std::string> title = Title(panel);
    if (!title) {
        return std::nullopt;
    }
    shown.title = *title;
    for (size_t i = 0; i < 5; ++i) {
        const std::optional<std::string> name = ControlText(panel, expected::kCities[i].nameId);
        const std::optional<std::string> time = ControlText(panel, expected::kCities[i].timeId);
        const std::optional<std::string> day = ControlText(panel, expected::kCities[i].dayId);
        if (!name || !time || !day) {
            return std::nullopt;
        }
        shown.names[i] = *name;
        shown.times[i] = *time;
        shown.days[i] = *day;
    }
    return shown;
}

// A row's time and weekday as the minute of the week, or -1 when they do not parse.
int WeekMinute(const std::string& time, const std::string& day)
{
    int hour = -1;
    int minute = -1;
    if (std::sscanf(time.c_str(), " %d:%d", &hour, &minute) != 2) {
        return -1;
    }
    for (int d = 0; d < 7; ++d) {
        if (day == kDays[d]) {
            return d * 1440 + hour * 60 + minute;
        }
    }
    return -1;
}

// The title's clock after its prefix, 'H:MM Ddd Mmm D', as a minute of the day; -1 if none.
int TitleMinute(const std::string& title, const std::string& prefix)
{
    if (title.rfind(prefix, 0) != 0) {
        return -1;
    }
    int hour = -1;
    int minute = -1;
    return std::sscanf(title.c_str() + prefix.size(), "%d:%d", &hour, &minute) == 2 ? hour * 60 + minute : -1;
}

// How far 'after' is from 'before' in minutes, the short way round the week (rows) or day.
int Difference(int before, int after, int period)
{
    int d = ((after - before) % period + period) % period;
    return d > period / 2 ? d - period : d;
}

// The shift the panel shows against what it showed at now: every row and the title must agree
// on one difference of minutes. Nothing when they disagree or a text does not parse.
std::optional<int> ShownShift(const Shown& now, const Shown& shifted, const std::string& prefix)
{
    std::optional<int> shift;
    for (size_t i = 0; i < 5; ++i) {
        const int before = WeekMinute(now.times[i], now.days[i]);
        const int after = WeekMinute(shifted.times[i], shifted.days[i]);
        if (before < 0 || after < 0) {
            return std::nullopt;
        }
        const int d = Difference(before, after, kWeekMinutes);
        if (shift && *shift != d) {
            return std::nullopt;
        }
        shift = d;
    }
    const int titleBefore = TitleMinute(now.title, " ");
    const int titleAfter = TitleMinute(shifted.title, prefix);
    if (titleBefore < 0 || titleAfter < 0 || Difference(titleBefore, titleAfter, 1440) != *shift % 1440) {
        return std::nullopt;
    }
    return shift;
}

bool TitleAtNow(HWND panel) { return Title(panel).value_or("").rfind(" ", 0) == 0; }

bool TitleStartsWith(HWND panel, const std::string& prefix) { return Title(panel).value_or("").rfind(prefix, 0) == 0; }

// A key as the panel's focused window gets it from the keyboard.
bool PostKey(HWND panel, WPARAM vk) { return Post(FaceWindow(panel), WM_KEYDOWN, vk, 1); }

// One wheel notch over the panel (WHEEL_DELTA), with Ctrl held or not.
bool PostWheel(HWND panel, int notches, bool ctrl)
{
    const WPARAM wParam =
        MAKEWPARAM(ctrl ? MK_CONTROL : 0, static_cast<WORD>(static_cast<short>(notches * WHEEL_DELTA)));
    return Post(FaceWindow(panel), WM_MOUSEWHEEL, wParam, 0);
}

// Keys pressed for real, for those read with Ctrl held; the panel must be in front.
void TypeWithCtrl(HWND panel, WORD vk)
{
    BringToTop(panel, 300);
    INPUT keys[4] = {};
    const WORD order[4] = {VK_CONTROL, vk, vk, VK_CONTROL};
    for (int i = 0; i < 4; ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = order[i];
        keys[i].ki.dwFlags = i < 2 ? 0 : KEYEVENTF_KEYUP;
    }
    ::SendInput(4, keys, sizeof(INPUT));
}

void EmptyClipboard()
{
    if (::OpenClipboard(nullptr)) {
        ::EmptyClipboard();
        ::CloseClipboard();
    }
}

// The rows as the cli prints them, from what the panel shows.
std::string RowsText(const Shown& shown)
{
    std::string text;
    for (size_t i = 0; i < 5; ++i) {
        text += shown.names[i] + "\t" + shown.times[i] + "\t" + shown.days[i] + "\r\n";
    }
    return text;
}

class ShiftTest : public StoreTest {
protected:
    // What the panel shows at now and after `action`, once its title starts with `prefix`;
    // `back` then returns to now. Read within one minute of the clock: when the rows at now
    // differ after the return, the minute turned and it is tried again.
    std::optional<std::pair<Shown, Shown>> AroundAction(HWND panel, const std::function<void()>& action,
                                                        const std::string& prefix, const std::function<void()>& back)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            const std::optional<Shown> before = ReadShown(panel);
            action();
            if (!before || !WaitUntil([&] { return TitleStartsWith(panel, prefix); }, 3000)) {
                return std::nullopt;
            }
            const std::optional<Shown> after = ReadShown(panel);
            back();
            if (!WaitUntil([&] { return TitleAtNow(panel); }, 3000)) {
                return std::nullopt;
            }
            const std::optional<Shown> nowAgain = ReadShown(panel);
            if (after && nowAgain && nowAgain->times == before->times && nowAgain->title == before->title) {
                return std::make_pair(*before, *after);
            }
        }
        return std::nullopt;
    }
};

struct StepCase {
    const char* name;
    std::function<bool(HWND)> step;
    const char* prefix;  // the title's start while shifted
    int minutes;
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

class ShiftStepTest : public ShiftTest, public testing::WithParamInterface<StepCase> {};

// Each step from now moves all five rows and the title by its minutes, draws the face in its
// shifted colours, leaves the "OS time:" lines on the machine's clock, and Home brings it all
// back. Nothing is stored beyond what every exit stores.
TEST_P(ShiftStepTest, MovesEveryRowTheTitleAndTheFaceByTheStep)
{
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    HWND face = FaceWindow(panel);
    ASSERT_NE(face, nullptr);
    BringToTop(panel);
    ASSERT_TRUE(ShowsDial(WaitForDial(face, kDefaultDial), kDefaultDial));
    bool faceShifted = false;
    const auto shown = AroundAction(
        panel,
        [&] {
            GetParam().step(panel);
            WaitUntil([&] { return TitleStartsWith(panel, GetParam().prefix); }, 3000);
            faceShifted = ShowsDial(WaitForDial(face, kShiftedDial), kShiftedDial);
        },
        GetParam().prefix, [&] { PostKey(panel, VK_HOME); });
    ASSERT_TRUE(shown) << "the panel never showed the shift whole within one minute";
    EXPECT_EQ(ShownShift(shown->first, shown->second, GetParam().prefix), std::optional<int>(GetParam().minutes))
        << "title '" << shown->second.title << "' after '" << shown->first.title << "'";
    EXPECT_TRUE(faceShifted);
    EXPECT_TRUE(ShowsDial(WaitForDial(face, kDefaultDial), kDefaultDial)) << "the face at now again";
    ASSERT_TRUE(WaitForMoreTicks(app, 2, 4000));
    // The tick lines name the machine's own second, shifted or not.
    for (const Tick& tick : Ticks(app)) {
        const std::optional<std::int64_t> late = Lateness(tick);
        ASSERT_TRUE(late) << tick.text;
        EXPECT_LT(std::abs(*late), 2000) << tick.text;
    }
    ExpectNormalEnd(app);
    EXPECT_EQ(ReadStore(), (RegValues{{"position_x", Dword(300)}, {"position_y", Dword(100)}}));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ShiftStepTest,
    testing::Values(StepCase{"WheelForward", [](HWND p) { return PostWheel(p, 1, false); }, "+0:15 ", 15},
                    StepCase{"WheelBackTwice", [](HWND p) { return PostWheel(p, -2, false); },
                             "\xE2\x88\x92"
                             "0:30 ",
                             -30},
                    StepCase{"Up", [](HWND p) { return PostKey(p, VK_UP); }, "+0:15 ", 15},
                    StepCase{"Down", [](HWND p) { return PostKey(p, VK_DOWN); },
                             "\xE2\x88\x92"
                             "0:15 ",
                             -15},
                    StepCase{"PageUp", [](HWND p) { return PostKey(p, VK_PRIOR); }, "+1:00 ", 60},
                    StepCase{"PageDown", [](HWND p) { return PostKey(p, VK_NEXT); },
                             "\xE2\x88\x92"
                             "1:00 ",
                             -60},
                    StepCase{"CtrlWheel", [](HWND p) { return PostWheel(p, 1, true); }, "+1 day ", 1440},
                    StepCase{"CtrlDown",
                             [](HWND p) {
                                 TypeWithCtrl(p, VK_DOWN);
                                 return true;
                             },
                             "\xE2\x88\x92"
                             "1 day ",
                             -1440}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// Home is tried above; a click, Escape and the idle time bring back now too, and Escape at
// now ends the program as it always has.
TEST_F(ShiftTest, AClickEscapeAndIdlenessReturnToNow)
{
    // The program's test-only idle time (the user's is thirty seconds, which the unit tests
    // keep): long enough that the other returns are tried before it, short enough not to wait.
    constexpr int kIdleMs = 6000;
    ASSERT_TRUE(::SetEnvironmentVariableW(L"TALLIMER_TEST_SHIFT_IDLE_MS", L"6000"));
    struct Unset {
        ~Unset() { ::SetEnvironmentVariableW(L"TALLIMER_TEST_SHIFT_IDLE_MS", nullptr); }
    } unset;
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    HWND face = FaceWindow(panel);
    const auto back = [&](const char* how, const std::function<void()>& action) {
        SCOPED_TRACE(how);
        ASSERT_TRUE(PostKey(panel, VK_PRIOR));
        ASSERT_TRUE(WaitUntil([&] { return TitleStartsWith(panel, "+1:00 "); }, 3000));
        action();
        EXPECT_TRUE(WaitUntil([&] { return TitleAtNow(panel); }, 3000)) << Title(panel).value_or("");
    };
    back("a click on the face", [&] {
        Post(face, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        Post(face, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    });
    back("Escape", [&] { PostKey(panel, VK_ESCAPE); });
    ASSERT_TRUE(app.Running()) << "Escape while shifted only returns to now";
    {
        SCOPED_TRACE("the idle time without input");
        // Read before the wheel turns: the program counts its idle time from when it took the
        // turn, which is later, so the return comes at least kIdleMs after this.
        const std::int64_t shiftedAt = WallClockMs();
        ASSERT_TRUE(PostWheel(panel, 1, false));
        ASSERT_TRUE(WaitUntil([&] { return TitleStartsWith(panel, "+0:15 "); }, 3000));
        ::Sleep(kIdleMs - 2000);
        EXPECT_TRUE(TitleStartsWith(panel, "+0:15 ")) << "back to now too soon";
        EXPECT_TRUE(WaitUntil([&] { return TitleAtNow(panel); }, 5000));
        EXPECT_GE(WallClockMs() - shiftedAt, kIdleMs);
    }
    ASSERT_TRUE(PostKey(panel, VK_ESCAPE));
    EXPECT_EQ(app.WaitForExit(), std::optional<DWORD>(0)) << "Escape at now ends the program";
}

// Ctrl+C and the system menu's entry put the rows on the clipboard, at now and shifted.
TEST_F(ShiftTest, CopyPutsTheShownRowsOnTheClipboard)
{
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    for (int attempt = 0; attempt < 3; ++attempt) {
        EmptyClipboard();
        const DWORD since = ::GetClipboardSequenceNumber();
        const std::optional<Shown> now = ReadShown(panel);
        TypeWithCtrl(panel, 'C');
        const std::optional<std::string> copied = ClipboardText(since);
        ASSERT_TRUE(now && copied);
        if (ReadShown(panel)->times != now->times) {
            continue;  // the minute turned in between
        }
        EXPECT_EQ(*copied, RowsText(*now));
        break;
    }
    ASSERT_TRUE(PostKey(panel, VK_PRIOR));
    ASSERT_TRUE(WaitUntil([&] { return TitleStartsWith(panel, "+1:00 "); }, 3000));
    for (int attempt = 0; attempt < 3; ++attempt) {
        EmptyClipboard();
        const DWORD since = ::GetClipboardSequenceNumber();
        const std::optional<Shown> shifted = ReadShown(panel);
        ASSERT_TRUE(PostSysCommand(panel, IDM_COPY_TIMES));
        const std::optional<std::string> copied = ClipboardText(since);
        ASSERT_TRUE(shifted && copied);
        if (ReadShown(panel)->times != shifted->times) {
            continue;
        }
        EXPECT_EQ(*copied, RowsText(*shifted));
        break;
    }
    ExpectNormalEnd(app);
}

}  // namespace
}  // namespace e2e
