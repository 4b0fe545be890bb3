/*
 * Holds the rows' three formats and picks one by the chosen code. Choose changes only that code,
 * while TakeLanguage replaces all three formats at once. Texts and ForLayout both build on
 * whatever Shown picks.
 */
#include "RowFormats.h"

#include <functional>
#include <utility>

#include "CityTexts.h"
#include "RowControls.h"
#include "RowLayout.h"
#include "RowNames.h"
#include "UiText.h"

bool CRowFormats::Choose(int nFormat)
{
    if (nFormat == m_nFormat) {
        return false;
    }
    m_nFormat = nFormat;
    return true;
}

void CRowFormats::TakeLanguage(int nStoredLanguage)
{
    const std::string language = TextLanguageCode();
    m_format24 = TwentyFourHourFormat(language);
    m_format12 = TwelveHourFormat(language);
    m_formatLocale =
        LocaleRowFormat(LocaleDayLanguage(nStoredLanguage, TextLanguage(), LANGIDFROMLCID(::GetUserDefaultLCID())));
}

const RowFormat& CRowFormats::Shown() const
{
    switch (m_nFormat) {
    case FORMAT_12_HOUR:
        return m_format12;
    case FORMAT_LOCALE:
        return m_formatLocale;
    // A code other than the two above falls back to the 24-hour format.
    default:
        return m_format24;
    }
}

PanelTexts CRowFormats::Texts(const std::string& shiftDays) const
{
    // The 12-hour clock is the rows' choice; the title keeps its own look but in the locale's.
    std::function<CString(CTime)> title = &FormatLocaleTitleTime;
    if (m_nFormat != FORMAT_LOCALE) {
        // The language is captured by value because the function is returned and outlives this
        // call.
        title = [language = TextLanguageCode()](CTime t) { return FormatTitleTime(t, language); };
    }
    return PanelTexts{Shown(), std::move(title), ShiftWords{shiftDays, TextLanguage()}};
}

const RowFormat& CRowFormats::ForLayout(HWND hPanel, bool bWorkingHours)
{
    if (!bWorkingHours || RowFieldCount(hPanel) == 0) {
        return Shown();
    }
    // Each such call destroys the cued format before it, so a reference returned earlier must not
    // be kept.
    m_cued.emplace(Shown(), WidestBandMark(hPanel, RowControlsOf(0).nTimeId));
    return *m_cued;
}
