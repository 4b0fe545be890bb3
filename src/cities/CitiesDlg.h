#pragma once

#include <array>
#include <string>
#include <vector>

#include "CityChoice.h"
#include "Dialog.h"
#include "Utf16.h"
#include "ZoneList.h"

class Win32ZoneDatabase;

// The Cities dialog: a name and a zone for each of the panel's five rows, top to bottom. It opens
// on what the panel shows, lists the system's zones only while it is open, and at OK stores the
// five rows in one go; Cancel, Escape and the close box change nothing. A store that fails says
// so and keeps the dialog open, so that nothing typed is lost.
class CCitiesDlg : public CDialog {
public:
    // shown: the rows as the panel shows them now. keyPath: the Cities key under
    // HKEY_CURRENT_USER (ProfileKeyPath for kCitiesSection). The panel and zones outlive the dialog.
    CCitiesDlg(CWnd* pPanel, const CityChoices& shown, std::string keyPath, const Win32ZoneDatabase& zones);

    // After DoModal gave IDOK: the rows as stored, for the panel to show.
    const CityChoices& Stored() const { return m_stored; }

    // The message of a store that failed.
    static constexpr wchar_t kStoreFailedText[] =
        L"The cities could not be stored, so the panel goes on showing the ones it had.";

protected:
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;
    void OnOK() override;

    // One row's fields: the name box and the zone list. A list's entries are "full entries":
    // 0 the built-in city, k the zone m_zoneList[k - 1]; while a search narrows a list,
    // m_listed says which full entry each of its lines is, kNothingFound the line that says
    // the search finds nothing.
    static constexpr int kNothingFound = -1;
    void ShowRow(int nRow, const CityChoice& choice);
    void OnZoneChanged(int nRow);
    void OnNameChanged(int nRow);
    void OnDefaults();
    // The rows as the fields give them, names settled (ChooseCityName). A row still on the
    // zone it opened on keeps its key as it came (a key is matched whatever its case).
    CityChoices ChosenRows() const;

    HWND NameBox(int nRow) const;
    HWND ZoneList(int nRow) const;
    std::string NameText(int nRow) const;
    void SetNameText(int nRow, const std::string& text);
    // The zone of full entry nEntry, or nullptr for the built-in city.
    const ZoneEntry* ZoneOfEntry(int nEntry) const;
    // The full entry a row's list has selected, or -1.
    int SelectedEntry(int nRow) const;
    void SelectEntry(int nRow, int nEntry);

    void FillZoneLists();
    void FillList(int nRow, const std::vector<int>& entries);
    void PlaceOverPanel();

    // Typing in a zone list: each character narrows it to the zones that contain the text so far,
    // or one of whose cities does (FindZones), and a zone found by a city names the row after it;
    // a text that finds nothing shows a line that says so and puts the row back as it was before
    // the search. Backspace widens it again; Enter takes the highlighted zone (none when nothing
    // is found) and Escape goes back to what the row had; either, or leaving the list, ends the
    // search with the whole list.
    static LRESULT CALLBACK ZoneListThunk(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT ZoneListProc(int nRow, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    // False when text finds nothing.
    bool Search(int nRow, const std::string& text);
    void EndSearch(int nRow, bool bKeep);
    // Puts the row back as it was when its search began.
    void RestoreSearchStart(int nRow);
    // The city the highlighted line of a row's search was found by; empty when not by a city.
    std::string FoundCity(int nRow) const;

private:
    CWnd* m_pPanel;
    CityChoices m_shown;
    std::string m_strKeyPath;
    const Win32ZoneDatabase& m_zones;
    std::vector<ZoneEntry> m_zoneList;           // the database's kept list, for all five lists
    std::vector<Utf16String> m_zoneTexts;        // their display names, as the lists show them
    std::array<int, CITY_COUNT> m_openEntry{};   // each row's full entry when the dialog opened
    std::array<int, CITY_COUNT> m_shownEntry{};  // each row's full entry before its last change
    // A stored row whose zone the list lacks shows as built in; untouched, OK writes it back as stored.
    std::array<bool, CITY_COUNT> m_keepStored{};
    // Each row as it was when its search began, for Escape and a search that finds nothing.
    struct SearchStart {
        int nEntry = 0;
        std::string name;
        std::string userName;
        const ZoneEntry* userZone = nullptr;
        bool bKeepStored = false;
    };
    std::array<SearchStart, CITY_COUNT> m_searchFrom;
    // The city each line of a search was found by (empty: by its display name or key).
    std::array<std::vector<std::string>, CITY_COUNT> m_foundCity;
    // The UI language, for the cities' names.
    std::string m_strLanguage;
    std::array<std::vector<int>, CITY_COUNT> m_listed;  // the full entry of each line; empty: all
    std::array<std::string, CITY_COUNT> m_search;       // what was typed into each list so far
    std::array<Utf16String, CITY_COUNT> m_nameText;     // each name box's text before its last change
    // Each row's name as the user left it while it had a zone: a later zone keeps it
    // (NameForZoneChange), also after a pass over the built-in city.
    std::array<std::string, CITY_COUNT> m_userName;
    std::array<const ZoneEntry*, CITY_COUNT> m_userZone{};  // the zone m_userName was given under
    std::array<Utf16Char, CITY_COUNT> m_pendingHigh{};      // the first half of an astral character typed
    std::array<WNDPROC, CITY_COUNT> m_listProc{};
    bool m_bSettingName = false;
    CityChoices m_stored;
};
