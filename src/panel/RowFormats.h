#pragma once

#include <optional>
#include <string>

#include "LocaleRowFormat.h"
#include "PanelModel.h"
#include "RowCue.h"
#include "RowFormat.h"
#include "SettingCodes.h"
#include "Win32.h"

// The rows' three formats in the panel's language, and the one chosen (a FORMAT_ code).
class CRowFormats {
public:
    explicit CRowFormats(int nFormat) : m_nFormat(nFormat) {}

    int Chosen() const { return m_nFormat; }
    // True when it is another than the one shown so far.
    bool Choose(int nFormat);
    // The formats in the language the texts come in; the locale's weekdays as nStoredLanguage
    // (the stored `language`) says.
    void TakeLanguage(int nStoredLanguage);
    const RowFormat& Shown() const;
    // How the model writes the texts in the shown format.
    PanelTexts Texts(const std::string& shiftDays) const;
    // The format the fields are laid out for: the shown one, with room for the band's mark while
    // bWorkingHours and the panel has rows.
    const RowFormat& ForLayout(HWND hPanel, bool bWorkingHours);

private:
    int m_nFormat;
    TwentyFourHourFormat m_format24;
    TwelveHourFormat m_format12;
    LocaleRowFormat m_formatLocale;
    std::optional<CuedRowFormat> m_cued;
};
