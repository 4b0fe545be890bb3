#include "CalendarNames.h"

namespace {

struct CalendarLanguage {
    std::string_view language;
    std::array<std::string_view, 7> weekdays;      // stand-alone, as a row shows one; Sunday first
    std::array<std::string_view, 7> dateWeekdays;  // in a date
    std::array<std::string_view, 7> longWeekdays;  // in a sentence
    std::array<std::string_view, 12> months;       // in a date; January first
    std::array<std::string_view, 12> aloneMonths;  // standing alone
    std::string_view titleDate;                    // the date's text, its fields the bytes of TitleField
    std::string_view time12;                       // the 12-hour time's text, its fields the bytes of TimeField
    std::array<std::string_view, 2> halves;        // before noon, after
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

// The fields of a generated 12-hour time (make_calendar_names.py's TIME12_FIELDS).
enum TimeField : char { kHour12 = 1, kHour11 = 2, kMinutes = 3, kHalf = 4 };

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

// Name k of one of the language's lists, else of English's: the same list for a language the
// build has no names for.
template <size_t N>
std::string_view NameIn(int k, std::string_view language, std::array<std::string_view, N> CalendarLanguage::*list,
                        const std::array<std::string_view, N>& english)
{
    const size_t i = static_cast<size_t>(k) % N;
    const CalendarLanguage* names = NamesOf(language);
    return names ? (names->*list)[i] : english[i];
}

}  // namespace

std::string_view WeekdayAbbreviation(int nWeekday, std::string_view language)
{
    return NameIn(nWeekday, language, &CalendarLanguage::weekdays, kWeekdayAbbreviations);
}

std::string_view DateWeekday(int nWeekday, std::string_view language)
{
    return NameIn(nWeekday, language, &CalendarLanguage::dateWeekdays, kWeekdayAbbreviations);
}

std::string_view DateMonth(int nMonth, std::string_view language)
{
    return NameIn(nMonth, language, &CalendarLanguage::months, kMonthAbbreviations);
}

std::string_view WeekdayName(int nWeekday, std::string_view language)
{
    return NameIn(nWeekday, language, &CalendarLanguage::longWeekdays, kWeekdayNames);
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

std::string TwelveHourTime(int nHour, int nMinute, std::string_view language)
{
    const int hour = ((nHour % 24) + 24) % 24;
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    const char minutes[3] = {static_cast<char>('0' + nMinute / 10 % 10), static_cast<char>('0' + nMinute % 10), '\0'};
    const CalendarLanguage* names = NamesOf(language);
    if (!names) {
        return std::to_string(hour12) + ':' + minutes + (hour < 12 ? " AM" : " PM");
    }
    std::string text;
    for (const char ch : names->time12) {
        switch (ch) {
        case kHour12:
            text += std::to_string(hour12);
            break;
        case kHour11:
            text += std::to_string(hour % 12);
            break;
        case kMinutes:
            text += minutes;
            break;
        case kHalf:
            text += names->halves[hour < 12 ? 0 : 1];
            break;
        default:
            text += ch;
            break;
        }
    }
    return text;
}
