#include "CalendarNames.h"

namespace {

struct CalendarLanguage {
    std::string_view language;
    std::array<std::string_view, 7> weekdays;      // stand-alone, as a row shows one; Sunday first
    std::array<std::string_view, 7> dateWeekdays;  // in a date
    std::array<std::string_view, 12> months;       // in a date; January first
    std::array<std::string_view, 12> aloneMonths;  // standing alone
    std::string_view titleDate;                    // the date's text, its fields the bytes of TitleField
};

// The fields of a generated title date (make_calendar_names.py's TITLE_FIELDS).
enum TitleField : char {
    kDateWeekday = 1,
    kAloneWeekday = 2,
    kDateMonth = 3,
    kAloneMonth = 4,
    kMonthNumber = 5,
    kDayNumber = 6
};

#include "CalendarNames.inc"

const CalendarLanguage* NamesOf(std::string_view language)
{
    for (const CalendarLanguage& names : kCalendarLanguages) {
        if (names.language == language) {
            return &names;
        }
    }
    return nullptr;
}

}  // namespace

std::string_view WeekdayAbbreviation(int nWeekday, std::string_view language)
{
    const size_t day = static_cast<size_t>(nWeekday) % 7;
    const CalendarLanguage* names = NamesOf(language);
    return names ? names->weekdays[day] : kWeekdayAbbreviations[day];
}

std::string TitleDate(int nWeekday, int nMonth, int nDay, std::string_view language)
{
    const size_t day = static_cast<size_t>(nWeekday) % 7;
    const size_t month = static_cast<size_t>(nMonth) % 12;
    const CalendarLanguage* names = NamesOf(language);
    if (!names) {
        std::string text(kWeekdayAbbreviations[day]);
        text += ' ';
        text += kMonthAbbreviations[month];
        text += ' ';
        text += std::to_string(nDay);
        return text;
    }
    std::string text;
    for (const char ch : names->titleDate) {
        switch (ch) {
        case kDateWeekday:
            text += names->dateWeekdays[day];
            break;
        case kAloneWeekday:
            text += names->weekdays[day];
            break;
        case kDateMonth:
            text += names->months[month];
            break;
        case kAloneMonth:
            text += names->aloneMonths[month];
            break;
        case kMonthNumber:
            text += std::to_string(month + 1);
            break;
        case kDayNumber:
            text += std::to_string(nDay);
            break;
        default:
            text += ch;
            break;
        }
    }
    return text;
}
