#include "CalendarNames.h"

namespace {

struct CalendarLanguage {
    std::string_view language;
    std::array<std::string_view, 7> weekdays;  // Sunday first
};

#include "CalendarNames.inc"

}  // namespace

std::string_view WeekdayAbbreviation(int nWeekday, std::string_view language)
{
    const size_t day = static_cast<size_t>(nWeekday) % 7;
    for (const CalendarLanguage& names : kCalendarLanguages) {
        if (names.language == language) {
            return names.weekdays[day];
        }
    }
    return kWeekdayAbbreviations[day];
}
