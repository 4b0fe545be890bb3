#include "UiLanguage.h"

namespace {

// The program's language of the same primary language, or 0.
int HadAs(int nLangId, std::span<const int> available)
{
    if (PrimaryLanguageOf(nLangId) == 0) {
        return 0;
    }
    for (const int nHad : available) {
        if (PrimaryLanguageOf(nHad) == PrimaryLanguageOf(nLangId)) {
            return nHad;
        }
    }
    return 0;
}

}  // namespace

int StoredLanguage(int nStored, std::span<const int> available)
{
    // A LANGID is 16 bits: a larger stored number is no language at all.
    if (nStored <= 0 || nStored > 0xFFFF) {
        return kLanguageAsWindows;
    }
    return HadAs(nStored, available);
}

int ChooseLanguage(int nStored, std::span<const int> preferred, std::span<const int> available)
{
    if (const int nChosen = StoredLanguage(nStored, available)) {
        return nChosen;
    }
    for (const int nWindows : preferred) {
        if (const int nHad = nWindows > 0 && nWindows <= 0xFFFF ? HadAs(nWindows, available) : 0) {
            return nHad;
        }
    }
    return kLanguageEnglish;
}
