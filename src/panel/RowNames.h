#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CityChoice.h"
#include "FieldNames.h"
#include "PanelView.h"
#include "RowControls.h"
#include "RowTipFacts.h"
#include "Win32.h"

// Names a row's three fields for a screen reader after the row's whole city name, in the words
// given: "Los Angeles, city", "Los Angeles, time", "Los Angeles, day".
void NameRowFields(HWND hPanel, const RowControls& row, const std::string& city, const FieldWords& words);

// Writes what changed of a row's time and day since pOld showed (nullptr: all of it), the time
// with its band's mark, and names its time and name fields again where what they say changed
// (bNamesStale: they were named plain since). True when the marker came or went: the name field
// is the caller's to write again (ShowFittedName of NameWithMarker).
bool ShowRowTexts(HWND hPanel, const RowControls& row, const std::string& city, const RowView& view,
                  const RowView* pOld, bool bNamesStale, const TipWords& tipWords, const FieldWords& fieldWords);

// The names of a row's time and name fields for what they show: the time and its band while the
// working hours show ("Tokyo, time, 23:10, night"), the marker's name within the week before a
// change ("Berlin, city, clocks change in 3 days"); an empty band or marker gives the plain name.
void NameCuedRowFields(HWND hPanel, const RowControls& row, const std::string& city, const std::string& time,
                       const std::string& band, const std::string& marker, const FieldWords& words);

// The widest of the bands' marks in the time field's own font.
std::string WidestBandMark(HWND hPanel, int nTimeId);

// Writes name into the name field, cut with an ellipsis where the field would not show it whole
// (measured in the field's own font as the field draws it, so that it never runs under the time
// beside it and its ellipsis always shows). Returns what the field shows.
std::string ShowFittedName(HWND hPanel, int nNameId, const std::string& name);

// The names the rows show and what a screen reader calls their fields, with the panel's words in
// its language: each row's whole name (a built-in one in the language, one the user typed as
// typed) and what its field shows of it.
class CRowNames {
public:
    void Attach(HWND hPanel) { m_hPanel = hPanel; }
    // The tips', the fields' and the shift's words in the language the texts come in.
    void LoadWords();
    // The built-in cities' names in that language, in the city table's order.
    void SetBuiltInNames(std::vector<std::string> names) { m_builtInNames = std::move(names); }
    const std::vector<std::string>& BuiltInNames() const { return m_builtInNames; }
    const TipWords& Tips() const { return m_tipWords; }
    const std::string& ShiftDays() const { return m_strShiftDays; }

    // What a screen reader calls the UTC line and every row's fields, and each row's name; a
    // built-in one only when bBuiltInToo (its field is made with it). shown: what the rows show now.
    void ShowFieldNames(const CityChoices& rows, const std::vector<RowView>& shown, bool bBuiltInToo);
    // Each row's name and its fields' names.
    void ShowCityNames(const CityChoices& rows, const std::vector<RowView>& shown, bool bBuiltInToo);
    // What changed of each row's time and day since old showed, the names after them.
    void ShowRowTexts(const CityChoices& rows, const std::vector<RowView>& view, const std::vector<RowView>& old);
    // The whole name of row nRow when its field shows it cut (bMarker: with the marker), else none.
    std::optional<std::string> CutName(size_t nRow, bool bMarker) const;

private:
    // Row i's name in its field, with the marker when its clocks change within the week.
    void ShowRowName(const CityChoices& rows, const std::vector<RowView>& shown, size_t i, bool bBuiltInToo);

    HWND m_hPanel = nullptr;
    std::vector<std::string> m_shownNames;    // each row's name as its field shows it
    std::vector<std::string> m_rowNames;      // each row's whole name: a built-in one in the language
    std::vector<std::string> m_builtInNames;  // the built-in cities' names in the language
    std::string m_strShiftDays;               // the shift's words from the string table: its days, counted
    TipWords m_tipWords;                      // the tips' and the fields' words, in the panel's language
    FieldWords m_fieldWords;
    bool m_bNamesStale = true;  // the fields' names were written plain since the rows last showed
};
