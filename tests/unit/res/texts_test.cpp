// Every text of the program in every language it has, read back from this test's own module
// (where the compiled resources are linked) as the program reads them: each string id of the
// English table and each text of the two dialogs' templates, found in each other language's own
// table under its id. A text that stays the same in a language is listed here by name as such.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Commands.h"
#include "UiText.h"
#include "Utf16.h"
#include "resource.h"

namespace {

constexpr int kEnglish = 0x0409;

// The six, as the resources write them: the whole of what the program offers.
const std::vector<int> kLanguages = {0x0409, 0x0407, 0x040C, 0x0C0A, 0x0411, 0x0419};

// The languages' texts that are the same words as the English ones, each listed on purpose.
const std::set<std::pair<int, int>> kSameAsEnglish = {
    {0x0407, IDOK},
    {0x040C, IDOK},
    {0x0411, IDOK},  // "OK"
    {0x0407, IDC_OPTIONS_POS_LABEL},
    {0x040C, IDC_OPTIONS_POS_LABEL},  // "Position"
    {0x0407, IDC_CITIES_NAME_LABEL},  // "Name"
    {0x0407, IDC_HANDS_CREME},        // "&Creme"
    {0x040C, IDS_OPTIONS},            // "&Options..."
    // Word orders and a plural that read as in English.
    {0x0407, IDS_HOURS_MINUTES},
    {0x040C, IDS_HOURS_MINUTES},
    {0x0C0A, IDS_HOURS_MINUTES},
    {0x0411, IDS_HOURS_MINUTES},
    {0x0419, IDS_HOURS_MINUTES},  // "%1 %2"
    {0x040C, IDS_SHORT_DATE},     // "%1 %2 %3"
    {0x040C, IDS_LONG_DATE},      // "%1 %2 %3 %4"
    {0x040C, IDS_MINUTES},        // "%1 minute|%1 minutes"
};

// Texts no language translates: the program's name and the options' caption (name and version).
const std::set<int> kNeverTranslated = {IDS_APP_TITLE};

BOOL CALLBACK NoteBlock(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR param)
{
    reinterpret_cast<std::vector<int>*>(param)->push_back(static_cast<int>(reinterpret_cast<ULONG_PTR>(name)));
    return TRUE;
}

// Every string id of the English table, from the table itself.
std::vector<int> EnglishStringIds()
{
    std::vector<int> blocks;
    ::EnumResourceNamesW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(6), &NoteBlock,
                         reinterpret_cast<LONG_PTR>(&blocks));
    std::vector<int> ids;
    for (const int block : blocks) {
        for (int id = (block - 1) * 16; id < block * 16; ++id) {
            if (LoadTextIn(static_cast<UINT>(id), kEnglish)) {
                ids.push_back(id);
            }
        }
    }
    return ids;
}

struct TemplateText {
    int id;  // the control's id; 0 for the caption
    std::wstring text;
};

// The caption and the control texts of a DLGTEMPLATEEX (no ordinals: the banner is a picture).
std::vector<TemplateText> DialogTexts(int dialogId)
{
    HMODULE module = ::GetModuleHandleW(nullptr);
    HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(dialogId), MAKEINTRESOURCEW(5));
    const auto* at = found ? static_cast<const WORD*>(::LockResource(::LoadResource(module, found))) : nullptr;
    if (!at) {
        return {};
    }
    auto skipNameOrOrdinal = [&at](std::wstring* text) {
        if (*at == 0xFFFF) {
            at += 2;
            return;
        }
        for (; *at; ++at) {
            if (text) {
                *text += static_cast<wchar_t>(*at);
            }
        }
        ++at;
    };
    const WORD* begin = at;
    const DWORD style = at[6] | static_cast<DWORD>(at[7]) << 16;
    const WORD count = at[8];
    at += 13;                    // dlgVer .. cy
    skipNameOrOrdinal(nullptr);  // menu
    skipNameOrOrdinal(nullptr);  // class
    std::vector<TemplateText> texts{{0, L""}};
    skipNameOrOrdinal(&texts[0].text);
    if (style & DS_SETFONT) {
        at += 3;
        skipNameOrOrdinal(nullptr);
    }
    for (WORD i = 0; i < count; ++i) {
        at += (at - begin) % 2;  // DWORD alignment, in WORDs
        const int id = static_cast<int>(at[10] | static_cast<DWORD>(at[11]) << 16);
        at += 12;
        skipNameOrOrdinal(nullptr);  // class
        TemplateText control{id, L""};
        const bool ordinal = *at == 0xFFFF;
        skipNameOrOrdinal(&control.text);
        at += 1 + *at / 2;  // creation data
        if (!ordinal && !control.text.empty()) {
            texts.push_back(control);
        }
    }
    return texts;
}

// The string a dialog's text is found under in the other languages.
int StringIdOf(int dialogId, const TemplateText& text)
{
    return text.id == 0 ? IDS_DIALOG_CAPTION_BASE + dialogId : text.id;
}

// "&" marks an access key; "&&" is a plain ampersand.
int AccessKeys(const std::string& text)
{
    int keys = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            keys += i + 1 < text.size() && text[i + 1] != '&' ? 1 : 0;
            ++i;
        }
    }
    return keys;
}

// The letter after a text's first access-key marker, in lower case; empty when it has none.
std::wstring AccessKeyOf(const std::string& text)
{
    const std::wstring wide = Utf8ToUtf16(text);
    for (size_t at = 0; at + 1 < wide.size(); ++at) {
        if (wide[at] == L'&' && wide[at + 1] == L'&') {
            ++at;
        } else if (wide[at] == L'&') {
            std::wstring key = wide.substr(at + 1, 1);
            ::CharLowerBuffW(key.data(), static_cast<DWORD>(key.size()));
            return key;
        }
    }
    return L"";
}

std::vector<std::string> Placeholders(const std::string& text)
{
    std::vector<std::string> found;
    for (size_t at = text.find('%'); at != std::string::npos && at + 1 < text.size(); at = text.find('%', at + 2)) {
        found.push_back(text.substr(at, 2));
    }
    std::sort(found.begin(), found.end());
    // A text of plural forms repeats its number in each: as many forms as the language has.
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

// The parts of a text of parts ('|' between them).
size_t Parts(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '|')) + 1; }

// Counted words: one form for each of the language's plural categories (one, few, many, other
// among whole numbers), the plural rule's own count.
const std::set<int> kCountedWords = {IDS_HOURS, IDS_MINUTES, IDS_DAYS};
size_t PluralForms(int language)
{
    switch (language & 0x3FF) {
    case 0x11:  // Japanese: other
        return 1;
    case 0x19:  // Russian: one, few, many
        return 3;
    default:  // one, other
        return 2;
    }
}

TEST(Texts, TheProgramHasSixLanguagesEnglishFirst)
{
    std::vector<int> languages = TextLanguages();
    ASSERT_FALSE(languages.empty());
    std::sort(languages.begin(), languages.end());
    std::vector<int> expected = kLanguages;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(languages, expected);
}

TEST(Texts, EveryStringInEveryLanguage)
{
    const std::vector<int> ids = EnglishStringIds();
    // Every id resource.h names for the string table; a new one joins the check by itself.
    EXPECT_EQ(ids.size(), 52u);
    for (const int language : kLanguages) {
        if (language == kEnglish) {
            continue;
        }
        for (const int id : ids) {
            SCOPED_TRACE(testing::Message() << "language 0x" << std::hex << language << std::dec << ", string " << id);
            const std::string english = *LoadTextIn(static_cast<UINT>(id), kEnglish);
            const std::optional<std::string> own = LoadTextIn(static_cast<UINT>(id), static_cast<LANGID>(language));
            if (kNeverTranslated.count(id)) {
                EXPECT_FALSE(own) << "a text no language translates";
                continue;
            }
            ASSERT_TRUE(own) << "missing: " << english;
            EXPECT_EQ(*own != english, !kSameAsEnglish.count({language, id})) << *own;
            EXPECT_EQ(Placeholders(*own), Placeholders(english)) << *own;
            EXPECT_EQ(AccessKeys(*own), AccessKeys(english)) << *own;
            EXPECT_EQ(Parts(*own), kCountedWords.count(id) ? PluralForms(language) : Parts(english)) << *own;
        }
    }
}

// The access key of a menu text, lower case; empty without one.
std::wstring AccessKeyOf(const std::wstring& wide)
{
    for (size_t at = 0; at + 1 < wide.size(); ++at) {
        if (wide[at] == L'&') {
            if (wide[at + 1] == L'&') {
                ++at;
                continue;
            }
            std::wstring key = wide.substr(at + 1, 1);
            ::CharLowerBuffW(key.data(), static_cast<DWORD>(key.size()));
            return key;
        }
    }
    return std::wstring();
}

// The system's own entries of a window's system menu in the language, as user32 holds them
// (its "SYSMENU" template; Wine's has "&About Wine" among them).
std::set<std::wstring> SystemMenuKeys(int language)
{
    HMODULE user32 = ::GetModuleHandleW(L"user32.dll");
    HRSRC found = ::FindResourceExW(user32, MAKEINTRESOURCEW(4), L"SYSMENU", static_cast<WORD>(language));
    if (!found) {
        found = ::FindResourceExW(user32, MAKEINTRESOURCEW(4), L"SYSMENU", MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL));
    }
    std::set<std::wstring> keys;
    HMENU menu = found ? ::LoadMenuIndirectW(::LockResource(::LoadResource(user32, found))) : nullptr;
    if (!menu) {
        return keys;
    }
    HMENU items = ::GetSubMenu(menu, 0) ? ::GetSubMenu(menu, 0) : menu;
    for (int i = 0; i < ::GetMenuItemCount(items); ++i) {
        wchar_t text[256] = {};
        if (::GetMenuStringW(items, static_cast<UINT>(i), text, 256, MF_BYPOSITION) > 0) {
            const std::wstring key = AccessKeyOf(text);
            if (!key.empty()) {
                keys.insert(key);
            }
        }
    }
    ::DestroyMenu(menu);
    return keys;
}

// In each language the panel's own system-menu entries keep their access keys apart, and apart
// from the system's own entries in that language, as the command table's test asks of the
// English ones; so do the icon menu's, the same entries and "&Close".
TEST(Texts, TheMenusAccessKeysDifferInEveryLanguage)
{
    std::vector<UINT> systemMenu;
    for (const Command& command : PanelCommands()) {
        systemMenu.push_back(command.nTextId);
    }
    std::vector<UINT> iconMenu = systemMenu;
    iconMenu.push_back(IDS_TRAY_CLOSE);
    for (const int language : kLanguages) {
        const std::set<std::wstring> system = SystemMenuKeys(language);
        EXPECT_GE(system.size(), 6u) << "Restore, Move, Size, Minimize, Maximize, Close";
        for (const std::vector<UINT>* menu : {&systemMenu, &iconMenu}) {
            SCOPED_TRACE(testing::Message() << "language 0x" << std::hex << language << std::dec << ", "
                                            << (menu == &systemMenu ? "system menu" : "icon menu"));
            std::set<std::wstring> keys;
            for (const UINT nTextId : *menu) {
                const std::optional<std::string> own = LoadTextIn(nTextId, static_cast<LANGID>(language));
                const std::string text = own ? *own : *LoadTextIn(nTextId, kEnglish);
                ASSERT_EQ(AccessKeys(text), 1) << text;
                const std::wstring wide = Utf8ToUtf16(text);
                size_t at = 0;
                while (wide[at] != L'&' || wide[at + 1] == L'&') {
                    at += wide[at] == L'&' ? 2 : 1;
                }
                std::wstring key = wide.substr(at + 1, 1);
                ::CharLowerBuffW(key.data(), static_cast<DWORD>(key.size()));
                EXPECT_TRUE(keys.insert(key).second) << "the access key of " << text << " is taken";
                if (menu == &systemMenu) {
                    EXPECT_FALSE(system.count(key)) << "the access key of " << text << " is the system menu's own";
                }
            }
        }
    }
}

// In each language every access key of the Cities dialog reaches one control: the list's buttons,
// the labels before the list and the hours, and Defaults.
TEST(Texts, TheCitiesDialogsAccessKeysDifferInEveryLanguage)
{
    for (const int language : kLanguages) {
        SCOPED_TRACE(testing::Message() << "language 0x" << std::hex << language);
        std::set<std::wstring> keys;
        int withKeys = 0;
        for (const TemplateText& text : DialogTexts(IDD_CITIES)) {
            const std::optional<std::string> own =
                LoadTextIn(static_cast<UINT>(StringIdOf(IDD_CITIES, text)), static_cast<LANGID>(language));
            const std::string shown = own ? *own : Utf16ToUtf8(text.text);
            if (AccessKeys(shown) == 0) {
                continue;
            }
            ++withKeys;
            EXPECT_TRUE(keys.insert(AccessKeyOf(shown)).second) << "the access key of " << shown << " is taken";
        }
        EXPECT_EQ(withKeys, 8) << "Rows, Add, Remove, Move up, Move down, Working hours, to, Defaults";
    }
}

TEST(Texts, EveryDialogTextInEveryLanguage)
{
    for (const int dialog : {IDD_OPTIONS, IDD_CITIES}) {
        const std::vector<TemplateText> texts = DialogTexts(dialog);
        ASSERT_GT(texts.size(), 10u) << dialog;
        for (const TemplateText& text : texts) {
            const std::string english = Utf16ToUtf8(text.text);
            // The options' caption is the program's name and version: the same everywhere.
            if (dialog == IDD_OPTIONS && text.id == 0) {
                EXPECT_EQ(english.rfind("Corvanta Tallimer ", 0), 0u) << english;
                continue;
            }
            ASSERT_NE(text.id, IDC_STATIC) << "a text without an id cannot be found in another language: " << english;
            const int id = StringIdOf(dialog, text);
            EXPECT_FALSE(LoadTextIn(static_cast<UINT>(id), kEnglish)) << "English is the template's own: " << english;
            for (const int language : kLanguages) {
                if (language == kEnglish) {
                    continue;
                }
                SCOPED_TRACE(testing::Message() << "language 0x" << std::hex << language << std::dec << ", dialog "
                                                << dialog << ", id " << text.id << " \"" << english << "\"");
                const std::optional<std::string> own = LoadTextIn(static_cast<UINT>(id), static_cast<LANGID>(language));
                ASSERT_TRUE(own) << "missing";
                EXPECT_EQ(*own != english, !kSameAsEnglish.count({language, id})) << *own;
                EXPECT_EQ(AccessKeys(*own), AccessKeys(english)) << *own;
            }
        }
    }
}

// Nothing in a language's table that English does not show: a stray id is a text no one sees.
TEST(Texts, NoLanguageHasAStringEnglishLacks)
{
    std::set<int> known;
    for (const int id : EnglishStringIds()) {
        known.insert(id);
    }
    for (const int dialog : {IDD_OPTIONS, IDD_CITIES}) {
        for (const TemplateText& text : DialogTexts(dialog)) {
            known.insert(StringIdOf(dialog, text));
        }
    }
    for (const int language : kLanguages) {
        for (int id = 0; id < 4096; ++id) {
            if (LoadTextIn(static_cast<UINT>(id), static_cast<LANGID>(language))) {
                EXPECT_TRUE(known.count(id)) << "language 0x" << std::hex << language << std::dec << ", string " << id;
            }
        }
    }
}

// The resource compiler read the UTF-8 files as UTF-8: each language's own letters come back.
TEST(Texts, EachLanguagesLettersComeBackWhole)
{
    const std::map<int, std::vector<std::string>> expected = {
        {0x0409, {"Cities", "Time zone", "&Defaults", "Cancel"}},
        {0x0407,
         {"St\xC3\xA4"
          "dte",
          "Zeitzone", "&Standard", "Abbrechen"}},
        {0x040C,
         {"Villes", "Fuseau horaire",
          "&Par d\xC3\xA9"
          "faut",
          "Annuler"}},
        {0x0C0A, {"Ciudades", "Zona horaria", "&Restablecer", "Cancelar"}},
        {0x0411,
         {"\xE9\x83\xBD\xE5\xB8\x82", "\xE3\x82\xBF\xE3\x82\xA4\xE3\x83\xA0 \xE3\x82\xBE\xE3\x83\xBC\xE3\x83\xB3",
          "\xE6\x97\xA2\xE5\xAE\x9A\xE5\x80\xA4(&D)", "\xE3\x82\xAD\xE3\x83\xA3\xE3\x83\xB3\xE3\x82\xBB\xE3\x83\xAB"}},
        {0x0419,
         {"\xD0\x93\xD0\xBE\xD1\x80\xD0\xBE\xD0\xB4\xD0\xB0",
          "\xD0\xA7\xD0\xB0\xD1\x81\xD0\xBE\xD0\xB2\xD0\xBE\xD0\xB9 \xD0\xBF\xD0\xBE\xD1\x8F\xD1\x81",
          "&\xD0\xA1\xD0\xB1\xD1\x80\xD0\xBE\xD1\x81\xD0\xB8\xD1\x82\xD1\x8C",
          "\xD0\x9E\xD1\x82\xD0\xBC\xD0\xB5\xD0\xBD\xD0\xB0"}},
    };
    for (const auto& [language, texts] : expected) {
        SetTextLanguage(static_cast<LANGID>(language));
        const UINT caption = IDS_DIALOG_CAPTION_BASE + IDD_CITIES;
        const std::vector<std::string> got = {language == kEnglish ? "Cities" : LoadText(caption),
                                              language == kEnglish ? "Time zone" : LoadText(IDC_CITIES_ZONE_LABEL),
                                              language == kEnglish ? "&Defaults" : LoadText(IDC_CITIES_DEFAULTS),
                                              language == kEnglish ? "Cancel" : LoadText(IDCANCEL)};
        EXPECT_EQ(got, texts) << std::hex << language;
    }
    SetTextLanguage(static_cast<LANGID>(kEnglish));
}

// A string the chosen language lacks comes in English; one that neither has is empty.
TEST(Texts, EnglishIsTheFallback)
{
    SetTextLanguage(0x0407);
    EXPECT_EQ(LoadText(IDS_APP_TITLE), "Tallimer");
    EXPECT_EQ(LoadText(IDS_OPTIONS), "&Optionen...");
    EXPECT_EQ(LoadText(4000), "");
    SetTextLanguage(0x0413);  // Dutch: none of its texts
    EXPECT_EQ(LoadText(IDS_OPTIONS), "&Options...");
    SetTextLanguage(static_cast<LANGID>(kEnglish));
    EXPECT_EQ(LoadText(IDS_OPTIONS), "&Options...");
    EXPECT_EQ(LoadText(IDS_CITIES_NOTHING_FOUND), "No zone or city matches \"%1\"");
}

}  // namespace
