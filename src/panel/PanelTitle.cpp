/*
 * Keeps the clock title and a passing message apart: the title is stored on every call, and a
 * timer puts the latest one back when the message ends.
 */
#include "PanelTitle.h"

#include "Utf16.h"

namespace {

void SetTitle(HWND hWnd, const std::string& text) { ::SetWindowTextW(hWnd, Utf8ToUtf16(text).c_str()); }

}  // namespace

void CPanelTitle::Show(const std::string& title)
{
    m_strTitle = title;
    if (!m_bMessage) {
        SetTitle(m_hPanel, m_strTitle);
    }
}

// A second message resets the same timer id and so gets its full time.
void CPanelTitle::ShowMessage(const std::string& text)
{
    m_bMessage = true;
    SetTitle(m_hPanel, text);
    ::SetTimer(m_hPanel, TITLE_MESSAGE_TIMER_ID, TITLE_MESSAGE_MS, nullptr);
}

bool CPanelTitle::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != TITLE_MESSAGE_TIMER_ID) {
        return false;
    }
    ::KillTimer(m_hPanel, TITLE_MESSAGE_TIMER_ID);
    m_bMessage = false;
    SetTitle(m_hPanel, m_strTitle);
    return true;
}
