#pragma once

#include <string_view>

// True when TZ is in the Windows C runtime's own form: three letters, an offset of hours with
// optional minutes and seconds, and optionally three more letters ("PST8PDT", "IST-5:30").
// Any other value ("Europe/Berlin", handed down by Wine) the runtime would read as UTC.
bool IsRuntimeTzForm(std::string_view tz);

#ifdef _WIN32
// Makes the C runtime read the machine's zone afresh: a TZ that is not in its own form is
// dropped from the process's environment first, then _tzset. For the whole process, so it runs
// before anything reads local time.
void ResetRuntimeZone();
#endif
