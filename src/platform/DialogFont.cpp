#include "DialogFont.h"

#include <cstring>
#include <vector>

#include "Gdi.h"

namespace {

// One font for each message font and size a run meets, kept until the program ends as the system's
// stock fonts are: dialogs open and close many times, and a font that was deleted while a control
// still drew with it would draw in the system font.
HFONT KeptFont(const LOGFONTW& wanted)
{
    struct Kept {
        LOGFONTW font;
        HFONT handle;
    };
    static std::vector<Kept> kept;
    for (const Kept& entry : kept) {
        if (std::memcmp(&entry.font, &wanted, sizeof(wanted)) == 0) {
            return entry.handle;
        }
    }
    HFONT handle = ::CreateFontIndirectW(&wanted);
    if (handle) {
        kept.push_back({wanted, handle});
    }
    return handle;
}

// The largest cell height from `font`'s that draws no taller than `lineHeight`: the font mapper
// rounds a cell height to the face's own sizes, which may come out a pixel taller.
LONG CellHeightWithin(const CDC& dc, LOGFONTW font, LONG lineHeight)
{
    for (font.lfHeight = lineHeight; font.lfHeight > 1; --font.lfHeight) {
        const HFONT trial = ::CreateFontIndirectW(&font);
        if (!trial) {
            break;
        }
        TEXTMETRICW metrics{};
        bool bFits = false;
        {
            const BasicSelection<&SelectGdiObject> selected(dc.GetSafeHdc(), trial);
            bFits = ::GetTextMetricsW(dc.GetSafeHdc(), &metrics) && metrics.tmHeight <= lineHeight;
        }
        ::DeleteObject(trial);
        if (bFits) {
            break;
        }
    }
    return font.lfHeight;
}

}  // namespace

bool FontCoversLanguage(HDC dc, LANGID language)
{
    DWORD codePage = 0;
    if (::GetLocaleInfoW(MAKELCID(language, SORT_DEFAULT), LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                         reinterpret_cast<LPWSTR>(&codePage), sizeof(codePage) / sizeof(wchar_t)) == 0) {
        return true;
    }
    CHARSETINFO script{};
    if (!::TranslateCharsetInfo(reinterpret_cast<DWORD*>(static_cast<ULONG_PTR>(codePage)), &script, TCI_SRCCODEPAGE)) {
        return true;
    }
    FONTSIGNATURE signature{};
    const int charset = ::GetTextCharsetInfo(dc, &signature, 0);
    // A bitmap font declares no code pages, only the one character set it was drawn for.
    return (signature.fsCsb[0] & script.fs.fsCsb[0]) != 0 || charset == static_cast<int>(script.ciCharset);
}

void UseFontForLanguage(HWND dialog, LANGID language)
{
    const CClientDC dc(dialog);
    TEXTMETRICW metrics{};
    {
        const CControlFontSelection templateFont(dc, dialog);
        if (!dc.GetSafeHdc() || FontCoversLanguage(dc.GetSafeHdc(), language) ||
            !::GetTextMetricsW(dc.GetSafeHdc(), &metrics)) {
            return;
        }
    }
    NONCLIENTMETRICSW system{};
    system.cbSize = sizeof(system);
    if (!::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(system), &system, 0)) {
        return;
    }
    // The controls were placed and sized in the template font's units: the message font's face
    // at the template font's line height fits them all, at any DPI, where the message font's own
    // size would be cut at the bottom of a label.
    LOGFONTW wanted = system.lfMessageFont;
    wanted.lfWidth = 0;
    wanted.lfHeight = CellHeightWithin(dc, wanted, metrics.tmHeight);
    HFONT font = KeptFont(wanted);
    if (!font) {
        return;
    }
    // The controls alone: the dialog manager owns the font it made for the template and deletes
    // the dialog's font as it ends, which must not be this one, kept for the next opening.
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
}
