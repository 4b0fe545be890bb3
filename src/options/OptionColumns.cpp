#include "OptionColumns.h"

#include <algorithm>
#include <array>
#include <vector>

#include "ColumnFit.h"
#include "OptionsTable.h"
#include "resource.h"

namespace {

// Left to right, each group's label; kOptionGroups holds the buttons.
struct ColumnIds {
    const char* key;
    int nLabelID;
};
constexpr std::array<ColumnIds, 5> kColumns{{
    {kKeyScheme, IDC_OPTIONS_SCHEME_LABEL},
    {kKeyMode, IDC_OPTIONS_MODE_LABEL},
    {kKeyHands, IDC_OPTIONS_HANDS_LABEL},
    {kKeyFace, IDC_OPTIONS_FACE_LABEL},
    {kKeyPosition, IDC_OPTIONS_POS_LABEL},
}};

RECT ClientRectOf(HWND dialog, HWND control)
{
    RECT rc{};
    ::GetWindowRect(control, &rc);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

// The text's width on one line in the control's font, the access key's "&" not drawn.
int TextWidth(HDC dc, HWND control)
{
    wchar_t text[256] = {};
    ::GetWindowTextW(control, text, 256);
    const HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)));
    RECT measured{0, 0, 0, 0};
    ::DrawTextW(dc, text, -1, &measured, DT_CALCRECT | DT_SINGLELINE);
    ::SelectObject(dc, old);
    return measured.right;
}

// The width of a digit in the control's font. A themed radio button leaves about that much between
// its circle and its text beyond the system's check size and edge (measured under Wine: 21 px at
// 96 DPI, where those two give 15), so the text needs it too.
int DigitWidth(HDC dc, HWND control)
{
    const HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE digit{0, 0};
    ::GetTextExtentPoint32W(dc, L"0", 1, &digit);
    ::SelectObject(dc, old);
    return digit.cx;
}

}  // namespace

void FitOptionColumnsToTexts(HWND dialog, int maxClientWidth)
{
    // The circle and the gap the system leaves before a radio button's text.
    const int circle = ::GetSystemMetrics(SM_CXMENUCHECK) + ::GetSystemMetrics(SM_CXEDGE);
    std::vector<OptionColumn> columns;
    std::vector<std::vector<HWND>> controls;
    HDC dc = ::GetDC(dialog);
    for (const ColumnIds& ids : kColumns) {
        HWND label = ::GetDlgItem(dialog, ids.nLabelID);
        if (!label) {
            ::ReleaseDC(dialog, dc);
            return;
        }
        const RECT box = ClientRectOf(dialog, label);
        OptionColumn column{box.left, box.right - box.left, TextWidth(dc, label)};
        std::vector<HWND> members{label};
        for (const OptionButton& button : kOptionButtons) {
            if (button.key == ids.key) {
                if (HWND control = ::GetDlgItem(dialog, button.nID)) {
                    const RECT rc = ClientRectOf(dialog, control);
                    column.width = std::min(column.width, static_cast<int>(rc.right - rc.left));
                    column.needed = std::max(column.needed, TextWidth(dc, control) + circle + DigitWidth(dc, control));
                    members.push_back(control);
                }
            }
        }
        columns.push_back(column);
        controls.push_back(members);
    }
    ::ReleaseDC(dialog, dc);

    RECT client{};
    ::GetClientRect(dialog, &client);
    const OptionColumn& last = columns.back();
    int margin = std::max(0, static_cast<int>(client.right) - (last.left + last.width));
    // A dialog wider than the work area (the template at a high DPI) narrows to it, its columns
    // giving up first what their texts do not need; SqueezeInto then has nothing left to do.
    const bool bTooWide = client.right > maxClientWidth;
    const int limit = bTooWide ? maxClientWidth : std::max<int>(client.right, maxClientWidth);
    std::vector<ColumnPlace> places = FitColumns(columns, limit - margin);
    const auto cutsAText = [&] {
        for (size_t i = 0; i < places.size(); ++i) {
            if (places[i].width < columns[i].needed) {
                return true;
            }
        }
        return false;
    };
    if (cutsAText()) {
        // The right margin too, down to a quarter, before any text is cut.
        margin /= 4;
        places = FitColumns(columns, limit - margin);
    }
    int growth = places.back().left + places.back().width + margin - static_cast<int>(client.right);
    if (!bTooWide) {
        growth = std::max(0, growth);
    }
    for (size_t i = 0; i < places.size(); ++i) {
        if (places[i] == ColumnPlace{columns[i].left, columns[i].width}) {
            continue;
        }
        for (HWND control : controls[i]) {
            const RECT rc = ClientRectOf(dialog, control);
            ::SetWindowPos(control, nullptr, places[i].left, rc.top, places[i].width, rc.bottom - rc.top,
                           SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    if (growth == 0) {
        return;
    }
    // Wider (narrower) by what the columns grew (gave up); OK keeps its place at the right edge.
    if (HWND ok = ::GetDlgItem(dialog, IDOK)) {
        const RECT rc = ClientRectOf(dialog, ok);
        ::SetWindowPos(ok, nullptr, rc.left + growth, rc.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    RECT window{};
    ::GetWindowRect(dialog, &window);
    ::SetWindowPos(dialog, nullptr, 0, 0, window.right - window.left + growth, window.bottom - window.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FitOptionLinesToTexts(HWND dialog)
{
    // The gap the template leaves between a column and the next: 3 dialog units.
    RECT gap{0, 0, 3, 0};
    ::MapDialogRect(dialog, &gap);
    HDC dc = ::GetDC(dialog);
    for (const int nID : {IDC_OPTIONS_NEXT_START, IDC_OPTIONS_WEB_SITE}) {
        HWND line = ::GetDlgItem(dialog, nID);
        if (!line) {
            continue;
        }
        const RECT box = ClientRectOf(dialog, line);
        const int needed = TextWidth(dc, line);
        if (needed <= box.right - box.left) {
            continue;
        }
        // The room ends at the nearest control on the right whose rows meet the line's.
        RECT client{};
        ::GetClientRect(dialog, &client);
        int room = client.right - gap.right;
        for (HWND other = ::GetWindow(dialog, GW_CHILD); other; other = ::GetWindow(other, GW_HWNDNEXT)) {
            const RECT rc = ClientRectOf(dialog, other);
            if (other != line && (::GetWindowLongW(other, GWL_STYLE) & WS_VISIBLE) != 0 && rc.top < box.bottom &&
                rc.bottom > box.top && rc.left >= box.right) {
                room = std::min(room, static_cast<int>(rc.left - gap.right));
            }
        }
        const int width = std::min(needed, room - static_cast<int>(box.left));
        if (width > box.right - box.left) {
            ::SetWindowPos(line, nullptr, 0, 0, width, box.bottom - box.top,
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    ::ReleaseDC(dialog, dc);
}
