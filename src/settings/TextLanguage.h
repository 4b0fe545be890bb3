#pragma once

class SettingsStore;

// Sets the language of the program's own texts (UiText.h) at start: the stored `language` when it
// is one the program has, else Windows' user-interface language, else English. Returns the LANGID.
int ChooseTextLanguage(SettingsStore& store);
