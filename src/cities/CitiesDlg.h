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
    // HKEY_CURRENT_USER (CitiesKeyPath). The panel and zones outlive the dialog.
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

    // One row's fields: the name box and the zone list (entry 0 the built-in city, entry k the
    // zone m_zoneList[k - 1]).
    void ShowRow(int nRow, const CityChoice& choice);
    void OnZoneChanged(int nRow);
    void OnNameChanged(int nRow);
    void OnDefaults();
    // The rows as the fields give them, names settled (ChooseCityName).
    CityChoices ChosenRows() const;

    HWND NameBox(int nRow) const;
    HWND ZoneList(int nRow) const;
    std::string NameText(int nRow) const;
    void SetNameText(int nRow, const std::string& text);
    // The zone of list entry nEntry, or nullptr for the built-in city.
    const ZoneEntry* ZoneOfEntry(int nEntry) const;

    void FillZoneLists();
    void PlaceOverPanel();

private:
    CWnd* m_pPanel;
    CityChoices m_shown;
    std::string m_strKeyPath;
    const Win32ZoneDatabase& m_zones;
    std::vector<ZoneEntry> m_zoneList;               // read once per opening, for all five lists
    std::array<int, CITY_COUNT> m_shownEntry{};      // each list's entry before its last change
    std::array<Utf16String, CITY_COUNT> m_nameText;  // each name box's text before its last change
    CityChoices m_stored;
};
