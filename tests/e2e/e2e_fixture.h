#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "e2e_support.h"

namespace e2e {

// Every case starts from an empty store and leaves none behind.
class StoreTest : public testing::Test {
protected:
    void SetUp() override { ClearStore(); }
    void TearDown() override { ClearStore(); }

    // Starts tallimer.exe, waits for its panel, hands it to `look`, closes it with IDCANCEL and
    // returns the exit status; nothing when the panel never came or the program did not end.
    std::optional<DWORD> RunPanel(const std::function<void(HWND panel)>& look = {},
                                  const StartOptions& options = {})
    {
        Program app;
        if (!app.Start(options)) {
            ADD_FAILURE() << "could not start " << TallimerPath();
            return std::nullopt;
        }
        HWND panel = app.WaitForPanel();
        if (!panel) {
            ADD_FAILURE() << "no panel appeared";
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

template <class Param>
class StoreTestWithParam : public StoreTest, public testing::WithParamInterface<Param> {};

}  // namespace e2e
