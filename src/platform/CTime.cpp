/*
 * Converts between an instant and its reading in the machine's local zone through the C runtime.
 * GetYear, GetHour and Format share one route, GetLocalTm into a buffer on their own stack, and
 * turn its null into -1 or an empty text.
 */
#include "CTime.h"

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST)
{
    struct tm fields = {};
    fields.tm_year = nYear - 1900;
    fields.tm_mon = nMonth - 1;
    fields.tm_mday = nDay;
    fields.tm_hour = nHour;
    fields.tm_min = nMin;
    fields.tm_sec = nSec;
    fields.tm_isdst = nDST;
    // mktime carries fields past their range: month 13 of 2024 becomes January 2025.
    m_time = mktime(&fields);
}

CTime CTime::GetCurrentTime() { return CTime(time(nullptr)); }

struct tm* CTime::GetLocalTm(struct tm* ptm) const
{
    // The reentrant forms: the plain localtime shares one buffer with gmtime.
#ifdef _WIN32
    return localtime_s(ptm, &m_time) == 0 ? ptm : nullptr;
#else
    return localtime_r(&m_time, ptm);
#endif
}

int CTime::GetYear() const
{
    struct tm local;
    return GetLocalTm(&local) ? local.tm_year + 1900 : -1;
}

int CTime::GetHour() const
{
    struct tm local;
    return GetLocalTm(&local) ? local.tm_hour : -1;
}

CString CTime::Format(const char* pFormat) const
{
    struct tm local;
    char text[256];
    if (!GetLocalTm(&local) || strftime(text, sizeof text, pFormat, &local) == 0) {
        return CString();
    }
    return CString(text);
}
