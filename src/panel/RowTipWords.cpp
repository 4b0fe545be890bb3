/*
 * Fills the word structures of the tips and the fields by value from string resources and calendar
 * names. LoadTipWords asks for the language code once and hands it on, so that the weekday and
 * month lists all follow the same language.
 */
#include "RowTipWords.h"

#include "CalendarNames.h"
#include "UiText.h"
#include "resource.h"

namespace {

// The weekdays and months come from CLDR's names in the language, as the rows' and the title's do.
FromHereWords LoadFromHereWords(const std::string& language)
{
    // The values go in by position, in the order FromHereWords declares its members: two swapped
    // LoadText lines would still compile and put words in the wrong place.
    return FromHereWords{
        TextLanguage(),
        LoadText(IDS_FROM_HERE),
        LoadText(IDS_HOURS),
        LoadText(IDS_MINUTES),
        LoadText(IDS_DAYS),
        LoadText(IDS_HOURS_MINUTES),
        LoadText(IDS_DATE_THERE),
        LoadText(IDS_SHORT_DATE),
        LoadText(IDS_WHEN),
        LoadText(IDS_MARKER),
        LoadText(IDS_CHANGE_SOON),
        LoadText(IDS_GAP_FROM),
        LoadText(IDS_GAP_NOW),
        LoadText(IDS_LONG_DATE),
        LoadText(IDS_CHANGE_ON),
        NameList<7>(DateWeekday, language),
        NameList<12>(DateMonth, language),
    };
}

}  // namespace

TipWords LoadTipWords()
{
    const std::string language = TextLanguageCode();
    // By position again, with the from-here words nested as the second member.
    return TipWords{LoadText(IDS_NO_CLOCK_CHANGE),
                    LoadFromHereWords(language),
                    LoadText(IDS_BANDS),
                    LoadText(IDS_TIP_BAND),
                    LoadText(IDS_TIP_WORKING_HOURS),
                    LoadText(IDS_DAY_RANGE),
                    NameList<7>(WeekdayName, language),
                    LoadText(IDS_BUILT_IN_RULES)};
}

FieldWords LoadFieldWords()
{
    return FieldWords{LoadText(IDS_FIELD_CITY), LoadText(IDS_FIELD_TIME), LoadText(IDS_FIELD_DAY),
                      LoadText(IDS_FIELD_TIME_BAND), LoadText(IDS_FIELD_CITY_MARKER)};
}
