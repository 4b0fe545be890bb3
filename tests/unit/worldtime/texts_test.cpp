#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <sstream>
#include <string>

#include "CalendarNames.h"

#include "CityTexts.h"
#include "UtcText.h"
#include "expected_cities.h"

namespace {

struct TimeTextCase {
    const char* utc;
    const char* cityTime;
    const char* rowTime;
};

const TimeTextCase TIME_TEXT_CASES[] = {
    {"2005-10-03 14:05", "14:05", "14:05"},
    {"2005-10-03 09:05", " 9:05", "  9:05"},
    {"2005-10-03 00:30", " 0:30", "  0:30"},
    // Only the hour's leading zero is blanked.
    {"2005-10-03 10:00", "10:00", "10:00"},
    {"2005-10-03 00:00", " 0:00", "  0:00"},
    {"2005-10-03 23:59", "23:59", "23:59"},
};

TEST(FormatCityTime, BlanksALeadingZeroOfTheHour)
{
    for (const TimeTextCase& c : TIME_TEXT_CASES) {
        SCOPED_TRACE(c.utc);
        EXPECT_EQ(FormatCityTime(Wall(c.utc)).str(), c.cityTime);
        EXPECT_EQ(FormatRowTime(Wall(c.utc)).str(), c.rowTime);
    }
}

TEST(FormatCityDay, NamesEachWeekdayInEnglish)
{
    const auto& WEEK = expected::kDays;
    // 2005-10-02 is a Sunday; the weekday changes at midnight, not a minute before.
    for (int i = 0; i < 7; ++i) {
        const WallTime midnight = Wall("2005-10-02 00:00") + std::chrono::days{i};
        EXPECT_STREQ(FormatCityDay(midnight).c_str(), WEEK[i]);
        EXPECT_STREQ(FormatCityDay(midnight - std::chrono::minutes{1}).c_str(), WEEK[(i + 6) % 7]);
    }
}

TEST(FormatUtcLine, PutsTheTimeAndWeekdayOfUtcAfterGmt)
{
    EXPECT_EQ(FormatUtcLine(GetUtcWallTime(Utc("2005-07-01 12:00"))).str(), "gmt  12:00  Fri");
    EXPECT_EQ(FormatUtcLine(GetUtcWallTime(Utc("2005-04-03 09:59"))).str(), "gmt   9:59  Sun");
    EXPECT_EQ(FormatUtcLine(GetUtcWallTime(Utc("2005-07-01 23:30"))).str(), "gmt  23:30  Fri");
    EXPECT_EQ(FormatUtcLine(GetUtcWallTime(Utc("2040-07-01 00:05"))).str(), "gmt   0:05  Sun");
}

// The title is the machine's local time: each instant is built from local fields, so the text is
// the same under every machine zone, and a reading of UTC in place of local time shows.
struct TitleCase {
    int nYear, nMonth, nDay, nHour, nMinute;
    const char* title;
};

const TitleCase TITLE_CASES[] = {
    {2005, 10, 3, 9, 5, "9:05 Mon Oct 3"},
    {2005, 1, 4, 2, 4, "2:04 Tue Jan 4"},
    {2005, 2, 5, 4, 8, "4:08 Sat Feb 5"},
    {2005, 3, 6, 6, 12, "6:12 Sun Mar 6"},
    {2005, 4, 7, 8, 16, "8:16 Thu Apr 7"},
    {2005, 5, 8, 10, 20, "10:20 Sun May 8"},
    {2005, 6, 9, 12, 24, "12:24 Thu Jun 9"},
    {2005, 7, 10, 14, 28, "14:28 Sun Jul 10"},
    {2005, 8, 11, 16, 32, "16:32 Thu Aug 11"},
    {2005, 9, 12, 18, 36, "18:36 Mon Sep 12"},
    {2005, 10, 20, 20, 40, "20:40 Thu Oct 20"},
    {2005, 11, 21, 22, 44, "22:44 Mon Nov 21"},
    {2005, 12, 22, 0, 48, "0:48 Thu Dec 22"},
    // Past the end of a 32-bit time_t.
    {2040, 7, 1, 0, 7, "0:07 Sun Jul 1"},
};

TEST(FormatTitleTime, GivesLocalTimeAndDateWithoutLeadingZeros)
{
    for (const TitleCase& c : TITLE_CASES) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(FormatTitleTime(CTime(c.nYear, c.nMonth, c.nDay, c.nHour, c.nMinute, 0)).str(), c.title);
    }
}

// The title's date in each language the program has: CLDR's month-day-weekday form with the
// names a date takes; English as the program has always written it, and a language without
// names the same. 2026-03-02 is a Monday (March: "März", a month of non-ASCII letters), 2005-09-12
// too (September: German and French abbreviate it with a point, Spanish as "sept").
struct TitleDateCase {
    const char* language;
    const char* march2;
    const char* september12;
};
constexpr TitleDateCase kTitleDates[] = {
    {"en", "Mon Mar 2", "Mon Sep 12"},
    {"de", "Mo., 2. M\u00e4rz", "Mo., 12. Sept."},
    {"fr", "lun. 2 mars", "lun. 12 sept."},
    {"es", "lun, 2 mar", "lun, 12 sept"},
    {"ja", "3\u67082\u65e5(\u6708)", "9\u670812\u65e5(\u6708)"},
    // Russian writes the weekday as it stands alone ("ccc"), with the capital CLDR gives it there.
    {"ru", "\u041f\u043d, 2 \u043c\u0430\u0440.", "\u041f\u043d, 12 \u0441\u0435\u043d\u0442."},
    {"nl", "Mon Mar 2", "Mon Sep 12"},
};

TEST(FormatTitleTime, WritesTheDateInTheLanguageAndTheTimeAsItsOwn)
{
    for (const TitleDateCase& c : kTitleDates) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(FormatTitleTime(CTime(2026, 3, 2, 9, 5, 0), c.language).str(), std::string("9:05 ") + c.march2);
        EXPECT_EQ(FormatTitleTime(CTime(2005, 9, 12, 18, 36, 0), c.language).str(),
                  std::string("18:36 ") + c.september12);
    }
    EXPECT_EQ(FormatTitleTime(CTime(2005, 9, 12, 18, 36, 0)).str(), "18:36 Mon Sep 12") << "English by default";
}

TEST(TitleDate, EveryLanguageNamesEachMonthAndWeekdayApart)
{
    // Every language the build has names in, every month and weekday: a text of its own for each,
    // no field left unwritten (make_calendar_names.py's field bytes are 1 to 6), the day's number in it.
    std::istringstream built(TALLIMER_BUILT_LANGUAGES);
    for (std::string language; std::getline(built, language, ',');) {
        SCOPED_TRACE(language);
        EXPECT_TRUE(std::any_of(std::begin(kTitleDates), std::end(kTitleDates), [&](const TitleDateCase& c) {
            return language == c.language;
        })) << "no title dates written out here";
        std::set<std::string> dates;
        for (int month = 0; month < 12; ++month) {
            for (int weekday = 0; weekday < 7; ++weekday) {
                const std::string date = TitleDate(weekday, month, 28, language);
                EXPECT_EQ(date.find_first_of(std::string("\1\2\3\4\5\6", 6)), std::string::npos) << date;
                EXPECT_NE(date.find("28"), std::string::npos) << date;
                dates.insert(date);
            }
        }
        EXPECT_EQ(dates.size(), 12u * 7u);
    }
}

// The names the tips' sentences take in each language the program has, Sunday and January first:
// CLDR's format abbreviations in a date ("Di., 5. M\u00e4rz", as the title writes it) and its wide
// weekdays in a sentence ("Montag bis Freitag"). English, and a language without names, the
// program's own. Every month and weekday: a language's table is read whole or not at all.
struct SentenceNamesCase {
    const char* language;
    std::array<const char*, 7> dateWeekdays;
    std::array<const char*, 12> months;
    std::array<const char*, 7> weekdays;
};
const SentenceNamesCase kSentenceNames[] = {
    {"en", std::to_array(expected::kDays), std::to_array(expected::kMonths), std::to_array(expected::kWeekdayNames)},
    {"de",
     {"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."},
     {"Jan.", "Feb.", "M\u00e4rz", "Apr.", "Mai", "Juni", "Juli", "Aug.", "Sept.", "Okt.", "Nov.", "Dez."},
     {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"}},
    {"fr",
     {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."},
     {"janv.", "f\u00e9vr.", "mars", "avr.", "mai", "juin", "juil.", "ao\u00fbt", "sept.", "oct.", "nov.", "d\u00e9c."},
     {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"}},
    {"es",
     {"dom", "lun", "mar", "mi\u00e9", "jue", "vie", "s\u00e1b"},
     {"ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sept", "oct", "nov", "dic"},
     {"domingo", "lunes", "martes", "mi\u00e9rcoles", "jueves", "viernes", "s\u00e1bado"}},
    {"ja",
     {"\u65e5", "\u6708", "\u706b", "\u6c34", "\u6728", "\u91d1", "\u571f"},
     {"1\u6708", "2\u6708", "3\u6708", "4\u6708", "5\u6708", "6\u6708", "7\u6708", "8\u6708", "9\u6708", "10\u6708",
      "11\u6708", "12\u6708"},
     {"\u65e5\u66dc\u65e5", "\u6708\u66dc\u65e5", "\u706b\u66dc\u65e5", "\u6c34\u66dc\u65e5", "\u6728\u66dc\u65e5",
      "\u91d1\u66dc\u65e5", "\u571f\u66dc\u65e5"}},
    // Russian months in a date are in the genitive ("\u043c\u0430\u044f", of May).
    {"ru",
     {"\u0432\u0441", "\u043f\u043d", "\u0432\u0442", "\u0441\u0440", "\u0447\u0442", "\u043f\u0442", "\u0441\u0431"},
     {"\u044f\u043d\u0432.", "\u0444\u0435\u0432\u0440.", "\u043c\u0430\u0440.", "\u0430\u043f\u0440.",
      "\u043c\u0430\u044f", "\u0438\u044e\u043d.", "\u0438\u044e\u043b.", "\u0430\u0432\u0433.",
      "\u0441\u0435\u043d\u0442.", "\u043e\u043a\u0442.", "\u043d\u043e\u044f\u0431.", "\u0434\u0435\u043a."},
     {"\u0432\u043e\u0441\u043a\u0440\u0435\u0441\u0435\u043d\u044c\u0435",
      "\u043f\u043e\u043d\u0435\u0434\u0435\u043b\u044c\u043d\u0438\u043a",
      "\u0432\u0442\u043e\u0440\u043d\u0438\u043a", "\u0441\u0440\u0435\u0434\u0430",
      "\u0447\u0435\u0442\u0432\u0435\u0440\u0433", "\u043f\u044f\u0442\u043d\u0438\u0446\u0430",
      "\u0441\u0443\u0431\u0431\u043e\u0442\u0430"}},
    {"nl", std::to_array(expected::kDays), std::to_array(expected::kMonths), std::to_array(expected::kWeekdayNames)},
};

TEST(CalendarNames, TheSentencesTakeTheLanguagesDateAndWideNames)
{
    for (const SentenceNamesCase& c : kSentenceNames) {
        SCOPED_TRACE(c.language);
        for (int day = 0; day < 7; ++day) {
            EXPECT_EQ(DateWeekday(day, c.language), c.dateWeekdays[day]) << day;
            EXPECT_EQ(WeekdayName(day, c.language), c.weekdays[day]) << day;
        }
        for (int month = 0; month < 12; ++month) {
            EXPECT_EQ(DateMonth(month, c.language), c.months[month]) << month;
        }
        // The lists the text layer hands on are the same names.
        EXPECT_EQ(NameList<12>(DateMonth, c.language)[8], c.months[8]);
    }
    std::istringstream built(TALLIMER_BUILT_LANGUAGES);
    for (std::string language; std::getline(built, language, ',');) {
        EXPECT_TRUE(std::any_of(std::begin(kSentenceNames), std::end(kSentenceNames),
                                [&](const SentenceNamesCase& c) { return language == c.language; }))
            << language << " has no written-out names here";
    }
}

}  // namespace
