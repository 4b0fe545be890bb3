/*
 * Sorts a city's wall time into one of four bands, names the bands, and checks stored working
 * hours before they become a WorkingHours.
 */
#include "DayBand.h"

std::string_view DayBandName(DayBand band)
{
    switch (band) {
    case DayBand::kNight:
        return "night";
    case DayBand::kWeekend:
        return "weekend";
    case DayBand::kWork:
        return "work";
    case DayBand::kOff:
        break;
    }
    return "off";
}

WorkingHours WorkingHoursFrom(long long nStart, long long nEnd)
{
    // Checked while still long long, so a huge stored value cannot wrap into range when narrowed
    // to int.
    if (nStart < 0 || nStart >= nEnd || nEnd > 24 * 60) {
        return DEFAULT_WORKING_HOURS;
    }
    return WorkingHours{static_cast<int>(nStart), static_cast<int>(nEnd)};
}

DayBand DayBandAt(WallTime tWall, WeekendDays weekend, const WorkingHours& hours)
{
    const WallReading reading = ReadWallClock(tWall);
    const int nMinute = reading.nHour * 60 + reading.nMinute;  // 0..1439
    // Night runs across midnight, hence the "or": 22:00 is minute 1320 and 6:59 is minute 419, and
    // both are night.
    if (nMinute >= NIGHT_START_MINUTE || nMinute < NIGHT_END_MINUTE) {
        return DayBand::kNight;
    }
    if (IsWeekendDay(weekend, reading.nWeekday)) {
        return DayBand::kWeekend;
    }
    return hours.nStart <= nMinute && nMinute < hours.nEnd ? DayBand::kWork : DayBand::kOff;
}
