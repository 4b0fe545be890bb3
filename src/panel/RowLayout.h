#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "RowColumns.h"
#include "RowControls.h"
#include "RowFormat.h"
#include "Win32.h"

// Makes the panel's rows nRows (1 to MAX_CITY_ROWS): each row's fields at the row layout's boxes
// (RowGrid.h) in the panel's font, a built-in row's name in its name field; rows after nRows are
// destroyed, and the panel's height follows the rows: never less than the face's with bFace, the
// rows' alone without it.
void MakeRowFields(HWND hPanel, size_t nRows, bool bFace);
// How many rows the panel has made.
size_t RowFieldCount(HWND hPanel);
// How much taller, in pixels, the rows made the panel than five rows would (0 for five or fewer).
int RowsGrowth(HWND hPanel, bool bFace);
// The fields of the rows from nFirstRow on, three a row, in order.
std::vector<HWND> RowFieldWindows(HWND hPanel, size_t nFirstRow);
// The row of the first nRows one of whose fields field is, or none.
std::optional<size_t> RowOfField(HWND hPanel, HWND field, size_t nRows);

// Prepares the panel's row fields for the font the system gave the panel: the margins that would
// clip a text go, and where a column of the template is too narrow for its widest text (every
// built-in name as builtInNames has it, CITY_TABLE's English when empty, every time of day and
// every weekday as the format writes them) the columns are laid out again from measured widths, the
// face area and the panel growing right by what the rows grew. With the font the template was made
// for, English and the first look's format nothing moves. Returns that growth in pixels.
int PrepareRowFields(HWND hPanel, const RowFormat& format, const std::vector<std::string>& builtInNames = {});
// The row fields' margins as PrepareRowFields leaves them: none that would clip a text. A field
// given another font (a DPI change) takes its font's margins again.
void SetRowFieldMargins(HWND hPanel);

// A box of pixels at nFromDpi as it stands at nToDpi: each edge scaled, as the system scales a
// per-monitor dialog's controls when it moves to a monitor of another DPI.
RECT ScaledBox(const RECT& box, int nFromDpi, int nToDpi);

// The rows' fields and the face area where they stand, so that another format is laid out from
// the template's columns again rather than from those the last format grew.
class RowFieldBoxes {
public:
    // The boxes as they stand, at the panel's DPI.
    static RowFieldBoxes Capture(HWND hPanel);
    // The boxes the template gives at nDpi (WM_DPICHANGED): each one scaled from the DPI it was
    // captured or last scaled at, so that a later layout is made for the DPI the panel now has.
    void ScaleTo(int nDpi);
    int Dpi() const { return m_nDpi; }
    // Every field back in its box, and the panel narrower by nGrowth, the growth since the capture.
    void Restore(HWND hPanel, int nGrowth) const;
    // The rows laid out for another format as PrepareRowFields would lay them out from the
    // captured boxes, nGrowth being what they grew since the capture. Only a field whose box
    // changes moves, and the panel's width only when the growth does: a format whose texts fit the
    // same columns moves nothing. Each field takes its captured box's height too. Returns the
    // growth since the capture.
    int Refit(HWND hPanel, const RowFormat& format, int nGrowth,
              const std::vector<std::string>& builtInNames = {}) const;

private:
    const RECT* BoxOf(int nID) const;
    // The widest texts of the format in the first row's fields, measured once for each font,
    // names and format's texts: a format chosen again is not measured again.
    RowTexts Measured(HWND hPanel, const RowControls& first, const RowFormat& format,
                      const std::vector<std::string>& names) const;

    std::vector<std::pair<int, RECT>> m_boxes;                         // control id, box in client coordinates
    int m_nDpi = 0;                                                    // the DPI the boxes are for
    mutable std::vector<std::pair<std::string, RowTexts>> m_measured;  // by MeasureKey, oldest first
};
