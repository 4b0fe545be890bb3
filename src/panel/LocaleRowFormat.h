#pragma once

#include <string>

#include "CTime.h"
#include "RowFormat.h"
#include "Win32.h"

// The rows as Windows writes times and weekdays in the user's language and region: the short
// time without seconds and the abbreviated weekday ("ddd"). Each call asks the system, so a change
// of the user's format shows at the next text. Given a language (a LANGID), the weekday is written
// as Windows writes it in that language instead, the time still in the user's region.
class LocaleRowFormat final : public RowFormat {
public:
    explicit LocaleRowFormat(LANGID dayLanguage = 0);
    CString Time(WallTime tWall) const override;
    CString Day(WallTime tWall) const override;

private:
    std::wstring m_strDayLocale;  // empty: the user's own
};

// The language the locale format's weekday takes: none (the region's own) unless the user chose
// a language of the program's (stored, not 0 "as Windows") other than the region's, which the
// rest of the panel then speaks.
LANGID LocaleDayLanguage(int nStoredLanguage, LANGID textLanguage, LANGID regionLanguage);

// The title's local time and date in the user's format: short time, abbreviated weekday and the
// short date ('20:07 Mo 25.12.2026'). Empty when the C runtime cannot read the instant.
CString FormatLocaleTitleTime(CTime t);
