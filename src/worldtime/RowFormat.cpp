/*
 * Writes a row's time and weekday fields. Both formats get the weekday through WeekdayIn and
 * differ in the time alone, where the 24-hour one does not use its language.
 */
#include "RowFormat.h"

#include "CalendarNames.h"
#include "CityTexts.h"

namespace {

CString WeekdayIn(WallTime tWall, std::string_view language)
{
    return CString(WeekdayAbbreviation(ReadWallClock(tWall).nWeekday, language));
}

}  // namespace

CString TwentyFourHourFormat::Time(WallTime tWall) const { return FormatRowTime(tWall); }

CString TwentyFourHourFormat::Day(WallTime tWall) const { return WeekdayIn(tWall, m_strLanguage); }

CString TwelveHourFormat::Time(WallTime tWall) const { return FormatCityTime12(tWall, m_strLanguage); }

CString TwelveHourFormat::Day(WallTime tWall) const { return WeekdayIn(tWall, m_strLanguage); }
