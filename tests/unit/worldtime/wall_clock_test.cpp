#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <type_traits>

#include "CTime.h"
#include "UtcText.h"
#include "WallClock.h"

namespace {

// A local reading (the machine's zone, through the C runtime) of a wall time would be a silent
// wrong result: wall times and instants stay apart, and only CTime reads locally.
template <class T>
concept HasLocalReading = requires(const T& t, std::tm* ptm) { t.GetLocalTm(ptm); } ||
                          requires(const T& t) { t.Format("%H"); } ||
                          requires(const T& t) { t.GetYear(); } ||
                          requires(const T& t) { t.GetHour(); };

static_assert(HasLocalReading<CTime>);  // the check can see a local reading
static_assert(!HasLocalReading<WallTime>);
static_assert(!std::is_constructible_v<CTime, WallTime>);
static_assert(!std::is_constructible_v<WallTime, CTime>);
static_assert(!std::is_constructible_v<WallTime, time_t>);
static_assert(!std::is_constructible_v<time_t, WallTime>);

TEST(WallClock, AClockEastOfUtcReadsAheadOfIt)
{
    using namespace std::chrono;
    const sys_seconds instant{seconds{Utc("2025-12-31 18:30")}};
    const WallTime kolkata = WallTimeAt(instant, minutes{330});
    EXPECT_EQ(WallText(kolkata), "2026-01-01 00:00");
    EXPECT_EQ(InstantAt(kolkata, minutes{330}), instant);
    EXPECT_EQ(InstantAt(Wall("1969-12-31 16:00"), hours{-8}).time_since_epoch(), seconds{0});
}

}  // namespace
