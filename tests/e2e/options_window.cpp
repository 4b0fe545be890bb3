/*
 * Drives the options dialog from outside: commands are posted, then the window state is polled
 * until it follows.
 */
#include "options_window.h"

#include "expected_options.h"

namespace e2e {

std::vector<int> CheckedButtons(HWND dialog)
{
    std::vector<int> checked;
    for (const expected::OptionButton& button : expected::kOptionButtons) {
        HWND control = ::GetDlgItem(dialog, button.id);
        // A missing control, or one that gives no answer in time, counts as unchecked.
        if (control && Send(control, BM_GETCHECK) == std::optional<LRESULT>(BST_CHECKED)) {
            checked.push_back(button.id);
        }
    }
    return checked;
}

HWND OpenOptions(const Program& app, HWND panel, UINT command)
{
    if (!PostSysCommand(panel, command)) {
        return nullptr;
    }
    return app.WaitForDialogOwnedBy(panel);
}

bool WaitForOptionsClosed(const Program& app, HWND panel, int timeoutMs)
{
    // A vanished dialog is not enough: a panel still disabled takes no mouse or keyboard input.
    return WaitUntil([&] { return !app.DialogOwnedBy(panel) && Enabled(panel); }, timeoutMs);
}

bool CloseOptions(const Program& app, HWND panel, HWND dialog)
{
    return PostCommand(dialog, IDCANCEL) && WaitForOptionsClosed(app, panel);
}

}  // namespace e2e
