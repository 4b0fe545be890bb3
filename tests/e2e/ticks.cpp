/*
 * Turns the program's output lines into ticks and judges them against the wall clock. Ticks picks
 * out and parses the lines, and the waits call it afresh on each poll. TickFaults then checks that
 * the seconds follow one another and, through Lateness and LocalTimeAt, how soon after its second
 * each line was read.
 */
#include "ticks.h"

#include <sstream>

namespace e2e {

std::optional<int> SecondOfDay(std::string_view clock)
{
    // The length must be exact, so trailing text makes the clock unreadable.
    if (clock.size() != 8 || clock[2] != ':' || clock[5] != ':') {
        return std::nullopt;
    }
    int parts[3] = {};
    for (int i = 0; i < 3; ++i) {
        const char high = clock[static_cast<size_t>(i) * 3];
        const char low = clock[static_cast<size_t>(i) * 3 + 1];
        if (high < '0' || high > '9' || low < '0' || low > '9') {
            return std::nullopt;
        }
        parts[i] = (high - '0') * 10 + (low - '0');
    }
    if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59) {
        return std::nullopt;
    }
    return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

LocalReading LocalTimeAt(std::int64_t wallMs)
{
    constexpr std::int64_t kTicksFrom1601To1970 = 116444736000000000;
    // A FILETIME counts units of 100 ns from 1601, hence 10000 to the millisecond plus the
    // distance between the two epochs.
    const std::int64_t ticks = wallMs * 10000 + kTicksFrom1601To1970;
    FILETIME file{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    SYSTEMTIME utc{};
    SYSTEMTIME local{};
    ::FileTimeToSystemTime(&file, &utc);
    // The zone's offset at that instant, as GetLocalTime applies it.
    ::SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local);
    return {local.wHour * 3600 + local.wMinute * 60 + local.wSecond, local.wMilliseconds};
}

std::optional<std::int64_t> Lateness(const Tick& tick)
{
    if (!tick.second) {
        return std::nullopt;
    }
    const LocalReading read = LocalTimeAt(tick.ms);
    // The difference of two seconds of the day, taken the short way round midnight.
    int seconds = (read.second - *tick.second) % 86400;
    // A line naming 23:59:59 and read at 00:00:00.020 gives -86399, which becomes 1 second and so
    // 1020 ms late. One naming 00:00:00 and read at 23:59:59.990 gives 86399, then -1, and so -10
    // ms.
    if (seconds > 43200) {
        seconds -= 86400;
    } else if (seconds < -43200) {
        seconds += 86400;
    }
    return static_cast<std::int64_t>(seconds) * 1000 + read.millisecond;
}

std::vector<Tick> Ticks(const Program& app)
{
    std::vector<Tick> ticks;
    for (const Line& line : app.Stdout()) {
        if (line.text.rfind(kTickPrefix, 0) != 0) {
            continue;
        }
        std::string_view clock(line.text);
        // The array's size includes the terminating zero, which the line does not have at that
        // place.
        clock.remove_prefix(sizeof(kTickPrefix) - 1);
        while (!clock.empty() && (clock.front() == '\t' || clock.front() == ' ')) {
            clock.remove_prefix(1);
        }
        // A line whose clock does not parse is kept without a second, so that TickFaults can
        // report it.
        ticks.push_back({line.ms, line.text, SecondOfDay(clock)});
    }
    return ticks;
}

bool WaitForTicks(const Program& app, size_t count, int timeoutMs)
{
    // The program's end stops the wait early; the second count then decides, so lines printed
    // before the end still qualify.
    return WaitUntil([&] { return Ticks(app).size() >= count || !app.Running(); }, timeoutMs) &&
           Ticks(app).size() >= count;
}

bool WaitForMoreTicks(const Program& app, size_t more, int timeoutMs)
{
    return WaitForTicks(app, Ticks(app).size() + more, timeoutMs);
}

std::vector<std::string> TickFaults(const std::vector<Tick>& ticks, size_t firstOnTime, int windowMs)
{
    std::vector<std::string> faults;
    for (size_t i = 0; i < ticks.size(); ++i) {
        const Tick& tick = ticks[i];
        std::ostringstream fault;
        fault << "line " << i << " \"" << tick.text << "\"";
        if (!tick.second) {
            faults.push_back(fault.str() + " names no time");
            continue;
        }
        // The remainder lets 86399 be followed by 0 at midnight. A line after one without a time
        // is not checked for order.
        if (i > 0 && ticks[i - 1].second && *tick.second != (*ticks[i - 1].second + 1) % 86400) {
            faults.push_back(fault.str() + " follows \"" + ticks[i - 1].text + "\"");
        }
        if (i >= firstOnTime) {
            // Lateness has a value here, as lines without a second were passed over above. A line
            // out of order can get a second entry for its timing.
            const std::int64_t late = *Lateness(tick);
            if (late < 0 || late >= windowMs) {
                fault << " was read " << late << " ms after its second began";
                faults.push_back(fault.str());
            }
        }
    }
    return faults;
}

void SleepUntilMillisecond(int ms)
{
    const std::int64_t now = WallClockMs();
    // The mark is in the following second even when this second's is still ahead: at 12.300 s with
    // ms 400 the target is 13.400 s.
    const std::int64_t target = (now / 1000 + 1) * 1000 + ms;
    ::Sleep(static_cast<DWORD>(target - now));
}

}  // namespace e2e
