#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CityChoice.h"
#include "CityList.h"
#include "DayBand.h"
#include "Dialog.h"
#include "Utf16.h"
#include "ZoneList.h"

class Win32ZoneDatabase;

// The Cities dialog: the panel's rows as a list of 1 to MAX_CITY_ROWS, with Add, Remove, Move up
// and Move down (CityList's rules), the selected row's name and zone edited below the list, and
// the working hours of all rows. It opens on what the panel shows, lists the system's zones only
// while it is open, and at OK stores Count and every row, then (when changed) the hours; nothing
// when nothing changed. Built-in cities show under the panel's names for them in the language,
// and are stored as they always were, without a name. Cancel, Escape and the close box change
// nothing. A store that fails says so and keeps the dialog open, so that nothing typed is lost;
// should the hours fail after the rows were stored, it says that and the panel takes the rows.
//
// Keys of the row list: Insert adds, Delete removes, Alt+Up and Alt+Down move the selected row.
class CCitiesDlg : public CDialog {
public:
    // shown: the rows as the panel shows them now; hours: the working hours it reads.
    // keyPath: the Cities key under HKEY_CURRENT_USER (ProfileKeyPath for kCitiesSection). The
    // panel and zones outlive the dialog.
    CCitiesDlg(CWnd* pPanel, const CityChoices& shown, const WorkingHours& hours, std::string keyPath,
               const Win32ZoneDatabase& zones);

    // After DoModal gave IDOK: the rows and the hours as stored, for the panel to show.
    const CityChoices& Stored() const { return m_stored; }
    const WorkingHours& StoredHours() const { return m_storedHours; }

protected:
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;
    void OnOK() override;

    // The zone list's entries are "full entries": 0 the selected row's built-in city (rows within
    // the first CITY_COUNT only), k the zone m_zoneList[k - 1]; kNothingFound the line that says
    // a search finds nothing. m_lines says which full entry each line of the list is.
    static constexpr int kNothingFound = -1;

    // The selected row into the name box and the zone list.
    void ShowSelectedRow();
    // The row list's lines and the buttons as m_list has them.
    void ShowRowList();
    void ShowRowLine(int nRow);
    void EnableButtons();
    void OnRowSelected();
    void OnAdd();
    void OnRemove();
    void OnMove(bool bUp);
    void OnZoneChanged();
    void OnNameChanged();
    void OnDefaults();
    // The selected row's choice as the fields now give it, into m_list.
    void TakeSelected(const CityChoice& choice);
    // The rows with their names settled (ChooseCityName).
    CityChoices ChosenRows() const;
    // Both fields as working hours; nothing (and a message, the field selected) when they do not
    // give a valid pair.
    std::optional<WorkingHours> ChosenHours();

    // A warning in a message box under the dialog's caption: the string nTextId.
    void Warn(UINT nTextId);
    // Row nRow's built-in city as the panel names it in the language; what is stored for a
    // built-in row never holds it.
    std::string_view BuiltInName(int nRow) const;

    HWND NameBox() const;
    HWND ZoneList() const;
    HWND RowList() const;
    void SetNameText(std::string_view text);
    // The zone of full entry nEntry, or nullptr for the built-in city.
    const ZoneEntry* ZoneOfEntry(int nEntry) const;
    // The full entry that shows a choice for row nRow: its zone's, else 0 (a zone the list lacks
    // shows as the built-in city, as the panel shows it); -1 after the built-in rows.
    int EntryOf(const CityChoice& choice, int nRow) const;
    // The full entry the zone list has selected, or -1.
    int SelectedEntry() const;
    void SelectEntry(int nEntry);
    // The lines of the whole list for the selected row.
    std::vector<int> AllEntries() const;

    void FillZoneList();
    // Makes the zone list hold these full entries, touching only the lines that differ.
    void FillList(const std::vector<int>& entries);
    void PlaceOverPanel();

    // Typing in the zone list: each character narrows it to the zones that contain the text so
    // far, or one of whose cities does (FindZones), and a zone found by a city names the row after
    // it; a text that finds nothing shows a line that says so and puts the row back as it was
    // before the search. Backspace widens it again; Enter takes the highlighted zone (none when
    // nothing is found) and Escape goes back to what the row had; either, or leaving the list,
    // ends the search with the whole list.
    static LRESULT CALLBACK ControlThunk(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT ZoneListProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT RowListProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    // False when text finds nothing.
    bool Search(const std::string& text);
    void EndSearch(bool bKeep);
    // Puts the row back as it was when its search began.
    void RestoreSearchStart();
    // The city the highlighted line of the search was found by; empty when not by a city.
    std::string FoundCity() const;

private:
    CWnd* m_pPanel;
    CityChoices m_shown;
    WorkingHours m_shownHours;
    std::string m_strKeyPath;
    const Win32ZoneDatabase& m_zones;
    CityList m_list;
    std::vector<ZoneEntry> m_zoneList;     // the database's kept list
    std::vector<Utf16String> m_zoneTexts;  // their display names, as the list shows them
    std::vector<int> m_lines;              // the full entry of each line of the zone list
    int m_nLinesRow = -1;                  // the row whose built-in city line 0 names, if any
    int m_nEntry = 0;                      // the selected row's full entry before its last change
    // The selected row's name as the user left it while it had a zone: a later zone keeps it
    // (NameForZoneChange), also after a pass over the built-in city.
    std::string m_userName;
    const ZoneEntry* m_userZone = nullptr;  // the zone m_userName was given under
    // The row as it was when its search began, for Escape and a search that finds nothing.
    struct SearchStart {
        int nEntry = 0;
        CityChoice choice;
        std::string userName;
        const ZoneEntry* userZone = nullptr;
    };
    SearchStart m_searchFrom;
    std::vector<std::string> m_foundCity;  // the city each line of a search was found by
    std::string m_search;                  // what was typed into the zone list so far
    Utf16String m_nameText;                // the name box's text before its last change
    Utf16Char m_pendingHigh = 0;           // the first half of an astral character typed
    std::string m_strLanguage;             // the UI language, for the cities' names
    WNDPROC m_zoneListProc = nullptr;
    WNDPROC m_rowListProc = nullptr;
    bool m_bSettingName = false;
    CityChoices m_stored;
    WorkingHours m_storedHours;
};
