#pragma once

#include "Win32.h"

// The options dialog's five columns (a label over its radio buttons) widened, and those after them
// moved over, where a language's texts do not fit the template's widths (see FitColumns). In the
// controls' own font at the dialog's DPI; English, which fits, keeps the template as it is. The
// dialog grows wider to hold them, its right margin and the OK button's place at the right edge
// kept, up to a client area of maxClientWidth pixels (the work area's, less the frame); there the
// columns share what room there is.
void FitOptionColumnsToTexts(HWND dialog, int maxClientWidth);

// The two lines under the columns (the next-start note and the web site) widened to their texts
// where a language's words are longer than the template's line, up to the control beside them on
// the right (the last column's buttons, OK), so that nothing is cut or overlaps. A line that fits
// keeps the template's width.
void FitOptionLinesToTexts(HWND dialog);
