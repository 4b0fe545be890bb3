/*
 * Picks the text language from the stored code, Windows' languages and the available ones, then
 * sets it.
 */
#include "TextLanguage.h"

#include "Settings.h"
#include "UiLanguage.h"
#include "UiText.h"

int ChooseTextLanguage(SettingsStore& store)
{
    const int nLanguage =
        ChooseLanguage(store.ReadInt(kSection, kKeyLanguage, kLanguageAsWindows), WindowsUiLanguages(), TextLanguages());
    SetTextLanguage(static_cast<LANGID>(nLanguage));
    return nLanguage;
}
