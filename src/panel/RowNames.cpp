/*
 * Writes the rows' texts into their edit fields and gives those fields their accessible names. The
 * free functions work on one row or field; CRowNames runs them over the rows and remembers each
 * row's full name and the text its name field was given. ShowCityNames sets plain accessible names
 * and marks them stale, and the next ShowRowTexts puts the band and marker names back. LoadWords
 * has to run first, since both use the words it loads.
 */
#include "RowNames.h"

#include <string_view>

#include "AccessibleName.h"
#include "CityName.h"
#include "CityTable.h"
#include "FieldNames.h"
#include "Gdi.h"
#include "RowCue.h"
#include "RowTipWords.h"
#include "UiText.h"
#include "Utf16.h"
#include "Wnd.h"
#include "resource.h"

void NameRowFields(HWND hPanel, const RowControls& row, const std::string& city, const FieldWords& words)
{
    SetAccessibleName(::GetDlgItem(hPanel, row.nNameId), RowFieldName(city, RowField::kName, words),
                      AccessibleValue::kWindowText);
    SetAccessibleName(::GetDlgItem(hPanel, row.nTimeId), RowFieldName(city, RowField::kTime, words),
                      AccessibleValue::kWindowText);
    SetAccessibleName(::GetDlgItem(hPanel, row.nDayId), RowFieldName(city, RowField::kDay, words),
                      AccessibleValue::kWindowText);
}

// An empty band or marker gives that field its plain name again, so the same call also takes away
// a cue that has ended.
void NameCuedRowFields(HWND hPanel, const RowControls& row, const std::string& city, const std::string& time,
                       const std::string& band, const std::string& marker, const FieldWords& words)
{
    SetAccessibleName(::GetDlgItem(hPanel, row.nTimeId),
                      band.empty() ? RowFieldName(city, RowField::kTime, words)
                                   : RowTimeBandName(city, time, band, words),
                      AccessibleValue::kWindowText, false);
    SetAccessibleName(::GetDlgItem(hPanel, row.nNameId),
                      marker.empty() ? RowFieldName(city, RowField::kName, words)
                                     : RowMarkedCityName(city, marker, words),
                      AccessibleValue::kWindowText);
}

bool ShowRowTexts(HWND hPanel, const RowControls& row, const std::string& city, const RowView& view,
                  const RowView* pOld, bool bNamesStale, const TipWords& tipWords, const FieldWords& fieldWords)
{
    // The time field's text carries the band's mark, so a new band rewrites it even when the time
    // is the same.
    if (!pOld || pOld->strTime != view.strTime || pOld->band != view.band) {
        ::SetDlgItemTextW(hPanel, row.nTimeId, Utf8ToUtf16(TimeWithCue(view.strTime.str(), view.band)).c_str());
    }
    if (!pOld || pOld->strDay != view.strDay) {
        ::SetDlgItemTextW(hPanel, row.nDayId, Utf8ToUtf16(view.strDay.str()).c_str());
    }
    // The cued names say the time and the marker's days: written as either changes.
    const bool bCueChanged = !pOld || pOld->band != view.band || pOld->nChangeInDays != view.nChangeInDays;
    // Without a band the time field's name does not contain the time, so a mere change of time
    // renames nothing.
    if (bNamesStale || bCueChanged || (view.band && pOld->strTime != view.strTime)) {
        NameCuedRowFields(hPanel, row, city, view.strTime.str(), view.band ? BandText(*view.band, tipWords) : "",
                          view.nChangeInDays >= 0 ? FormatChangeMarkerName(view.nChangeInDays, tipWords.fromHere) : "",
                          fieldWords);
    }
    // True on the first showing and when the marker appears or goes, which tells the caller to fit
    // the name again. A change from -1 to 0 days gives true; from 0 to 1 gives false, since the
    // marker stays and only the accessible name changes.
    return !pOld || (pOld->nChangeInDays >= 0) != (view.nChangeInDays >= 0);
}

// Measures the marks in the time field's own font. On equal widths the earlier mark stays, and
// without the field the night mark is returned unmeasured.
std::string WidestBandMark(HWND hPanel, int nTimeId)
{
    std::string widest(BandMark(DayBand::kNight));
    HWND field = ::GetDlgItem(hPanel, nTimeId);
    if (!field) {
        return widest;
    }
    const CClientDC dc(field);
    const CControlFontSelection font(dc, field);
    int nWidest = dc.MeasureDrawnText(widest);
    for (const DayBand band : {DayBand::kWork, DayBand::kOff, DayBand::kWeekend}) {
        const int nWidth = dc.MeasureDrawnText(BandMark(band));
        if (nWidth > nWidest) {
            nWidest = nWidth;
            widest = BandMark(band);
        }
    }
    return widest;
}

std::string ShowFittedName(HWND hPanel, int nNameId, const std::string& name)
{
    HWND field = ::GetDlgItem(hPanel, nNameId);
    if (!field) {
        return name;
    }
    // Declared outside the block so that it outlives the DC: the font selection ends first, then
    // the DC, and only then is the field given its text.
    std::string shown;
    {
        const CClientDC dc(field);
        const CControlFontSelection font(dc, field);
        shown =
            FitCityName(name, EditTextWidth(field), [&dc](std::string_view text) { return dc.MeasureDrawnText(text); });
    }
    ::SetDlgItemTextW(hPanel, nNameId, Utf8ToUtf16(shown).c_str());
    return shown;
}

void CRowNames::LoadWords()
{
    m_strShiftDays = LoadText(IDS_DAYS);
    m_tipWords = LoadTipWords();
    m_fieldWords = LoadFieldWords();
}

void CRowNames::ShowFieldNames(const CityChoices& rows, const std::vector<RowView>& shown, bool bBuiltInToo)
{
    SetAccessibleName(::GetDlgItem(m_hPanel, IDC_GMT_LINE), LoadText(IDS_UTC_LINE_NAME), AccessibleValue::kWindowText);
    ShowCityNames(rows, shown, bBuiltInToo);
}

void CRowNames::ShowCityNames(const CityChoices& rows, const std::vector<RowView>& shown, bool bBuiltInToo)
{
    // Both lists follow the row count, so entries of removed rows go.
    m_shownNames.resize(rows.size());
    m_rowNames.resize(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const CityChoice& choice = rows[i];
        // A name the user typed is never translated.
        const std::string name = choice.IsBuiltIn() && i < m_builtInNames.size() ? m_builtInNames[i] : choice.strName;
        NameRowFields(m_hPanel, RowControlsOf(i), name, m_fieldWords);
        // Must be stored before ShowRowName, which reads the name from here.
        m_rowNames[i] = name;
        ShowRowName(rows, shown, i, bBuiltInToo);
    }
    // The loop has overwritten any names that told a band or marker; the flag makes the next
    // ShowRowTexts write them again even for unchanged rows.
    m_bNamesStale = true;
}

void CRowNames::ShowRowTexts(const CityChoices& rows, const std::vector<RowView>& view, const std::vector<RowView>& old)
{
    for (size_t i = 0; i < view.size(); ++i) {
        // A row with no earlier view gets a null pointer, which makes everything in it count as
        // changed.
        const RowView* pOld = i < old.size() ? &old[i] : nullptr;
        const std::string city = rows[i].IsBuiltIn() ? std::string(CITY_TABLE[i].szName) : view[i].strCity;
        if (::ShowRowTexts(m_hPanel, RowControlsOf(i), city, view[i], pOld, m_bNamesStale, m_tipWords, m_fieldWords)) {
            // Passes true because the field may still hold the name with its marker, and the plain
            // name has to replace it.
            ShowRowName(rows, view, i, true);
        }
    }
    m_bNamesStale = false;
}

// Gives the full name, without marker, when the field was given something other than the whole
// text. bMarker has to match the marker state the name was last shown with, or an uncut name would
// compare as cut. A row not yet shown gives none.
std::optional<std::string> CRowNames::CutName(size_t nRow, bool bMarker) const
{
    if (nRow < m_shownNames.size() && nRow < m_rowNames.size() &&
        m_shownNames[nRow] != NameWithMarker(m_rowNames[nRow], bMarker)) {
        return m_rowNames[nRow];
    }
    return std::nullopt;
}

void CRowNames::ShowRowName(const CityChoices& rows, const std::vector<RowView>& shown, size_t i, bool bBuiltInToo)
{
    // Throws std::out_of_range for a row beyond the list, before anything is changed.
    const CityChoice& choice = rows.at(i);
    const RowControls controls = RowControlsOf(i);
    const bool bMarker = i < shown.size() && shown[i].nChangeInDays >= 0;
    m_shownNames.resize(rows.size());
    // A built-in name as its row names it, in the language; one the user typed as typed.
    const std::string name = i < m_rowNames.size() ? m_rowNames[i] : choice.strName;
    // Only a built-in name identical to the table's, with no marker, skips the fitting; a
    // translated or marked one is measured below.
    if (choice.IsBuiltIn() && !bMarker && name == CITY_TABLE[i].szName) {
        // The layout made room for it whole; the template's field already holds it.
        if (bBuiltInToo) {
            ::SetDlgItemTextW(m_hPanel, controls.nNameId, Utf8ToUtf16(name).c_str());
        }
        m_shownNames[i] = name;
        return;
    }
    m_shownNames[i] = ShowFittedName(m_hPanel, controls.nNameId, NameWithMarker(name, bMarker));
}
