/*
 * Turns wall times into the short texts of the panel and the cli. The 24-hour city texts share one
 * helper that writes five fixed-width characters by hand, and the row and UTC texts build on it.
 * The title alone starts from an instant and reads it through the C runtime's local time.
 */
#include "CityTexts.h"

#include "CalendarNames.h"

#include <cstdio>
#include <string_view>

namespace {

// 'HH:MM' with a leading zero of the hour blanked, into five characters at pText.
void PutCityTime(const WallReading& reading, char* pText)
{
    pText[0] = reading.nHour < 10 ? ' ' : static_cast<char>('0' + reading.nHour / 10);
    pText[1] = static_cast<char>('0' + reading.nHour % 10);
    pText[2] = ':';
    pText[3] = static_cast<char>('0' + reading.nMinute / 10);
    pText[4] = static_cast<char>('0' + reading.nMinute % 10);
}

}  // namespace

CString FormatCityTime(WallTime tWall)
{
    // Exactly five characters and no terminator, so the length has to travel with the pointer.
    char text[5];
    PutCityTime(ReadWallClock(tWall), text);
    return CString(std::string_view(text, sizeof text));
}

CString FormatCityDay(WallTime tWall) { return CString(kWeekdayAbbreviations[ReadWallClock(tWall).nWeekday]); }

CString FormatRowTime(WallTime tWall)
{
    // The clock is written from the second character on, leaving room for one more space in front:
    // 9:05 returns all six characters, 14:05 only the last five.
    char text[6];
    PutCityTime(ReadWallClock(tWall), text + 1);
    const bool bBlanked = text[1] == ' ';
    text[0] = ' ';
    return bBlanked ? CString(std::string_view(text, 6)) : CString(std::string_view(text + 1, 5));
}

CString FormatCityTime12(WallTime tWall, std::string_view language)
{
    const WallReading reading = ReadWallClock(tWall);
    return CString(TwelveHourTime(reading.nHour, reading.nMinute, language));
}

CString FormatUtcLine(WallTime tUtcWall) { return "gmt  " + FormatCityTime(tUtcWall) + "  " + FormatCityDay(tUtcWall); }

CString FormatTitleTime(CTime t, std::string_view language)
{
    struct tm local;
    if (!t.GetLocalTm(&local)) {
        return CString();
    }
    // Built by hand: strftime's flag for dropping leading zeros differs between C runtimes.
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d ", local.tm_hour, local.tm_min);
    return CString(text + TitleDate(local.tm_wday, local.tm_mon, local.tm_mday, language));
}

CityRowTexts FormatCityRow(const CityRow& row, WallTime tUtcWall, const YearTransitions& transitions)
{
    // Both texts come from one city time, so hour and weekday agree around midnight.
    const WallTime tCity = GetCityTime(row, tUtcWall, transitions);
    return CityRowTexts{FormatRowTime(tCity), FormatCityDay(tCity)};
}

void AppendRowTexts(std::string& out, const CityRowTexts& texts)
{
    out += '\t';
    out += texts.strTime.str();
    out += '\t';
    out += texts.strDay.str();
}
