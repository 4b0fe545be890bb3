#include "RowFormat.h"

#include "CityTexts.h"

CString TwentyFourHourFormat::Time(CTime tWall) const { return FormatRowTime(tWall); }

CString TwentyFourHourFormat::Day(CTime tWall) const { return FormatCityDay(tWall); }

CString TwelveHourFormat::Time(CTime tWall) const { return FormatCityTime12(tWall); }

CString TwelveHourFormat::Day(CTime tWall) const { return FormatCityDay(tWall); }
