#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "e2e_support.h"

namespace e2e {

// The colour schemes' window colours: 3 ("Black on &creme", the default), 1, 2 and 4.
inline constexpr Rgb kCream{255, 255, 238};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kGrey{192, 192, 192};
inline constexpr Rgb kWhite{255, 255, 255};

// Every case starts from an empty store and leaves none behind.
class StoreTest : public testing::Test {
protected:
    void SetUp() override { ClearStore(); }
    void TearDown() override { ClearStore(); }

    // Starts tallimer.exe and waits for its panel; nullptr, with the failure said, when either
    // fails. For the cases that go on driving the program.
    static HWND StartPanel(Program& app, const StartOptions& options = {})
    {
        if (!app.Start(options)) {
            ADD_FAILURE() << "could not start " << TallimerPath();
            return nullptr;
        }
        HWND panel = app.WaitForPanel();
        if (!panel) {
            ADD_FAILURE() << "no panel appeared";
        }
        return panel;
    }

    // Closes the panel with IDCANCEL, as Escape does, and expects the program to end normally.
    static void ExpectNormalEnd(Program& app)
    {
        EXPECT_TRUE(app.CloseWithCancel()) << "the panel was gone before it was closed";
        EXPECT_EQ(app.WaitForExit(), std::optional<DWORD>(0));
    }

    // Starts tallimer.exe, waits for its panel, hands it to `look`, closes it with IDCANCEL and
    // returns the exit status; nothing when the panel never came or the program did not end.
    std::optional<DWORD> RunPanel(const std::function<void(HWND panel)>& look = {}, const StartOptions& options = {})
    {
        Program app;
        HWND panel = StartPanel(app, options);
        if (!panel) {
            return std::nullopt;
        }
        if (look) {
            look(panel);
        }
        if (!app.CloseWithCancel()) {
            ADD_FAILURE() << "the panel was gone before it was closed";
        }
        const std::optional<DWORD> status = app.WaitForExit();
        m_stderr = app.Stderr();
        return status;
    }

    std::vector<Line> m_stderr;  // of the last RunPanel
};

template <class Param> class StoreTestWithParam : public StoreTest, public testing::WithParamInterface<Param> {
};

// A case at the DPI Dpi() names, set for the programs it starts and put back after it.
template <class Param> class AtDpiTest : public StoreTestWithParam<Param> {
protected:
    virtual int Dpi() const = 0;

    void SetUp() override
    {
        StoreTest::SetUp();
        m_dpi = std::make_unique<DpiSetting>(static_cast<DWORD>(Dpi()));
        ASSERT_TRUE(m_dpi->Applied());
    }
    void TearDown() override
    {
        m_dpi.reset();
        StoreTest::TearDown();
    }

    std::unique_ptr<DpiSetting> m_dpi;
};

// The same on the display the DPI is looked at on, Display(): skipped on any other.
template <class Param> class AtDpiOnDisplayTest : public AtDpiTest<Param> {
protected:
    virtual ScreenSize Display() const = 0;

    void SetUp() override
    {
        if (PrimaryScreenSize() != Display()) {
            GTEST_SKIP() << this->Dpi() << " DPI is looked at on a " << Display() << " display";
        }
        AtDpiTest<Param>::SetUp();
    }
};

// Names each case of a parameterised test after its `name`, in the test list and in failures.
struct CaseName {
    template <class Case> std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return std::string(info.param.name);
    }
};

// Whether every point shows `colour` within the time limit (a paint may be on its way); says
// what each showed when not.
inline testing::AssertionResult ShowsColour(const std::vector<POINT>& points, Rgb colour, int timeoutMs = 3000)
{
    const std::vector<Rgb> seen = WaitForColour(points, colour, timeoutMs);
    if (!points.empty() && seen == std::vector<Rgb>(points.size(), colour)) {
        return testing::AssertionSuccess();
    }
    testing::AssertionResult failure = testing::AssertionFailure();
    failure << "want " << colour << " at " << points.size() << " points, they show";
    for (const Rgb& shown : seen) {
        failure << ' ' << shown;
    }
    return failure;
}

}  // namespace e2e
