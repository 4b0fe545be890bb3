#pragma once

#include <string>

#include "RowControls.h"
#include "Win32.h"

// Names a row's three fields for a screen reader after the row's whole city name:
// "Los Angeles, city", "Los Angeles, time", "Los Angeles, day".
void NameRowFields(HWND hPanel, const RowControls& row, const std::string& city);

// Writes name into the name field, cut with an ellipsis where the field would not show it whole
// (measured in the field's own font as the field draws it, so that it never runs under the time
// beside it and its ellipsis always shows). Returns what the field shows.
std::string ShowFittedName(HWND hPanel, int nNameId, const std::string& name);
