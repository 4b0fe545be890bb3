/*
 * Writes row and title times and weekdays through the Windows locale functions, in the user's
 * regional format. Each reading becomes a SYSTEMTIME, is formatted into a fixed buffer and
 * returned as UTF-8. Only the rows' weekday can follow another language, fixed at construction.
 */
#include "LocaleRowFormat.h"

#include <ctime>

#include "Utf16.h"
#include "WallClock.h"
#include "Win32.h"

namespace {

SYSTEMTIME SystemTimeOf(const WallReading& reading)
{
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(reading.nYear);
    st.wMonth = static_cast<WORD>(reading.nMonth);
    st.wDay = static_cast<WORD>(reading.nDay);
    st.wDayOfWeek = static_cast<WORD>(reading.nWeekday);
    st.wHour = static_cast<WORD>(reading.nHour);
    st.wMinute = static_cast<WORD>(reading.nMinute);
    st.wSecond = static_cast<WORD>(reading.nSecond);
    return st;
}

// Text of at most 80 UTF-16 units, which every locale's time and date pictures fit; empty when the
// system refuses.
std::string TimeText(const SYSTEMTIME& st)
{
    wchar_t text[80] = {};
    const int length = ::GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, TIME_NOSECONDS, &st, nullptr, text, 80);
    // The returned length counts the terminating null, so one unit is dropped; 0 means failure.
    return length > 0 ? Utf16ToUtf8(Utf16View(text, static_cast<size_t>(length - 1))) : std::string();
}

// Callers give either a picture with flags 0 or DATE_SHORTDATE with a null picture, as the flag
// selects a format only without a picture.
std::string DateText(const SYSTEMTIME& st, DWORD flags, const wchar_t* picture,
                     const wchar_t* locale = LOCALE_NAME_USER_DEFAULT)
{
    wchar_t text[80] = {};
    const int length = ::GetDateFormatEx(locale, flags, &st, picture, text, 80, nullptr);
    return length > 0 ? Utf16ToUtf8(Utf16View(text, static_cast<size_t>(length - 1))) : std::string();
}

}  // namespace

LocaleRowFormat::LocaleRowFormat(LANGID dayLanguage)
{
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    // With language 0 or a failed lookup the name stays empty, and Day uses the user's locale.
    if (dayLanguage != 0 &&
        ::LCIDToLocaleName(MAKELCID(dayLanguage, SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0) > 0) {
        m_strDayLocale = name;
    }
}

LANGID LocaleDayLanguage(int nStoredLanguage, LANGID textLanguage, LANGID regionLanguage)
{
    // Only primary languages are compared: 0x0C07 and 0x0407 are both German (0x07), so the result
    // is 0 and the region's own weekdays stay.
    return nStoredLanguage != 0 && PRIMARYLANGID(textLanguage) != PRIMARYLANGID(regionLanguage) ? textLanguage : 0;
}

CString LocaleRowFormat::Time(WallTime tWall) const { return CString(TimeText(SystemTimeOf(ReadWallClock(tWall)))); }

CString LocaleRowFormat::Day(WallTime tWall) const
{
    return CString(DateText(SystemTimeOf(ReadWallClock(tWall)), 0, L"ddd",
                            m_strDayLocale.empty() ? LOCALE_NAME_USER_DEFAULT : m_strDayLocale.c_str()));
}

CString FormatLocaleTitleTime(CTime t)
{
    struct tm local;
    if (!t.GetLocalTm(&local)) {
        return CString();
    }
    // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    const WallReading reading{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                              local.tm_min,         local.tm_sec,     local.tm_wday};
    const SYSTEMTIME st = SystemTimeOf(reading);
    return CString(TimeText(st) + " " + DateText(st, 0, L"ddd") + " " + DateText(st, DATE_SHORTDATE, nullptr));
}
