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
#include "UiText.h"
#include "Utf16.h"
#include "Win32CityStore.h"
#include "Win32ZoneDatabase.h"
#include "WinApp.h"
#include "WindowIcons.h"
#include "ZoneSearch.h"
#include "resource.h"

namespace {

static_assert(IDC_CITY_NAME_2 == IDC_CITY_NAME_1 + 2 && IDC_CITY_NAME_5 == IDC_CITY_NAME_1 + 8);
static_assert(IDC_CITY_ZONE_2 == IDC_CITY_ZONE_1 + 2 && IDC_CITY_ZONE_5 == IDC_CITY_ZONE_1 + 8);

// A name of 31 characters outside the Basic Multilingual Plane takes 62 UTF-16 units: the box
// takes that much, and each change is cut to 31 characters (CutNameField).
constexpr WPARAM kNameBoxUnits = 2 * kCityNameMaxChars;

Utf16String WindowTextOf(HWND hWnd)
{
    Utf16String text(static_cast<size_t>(std::max(0, ::GetWindowTextLengthW(hWnd))) + 1, L'\0');
    text.resize(static_cast<size_t>(std::max(0, ::GetWindowTextW(hWnd, text.data(), static_cast<int>(text.size())))));
    return text;
}

std::string BuiltInEntryText(int nRow)
{
    return std::string(CITY_TABLE[static_cast<size_t>(nRow)].szName) + " (built in)";
}

// The line of a search that finds nothing, with what was typed: the list has no box that shows it.
Utf16String NothingFoundText(const std::string& typed)
{
    std::string text = AfxLoadString(IDS_CITIES_NOTHING_FOUND).c_str();
    if (const size_t at = text.find("%s"); at != std::string::npos) {
        text.replace(at, 2, typed);
    }
    return Utf8ToUtf16(text);
}

// The language of the program's texts as ISO 639 ("en"), for the cities' names.
std::string UiLanguage()
{
    wchar_t name[16] = {};
    const LCID locale = MAKELCID(TextLanguage(), SORT_DEFAULT);
    return ::GetLocaleInfoW(locale, LOCALE_SISO639LANGNAME, name, 16) > 0 ? Utf16ToUtf8(name) : std::string("en");
}

}  // namespace

CCitiesDlg::CCitiesDlg(CWnd* pPanel, const CityChoices& shown, std::string keyPath, const Win32ZoneDatabase& zones)
    : CDialog(IDD_CITIES, pPanel), m_pPanel(pPanel), m_shown(shown), m_strKeyPath(std::move(keyPath)), m_zones(zones)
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
    m_strLanguage = UiLanguage();
    FillZoneLists();
    for (int i = 0; i < CITY_COUNT; ++i) {
        ::SendMessageW(NameBox(i), EM_LIMITTEXT, kNameBoxUnits, 0);
        HWND list = ZoneList(i);
        ::SetWindowLongPtrW(list, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        m_listProc[static_cast<size_t>(i)] = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CCitiesDlg::ZoneListThunk)));
        ShowRow(i, m_shown[static_cast<size_t>(i)]);
        m_openEntry[static_cast<size_t>(i)] = m_shownEntry[static_cast<size_t>(i)];
        m_keepStored[static_cast<size_t>(i)] =
            !m_shown[static_cast<size_t>(i)].IsBuiltIn() && m_shownEntry[static_cast<size_t>(i)] == 0;
        // The labels before the boxes are the row numbers alone, and the search for a label stops
        // at the name box's group: without names of their own both would be read as "1" or not at all.
        const std::string row = "City " + std::to_string(i + 1);
        SetAccessibleName(NameBox(i), row + " name", AccessibleValue::kWindowText);
        SetAccessibleName(ZoneList(i), row + " time zone", AccessibleValue::kWindowText);
    }
    PlaceOverPanel();
    // The dialog manager gives the focus to the first tab stop that takes it.
    return true;
}

void CCitiesDlg::FillZoneLists()
{
    m_zoneTexts.clear();
    m_zoneTexts.reserve(m_zoneList.size());
    for (const ZoneEntry& zone : m_zoneList) {
        m_zoneTexts.push_back(Utf8ToUtf16(zone.strDisplay));
    }

    // The closed list is as wide as the template makes it; the open one shows whole names.
    HWND first = ZoneList(0);
    int widest = 0;
    {
        const CClientDC dc(first);
        const CControlFontSelection font(dc, first);
        for (const ZoneEntry& zone : m_zoneList) {
            widest = std::max(widest, dc.MeasureText(zone.strDisplay));
        }
    }
    const std::optional<Monitor> monitor = MonitorOf(m_hWnd);
    const int dropped = std::min(widest + ::GetSystemMetrics(SM_CXVSCROLL) + 4 * ::GetSystemMetrics(SM_CXEDGE),
                                 monitor ? monitor->work.Width() : 0);

    for (int i = 0; i < CITY_COUNT; ++i) {
        FillList(i, {});
        ::SendMessageW(ZoneList(i), CB_SETDROPPEDWIDTH, static_cast<WPARAM>(dropped), 0);
    }
}

void CCitiesDlg::FillList(int nRow, const std::vector<int>& entries)
{
    HWND list = ZoneList(nRow);
    const auto row = static_cast<size_t>(nRow);
    const auto linesOf = [&](const std::vector<int>& listed) {
        if (!listed.empty()) {
            return listed;
        }
        std::vector<int> all(m_zoneList.size() + 1);
        for (size_t line = 0; line < all.size(); ++line) {
            all[line] = static_cast<int>(line);
        }
        return all;
    };
    const auto count = static_cast<int>(::SendMessageW(list, CB_GETCOUNT, 0, 0));
    const std::vector<int> from = count > 0 ? linesOf(m_listed[row]) : std::vector<int>();
    const std::vector<int> to = linesOf(entries);
    // Only the lines that differ are removed and added: a key typed into a search, or Backspace,
    // touches the lines it changes, not the list's hundred and forty.
    ListEdits edits = EditsBetween(from, to);
    // The line that says nothing matches is the only one and names what was typed, which a key
    // changes: it is written again each time.
    if (to.size() == 1 && to[0] == kNothingFound && edits.addLines.empty()) {
        edits = ListEdits{{0}, {0}};
    }
    m_listed[row] = entries;
    if (edits.removeLines.empty() && edits.addLines.empty()) {
        return;
    }
    // Without a repaint (and, under Wine, a scroll bar's update) for each line: the list is drawn
    // once, when all of them are in.
    ::SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    if (from.empty()) {
        ::SendMessageW(list, CB_INITSTORAGE, to.size(), 0);
    }
    for (const int line : edits.removeLines) {
        ::SendMessageW(list, CB_DELETESTRING, static_cast<WPARAM>(line), 0);
    }
    for (const int line : edits.addLines) {
        const int nEntry = to[static_cast<size_t>(line)];
        const Utf16String own = nEntry == 0               ? Utf8ToUtf16(BuiltInEntryText(nRow))
                                : nEntry == kNothingFound ? NothingFoundText(m_search[row])
                                                          : Utf16String();
        const Utf16String& text = nEntry <= 0 ? own : m_zoneTexts[static_cast<size_t>(nEntry) - 1];
        ::SendMessageW(list, CB_INSERTSTRING, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(text.c_str()));
    }
    ::SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    // The box and, when it is dropped, its list (a window of its own) are drawn again once.
    ::RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    if (::GetComboBoxInfo(list, &info) && info.hwndList && ::IsWindowVisible(info.hwndList)) {
        ::RedrawWindow(info.hwndList, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    }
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
    if (nID == IDC_CITIES_DEFAULTS && nCode == BN_CLICKED) {
        OnDefaults();
        return true;
    }
    for (int i = 0; i < CITY_COUNT; ++i) {
        if (nID == IDC_CITY_NAME_1 + 2 * i && nCode == EN_CHANGE) {
            OnNameChanged(i);
            return true;
        }
        if (nID == IDC_CITY_NAME_1 + 2 * i && nCode == EN_KILLFOCUS) {
            // A long name tabbed through shows its start again, not the end the caret left.
            ::SendMessageW(NameBox(i), EM_SETSEL, 0, 0);
            ::SendMessageW(NameBox(i), EM_SCROLLCARET, 0, 0);
            return true;
        }
        if (nID == IDC_CITY_ZONE_1 + 2 * i && nCode == CBN_SELCHANGE) {
            OnZoneChanged(i);
            return true;
        }
    }
    return CDialog::OnCommand(nID, nCode);
}

void CCitiesDlg::ShowRow(int nRow, const CityChoice& choice)
{
    const auto row = static_cast<size_t>(nRow);
    int nEntry = 0;
    if (!choice.IsBuiltIn()) {
        // The registry finds a key whatever its case, and so the panel shows a key stored in
        // another case: so does the dialog.
        const Utf16String key = Utf8ToUtf16(choice.strZoneKey);
        const auto found = std::find_if(m_zoneList.begin(), m_zoneList.end(), [&](const ZoneEntry& zone) {
            const Utf16String other = Utf8ToUtf16(zone.strKey);
            return ::CompareStringOrdinal(key.c_str(), static_cast<int>(key.size()), other.c_str(),
                                          static_cast<int>(other.size()), TRUE) == CSTR_EQUAL;
        });
        // A zone the list lacks shows as the built-in city, as the panel shows it.
        if (found != m_zoneList.end()) {
            nEntry = static_cast<int>(found - m_zoneList.begin()) + 1;
        }
    }
    if (!m_listed[row].empty()) {
        FillList(nRow, {});
    }
    m_search[row].clear();
    SelectEntry(nRow, nEntry);
    m_shownEntry[row] = nEntry;
    m_userZone[row] = ZoneOfEntry(nEntry);
    m_userName[row] = m_userZone[row] ? choice.strName : std::string();
    // A built-in row has its city's name: the box shows it, greyed.
    SetNameText(nRow, nEntry == 0 ? CITY_TABLE[row].szName : choice.strName);
    ::EnableWindow(NameBox(nRow), nEntry == 0 ? FALSE : TRUE);
}

void CCitiesDlg::OnZoneChanged(int nRow)
{
    const auto row = static_cast<size_t>(nRow);
    const int nEntry = SelectedEntry(nRow);
    const std::string city = FoundCity(nRow);
    if (nEntry < 0 || (nEntry == m_shownEntry[row] && city.empty())) {
        return;
    }
    m_keepStored[row] = m_keepStored[row] && nEntry == m_shownEntry[row];
    m_shownEntry[row] = nEntry;
    const ZoneEntry* zone = ZoneOfEntry(nEntry);
    if (!zone) {
        // The user's name waits for the next zone: passing over the built-in city keeps it.
        SetNameText(nRow, CITY_TABLE[row].szName);
        ::EnableWindow(NameBox(nRow), FALSE);
        return;
    }
    m_userName[row] = NameForZoneChange(m_userName[row], m_userZone[row], *zone, city, m_strLanguage);
    m_userZone[row] = zone;
    SetNameText(nRow, m_userName[row]);
    ::EnableWindow(NameBox(nRow), TRUE);
}

void CCitiesDlg::OnNameChanged(int nRow)
{
    const auto row = static_cast<size_t>(nRow);
    HWND box = NameBox(nRow);
    const Utf16String text = WindowTextOf(box);
    const NameField cut = CutNameField(m_nameText[row], text);
    m_nameText[row] = cut.text;
    if (cut.text != text) {
        // Sends EN_CHANGE again, with a text that now fits.
        ::SetWindowTextW(box, cut.text.c_str());
        ::SendMessageW(box, EM_SETSEL, cut.caret, static_cast<LPARAM>(cut.caret));
        return;
    }
    if (!m_bSettingName && ZoneOfEntry(m_shownEntry[row])) {
        m_userName[row] = Utf16ToUtf8(text);
    }
}

void CCitiesDlg::OnDefaults()
{
    const CityChoices builtIn = BuiltInCityChoices();
    m_keepStored.fill(false);
    for (int i = 0; i < CITY_COUNT; ++i) {
        ShowRow(i, builtIn[static_cast<size_t>(i)]);
    }
}

CityChoices CCitiesDlg::ChosenRows() const
{
    CityChoices chosen = BuiltInCityChoices();
    for (int i = 0; i < CITY_COUNT; ++i) {
        const auto row = static_cast<size_t>(i);
        const int nEntry = SelectedEntry(i);
        if (m_keepStored[row] && nEntry == 0) {
            chosen[row] = m_shown[row];
        } else if (const ZoneEntry* zone = ZoneOfEntry(nEntry)) {
            const std::string& key = nEntry == m_openEntry[row] ? m_shown[row].strZoneKey : zone->strKey;
            chosen[row] = CityChoice{ChooseCityName(NameText(i), zone->strDisplay), key};
        }
    }
    return chosen;
}

void CCitiesDlg::OnOK()
{
    const CityChoices chosen = ChosenRows();
    // Nothing changed: nothing written, so that what the key holds stays exactly as it was.
    if (chosen == m_shown) {
        m_stored = m_shown;
        EndDialog(IDOK);
        return;
    }
    if (!WriteCityValues(m_strKeyPath, chosen)) {
        // The panel keeps what it shows, and the dialog what was typed: the user may try again or cancel.
        const Utf16String caption = WindowTextOf(m_hWnd);
        ::MessageBoxW(m_hWnd, kStoreFailedText, caption.c_str(), MB_OK | MB_ICONWARNING);
        return;
    }
    m_stored = chosen;
    EndDialog(IDOK);
}

LRESULT CALLBACK CCitiesDlg::ZoneListThunk(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<CCitiesDlg*>(::GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    const int nRow = (::GetDlgCtrlID(hWnd) - IDC_CITY_ZONE_1) / 2;
    const WNDPROC original = self->m_listProc[static_cast<size_t>(nRow)];
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        return ::CallWindowProcW(original, hWnd, message, wParam, lParam);
    }
    try {
        return self->ZoneListProc(nRow, hWnd, message, wParam, lParam);
    } catch (...) {
        // No exception crosses into the list's own procedure: the message gets its usual handling.
        return ::CallWindowProcW(original, hWnd, message, wParam, lParam);
    }
}

LRESULT CCitiesDlg::ZoneListProc(int nRow, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto row = static_cast<size_t>(nRow);
    const WNDPROC original = m_listProc[row];
    const bool bSearching = !m_search[row].empty();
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
            Utf16String shorter = Utf8ToUtf16(m_search[row]);
            const size_t units = shorter.size() >= 2 && shorter.back() >= 0xDC00 && shorter.back() <= 0xDFFF ? 2 : 1;
            shorter.resize(shorter.size() - std::min(units, shorter.size()));
            if (shorter.empty()) {
                EndSearch(nRow, true);
            } else {
                Search(nRow, Utf16ToUtf8(shorter));
            }
            return 0;
        }
        if (wParam >= 0x20 && wParam != 0x7F) {
            // An astral character comes as two WM_CHARs: its first half waits for the second.
            const auto unit = static_cast<Utf16Char>(wParam);
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                m_pendingHigh[row] = unit;
                return 0;
            }
            Utf16String typed = Utf8ToUtf16(m_search[row]);
            if (m_pendingHigh[row] != 0 && unit >= 0xDC00 && unit <= 0xDFFF) {
                typed += m_pendingHigh[row];
            }
            m_pendingHigh[row] = 0;
            typed += unit;
            // A text that finds nothing is kept, so that Backspace mends a typing slip; the list
            // says so, and the beep tells one who types without looking.
            if (!Search(nRow, Utf16ToUtf8(typed))) {
                ::MessageBeep(MB_OK);
            }
            return 0;
        }
        break;
    case WM_KEYDOWN:
        if (bSearching && (wParam == VK_RETURN || wParam == VK_ESCAPE)) {
            EndSearch(nRow, wParam == VK_RETURN);
            return 0;
        }
        break;
    case WM_KILLFOCUS:
        if (bSearching) {
            EndSearch(nRow, true);
        }
        break;
    default:
        break;
    }
    return ::CallWindowProcW(original, hWnd, message, wParam, lParam);
}

bool CCitiesDlg::Search(int nRow, const std::string& text)
{
    const auto row = static_cast<size_t>(nRow);
    std::vector<int> entries;
    std::vector<std::string> cities;
    if (SearchMatch(BuiltInEntryText(nRow), text) > 0) {
        entries.push_back(0);
        cities.emplace_back();
    }
    for (ZoneFound& found : FindZones(m_zoneList, text, m_strLanguage)) {
        entries.push_back(static_cast<int>(found.zone) + 1);
        cities.push_back(std::move(found.city));
    }
    if (m_search[row].empty()) {
        m_searchFrom[row] =
            SearchStart{m_shownEntry[row], NameText(nRow), m_userName[row], m_userZone[row], m_keepStored[row]};
    }
    m_search[row] = text;
    const bool bFound = !entries.empty();
    if (!bFound) {
        entries.push_back(kNothingFound);
    }
    m_foundCity[row] = std::move(cities);
    HWND list = ZoneList(nRow);
    FillList(nRow, entries);
    if (!::SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0)) {
        ::SendMessageW(list, CB_SHOWDROPDOWN, TRUE, 0);
    }
    // The best match is highlighted, and the row follows it as it follows the arrow keys; with
    // none the row is as it was, and the line says why.
    ::SendMessageW(list, CB_SETCURSEL, 0, 0);
    if (bFound) {
        OnZoneChanged(nRow);
    } else {
        RestoreSearchStart(nRow);
    }
    return bFound;
}

void CCitiesDlg::EndSearch(int nRow, bool bKeep)
{
    const auto row = static_cast<size_t>(nRow);
    const int nEntry = bKeep ? SelectedEntry(nRow) : kNothingFound;
    m_search[row].clear();
    m_foundCity[row].clear();
    HWND list = ZoneList(nRow);
    ::SendMessageW(list, CB_SHOWDROPDOWN, FALSE, 0);
    FillList(nRow, {});
    if (nEntry < 0) {
        SelectEntry(nRow, m_searchFrom[row].nEntry);
        RestoreSearchStart(nRow);
        return;
    }
    SelectEntry(nRow, nEntry);
    OnZoneChanged(nRow);
}

void CCitiesDlg::RestoreSearchStart(int nRow)
{
    const auto row = static_cast<size_t>(nRow);
    const SearchStart& from = m_searchFrom[row];
    m_shownEntry[row] = from.nEntry;
    m_userName[row] = from.userName;
    m_userZone[row] = from.userZone;
    m_keepStored[row] = from.bKeepStored;
    SetNameText(nRow, from.name);
    ::EnableWindow(NameBox(nRow), ZoneOfEntry(from.nEntry) ? TRUE : FALSE);
}

std::string CCitiesDlg::FoundCity(int nRow) const
{
    const auto row = static_cast<size_t>(nRow);
    const auto nLine = static_cast<int>(::SendMessageW(ZoneList(nRow), CB_GETCURSEL, 0, 0));
    if (m_search[row].empty() || nLine < 0 || static_cast<size_t>(nLine) >= m_foundCity[row].size()) {
        return std::string();
    }
    return m_foundCity[row][static_cast<size_t>(nLine)];
}

HWND CCitiesDlg::NameBox(int nRow) const { return GetDlgItem(IDC_CITY_NAME_1 + 2 * nRow); }

HWND CCitiesDlg::ZoneList(int nRow) const { return GetDlgItem(IDC_CITY_ZONE_1 + 2 * nRow); }

std::string CCitiesDlg::NameText(int nRow) const { return Utf16ToUtf8(WindowTextOf(NameBox(nRow))); }

void CCitiesDlg::SetNameText(int nRow, const std::string& text)
{
    m_bSettingName = true;
    ::SetWindowTextW(NameBox(nRow), Utf8ToUtf16(text).c_str());
    m_bSettingName = false;
}

const ZoneEntry* CCitiesDlg::ZoneOfEntry(int nEntry) const
{
    if (nEntry < 1 || static_cast<size_t>(nEntry) > m_zoneList.size()) {
        return nullptr;
    }
    return &m_zoneList[static_cast<size_t>(nEntry) - 1];
}

int CCitiesDlg::SelectedEntry(int nRow) const
{
    const auto nLine = static_cast<int>(::SendMessageW(ZoneList(nRow), CB_GETCURSEL, 0, 0));
    const std::vector<int>& listed = m_listed[static_cast<size_t>(nRow)];
    if (nLine < 0 || (!listed.empty() && static_cast<size_t>(nLine) >= listed.size())) {
        return -1;
    }
    return listed.empty() ? nLine : listed[static_cast<size_t>(nLine)];
}

void CCitiesDlg::SelectEntry(int nRow, int nEntry)
{
    const std::vector<int>& listed = m_listed[static_cast<size_t>(nRow)];
    int nLine = nEntry;
    if (!listed.empty()) {
        const auto found = std::find(listed.begin(), listed.end(), nEntry);
        nLine = found == listed.end() ? -1 : static_cast<int>(found - listed.begin());
    }
    ::SendMessageW(ZoneList(nRow), CB_SETCURSEL, static_cast<WPARAM>(nLine), 0);
}
