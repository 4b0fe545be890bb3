#include "RuntimeZone.h"

#ifdef _WIN32
#include <cstdlib>
#include <ctime>
#endif

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Three letters at the front of text, consumed.
bool TakeName(std::string_view& text)
{
    if (text.size() < 3 || !IsLetter(text[0]) || !IsLetter(text[1]) || !IsLetter(text[2])) {
        return false;
    }
    text.remove_prefix(3);
    return true;
}

// One or two digits at the front of text, consumed.
bool TakeNumber(std::string_view& text)
{
    size_t n = 0;
    while (n < text.size() && n < 2 && IsDigit(text[n])) {
        ++n;
    }
    text.remove_prefix(n);
    return n > 0;
}

}  // namespace

bool IsRuntimeTzForm(std::string_view tz)
{
    if (!TakeName(tz)) {
        return false;
    }
    if (!tz.empty() && (tz[0] == '+' || tz[0] == '-')) {
        tz.remove_prefix(1);
    }
    if (!TakeNumber(tz)) {
        return false;
    }
    for (int part = 0; part < 2 && !tz.empty() && tz[0] == ':'; ++part) {
        tz.remove_prefix(1);
        if (!TakeNumber(tz)) {
            return false;
        }
    }
    if (tz.empty()) {
        return true;
    }
    return TakeName(tz) && tz.empty();
}

#ifdef _WIN32
void ResetRuntimeZone()
{
    // Wine hands the host's TZ down in its own form ("Europe/Berlin"), which the C runtime reads
    // as UTC while the system clock shows local time; without it the runtime asks the system.
    const char* tz = std::getenv("TZ");
    if (tz && !IsRuntimeTzForm(tz)) {
        _putenv("TZ=");
    }
    _tzset();
}
#endif
