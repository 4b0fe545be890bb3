#include "CitiesDlg.h"

#include <algorithm>
#include <optional>
#include <string>

#include "AccessibleName.h"
#include "CityName.h"
#include "CityTable.h"
#include "DialogFont.h"
#include "Gdi.h"
#include "Monitors.h"
#include "TextFormat.h"
#include "UiText.h"
#include "Utf16.h"
#include "Win32CityStore.h"
#include "Win32ZoneDatabase.h"
#include "WinApp.h"
#include "WindowIcons.h"
#include "WorkingHoursStore.h"
#include "ZoneSearch.h"
#include "resource.h"

namespace {

// A name of 31 characters outside the Basic Multilingual Plane takes 62 UTF-16 units: the box
// takes that much, and each change is cut to 31 characters (CutNameField).
constexpr WPARAM kNameBoxUnits = 2 * kCityNameMaxChars;
// "24:00".
constexpr WPARAM kHoursBoxUnits = 5;
// Where the row list's zone column starts, in dialog units: past a name of a dozen letters.
constexpr int kZoneColumnDlu = 96;
// The zone a row added after the built-in cities starts on, until the user picks its own.
constexpr char kAddedZoneKey[] = "UTC";

Utf16String WindowTextOf(HWND hWnd)
{
    Utf16String text(static_cast<size_t>(std::max(0, ::GetWindowTextLengthW(hWnd))) + 1, L'\0');
    text.resize(static_cast<size_t>(std::max(0, ::GetWindowTextW(hWnd, text.data(), static_cast<int>(text.size())))));
    return text;
}

std::string BuiltInEntryText(std::string_view name)
{
    return FormatText(AfxLoadString(IDS_CITIES_BUILT_IN).c_str(), {name});
}

// The line of a search that finds nothing, with what was typed: the list has no box that shows it.
Utf16String NothingFoundText(const std::string& typed)
{
    return Utf8ToUtf16(FormatText(AfxLoadString(IDS_CITIES_NOTHING_FOUND).c_str(), {typed}));
}

// The registry finds a key whatever its case, and so the panel shows a key stored in another
// case: so does the dialog.
bool SameZoneKey(const std::string& a, const std::string& b)
{
    const Utf16String wa = Utf8ToUtf16(a);
    const Utf16String wb = Utf8ToUtf16(b);
    return ::CompareStringOrdinal(wa.c_str(), static_cast<int>(wa.size()), wb.c_str(), static_cast<int>(wb.size()),
                                  TRUE) == CSTR_EQUAL;
}

// A label's text as a screen reader says it: without its access key's marker, and without the
// "(&R)" that languages writing no Latin letters add for it.
std::string SpokenLabel(const Utf16String& label)
{
    Utf16String spoken;
    for (size_t i = 0; i < label.size(); ++i) {
        if (label.compare(i, 2, L"(&") == 0 && i + 3 < label.size() && label[i + 3] == L')') {
            i += 3;
            continue;
        }
        if (label[i] == L'&' && i + 1 < label.size()) {
            ++i;
        }
        spoken += label[i];
    }
    return Utf16ToUtf8(spoken);
}

}  // namespace

CCitiesDlg::CCitiesDlg(CWnd* pPanel, const CityChoices& shown, const WorkingHours& hours, std::string keyPath,
                       const Win32ZoneDatabase& zones)
    : CDialog(IDD_CITIES, pPanel), m_pPanel(pPanel), m_shown(shown), m_shownHours(hours),
      m_strKeyPath(std::move(keyPath)), m_zones(zones), m_list(shown)
{
}

bool CCitiesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowIcons(m_hWnd, IDR_MAINFRAME);
    ApplyDialogTexts(m_hWnd, IDD_CITIES);
    UseFontForLanguage(m_hWnd, TextLanguage());

    // The database's kept list: only the first opening of a run reads it from the registry.
    m_zoneList = m_zones.ListZones();
    m_strLanguage = TextLanguageCode();
    FillZoneList();
    ::SendMessageW(NameBox(), EM_LIMITTEXT, kNameBoxUnits, 0);
    for (HWND control : {ZoneList(), RowList()}) {
        ::SetWindowLongPtrW(control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        const auto original = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CCitiesDlg::ControlThunk)));
        (control == ZoneList() ? m_zoneListProc : m_rowListProc) = original;
    }
    // The system's object finds no label for a list box, whatever stands before it.
    SetAccessibleName(RowList(), SpokenLabel(WindowTextOf(GetDlgItem(IDC_CITIES_ROWS_LABEL))));
    const INT tabStop = kZoneColumnDlu;
    ::SendMessageW(RowList(), LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tabStop));
    for (const auto& [id, nMinutes] :
         {std::pair{IDC_CITIES_WORK_START, m_shownHours.nStart}, std::pair{IDC_CITIES_WORK_END, m_shownHours.nEnd}}) {
        ::SendMessageW(GetDlgItem(id), EM_LIMITTEXT, kHoursBoxUnits, 0);
        ::SetWindowTextW(GetDlgItem(id), Utf8ToUtf16(ClockMinutesText(nMinutes)).c_str());
    }
    ShowRowList();
    ShowSelectedRow();
    PlaceOverPanel();
    // The dialog manager gives the focus to the first tab stop: the row list.
    return true;
}

void CCitiesDlg::FillZoneList()
{
    m_zoneTexts.clear();
    m_zoneTexts.reserve(m_zoneList.size());
    for (const ZoneEntry& zone : m_zoneList) {
        m_zoneTexts.push_back(Utf8ToUtf16(zone.strDisplay));
    }

    // The closed list is as wide as the template makes it; the open one shows whole names.
    HWND list = ZoneList();
    int widest = 0;
    {
        const CClientDC dc(list);
        const CControlFontSelection font(dc, list);
        for (const ZoneEntry& zone : m_zoneList) {
            widest = std::max(widest, dc.MeasureText(zone.strDisplay));
        }
    }
    const std::optional<Monitor> monitor = MonitorOf(m_hWnd);
    const int dropped = std::min(widest + ::GetSystemMetrics(SM_CXVSCROLL) + 4 * ::GetSystemMetrics(SM_CXEDGE),
                                 monitor ? monitor->work.Width() : 0);
    ::SendMessageW(list, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(dropped), 0);
}

std::vector<int> CCitiesDlg::AllEntries() const
{
    // A row after the built-in cities has none to fall back to: its list starts at the zones.
    const int first = m_list.Selected() < CITY_COUNT ? 0 : 1;
    std::vector<int> all;
    all.reserve(m_zoneList.size() + 1);
    for (int entry = first; entry <= static_cast<int>(m_zoneList.size()); ++entry) {
        all.push_back(entry);
    }
    return all;
}

void CCitiesDlg::FillList(const std::vector<int>& entries)
{
    HWND list = ZoneList();
    const int nRow = m_list.Selected();
    std::vector<int> from = m_lines;
    // The built-in line names the row's own city: another row's is written again.
    if (!from.empty() && from[0] == 0 && m_nLinesRow != nRow) {
        ::SendMessageW(list, CB_DELETESTRING, 0, 0);
        from.erase(from.begin());
    }
    // Only the lines that differ are removed and added: a key typed into a search, or Backspace,
    // touches the lines it changes, not the list's hundred and forty.
    ListEdits edits = EditsBetween(from, entries);
    // The line that says nothing matches is the only one and names what was typed, which a key
    // changes: it is written again each time.
    if (entries.size() == 1 && entries[0] == kNothingFound && edits.addLines.empty()) {
        edits = ListEdits{{0}, {0}};
    }
    m_lines = entries;
    m_nLinesRow = nRow;
    if (edits.removeLines.empty() && edits.addLines.empty()) {
        return;
    }
    // Without a repaint (and, under Wine, a scroll bar's update) for each line: the list is drawn
    // once, when all of them are in.
    ::SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    if (from.empty()) {
        ::SendMessageW(list, CB_INITSTORAGE, entries.size(), 0);
    }
    for (const int line : edits.removeLines) {
        ::SendMessageW(list, CB_DELETESTRING, static_cast<WPARAM>(line), 0);
    }
    for (const int line : edits.addLines) {
        const int nEntry = entries[static_cast<size_t>(line)];
        const Utf16String own = nEntry == 0               ? Utf8ToUtf16(BuiltInEntryText(BuiltInName(nRow)))
                                : nEntry == kNothingFound ? NothingFoundText(m_search)
                                                          : Utf16String();
        const Utf16String& text = nEntry <= 0 ? own : m_zoneTexts[static_cast<size_t>(nEntry) - 1];
        ::SendMessageW(list, CB_INSERTSTRING, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(text.c_str()));
    }
    ::SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    // The box shows its line again. Its list, when dropped, drew its scroll bar at WM_SETREDRAW
    // and has its lines to draw: drawn again here, its frame and scroll bar would be drawn twice.
    ::RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE);
}

void CCitiesDlg::PlaceOverPanel()
{
    RECT self{};
    GetWindowRect(&self);
    HWND panel = m_pPanel ? m_pPanel->m_hWnd : nullptr;
    const PixelRect work = MonitorOf(panel ? panel : m_hWnd).value_or(Monitor{}).work;
    // A minimised panel sits in the icon row, far from where it shows: then over the work area.
    PixelRect over = work;
    if (RECT rcPanel{}; panel && !::IsIconic(panel) && ::GetWindowRect(panel, &rcPanel)) {
        over = PixelRectOf(rcPanel);
    }
    // Centred on the panel, then kept inside the work area: a panel in a screen corner would push
    // the dialog half off the screen.
    const int width = self.right - self.left;
    const int height = self.bottom - self.top;
    const PixelPoint at = PlaceInside(CentredOn(width, height, over), width, height, work);
    SetWindowPos(nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool CCitiesDlg::OnCommand(int nID, int nCode)
{
    switch (nID) {
    case IDC_CITIES_DEFAULTS:
    case IDC_CITIES_ADD:
    case IDC_CITIES_REMOVE:
    case IDC_CITIES_MOVE_UP:
    case IDC_CITIES_MOVE_DOWN:
        if (nCode != BN_CLICKED) {
            return false;
        }
        if (nID == IDC_CITIES_DEFAULTS) {
            OnDefaults();
        } else if (nID == IDC_CITIES_ADD) {
            OnAdd();
        } else if (nID == IDC_CITIES_REMOVE) {
            OnRemove();
        } else {
            OnMove(nID == IDC_CITIES_MOVE_UP);
        }
        return true;
    case IDC_CITIES_ROWS:
        if (nCode == LBN_SELCHANGE) {
            OnRowSelected();
            return true;
        }
        return false;
    case IDC_CITY_NAME:
        if (nCode == EN_CHANGE) {
            OnNameChanged();
            return true;
        }
        if (nCode == EN_KILLFOCUS) {
            // A long name tabbed through shows its start again, not the end the caret left.
            ::SendMessageW(NameBox(), EM_SETSEL, 0, 0);
            ::SendMessageW(NameBox(), EM_SCROLLCARET, 0, 0);
            return true;
        }
        return false;
    case IDC_CITY_ZONE:
        if (nCode == CBN_SELCHANGE) {
            OnZoneChanged();
            return true;
        }
        return false;
    default:
        return CDialog::OnCommand(nID, nCode);
    }
}

int CCitiesDlg::EntryOf(const CityChoice& choice, int nRow) const
{
    if (!choice.IsBuiltIn()) {
        const auto found = std::find_if(m_zoneList.begin(), m_zoneList.end(), [&](const ZoneEntry& zone) {
            return SameZoneKey(choice.strZoneKey, zone.strKey);
        });
        if (found != m_zoneList.end()) {
            return static_cast<int>(found - m_zoneList.begin()) + 1;
        }
    }
    return nRow < CITY_COUNT ? 0 : -1;
}

void CCitiesDlg::ShowRowList()
{
    HWND rows = RowList();
    ::SendMessageW(rows, WM_SETREDRAW, FALSE, 0);
    ::SendMessageW(rows, LB_RESETCONTENT, 0, 0);
    for (int i = 0; i < m_list.Count(); ++i) {
        ::SendMessageW(rows, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L""));
        ShowRowLine(i);
    }
    ::SendMessageW(rows, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(rows, nullptr, TRUE);
    ::SendMessageW(rows, LB_SETCURSEL, static_cast<WPARAM>(m_list.Selected()), 0);
    EnableButtons();
}

void CCitiesDlg::ShowRowLine(int nRow)
{
    const CityChoice& choice = m_list.Rows()[static_cast<size_t>(nRow)];
    const int nEntry = EntryOf(choice, nRow);
    // As the fields below show the row: a zone the list lacks as the built-in city.
    const std::string name(nEntry == 0 ? BuiltInName(nRow) : std::string_view(choice.strName));
    const std::string zone = nEntry > 0    ? m_zoneList[static_cast<size_t>(nEntry) - 1].strDisplay
                             : nEntry == 0 ? BuiltInEntryText(BuiltInName(nRow))
                                           : choice.strZoneKey;
    HWND rows = RowList();
    const auto line = static_cast<WPARAM>(nRow);
    const bool bSelected = ::SendMessageW(rows, LB_GETCURSEL, 0, 0) == nRow;
    ::SendMessageW(rows, LB_DELETESTRING, line, 0);
    ::SendMessageW(rows, LB_INSERTSTRING, line, reinterpret_cast<LPARAM>(Utf8ToUtf16(name + "\t" + zone).c_str()));
    if (bSelected) {
        ::SendMessageW(rows, LB_SETCURSEL, line, 0);
    }
}

void CCitiesDlg::EnableButtons()
{
    const std::pair<int, bool> buttons[] = {{IDC_CITIES_ADD, m_list.CanAdd()},
                                            {IDC_CITIES_REMOVE, m_list.CanRemove()},
                                            {IDC_CITIES_MOVE_UP, m_list.CanMoveUp()},
                                            {IDC_CITIES_MOVE_DOWN, m_list.CanMoveDown()}};
    const HWND focus = ::GetFocus();
    for (const auto& [id, bEnabled] : buttons) {
        ::EnableWindow(GetDlgItem(id), bEnabled ? TRUE : FALSE);
    }
    // A button that can no longer act would leave the keyboard nowhere: the list takes it.
    if (focus && !::IsWindowEnabled(focus) && ::GetParent(focus) == m_hWnd) {
        ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(RowList()), TRUE);
    }
}

void CCitiesDlg::ShowSelectedRow()
{
    const int nRow = m_list.Selected();
    const CityChoice& choice = m_list.Rows()[static_cast<size_t>(nRow)];
    m_search.clear();
    m_foundCity.clear();
    FillList(AllEntries());
    const int nEntry = EntryOf(choice, nRow);
    SelectEntry(nEntry);
    m_nEntry = nEntry;
    m_userZone = ZoneOfEntry(nEntry);
    m_userName = m_userZone ? choice.strName : std::string();
    // A built-in row has its city's name: the box shows it, greyed.
    SetNameText(nEntry == 0 ? BuiltInName(nRow) : choice.strName);
    ::EnableWindow(NameBox(), m_userZone ? TRUE : FALSE);
    // The fields serve whichever row is selected: their names say which.
    const std::string number = std::to_string(nRow + 1);
    SetAccessibleName(NameBox(), FormatText(AfxLoadString(IDS_CITIES_ROW_NAME).c_str(), {number}),
                      AccessibleValue::kWindowText);
    SetAccessibleName(ZoneList(), FormatText(AfxLoadString(IDS_CITIES_ROW_ZONE).c_str(), {number}),
                      AccessibleValue::kWindowText);
}

void CCitiesDlg::OnRowSelected()
{
    const auto nLine = static_cast<int>(::SendMessageW(RowList(), LB_GETCURSEL, 0, 0));
    if (nLine < 0 || nLine == m_list.Selected()) {
        return;
    }
    m_list.Select(nLine);
    EnableButtons();
    ShowSelectedRow();
}

void CCitiesDlg::OnAdd()
{
    CityChoice added;  // within the built-in rows: that place's city
    if (m_list.Count() >= CITY_COUNT && !m_zoneList.empty()) {
        const auto utc = std::find_if(m_zoneList.begin(), m_zoneList.end(),
                                      [](const ZoneEntry& zone) { return zone.strKey == kAddedZoneKey; });
        const ZoneEntry& zone = utc != m_zoneList.end() ? *utc : m_zoneList.front();
        added = CityChoice{ChooseCityName("", zone.strDisplay), zone.strKey};
    }
    if (!m_list.Add(added)) {
        ::MessageBeep(MB_OK);
        return;
    }
    ShowRowList();
    ShowSelectedRow();
    // The new row wants its zone: typing now searches for it.
    ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(ZoneList()), TRUE);
}

void CCitiesDlg::OnRemove()
{
    if (!m_list.Remove()) {
        ::MessageBeep(MB_OK);
        return;
    }
    ShowRowList();
    ShowSelectedRow();
}

void CCitiesDlg::OnMove(bool bUp)
{
    if (!(bUp ? m_list.MoveUp() : m_list.MoveDown())) {
        ::MessageBeep(MB_OK);
        return;
    }
    ShowRowList();
    ShowSelectedRow();
}

void CCitiesDlg::TakeSelected(const CityChoice& choice)
{
    m_list.SetSelected(choice);
    ShowRowLine(m_list.Selected());
    EnableButtons();
}

void CCitiesDlg::OnZoneChanged()
{
    const int nRow = m_list.Selected();
    const int nEntry = SelectedEntry();
    const std::string city = FoundCity();
    if (nEntry < 0 || (nEntry == m_nEntry && city.empty())) {
        return;
    }
    m_nEntry = nEntry;
    const ZoneEntry* zone = ZoneOfEntry(nEntry);
    if (!zone) {
        // The user's name waits for the next zone: passing over the built-in city keeps it.
        SetNameText(BuiltInName(nRow));
        ::EnableWindow(NameBox(), FALSE);
        TakeSelected(CityChoice{});
        return;
    }
    m_userName = NameForZoneChange(m_userName, m_userZone, *zone, city, m_strLanguage);
    m_userZone = zone;
    SetNameText(m_userName);
    ::EnableWindow(NameBox(), TRUE);
    // A row still on its zone keeps the key as it came (a key is matched whatever its case).
    const std::string& key = m_list.Rows()[static_cast<size_t>(nRow)].strZoneKey;
    TakeSelected(CityChoice{m_userName, SameZoneKey(key, zone->strKey) ? key : zone->strKey});
}

void CCitiesDlg::OnNameChanged()
{
    HWND box = NameBox();
    const Utf16String text = WindowTextOf(box);
    const NameField cut = CutNameField(m_nameText, text);
    m_nameText = cut.text;
    if (cut.text != text) {
        // Sends EN_CHANGE again, with a text that now fits.
        ::SetWindowTextW(box, cut.text.c_str());
        ::SendMessageW(box, EM_SETSEL, cut.caret, static_cast<LPARAM>(cut.caret));
        return;
    }
    if (!m_bSettingName && ZoneOfEntry(m_nEntry)) {
        m_userName = Utf16ToUtf8(text);
        TakeSelected(CityChoice{m_userName, m_list.Rows()[static_cast<size_t>(m_list.Selected())].strZoneKey});
    }
}

void CCitiesDlg::OnDefaults()
{
    m_list = CityList(BuiltInCityChoices());
    ShowRowList();
    ShowSelectedRow();
    for (const auto& [id, nMinutes] : {std::pair{IDC_CITIES_WORK_START, DEFAULT_WORKING_HOURS.nStart},
                                       std::pair{IDC_CITIES_WORK_END, DEFAULT_WORKING_HOURS.nEnd}}) {
        ::SetWindowTextW(GetDlgItem(id), Utf8ToUtf16(ClockMinutesText(nMinutes)).c_str());
    }
}

CityChoices CCitiesDlg::ChosenRows() const
{
    CityChoices chosen = m_list.Rows();
    for (size_t i = 0; i < chosen.size(); ++i) {
        if (const ZoneEntry* zone = ZoneOfEntry(EntryOf(chosen[i], static_cast<int>(i)))) {
            chosen[i].strName = ChooseCityName(chosen[i].strName, zone->strDisplay);
        }
    }
    return chosen;
}

std::optional<WorkingHours> CCitiesDlg::ChosenHours()
{
    HWND start = GetDlgItem(IDC_CITIES_WORK_START);
    HWND end = GetDlgItem(IDC_CITIES_WORK_END);
    const std::string from = Utf16ToUtf8(WindowTextOf(start));
    const std::string to = Utf16ToUtf8(WindowTextOf(end));
    if (const std::optional<WorkingHours> hours = ParseWorkingHours(from, to)) {
        return hours;
    }
    Warn(IDS_CITIES_HOURS_REFUSED);
    // The field to mend, selected: the start unless only the end is amiss.
    HWND mend = ParseClockMinutes(from) ? end : start;
    ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(mend), TRUE);
    ::SendMessageW(mend, EM_SETSEL, 0, -1);
    return std::nullopt;
}

void CCitiesDlg::OnOK()
{
    const std::optional<WorkingHours> hours = ChosenHours();
    if (!hours) {
        return;
    }
    const CityChoices chosen = ChosenRows();
    // What did not change is not written, so that what the key holds stays exactly as it was.
    const bool bRows = chosen != m_shown;
    const bool bHours = *hours != m_shownHours;
    // The rows first: a key that takes them takes the hours' two numbers too, so the one failure
    // that stores half is rare, and it is said as it is.
    if (bRows && !WriteCityRows(m_strKeyPath, chosen)) {
        // The panel keeps what it shows, and the dialog what was typed: the user may try again or cancel.
        Warn(IDS_CITIES_STORE_FAILED);
        return;
    }
    const bool bHoursStored = !bHours || WriteWorkingHours(m_strKeyPath, *hours);
    if (!bHoursStored && !bRows) {
        Warn(IDS_CITIES_STORE_FAILED);
        return;
    }
    if (!bHoursStored) {
        // The rows are stored: the panel shows them, with the hours it had, as the key now holds.
        Warn(IDS_CITIES_HOURS_NOT_STORED);
    }
    m_stored = chosen;
    m_storedHours = bHoursStored ? *hours : m_shownHours;
    EndDialog(IDOK);
}

void CCitiesDlg::Warn(UINT nTextId)
{
    const Utf16String caption = WindowTextOf(m_hWnd);
    ::MessageBoxW(m_hWnd, Utf8ToUtf16(AfxLoadString(nTextId).c_str()).c_str(), caption.c_str(), MB_OK | MB_ICONWARNING);
}

std::string_view CCitiesDlg::BuiltInName(int nRow) const
{
    return BuiltInCityName(static_cast<size_t>(nRow), m_strLanguage);
}

LRESULT CALLBACK CCitiesDlg::ControlThunk(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<CCitiesDlg*>(::GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    const bool bZoneList = ::GetDlgCtrlID(hWnd) == IDC_CITY_ZONE;
    const WNDPROC original = bZoneList ? self->m_zoneListProc : self->m_rowListProc;
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        return ::CallWindowProcW(original, hWnd, message, wParam, lParam);
    }
    try {
        return bZoneList ? self->ZoneListProc(hWnd, message, wParam, lParam)
                         : self->RowListProc(hWnd, message, wParam, lParam);
    } catch (...) {
        // No exception crosses into the control's own procedure: the message gets its usual handling.
        return ::CallWindowProcW(original, hWnd, message, wParam, lParam);
    }
}

LRESULT CCitiesDlg::RowListProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Alt+Up and Alt+Down move (the arrows alone select, as in any list); Insert and Delete add
    // and remove. Ctrl+arrows would be lost to a list that moves its caret with them.
    if (message == WM_SYSKEYDOWN && (wParam == VK_UP || wParam == VK_DOWN)) {
        OnMove(wParam == VK_UP);
        return 0;
    }
    if (message == WM_KEYDOWN && (wParam == VK_INSERT || wParam == VK_DELETE)) {
        if (wParam == VK_INSERT) {
            OnAdd();
        } else {
            OnRemove();
        }
        return 0;
    }
    return ::CallWindowProcW(m_rowListProc, hWnd, message, wParam, lParam);
}

LRESULT CCitiesDlg::ZoneListProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC original = m_zoneListProc;
    const bool bSearching = !m_search.empty();
    switch (message) {
    case WM_GETDLGCODE:
        // While a search runs, its Enter and Escape are the list's, not the dialog's OK and Cancel.
        if (const auto* msg = reinterpret_cast<const MSG*>(lParam);
            bSearching && msg && msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)) {
            return ::CallWindowProcW(original, hWnd, message, wParam, lParam) | DLGC_WANTMESSAGE;
        }
        break;
    case WM_CHAR:
        if (wParam == VK_BACK) {
            Utf16String shorter = Utf8ToUtf16(m_search);
            const size_t units = shorter.size() >= 2 && shorter.back() >= 0xDC00 && shorter.back() <= 0xDFFF ? 2 : 1;
            shorter.resize(shorter.size() - std::min(units, shorter.size()));
            if (shorter.empty()) {
                EndSearch(true);
            } else {
                Search(Utf16ToUtf8(shorter));
            }
            return 0;
        }
        if (wParam >= 0x20 && wParam != 0x7F) {
            // An astral character comes as two WM_CHARs: its first half waits for the second.
            const auto unit = static_cast<Utf16Char>(wParam);
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                m_pendingHigh = unit;
                return 0;
            }
            Utf16String typed = Utf8ToUtf16(m_search);
            if (m_pendingHigh != 0 && unit >= 0xDC00 && unit <= 0xDFFF) {
                typed += m_pendingHigh;
            }
            m_pendingHigh = 0;
            typed += unit;
            // A text that finds nothing is kept, so that Backspace mends a typing slip; the list
            // says so, and the beep tells one who types without looking.
            if (!Search(Utf16ToUtf8(typed))) {
                ::MessageBeep(MB_OK);
            }
            return 0;
        }
        break;
    case WM_KEYDOWN:
        if (bSearching && (wParam == VK_RETURN || wParam == VK_ESCAPE)) {
            EndSearch(wParam == VK_RETURN);
            return 0;
        }
        break;
    case WM_KILLFOCUS:
        if (bSearching) {
            EndSearch(true);
        }
        break;
    default:
        break;
    }
    return ::CallWindowProcW(original, hWnd, message, wParam, lParam);
}

bool CCitiesDlg::Search(const std::string& text)
{
    const int nRow = m_list.Selected();
    std::vector<int> entries;
    std::vector<std::string> cities;
    // The built-in line is found as it reads, or by the city's English name as the zones' cities are.
    if (nRow < CITY_COUNT && (SearchMatch(BuiltInEntryText(BuiltInName(nRow)), text) > 0 ||
                              SearchMatch(CITY_TABLE[static_cast<size_t>(nRow)].szName, text) > 0)) {
        entries.push_back(0);
        cities.emplace_back();
    }
    for (ZoneFound& found : FindZones(m_zoneList, text, m_strLanguage)) {
        entries.push_back(static_cast<int>(found.zone) + 1);
        cities.push_back(std::move(found.city));
    }
    if (m_search.empty()) {
        m_searchFrom = SearchStart{m_nEntry, m_list.Rows()[static_cast<size_t>(nRow)], m_userName, m_userZone};
    }
    m_search = text;
    const bool bFound = !entries.empty();
    if (!bFound) {
        entries.push_back(kNothingFound);
    }
    m_foundCity = std::move(cities);
    HWND list = ZoneList();
    FillList(entries);
    if (!::SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0)) {
        ::SendMessageW(list, CB_SHOWDROPDOWN, TRUE, 0);
    }
    // The best match is highlighted, and the row follows it as it follows the arrow keys; with
    // none the row is as it was, and the line says why.
    ::SendMessageW(list, CB_SETCURSEL, 0, 0);
    if (bFound) {
        OnZoneChanged();
    } else {
        RestoreSearchStart();
    }
    return bFound;
}

void CCitiesDlg::EndSearch(bool bKeep)
{
    const int nEntry = bKeep ? SelectedEntry() : kNothingFound;
    m_search.clear();
    m_foundCity.clear();
    ::SendMessageW(ZoneList(), CB_SHOWDROPDOWN, FALSE, 0);
    FillList(AllEntries());
    if (nEntry < 0) {
        SelectEntry(m_searchFrom.nEntry);
        RestoreSearchStart();
        return;
    }
    SelectEntry(nEntry);
    OnZoneChanged();
}

void CCitiesDlg::RestoreSearchStart()
{
    const SearchStart& from = m_searchFrom;
    m_nEntry = from.nEntry;
    m_userName = from.userName;
    m_userZone = from.userZone;
    const int nRow = m_list.Selected();
    SetNameText(ZoneOfEntry(from.nEntry) || from.nEntry < 0 ? from.choice.strName : BuiltInName(nRow));
    ::EnableWindow(NameBox(), ZoneOfEntry(from.nEntry) ? TRUE : FALSE);
    if (m_list.Rows()[static_cast<size_t>(nRow)] != from.choice) {
        TakeSelected(from.choice);
    }
}

std::string CCitiesDlg::FoundCity() const
{
    const auto nLine = static_cast<int>(::SendMessageW(ZoneList(), CB_GETCURSEL, 0, 0));
    if (m_search.empty() || nLine < 0 || static_cast<size_t>(nLine) >= m_foundCity.size()) {
        return std::string();
    }
    return m_foundCity[static_cast<size_t>(nLine)];
}

HWND CCitiesDlg::NameBox() const { return GetDlgItem(IDC_CITY_NAME); }

HWND CCitiesDlg::ZoneList() const { return GetDlgItem(IDC_CITY_ZONE); }

HWND CCitiesDlg::RowList() const { return GetDlgItem(IDC_CITIES_ROWS); }

void CCitiesDlg::SetNameText(std::string_view text)
{
    m_bSettingName = true;
    ::SetWindowTextW(NameBox(), Utf8ToUtf16(text).c_str());
    m_bSettingName = false;
}

const ZoneEntry* CCitiesDlg::ZoneOfEntry(int nEntry) const
{
    if (nEntry < 1 || static_cast<size_t>(nEntry) > m_zoneList.size()) {
        return nullptr;
    }
    return &m_zoneList[static_cast<size_t>(nEntry) - 1];
}

int CCitiesDlg::SelectedEntry() const
{
    const auto nLine = static_cast<int>(::SendMessageW(ZoneList(), CB_GETCURSEL, 0, 0));
    if (nLine < 0 || static_cast<size_t>(nLine) >= m_lines.size()) {
        return -1;
    }
    return m_lines[static_cast<size_t>(nLine)];
}

void CCitiesDlg::SelectEntry(int nEntry)
{
    const auto found = std::find(m_lines.begin(), m_lines.end(), nEntry);
    const int nLine = nEntry < 0 || found == m_lines.end() ? -1 : static_cast<int>(found - m_lines.begin());
    ::SendMessageW(ZoneList(), CB_SETCURSEL, static_cast<WPARAM>(nLine), 0);
}
