// "Always on to&p" in the panel's system menu: what a stored `topmost` starts with, what the entry
// turns and stores at once, and that the panel stays above a window of the test's own through a
// minimise and restore, a display change, a DPI change, a second start and the next start.
#include "e2e_fixture.h"
#include "inside_calls.h"
#include "resource.h"
#include "running_support.h"
#include "system_menu.h"

namespace e2e {
namespace {

bool IsTopmost(HWND hwnd) { return (ExStyle(hwnd) & WS_EX_TOPMOST) != 0; }

std::optional<bool> EntryChecked(HWND panel)
{
    const std::optional<MenuItem> item = SystemMenuItem(panel, IDM_ALWAYS_ON_TOP);
    return item ? std::optional<bool>(item->checked) : std::nullopt;
}

// True when `upper` stands above `lower` in the Z order of the top-level windows.
bool Above(HWND upper, HWND lower)
{
    for (HWND hwnd = ::GetWindow(upper, GW_HWNDNEXT); hwnd; hwnd = ::GetWindow(hwnd, GW_HWNDNEXT)) {
        if (hwnd == lower) {
            return true;
        }
    }
    return false;
}

// A plain window of the test over the panel's place, raised to the top and made the front one:
// the panel stays above it only when it is topmost.
class OtherWindow {
public:
    explicit OtherWindow(HWND panel)
    {
        WNDCLASSW wc{};
        wc.lpfnWndProc = ::DefWindowProcW;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"TallimerTestOtherWindow";
        ::RegisterClassW(&wc);
        const RECT rc = WindowRect(panel);
        m_hwnd = ::CreateWindowExW(0, wc.lpszClassName, L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, rc.left, rc.top,
                                   400, 300, nullptr, nullptr, wc.hInstance, nullptr);
    }
    ~OtherWindow()
    {
        if (m_hwnd) {
            ::DestroyWindow(m_hwnd);
        }
    }
    OtherWindow(const OtherWindow&) = delete;
    OtherWindow& operator=(const OtherWindow&) = delete;

    HWND Raise() const
    {
        ::SetWindowPos(m_hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        ::SetForegroundWindow(m_hwnd);
        Pump();
        return m_hwnd;
    }
    static void Pump()
    {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::DispatchMessageW(&msg);
        }
    }
    HWND Handle() const { return m_hwnd; }

private:
    HWND m_hwnd = nullptr;
};

// The panel over the other window, with its style and mark, once the other is raised.
void ExpectOnTop(HWND panel, const OtherWindow& other, bool bOn)
{
    EXPECT_TRUE(WaitUntil([&] { return IsTopmost(panel) == bOn; }, 3000)) << "WS_EX_TOPMOST should be " << bOn;
    EXPECT_EQ(EntryChecked(panel), std::optional<bool>(bOn));
    const HWND hOther = other.Raise();
    EXPECT_TRUE(WaitUntil([&] { return Above(panel, hOther) == bOn; }, 3000, 50))
        << (bOn ? "the panel is below the raised window" : "the panel stays above the raised window");
}

// Starts the program and, with a window of the test's own raised over the panel, expects the
// panel topmost or not; then ends it.
class TopmostTest : public StoreTest {
protected:
    static void ExpectStartsOnTop(bool bOn)
    {
        Program app;
        HWND panel = StartPanel(app);
        ASSERT_NE(panel, nullptr);
        OtherWindow other(panel);
        ASSERT_NE(other.Handle(), nullptr);
        ExpectOnTop(panel, other, bOn);
        ExpectNormalEnd(app);
    }
};

// ---- What the start reads

struct StoredCase {
    const char* name;
    RegValues store;
    bool bOn;
};

void PrintTo(const StoredCase& c, std::ostream* out) { *out << c.name; }

class TopmostStoredTest : public TopmostTest, public testing::WithParamInterface<StoredCase> {};

TEST_P(TopmostStoredTest, StartsAsStoredAndWritesNothing)
{
    const StoredCase& c = GetParam();
    PrepareStore(c.store);
    ASSERT_NO_FATAL_FAILURE(ExpectStartsOnTop(c.bOn));
    EXPECT_EQ(ReadStore().value_or(RegValues{}).count("topmost"), c.store.count("topmost"));
}

INSTANTIATE_TEST_SUITE_P(Cases, TopmostStoredTest,
                         testing::Values(StoredCase{"Absent", {}, false},
                                         StoredCase{"Zero", {{"topmost", Dword(0)}}, false},
                                         StoredCase{"One", {{"topmost", Dword(1)}}, true},
                                         StoredCase{"Two", {{"topmost", Dword(2)}}, false},
                                         StoredCase{"MinusOne", {{"topmost", Dword(-1)}}, false},
                                         StoredCase{"Text", {{"topmost", Sz("1")}}, false}),
                         CaseName{});

// ---- Turning it on and off

using TopmostTurnTest = TopmostTest;

TEST_F(TopmostTurnTest, OnAtOnceKeptThroughMinimiseDisplayChangeAndSecondStartThenOffAtOnce)
{
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    OtherWindow other(panel);
    ASSERT_NE(other.Handle(), nullptr);
    ExpectOnTop(panel, other, false);

    ASSERT_TRUE(PostSysCommand(panel, IDM_ALWAYS_ON_TOP));
    EXPECT_EQ(WaitForStore({{"topmost", Dword(1)}}), (RegValues{{"topmost", Dword(1)}}));
    ExpectOnTop(panel, other, true);

    ASSERT_TRUE(PostSysCommand(panel, SC_MINIMIZE));
    ASSERT_TRUE(WaitUntil([&] { return ::IsIconic(panel) != FALSE; }, 3000));
    ASSERT_TRUE(PostSysCommand(panel, SC_RESTORE));
    ASSERT_TRUE(WaitUntil([&] { return ::IsIconic(panel) == FALSE; }, 3000));
    {
        SCOPED_TRACE("after minimise and restore");
        ExpectOnTop(panel, other, true);
    }

    ASSERT_TRUE(::PostMessageW(panel, WM_DISPLAYCHANGE, 24, MAKELPARAM(1024, 768)));
    {
        SCOPED_TRACE("after a display change");
        ExpectOnTop(panel, other, true);
    }

    // Wine never sends WM_DPICHANGED: from inside, as a 144-DPI monitor would suggest, and back.
    int nFrom = 96;
    for (const int nDpi : {144, 96}) {
        ASSERT_TRUE(ChangeDpiFromInside(panel, nFrom, nDpi)) << "the probe could not send WM_DPICHANGED";
        nFrom = nDpi;
        SCOPED_TRACE(testing::Message() << "after a change to " << nDpi << " DPI");
        ExpectOnTop(panel, other, true);
    }

    {
        Program second;
        ASSERT_TRUE(second.Start());
        EXPECT_EQ(second.WaitForExit(), std::optional<DWORD>(0));
    }
    {
        SCOPED_TRACE("after a second start");
        ExpectOnTop(panel, other, true);
    }

    // The low four bits belong to the system.
    ASSERT_TRUE(PostSysCommand(panel, IDM_ALWAYS_ON_TOP | 0xF));
    EXPECT_EQ(WaitForStore({{"topmost", Dword(0)}}), (RegValues{{"topmost", Dword(0)}}));
    ExpectOnTop(panel, other, false);
    ExpectNormalEnd(app);
}

TEST_F(TopmostTurnTest, TheNextStartKeepsItOn)
{
    {
        Program app;
        HWND panel = StartPanel(app);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(PostSysCommand(panel, IDM_ALWAYS_ON_TOP));
        ASSERT_TRUE(WaitUntil([&] { return IsTopmost(panel); }, 3000));
        ExpectNormalEnd(app);
    }
    EXPECT_EQ(ReadStore().value_or(RegValues{})["topmost"], Dword(1));
    ExpectStartsOnTop(true);
}

}  // namespace
}  // namespace e2e
