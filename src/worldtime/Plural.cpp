/*
 * Turns a whole number into counted words. The language's rule picks a category, FormIndex turns
 * the category into a position in the '|'-separated list, and the form there gets the number put
 * in. Both switches go by the same primary languages, so a rule changed in one must still fit the
 * other.
 */
#include "Plural.h"

#include "TextFormat.h"

namespace {

constexpr int kPrimaryMask = 0x3FF;
constexpr int kFrench = 0x0C;
constexpr int kJapanese = 0x11;
constexpr int kRussian = 0x19;

// The categories a language lists, in the order its texts write them.
size_t FormIndex(int nPrimary, PluralCategory category)
{
    switch (nPrimary) {
    case kJapanese:
        return 0;
    case kRussian:
        return category == PluralCategory::kOne ? 0 : category == PluralCategory::kFew ? 1 : 2;
    default:
        return category == PluralCategory::kOne ? 0 : 1;
    }
}

}  // namespace

PluralCategory PluralCategoryOf(int nLanguage, long long n)
{
    // The mask drops the sublanguage bits, so regional variants share a rule: 0x0C0C & 0x3FF is
    // 0x0C, French.
    const int nPrimary = nLanguage & kPrimaryMask;
    switch (nPrimary) {
    case kJapanese:
        return PluralCategory::kOther;
    case kFrench:
        return n == 0 || n == 1 ? PluralCategory::kOne : PluralCategory::kOther;
    case kRussian: {
        const long long n10 = n % 10;
        const long long n100 = n % 100;
        if (n10 == 1 && n100 != 11) {
            return PluralCategory::kOne;
        }
        // 22 ends in 2 and is few; 12 to 14 are shut out here and 11 above, so they fall through
        // to many.
        if (n10 >= 2 && n10 <= 4 && (n100 < 12 || n100 > 14)) {
            return PluralCategory::kFew;
        }
        return PluralCategory::kMany;
    }
    default:
        return n == 1 ? PluralCategory::kOne : PluralCategory::kOther;
    }
}

std::string_view ListPart(std::string_view list, size_t k)
{
    size_t begin = 0;
    for (size_t i = 0; i < k; ++i) {
        const size_t bar = list.find('|', begin);
        // Past the last bar begin stays put: "a|b" with k = 2 still gives "b".
        if (bar == std::string_view::npos) {
            break;
        }
        begin = bar + 1;
    }
    const size_t end = list.find('|', begin);
    return list.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
}

std::string CountedText(std::string_view forms, int nLanguage, long long n)
{
    const std::string number = std::to_string(n);
    const size_t k = FormIndex(nLanguage & kPrimaryMask, PluralCategoryOf(nLanguage, n));
    return FormatText(ListPart(forms, k), {number});
}
