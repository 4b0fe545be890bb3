#pragma once

#include "Win32.h"

#include "CString.h"
#include "MessageArgs.h"
#include "Utf16.h"

class CMenu;

// A window of the program's own: borrows its HWND, which the system destroys with its parent.
// Windows of the layer's default child class are created with CreateEx; dialogs come from CDialog.
// Every window is a Unicode one: texts are UTF-8 here and reach the system through the W calls.
class CWnd {
public:
    CWnd() = default;
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }

    // With no class name the window gets the layer's default child-window class, registered once.
    // Its messages then reach WindowProc. The creation data is this object, which the thunk finds
    // there.
    virtual bool CreateEx(DWORD dwExStyle, const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle, int x,
                          int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu);

    // Default processing of the message being handled now, for windows of the default class. A
    // dialog's handlers ask for it through what they return instead.
    LRESULT Default();

    void GetWindowRect(RECT* rect) const { ::GetWindowRect(m_hWnd, rect); }
    void GetClientRect(RECT* rect) const { ::GetClientRect(m_hWnd, rect); }
    void ScreenToClient(RECT* rect) const;
    bool SetWindowPos(HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
    {
        return ::SetWindowPos(m_hWnd, hWndInsertAfter, x, y, cx, cy, nFlags) != FALSE;
    }
    bool ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    void SetWindowText(const char* text) { ::SetWindowTextW(m_hWnd, Utf8ToUtf16(text ? text : "").c_str()); }
    void SetDlgItemText(int nID, const char* text)
    {
        ::SetDlgItemTextW(m_hWnd, nID, Utf8ToUtf16(text ? text : "").c_str());
    }
    HWND GetDlgItem(int nID) const { return ::GetDlgItem(m_hWnd, nID); }
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC proc = nullptr)
    {
        return ::SetTimer(m_hWnd, nIDEvent, nElapse, proc);
    }
    bool KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent) != FALSE; }
    bool IsIconic() const { return ::IsIconic(m_hWnd) != FALSE; }
    HMENU GetSystemMenu(bool bRevert) const { return ::GetSystemMenu(m_hWnd, bRevert ? TRUE : FALSE); }
    void CheckRadioButton(int nIDFirst, int nIDLast, int nIDCheck)
    {
        ::CheckRadioButton(m_hWnd, nIDFirst, nIDLast, nIDCheck);
    }
    // Centred on the other window, or on the whole screen without one.
    void CenterWindow(HWND hWndAlternateOwner);
    // A message box owned by this window; texts are UTF-8. The button the user chose.
    int MessageBox(const char* lpszText, const char* lpszCaption, UINT nType) const;
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::SendMessageW(m_hWnd, message, wParam, lParam);
    }
    // A window that does not exist is never redrawn: a null handle would mean the whole desktop.
    bool RedrawWindow(const RECT* rect, HRGN region, UINT flags)
    {
        return m_hWnd && ::RedrawWindow(m_hWnd, rect, region, flags) != FALSE;
    }
    // Asks for a repaint of the whole client area; the next WM_PAINT draws it.
    void Invalidate(bool bErase = true) { ::InvalidateRect(m_hWnd, nullptr, bErase ? TRUE : FALSE); }

protected:
    // Messages of windows of the default class: each goes to OnMessage, and what it leaves
    // unhandled gets the default processing.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Each message, decoded by the case that handles it (MessageArgs.h). The base handles none.
    virtual MessageResult OnMessage(const WindowMessage&) { return MessageResult::Unhandled(); }

    // The message being dispatched, for Default().
    struct CurrentMessage {
        UINT message = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
    };
    CurrentMessage m_current;
    bool m_bIsDialog = false;

private:
    static LRESULT CALLBACK WndThunk(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
};

// The width an edit control has for its text: its client area less its margins.
int EditTextWidth(HWND hEdit);

// Sets a window's UTF-8 text unless it shows that text already. Wine spends about a millisecond
// on each text set on an edit control, and the control repaints: a text that mostly stays, as a
// weekday does at all but one minute a day, is best left as it is. Texts of 31 UTF-16 units or
// fewer are compared; a longer one is always set.
void SetTextIfChanged(HWND hWnd, const char* text);
