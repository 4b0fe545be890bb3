#pragma once

#include <string>

#include "FieldNames.h"
#include "PanelView.h"
#include "RowControls.h"
#include "RowTipFacts.h"
#include "Win32.h"

// Names a row's three fields for a screen reader after the row's whole city name:
// "Los Angeles, city", "Los Angeles, time", "Los Angeles, day".
void NameRowFields(HWND hPanel, const RowControls& row, const std::string& city);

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
