#pragma once

#include <span>

// The language Tallimer shows its own words in, as a Windows LANGID held in a plain integer
// (0x0407 German, Germany): the primary language in the low ten bits, the region above them.
inline constexpr char kKeyLanguage[] = "language";
// As Windows: the stored value that leaves the choice to the user's Windows language.
inline constexpr int kLanguageAsWindows = 0;
inline constexpr int kLanguageEnglish = 0x0409;

inline constexpr int PrimaryLanguageOf(int nLangId) { return nLangId & 0x3FF; }

// The stored `language` as the program takes it: one of the languages it has (by primary language:
// a stored 0x0807, Swiss German, is the German it has), else kLanguageAsWindows, as for an unknown
// LANGID or one it has no texts in.
int StoredLanguage(int nStored, std::span<const int> available);

// The language to show: the stored one when it is one the program has; else the first of the
// user's Windows languages (most preferred first) whose primary language the program has, as
// Windows itself falls back along that list; else English. available: the program's own
// languages, each as its resources write it.
int ChooseLanguage(int nStored, std::span<const int> preferred, std::span<const int> available);
