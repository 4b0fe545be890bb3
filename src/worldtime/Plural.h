#pragma once

#include <string>
#include <string_view>

// Counted words in each language's own plural forms: CLDR's categories of a whole number. A text
// of counted words lists its forms separated by '|', in the order one, few, many, other, only the
// categories the language has: English "%1 hour|%1 hours", Russian "%1 час|%1 часа|%1 часов",
// Japanese "%1 時間" alone.
enum class PluralCategory {
    kOne,
    kFew,
    kMany,
    kOther,
};

// The category of n >= 0 in the language (a LANGID; its primary language decides). French puts 0
// in "one"; Russian's "few" is 2-4 and "many" 0 and 5-20 by the last two digits; a language whose
// rule the program does not know counts as English.
PluralCategory PluralCategoryOf(int nLanguage, long long n);

// The form of n in the language, its "%1" put in; a list shorter than the language's categories
// takes its last form, so that a missing form reads as the plural rather than as nothing.
std::string CountedText(std::string_view forms, int nLanguage, long long n);

// The k-th (0-based) of the parts of a '|'-separated list; the last part for a k beyond it.
std::string_view ListPart(std::string_view list, size_t k);
