#include "RowLayout.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "CityTable.h"
#include "CityTexts.h"
#include "Dpi.h"
#include "Gdi.h"
#include "RowColumns.h"
#include "RowControls.h"
#include "RowCue.h"
#include "RowGrid.h"
#include "Utf16.h"
#include "WallClock.h"
#include "resource.h"

namespace {

// A field's box in the panel's client coordinates.
RECT FieldBox(HWND hPanel, HWND field)
{
    RECT box{};
    ::GetWindowRect(field, &box);
    ::MapWindowPoints(nullptr, hPanel, reinterpret_cast<POINT*>(&box), 2);
    return box;
}

// Moves a field to [left, right) in its row, from pRow's top to its bottom (where it stands
// without), only when that is not where it stands: an unmoved field keeps its pixels. A moved
// field is not drawn here: where it stood and where it stands go into pDirty, for one redraw of
// all that moved (under Wine each move's own erase and paint cost more than the move).
void PlaceField(HWND hPanel, int id, int left, int right, const RECT* pRow, RECT* pDirty)
{
    HWND field = ::GetDlgItem(hPanel, id);
    if (!field) {
        return;
    }
    const RECT box = FieldBox(hPanel, field);
    const RECT to{left, pRow ? pRow->top : box.top, right, pRow ? pRow->bottom : box.bottom};
    if (::EqualRect(&box, &to)) {
        return;
    }
    ::SetWindowPos(field, nullptr, to.left, to.top, to.right - to.left, to.bottom - to.top,
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOCOPYBITS | SWP_DEFERERASE);
    if (pDirty) {
        for (const RECT& part : {box, to}) {
            ::UnionRect(pDirty, pDirty, &part);
        }
    }
}

// The panel's part where fields moved drawn again, the fields in it with it.
void RedrawMoved(HWND hPanel, const RECT& dirty)
{
    if (!::IsRectEmpty(&dirty)) {
        ::RedrawWindow(hPanel, &dirty, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
}

// The widest text a time field shows over a day, as the rows write it. A GDI extent is the sum of
// the glyphs' advances (no kerning), so the widest hour ("10:00" less its ":00" part) and the
// widest minutes add up: 85 texts measured in place of the day's 1440, which took 3 to 12 ms of
// the start under Wine.
int WidestTime(HWND field, const RowFormat& format)
{
    const std::chrono::local_days day{};
    std::vector<std::string> hours;  // each hour at :00
    for (int hour = 0; hour < 24; ++hour) {
        hours.push_back(format.Time(MakeWallTime(day, hour)).c_str());
    }
    std::vector<std::string> minutes;  // each minute of the hour 10
    for (int minute = 0; minute < 60; ++minute) {
        minutes.push_back(format.Time(MakeWallTime(day, 10, minute)).c_str());
    }
    const std::string ten = format.Time(MakeWallTime(day, 10)).c_str();
    // A language's halves of the day may be of a script the field's font lacks ("午後"): measured as
    // they are drawn then; digits and Latin letters by their plain extents, as always, and so are
    // the working hours' marks, which the dialog fonts have (drawn, a field laid out for them
    // measured wider than the marks take).
    const auto bAsciiOrMark = [](std::string text) {
        for (const DayBand band : {DayBand::kNight, DayBand::kWeekend, DayBand::kWork, DayBand::kOff}) {
            const std::string_view mark = BandMark(band);
            for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark)) {
                text.erase(at, mark.size());
            }
        }
        return std::all_of(text.begin(), text.end(), [](char ch) { return (ch & 0x80) == 0; });
    };
    const bool bAscii = std::all_of(hours.begin(), hours.end(), bAsciiOrMark);
    if (!bAscii) {
        return WidestDrawnText(field, hours) + WidestDrawnText(field, minutes) - WidestDrawnText(field, {&ten, 1});
    }
    return WidestText(field, hours) + WidestText(field, minutes) - WidestText(field, {&ten, 1});
}

std::vector<std::string> DayTexts(const RowFormat& format)
{
    std::vector<std::string> texts;
    for (int day = 0; day < 7; ++day) {
        texts.push_back(format.Day(WallTime() + std::chrono::days{day}).c_str());
    }
    return texts;
}

int LeftMargin(HWND field) { return LOWORD(static_cast<DWORD>(::SendMessageW(field, EM_GETMARGINS, 0, 0))); }

// The panel's pixels of a box in its dialog units.
RECT PixelBox(HWND hPanel, const UnitRect& units)
{
    RECT box{units.x, units.y, units.x + units.cx, units.y + units.cy};
    ::MapDialogRect(hPanel, &box);
    return box;
}

// The fields of a row: read-only edits, none a tab stop. The name is not disabled: a disabled
// edit draws in the system's grey whatever the scheme, and takes no tooltip. Like the time and the
// day it answers WM_CTLCOLORSTATIC, so it draws in the scheme's (or high contrast's) colours.
constexpr DWORD kFieldStyle = WS_CHILD | WS_VISIBLE | ES_READONLY | ES_AUTOHSCROLL;
// As the dialog manager makes a template's controls: the panel has no use for a message about
// each field made, of which twelve rows make 36.
constexpr DWORD kFieldExStyle = WS_EX_NOPARENTNOTIFY;

HWND MakeField(HWND hPanel, int nID, DWORD style, const UnitRect& units, const char* szText, HFONT font)
{
    const RECT box = PixelBox(hPanel, units);
    // A Unicode field, as the template's controls are: an ANSI edit would take every text set on
    // it through the code page, and show a name in another script as question marks.
    HWND field =
        ::CreateWindowExW(kFieldExStyle, L"Edit", Utf8ToUtf16(szText).c_str(), kFieldStyle | style, box.left, box.top,
                          box.right - box.left, box.bottom - box.top, hPanel,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(nID)), ::GetModuleHandleW(nullptr), nullptr);
    if (field) {
        ::SendMessageW(field, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    return field;
}

std::vector<RowControls> MadeRows(HWND hPanel)
{
    std::vector<RowControls> rows;
    for (size_t i = 0; ::GetDlgItem(hPanel, RowControlsOf(i).nNameId); ++i) {
        rows.push_back(RowControlsOf(i));
    }
    return rows;
}

}  // namespace

size_t RowFieldCount(HWND hPanel) { return MadeRows(hPanel).size(); }

int RowsGrowth(HWND hPanel, bool bFace)
{
    const int nRows = static_cast<int>(RowFieldCount(hPanel));
    const int faceUnits = bFace ? PANEL_FACE_CLIENT_UNITS : 0;
    return std::max<int>(0, PixelBox(hPanel, {0, 0, 0, PanelClientUnits(nRows, faceUnits)}).bottom -
                                PixelBox(hPanel, {0, 0, 0, PanelClientUnits(CITY_COUNT, faceUnits)}).bottom);
}

void MakeRowFields(HWND hPanel, size_t nRows, bool bFace)
{
    const HFONT font = reinterpret_cast<HFONT>(::SendMessageW(hPanel, WM_GETFONT, 0, 0));
    size_t nMade = RowFieldCount(hPanel);
    for (; nMade > nRows; --nMade) {
        const RowControls row = RowControlsOf(nMade - 1);
        for (const int nID : {row.nNameId, row.nTimeId, row.nDayId}) {
            ::DestroyWindow(::GetDlgItem(hPanel, nID));
        }
    }
    for (; nMade < nRows; ++nMade) {
        const RowControls row = RowControlsOf(nMade);
        const int nRow = static_cast<int>(nMade);
        const char* szName = nMade < CITY_TABLE.size() ? CITY_TABLE[nMade].szName : "";
        MakeField(hPanel, row.nNameId, ES_LEFT, RowFieldUnits(RowField::kName, nRow), szName, font);
        MakeField(hPanel, row.nTimeId, ES_RIGHT, RowFieldUnits(RowField::kTime, nRow), "", font);
        MakeField(hPanel, row.nDayId, ES_LEFT, RowFieldUnits(RowField::kDay, nRow), "", font);
    }

    RECT client{};
    ::GetClientRect(hPanel, &client);
    const int faceUnits = bFace ? PANEL_FACE_CLIENT_UNITS : 0;
    const int height = PixelBox(hPanel, {0, 0, 0, PanelClientUnits(static_cast<int>(nRows), faceUnits)}).bottom;
    if (height != client.bottom) {
        RECT window{};
        ::GetWindowRect(hPanel, &window);
        ::SetWindowPos(hPanel, nullptr, 0, 0, window.right - window.left,
                       window.bottom - window.top + height - client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

namespace {

// The columns of a row laid out at these boxes.
RowColumns ColumnsOf(const RECT& name, const RECT& time, const RECT& day, const RECT& face)
{
    return RowColumns{name.left, name.right, time.left, time.right, day.left, day.right, face.left};
}

std::vector<std::string> NamesToHold(const std::vector<std::string>& builtInNames)
{
    std::vector<std::string> names = builtInNames;
    if (names.empty()) {
        for (const CityRow& row : CITY_TABLE) {
            names.emplace_back(row.szName);
        }
    }
    return names;
}

// The widest texts of the format in the first row's fields (the rows share one font).
RowTexts MeasureRowTexts(HWND hPanel, const RowControls& first, const RowFormat& format,
                         const std::vector<std::string>& names)
{
    HWND name = ::GetDlgItem(hPanel, first.nNameId);
    HWND time = ::GetDlgItem(hPanel, first.nTimeId);
    HWND day = ::GetDlgItem(hPanel, first.nDayId);
    return RowTexts{WidestDrawnText(name, names), WidestTime(time, format), WidestDrawnText(day, DayTexts(format)),
                    LeftMargin(name), LeftMargin(day)};
}

// Everything the measures of MeasureRowTexts depend on: the fields' font, the names, and every
// text of the format they measure.
std::string MeasureKey(HWND hPanel, const RowControls& first, const RowFormat& format,
                       const std::vector<std::string>& names)
{
    std::string key;
    LOGFONTW font{};
    const auto hFont = reinterpret_cast<HFONT>(::SendMessageW(::GetDlgItem(hPanel, first.nTimeId), WM_GETFONT, 0, 0));
    if (hFont && ::GetObjectW(hFont, sizeof font, &font) == sizeof font) {
        key.append(reinterpret_cast<const char*>(&font), sizeof font);
    }
    for (const std::string& name : names) {
        key += name;
        key += '\n';
    }
    const std::chrono::local_days day{};
    for (int hour = 0; hour < 24; ++hour) {
        key += format.Time(MakeWallTime(day, hour)).c_str();
        key += '\n';
    }
    for (int minute = 0; minute < 60; ++minute) {
        key += format.Time(MakeWallTime(day, 10, minute)).c_str();
        key += '\n';
    }
    for (const std::string& text : DayTexts(format)) {
        key += text;
        key += '\n';
    }
    return key;
}

// The columns that hold the texts from these columns on.
RowColumns FitTexts(HWND hPanel, const RowColumns& columns, const RowTexts& texts)
{
    // Two pixels at 96 DPI, more as the font grows with the DPI.
    const int gap = ::MulDiv(2, WindowDpi(hPanel), 96);
    return FitRowColumns(columns, texts, gap);
}

// Every row's fields at the fitted columns, each from the top to the bottom rowOf(its id) gives
// (nullptr: where it stands), the face area moved right by `faceShift` from `faceBox`, and the
// panel wider by `widen`; what already stands there does not move.
template <typename RowOf>
void PlaceRows(HWND hPanel, const std::vector<RowControls>& made, const RowColumns& fit, const RECT& faceBox,
               int faceShift, int widen, RowOf rowOf)
{
    RECT dirty{};
    for (const RowControls& row : made) {
        PlaceField(hPanel, row.nNameId, fit.nameLeft, fit.nameRight, rowOf(row.nNameId), &dirty);
        PlaceField(hPanel, row.nTimeId, fit.timeLeft, fit.timeRight, rowOf(row.nTimeId), &dirty);
        PlaceField(hPanel, row.nDayId, fit.dayLeft, fit.dayRight, rowOf(row.nDayId), &dirty);
    }
    PlaceField(hPanel, IDC_FACE_AREA, faceBox.left + faceShift, faceBox.right + faceShift, &faceBox, nullptr);
    RedrawMoved(hPanel, dirty);
    if (widen != 0) {
        RECT window{};
        ::GetWindowRect(hPanel, &window);
        ::SetWindowPos(hPanel, nullptr, 0, 0, window.right - window.left + widen, window.bottom - window.top,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

}  // namespace

void SetRowFieldMargins(HWND hPanel)
{
    for (const RowControls& row : MadeRows(hPanel)) {
        // The time fields hold exactly their text: no margin may clip it. Names and days keep
        // their left margin; a right margin would clip "Los Angeles" and "Wed" where the font grows
        // faster than the dialog units.
        ::SendMessageW(::GetDlgItem(hPanel, row.nTimeId), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
        ::SendMessageW(::GetDlgItem(hPanel, row.nNameId), EM_SETMARGINS, EC_RIGHTMARGIN, 0);
        ::SendMessageW(::GetDlgItem(hPanel, row.nDayId), EM_SETMARGINS, EC_RIGHTMARGIN, 0);
    }
}

int PrepareRowFields(HWND hPanel, const RowFormat& format, const std::vector<std::string>& builtInNames)
{
    SetRowFieldMargins(hPanel);
    const std::vector<RowControls> made = MadeRows(hPanel);

    // The rows share one font and one set of columns: the first row speaks for all.
    if (made.empty()) {
        return 0;
    }
    const RowControls& first = made.front();
    HWND name = ::GetDlgItem(hPanel, first.nNameId);
    HWND time = ::GetDlgItem(hPanel, first.nTimeId);
    HWND day = ::GetDlgItem(hPanel, first.nDayId);
    HWND face = ::GetDlgItem(hPanel, IDC_FACE_AREA);
    if (!name || !time || !day || !face) {
        return 0;
    }
    const RECT faceBox = FieldBox(hPanel, face);
    const RowColumns columns =
        ColumnsOf(FieldBox(hPanel, name), FieldBox(hPanel, time), FieldBox(hPanel, day), faceBox);
    const RowColumns fit = FitTexts(hPanel, columns, MeasureRowTexts(hPanel, first, format, NamesToHold(builtInNames)));
    if (fit == columns) {
        return 0;
    }
    const int growth = fit.faceLeft - columns.faceLeft;
    PlaceRows(hPanel, made, fit, faceBox, growth, growth, [](int) { return static_cast<const RECT*>(nullptr); });
    return growth;
}

RECT ScaledBox(const RECT& box, int nFromDpi, int nToDpi)
{
    return RECT{::MulDiv(box.left, nToDpi, nFromDpi), ::MulDiv(box.top, nToDpi, nFromDpi),
                ::MulDiv(box.right, nToDpi, nFromDpi), ::MulDiv(box.bottom, nToDpi, nFromDpi)};
}

RowFieldBoxes RowFieldBoxes::Capture(HWND hPanel)
{
    RowFieldBoxes boxes;
    boxes.m_nDpi = WindowDpi(hPanel);
    for (const RowControls& row : MadeRows(hPanel)) {
        for (const int nID : {row.nNameId, row.nTimeId, row.nDayId}) {
            if (HWND field = ::GetDlgItem(hPanel, nID)) {
                boxes.m_boxes.emplace_back(nID, FieldBox(hPanel, field));
            }
        }
    }
    if (HWND face = ::GetDlgItem(hPanel, IDC_FACE_AREA)) {
        boxes.m_boxes.emplace_back(IDC_FACE_AREA, FieldBox(hPanel, face));
    }
    return boxes;
}

void RowFieldBoxes::ScaleTo(int nDpi)
{
    if (nDpi <= 0 || m_nDpi <= 0 || nDpi == m_nDpi) {
        return;
    }
    for (auto& [nID, box] : m_boxes) {
        box = ScaledBox(box, m_nDpi, nDpi);
    }
    m_nDpi = nDpi;
}

void RowFieldBoxes::Restore(HWND hPanel, int nGrowth) const
{
    RECT dirty{};
    for (const auto& [nID, box] : m_boxes) {
        PlaceField(hPanel, nID, box.left, box.right, &box, &dirty);
    }
    RedrawMoved(hPanel, dirty);
    RECT window{};
    ::GetWindowRect(hPanel, &window);
    ::SetWindowPos(hPanel, nullptr, 0, 0, window.right - window.left - nGrowth, window.bottom - window.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int RowFieldBoxes::Refit(HWND hPanel, const RowFormat& format, int nGrowth,
                         const std::vector<std::string>& builtInNames) const
{
    const std::vector<RowControls> made = MadeRows(hPanel);
    if (made.empty()) {
        return nGrowth;
    }
    const RowControls& first = made.front();
    const RECT* name = BoxOf(first.nNameId);
    const RECT* time = BoxOf(first.nTimeId);
    const RECT* day = BoxOf(first.nDayId);
    const RECT* face = BoxOf(IDC_FACE_AREA);
    if (!name || !time || !day || !face) {
        return nGrowth;
    }
    // From the template's columns, as the first layout was: another format never builds on what
    // the last one grew.
    const RowColumns columns = ColumnsOf(*name, *time, *day, *face);
    const RowColumns fit = FitTexts(hPanel, columns, Measured(hPanel, first, format, NamesToHold(builtInNames)));
    const int growth = fit.faceLeft - columns.faceLeft;
    PlaceRows(hPanel, made, fit, *face, growth, growth - nGrowth, [this](int nID) { return BoxOf(nID); });
    return growth;
}

RowTexts RowFieldBoxes::Measured(HWND hPanel, const RowControls& first, const RowFormat& format,
                                 const std::vector<std::string>& names) const
{
    std::string key = MeasureKey(hPanel, first, format, names);
    const auto found =
        std::find_if(m_measured.begin(), m_measured.end(), [&key](const auto& entry) { return entry.first == key; });
    if (found != m_measured.end()) {
        return found->second;
    }
    const RowTexts texts = MeasureRowTexts(hPanel, first, format, names);
    // The formats the menu offers, and their marked forms while the working hours show.
    constexpr size_t kKept = 6;
    if (m_measured.size() == kKept) {
        m_measured.erase(m_measured.begin());
    }
    m_measured.emplace_back(std::move(key), texts);
    return texts;
}

const RECT* RowFieldBoxes::BoxOf(int nID) const
{
    const auto found =
        std::find_if(m_boxes.begin(), m_boxes.end(), [nID](const auto& entry) { return entry.first == nID; });
    return found == m_boxes.end() ? nullptr : &found->second;
}

std::vector<HWND> RowFieldWindows(HWND hPanel, size_t nFirstRow)
{
    std::vector<HWND> fields;
    for (size_t i = nFirstRow; i < RowFieldCount(hPanel); ++i) {
        const RowControls row = RowControlsOf(i);
        for (int nID : {row.nNameId, row.nTimeId, row.nDayId}) {
            fields.push_back(::GetDlgItem(hPanel, nID));
        }
    }
    return fields;
}

std::optional<size_t> RowOfField(HWND hPanel, HWND field, size_t nRows)
{
    for (size_t i = 0; i < nRows; ++i) {
        const RowControls row = RowControlsOf(i);
        for (int nID : {row.nNameId, row.nTimeId, row.nDayId}) {
            if (field == ::GetDlgItem(hPanel, nID)) {
                return i;
            }
        }
    }
    return std::nullopt;
}
