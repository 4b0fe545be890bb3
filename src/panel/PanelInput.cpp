#include "PanelInput.h"

#include <optional>

namespace {

// The virtual keys that move the shown instant.
constexpr struct {
    WPARAM vk;
    ShiftKey key;
} kShiftKeys[] = {
    {VK_UP, ShiftKey::Up},         {VK_DOWN, ShiftKey::Down}, {VK_PRIOR, ShiftKey::PageUp},
    {VK_NEXT, ShiftKey::PageDown}, {VK_HOME, ShiftKey::Home}, {VK_ESCAPE, ShiftKey::Escape},
};

std::optional<ShiftKey> ShiftKeyOf(WPARAM vk)
{
    for (const auto& entry : kShiftKeys) {
        if (entry.vk == vk) {
            return entry.key;
        }
    }
    return std::nullopt;
}

bool IsCtrlDown() { return ::GetKeyState(VK_CONTROL) < 0; }

// A dialog the panel opened closes on the first WM_KEYDOWN of Enter or Escape; while the key stays
// down its repeats (lParam bit 30: the key was down before) come to the panel, whose own Enter and
// Escape end the program. Those repeats are dropped; a fresh press still ends it.
bool IsHeldCloseKey(const MSG& msg)
{
    constexpr LPARAM kKeyWasDown = 1 << 30;
    return (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE) && (msg.lParam & kKeyWasDown) != 0;
}

}  // namespace

bool CPanelInput::Filter(const MSG& msg)
{
    // Every message of the loop comes here, the ticks and paints too: those go on at once.
    if (!m_pSink) {
        return false;
    }
    switch (msg.message) {
    case WM_KEYDOWN:
    case WM_MOUSEWHEEL:
    case WM_LBUTTONDOWN:
        break;
    case WM_MOUSEMOVE:
        break;
    default:
        return false;
    }
    // The panel's own windows only; the options and Cities dialogs are owned, not children.
    if (msg.hwnd != m_hPanel && !::IsChild(m_hPanel, msg.hwnd)) {
        return false;
    }
    switch (msg.message) {
    case WM_KEYDOWN:
        if (IsHeldCloseKey(msg)) {
            return true;
        }
        if (msg.wParam == 'C' && IsCtrlDown()) {
            m_pSink->OnCopyKey();
            return true;
        }
        if (msg.wParam == VK_F3) {
            m_pSink->OnNextCommonKey();
            return true;
        }
        if (const std::optional<ShiftKey> key = ShiftKeyOf(msg.wParam)) {
            return m_pSink->OnShiftKey(*key, IsCtrlDown());
        }
        return false;
    case WM_MOUSEWHEEL:
        m_pSink->OnShiftWheel(GET_WHEEL_DELTA_WPARAM(msg.wParam), (GET_KEYSTATE_WPARAM(msg.wParam) & MK_CONTROL) != 0);
        return true;
    case WM_LBUTTONDOWN:
        m_pSink->OnPanelClick();
        return false;
    case WM_MOUSEMOVE:
        // Only while the pointer moves: one resting sends none.
        m_pSink->OnMouseMove(msg);
        return false;
    default:
        return false;
    }
}
