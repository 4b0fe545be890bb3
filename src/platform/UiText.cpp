#include "UiText.h"

#include "Utf16.h"
#include "resource.h"

namespace {

LANGID g_textLanguage = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

constexpr LANGID kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

BOOL CALLBACK NoteLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR param)
{
    reinterpret_cast<std::vector<int>*>(param)->push_back(language);
    return TRUE;
}

// The languages one block of sixteen strings is written in.
std::vector<int> BlockLanguages(UINT nBlock)
{
    std::vector<int> languages;
    ::EnumResourceLanguagesW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(6) /* RT_STRING */,
                             MAKEINTRESOURCEW(nBlock), &NoteLanguage, reinterpret_cast<LONG_PTR>(&languages));
    return languages;
}

}  // namespace

void SetTextLanguage(LANGID language) { g_textLanguage = language; }

LANGID TextLanguage() { return g_textLanguage; }

std::string TextLanguageCode()
{
    wchar_t name[16] = {};
    const LCID locale = MAKELCID(g_textLanguage, SORT_DEFAULT);
    return ::GetLocaleInfoW(locale, LOCALE_SISO639LANGNAME, name, 16) > 0 ? Utf16ToUtf8(name) : std::string("en");
}

std::optional<std::string> LoadTextIn(UINT nID, LANGID language)
{
    // Strings live in blocks of sixteen, block n + 1 holding ids 16n to 16n + 15, each a length and
    // that many UTF-16 units, not terminated. FindResourceExW falls back on other languages when
    // the block lacks this one, so the block's own languages are asked first.
    const UINT nBlock = nID / 16 + 1;
    bool bHas = false;
    for (const int each : BlockLanguages(nBlock)) {
        bHas = bHas || each == language;
    }
    if (!bHas) {
        return std::nullopt;
    }
    HMODULE module = ::GetModuleHandleW(nullptr);
    HRSRC found = ::FindResourceExW(module, MAKEINTRESOURCEW(6), MAKEINTRESOURCEW(nBlock), language);
    HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
    const auto* at = loaded ? static_cast<const WCHAR*>(::LockResource(loaded)) : nullptr;
    if (!at) {
        return std::nullopt;
    }
    const WCHAR* end = at + ::SizeofResource(module, found) / sizeof(WCHAR);
    for (UINT i = 0; i < nID % 16 && at < end; ++i) {
        at += 1 + *at;
    }
    if (at >= end || *at == 0 || at + 1 + *at > end) {
        return std::nullopt;
    }
    return Utf16ToUtf8(Utf16View(reinterpret_cast<const wchar_t*>(at + 1), *at));
}

std::string LoadText(UINT nID)
{
    if (g_textLanguage != kEnglish) {
        if (std::optional<std::string> text = LoadTextIn(nID, g_textLanguage)) {
            return *text;
        }
    }
    return LoadTextIn(nID, kEnglish).value_or(std::string());
}

std::vector<int> TextLanguages() { return BlockLanguages(IDS_APP_TITLE / 16 + 1); }

std::vector<int> WindowsUiLanguages()
{
    std::vector<int> languages;
    ULONG count = 0;
    ULONG length = 0;
    if (::GetUserPreferredUILanguages(MUI_LANGUAGE_ID, &count, nullptr, &length) && length > 0) {
        std::wstring list(length, L'\0');
        if (::GetUserPreferredUILanguages(MUI_LANGUAGE_ID, &count, list.data(), &length)) {
            // Hexadecimal LANGIDs ("0407"), each ended by a null, the list by a second.
            for (const wchar_t* each = list.c_str(); *each; each += wcslen(each) + 1) {
                languages.push_back(static_cast<int>(wcstoul(each, nullptr, 16)));
            }
        }
    }
    if (languages.empty()) {
        languages.push_back(::GetUserDefaultUILanguage());
    }
    return languages;
}

void ApplyDialogTexts(HWND dialog, int nDialogId)
{
    if (PRIMARYLANGID(g_textLanguage) == LANG_ENGLISH) {
        return;
    }
    auto apply = [](HWND window, UINT nID) {
        if (const std::optional<std::string> text = LoadTextIn(nID, g_textLanguage)) {
            ::SetWindowTextW(window, Utf8ToUtf16(*text).c_str());
        }
    };
    apply(dialog, static_cast<UINT>(IDS_DIALOG_CAPTION_BASE + nDialogId));
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        const int nID = ::GetDlgCtrlID(child);
        // The labels without an id of their own (IDC_STATIC) are the same in every language.
        if (nID > 0 && nID < IDS_DIALOG_CAPTION_BASE) {
            apply(child, static_cast<UINT>(nID));
        }
    }
}
