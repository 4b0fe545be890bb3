/*
 * Watches the thread's message retrieval through a hook and blanks held Enter and Escape repeats
 * before the loop can dispatch them. The static callback finds its panel through a file-level
 * handle, which Attach and Detach keep in step with the hook.
 */
#include "HeldKeyGuard.h"

namespace {

// The thread's hook has no argument of its own: the one panel it guards.
HWND g_hGuardedPanel = nullptr;

constexpr LPARAM kKeyWasDown = 1 << 30;

}  // namespace

void CHeldKeyGuard::Attach(HWND hPanel)
{
    Detach();
    g_hGuardedPanel = hPanel;
    m_hook.Reset(::SetWindowsHookExW(WH_GETMESSAGE, &CHeldKeyGuard::GetMessageHook, nullptr, ::GetCurrentThreadId()));
}

void CHeldKeyGuard::Detach()
{
    m_hook.Reset();
    g_hGuardedPanel = nullptr;
}

LRESULT CALLBACK CHeldKeyGuard::GetMessageHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    auto* msg = reinterpret_cast<MSG*>(lParam);
    // With PM_NOREMOVE the message stays queued and passes here again when removed.
    if (nCode == HC_ACTION && wParam == PM_REMOVE && msg && msg->message == WM_KEYDOWN &&
        (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE) && (msg->lParam & kKeyWasDown) != 0 && g_hGuardedPanel &&
        (msg->hwnd == g_hGuardedPanel || ::IsChild(g_hGuardedPanel, msg->hwnd))) {
        msg->message = WM_NULL;
    }
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}
