/*
 * Both formats forward to free functions and differ only in the time field, since their days come
 * from FormatCityDay.
 */
#include "RowFormat.h"

#include "CityTexts.h"

CString TwentyFourHourFormat::Time(WallTime tWall) const { return FormatRowTime(tWall); }

CString TwentyFourHourFormat::Day(WallTime tWall) const { return FormatCityDay(tWall); }

CString TwelveHourFormat::Time(WallTime tWall) const { return FormatCityTime12(tWall); }

CString TwelveHourFormat::Day(WallTime tWall) const { return FormatCityDay(tWall); }
