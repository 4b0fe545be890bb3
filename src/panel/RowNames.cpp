#include "RowNames.h"

#include <string_view>

#include "AccessibleName.h"
#include "CityName.h"
#include "FieldNames.h"
#include "Gdi.h"
#include "RowCue.h"
#include "RowTipWords.h"
#include "UiText.h"
#include "Utf16.h"
#include "Wnd.h"
#include "resource.h"

void NameRowFields(HWND hPanel, const RowControls& row, const std::string& city)
{
    const FieldWords words = LoadFieldWords();
    SetAccessibleName(::GetDlgItem(hPanel, row.nNameId), RowFieldName(city, RowField::kName, words),
                      AccessibleValue::kWindowText);
    SetAccessibleName(::GetDlgItem(hPanel, row.nTimeId), RowFieldName(city, RowField::kTime, words),
                      AccessibleValue::kWindowText);
    SetAccessibleName(::GetDlgItem(hPanel, row.nDayId), RowFieldName(city, RowField::kDay, words),
                      AccessibleValue::kWindowText);
}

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
    if (!pOld || pOld->strTime != view.strTime || pOld->band != view.band) {
        ::SetDlgItemTextW(hPanel, row.nTimeId, Utf8ToUtf16(TimeWithCue(view.strTime.str(), view.band)).c_str());
    }
    if (!pOld || pOld->strDay != view.strDay) {
        ::SetDlgItemTextW(hPanel, row.nDayId, Utf8ToUtf16(view.strDay.str()).c_str());
    }
    // The cued names say the time and the marker's days: written as either changes.
    const bool bCueChanged = !pOld || pOld->band != view.band || pOld->nChangeInDays != view.nChangeInDays;
    if (bNamesStale || bCueChanged || (view.band && pOld->strTime != view.strTime)) {
        NameCuedRowFields(hPanel, row, city, view.strTime.str(), view.band ? BandText(*view.band, tipWords) : "",
                          view.nChangeInDays >= 0 ? FormatChangeMarkerName(view.nChangeInDays, tipWords.fromHere) : "",
                          fieldWords);
    }
    return !pOld || (pOld->nChangeInDays >= 0) != (view.nChangeInDays >= 0);
}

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
