#include "CitiesDlg.h"

#include <algorithm>
#include <optional>
#include <string>

#include "AccessibleName.h"
#include "CityName.h"
#include "CityTable.h"
#include "Gdi.h"
#include "Monitors.h"
#include "Utf16.h"
#include "Win32CityStore.h"
#include "Win32ZoneDatabase.h"
#include "WinApp.h"
#include "WindowIcons.h"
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

}  // namespace

CCitiesDlg::CCitiesDlg(CWnd* pPanel, const CityChoices& shown, std::string keyPath, const Win32ZoneDatabase& zones)
    : CDialog(IDD_CITIES, pPanel), m_pPanel(pPanel), m_shown(shown), m_strKeyPath(std::move(keyPath)), m_zones(zones)
{
}

bool CCitiesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowIcons(m_hWnd, IDR_MAINFRAME);

    // Read now and dropped with the dialog: the list costs nothing while the dialog is closed.
    m_zoneList = m_zones.ListZones();
    FillZoneLists();
    for (int i = 0; i < CITY_COUNT; ++i) {
        ::SendMessageW(NameBox(i), EM_LIMITTEXT, kNameBoxUnits, 0);
        ShowRow(i, m_shown[static_cast<size_t>(i)]);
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
    std::vector<Utf16String> texts;
    texts.reserve(m_zoneList.size());
    for (const ZoneEntry& zone : m_zoneList) {
        texts.push_back(Utf8ToUtf16(zone.strDisplay));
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
        HWND list = ZoneList(i);
        ::SendMessageW(list, CB_RESETCONTENT, 0, 0);
        ::SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf8ToUtf16(BuiltInEntryText(i)).c_str()));
        for (const Utf16String& text : texts) {
            ::SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        ::SendMessageW(list, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(dropped), 0);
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
        if (nID == IDC_CITY_ZONE_1 + 2 * i && nCode == CBN_SELCHANGE) {
            OnZoneChanged(i);
            return true;
        }
    }
    return CDialog::OnCommand(nID, nCode);
}

void CCitiesDlg::ShowRow(int nRow, const CityChoice& choice)
{
    int nEntry = 0;
    if (!choice.IsBuiltIn()) {
        const auto found = std::find_if(m_zoneList.begin(), m_zoneList.end(),
                                        [&](const ZoneEntry& zone) { return zone.strKey == choice.strZoneKey; });
        // A zone the list lacks shows as the built-in city, as the panel shows it.
        if (found != m_zoneList.end()) {
            nEntry = static_cast<int>(found - m_zoneList.begin()) + 1;
        }
    }
    ::SendMessageW(ZoneList(nRow), CB_SETCURSEL, static_cast<WPARAM>(nEntry), 0);
    m_shownEntry[static_cast<size_t>(nRow)] = nEntry;
    // A built-in row has its city's name: the box shows it, greyed.
    SetNameText(nRow, nEntry == 0 ? CITY_TABLE[static_cast<size_t>(nRow)].szName : choice.strName);
    ::EnableWindow(NameBox(nRow), nEntry == 0 ? FALSE : TRUE);
}

void CCitiesDlg::OnZoneChanged(int nRow)
{
    const auto nEntry = static_cast<int>(::SendMessageW(ZoneList(nRow), CB_GETCURSEL, 0, 0));
    if (nEntry < 0) {
        return;
    }
    const ZoneEntry* before = ZoneOfEntry(m_shownEntry[static_cast<size_t>(nRow)]);
    const ZoneEntry* zone = ZoneOfEntry(nEntry);
    m_shownEntry[static_cast<size_t>(nRow)] = nEntry;
    if (!zone) {
        SetNameText(nRow, CITY_TABLE[static_cast<size_t>(nRow)].szName);
        ::EnableWindow(NameBox(nRow), FALSE);
        return;
    }
    // The built-in city's name in the greyed box is not the user's: the zone's first place replaces it.
    const std::string name = before ? NameText(nRow) : std::string();
    SetNameText(nRow, NameForNewZone(name, before ? before->strDisplay : std::string(), zone->strDisplay));
    ::EnableWindow(NameBox(nRow), TRUE);
}

void CCitiesDlg::OnNameChanged(int nRow)
{
    HWND box = NameBox(nRow);
    const Utf16String text = WindowTextOf(box);
    Utf16String& before = m_nameText[static_cast<size_t>(nRow)];
    const NameField cut = CutNameField(before, text);
    before = cut.text;
    if (cut.text != text) {
        // Sends EN_CHANGE again, with a text that now fits.
        ::SetWindowTextW(box, cut.text.c_str());
        ::SendMessageW(box, EM_SETSEL, cut.caret, static_cast<LPARAM>(cut.caret));
    }
}

void CCitiesDlg::OnDefaults()
{
    const CityChoices builtIn = BuiltInCityChoices();
    for (int i = 0; i < CITY_COUNT; ++i) {
        ShowRow(i, builtIn[static_cast<size_t>(i)]);
    }
}

CityChoices CCitiesDlg::ChosenRows() const
{
    CityChoices chosen = BuiltInCityChoices();
    for (int i = 0; i < CITY_COUNT; ++i) {
        const auto nEntry = static_cast<int>(::SendMessageW(ZoneList(i), CB_GETCURSEL, 0, 0));
        if (const ZoneEntry* zone = ZoneOfEntry(nEntry)) {
            chosen[static_cast<size_t>(i)] = CityChoice{ChooseCityName(NameText(i), zone->strDisplay), zone->strKey};
        }
    }
    return chosen;
}

void CCitiesDlg::OnOK()
{
    const CityChoices chosen = ChosenRows();
    if (!WriteCityValues(m_strKeyPath, chosen)) {
        // The panel keeps what it shows, and the dialog what was typed: the user may try again or cancel.
        const Utf16String caption = WindowTextOf(m_hWnd);
        ::MessageBoxW(m_hWnd, kStoreFailedText, caption.c_str(), MB_OK | MB_ICONWARNING);
        return;
    }
    m_stored = chosen;
    EndDialog(IDOK);
}

HWND CCitiesDlg::NameBox(int nRow) const { return GetDlgItem(IDC_CITY_NAME_1 + 2 * nRow); }

HWND CCitiesDlg::ZoneList(int nRow) const { return GetDlgItem(IDC_CITY_ZONE_1 + 2 * nRow); }

std::string CCitiesDlg::NameText(int nRow) const { return Utf16ToUtf8(WindowTextOf(NameBox(nRow))); }

void CCitiesDlg::SetNameText(int nRow, const std::string& text)
{
    ::SetWindowTextW(NameBox(nRow), Utf8ToUtf16(text).c_str());
}

const ZoneEntry* CCitiesDlg::ZoneOfEntry(int nEntry) const
{
    if (nEntry < 1 || static_cast<size_t>(nEntry) > m_zoneList.size()) {
        return nullptr;
    }
    return &m_zoneList[static_cast<size_t>(nEntry) - 1];
}
