#include "RowTipWords.h"

#include "Plural.h"
#include "UiText.h"
#include "resource.h"

namespace {

template <size_t N> std::array<std::string, N> LoadList(UINT nID)
{
    const std::string list = LoadText(nID);
    std::array<std::string, N> parts;
    for (size_t i = 0; i < N; ++i) {
        parts[i] = ListPart(list, i);
    }
    return parts;
}

FromHereWords LoadFromHereWords()
{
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
        LoadList<7>(IDS_WEEKDAYS_SHORT),
        LoadList<12>(IDS_MONTHS_SHORT),
    };
}

}  // namespace

TipWords LoadTipWords()
{
    return TipWords{LoadText(IDS_NO_CLOCK_CHANGE),
                    LoadFromHereWords(),
                    LoadText(IDS_BANDS),
                    LoadText(IDS_TIP_BAND),
                    LoadText(IDS_TIP_WORKING_HOURS),
                    LoadText(IDS_DAY_RANGE),
                    LoadText(IDS_WEEKDAYS_LONG),
                    LoadText(IDS_BUILT_IN_RULES)};
}

FieldWords LoadFieldWords()
{
    return FieldWords{LoadText(IDS_FIELD_CITY), LoadText(IDS_FIELD_TIME), LoadText(IDS_FIELD_DAY),
                      LoadText(IDS_FIELD_TIME_BAND), LoadText(IDS_FIELD_CITY_MARKER)};
}
