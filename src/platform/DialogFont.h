#pragma once

#include "Win32.h"

// A dialog's template names a font made for Western text ("MS Sans Serif"), which has no glyphs for
// some of the program's languages: Japanese shows as empty boxes, Russian too where the font is the
// Western one. For such a language all the dialog's controls take the system's message font
// instead, the face Windows' own dialogs use and links to the fonts of every script, at the
// template font's line height. A language the template's font covers keeps it, pixel for pixel. Called at the dialog's
// WM_INITDIALOG, before anything measures the controls' texts.
void UseFontForLanguage(HWND dialog, LANGID language);

// Whether the font selected into `dc` covers the language's script: its code pages, as the font
// itself declares them, include the language's ANSI code page.
bool FontCoversLanguage(HDC dc, LANGID language);
