/*
 * Checks which TZ values IsRuntimeTzForm keeps: three letters and a signed or unsigned offset,
 * then at most three more letters; region names, a missing offset, comma rules, a leading colon
 * and a four-letter summer name are turned down.
 */
#include <gtest/gtest.h>

#include "RuntimeZone.h"

namespace {

TEST(RuntimeZone, OnlyTheRuntimesOwnFormIsKept)
{
    struct Case {
        const char* tz;
        bool kept;
    };
    const Case cases[] = {
        {"PST8PDT", true},
        {"EST5", true},
        {"EST5EDT", true},
        {"IST-5:30", true},
        {"NPT-5:45:00", true},
        {"UTC0", true},
        {"GMT+0", true},
        {"Europe/Berlin", false},
        {"UTC", false},
        {"", false},
        {"America/New_York", false},
        {":Europe/Berlin", false},
        {"PST8PDT,M3.2.0,M11.1.0", false},
        {"AB1", false},
        {"PST123", false},
        {"CET-1CEST", false},
        {"PST8:", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tz);
        EXPECT_EQ(IsRuntimeTzForm(c.tz), c.kept);
    }
}

}  // namespace
