#pragma once

#include "Win32.h"

// The options dialog's five columns (a label over its radio buttons) widened, and those after them
// moved over, where a language's texts do not fit the template's widths (see FitColumns). In the
// controls' own font at the dialog's DPI; English, which fits, keeps the template as it is.
void FitOptionColumnsToTexts(HWND dialog);
