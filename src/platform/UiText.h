#pragma once

#include "Win32.h"

#include <optional>
#include <string>
#include <vector>

// Every word of the program's own, by resource id, in the language chosen at start: the string
// tables of the program's own resources, one LANGUAGE block each, found by language
// (FindResourceExW) rather than through the thread's UI language. English is the fallback for a
// string the chosen language lacks.

// The language the texts come in (a LANGID); US English until start-up chooses.
void SetTextLanguage(LANGID language);
LANGID TextLanguage();
// The same as ISO 639 ("en", "de"), for the names and weekdays generated from CLDR.
std::string TextLanguageCode();

// The string's text in the chosen language, else in English; empty when neither has it.
std::string LoadText(UINT nID);
// The string exactly as that language's own table holds it; none when the table lacks it (no
// fallback).
std::optional<std::string> LoadTextIn(UINT nID, LANGID language);

// The languages the program has texts in: those its string table holds the program's name in.
std::vector<int> TextLanguages();

// Windows' user-interface languages, most preferred first (GetUserPreferredUILanguages, else
// GetUserDefaultUILanguage alone).
std::vector<int> WindowsUiLanguages();

// The dialog's own texts in the chosen language, at its init: its caption from
// IDS_DIALOG_CAPTION_BASE + nDialogId, each control's from the string of the control's id. What
// the language lacks keeps the template's text, and English leaves the template as it is.
void ApplyDialogTexts(HWND dialog, int nDialogId);
