#include "WorkingHoursStore.h"

#include <charconv>

#include "CityStore.h"

namespace {

constexpr int kMinutesPerDay = 24 * 60;

// The digits of text as a number, when text is one or two digits and nothing else.
std::optional<int> SmallNumber(std::string_view text)
{
    int n = 0;
    const char* end = text.data() + text.size();
    if (text.empty() || text.size() > 2 || text.front() < '0' || text.front() > '9') {
        return std::nullopt;
    }
    const auto [at, error] = std::from_chars(text.data(), end, n);
    return error == std::errc() && at == end ? std::optional<int>(n) : std::nullopt;
}

}  // namespace

WorkingHours ReadWorkingHours(SettingsStore& store)
{
    // -1 stands for a missing value: no start or end is negative.
    return WorkingHoursFrom(store.ReadInt(kCitiesSection, kWorkStartValue, -1),
                            store.ReadInt(kCitiesSection, kWorkEndValue, -1));
}

std::string ClockMinutesText(int nMinutes)
{
    const int minute = nMinutes % 60;
    return std::to_string(nMinutes / 60) + (minute < 10 ? ":0" : ":") + std::to_string(minute);
}

std::optional<int> ParseClockMinutes(std::string_view text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    const size_t colon = text.find(':');
    const std::optional<int> hour = SmallNumber(text.substr(0, colon));
    // Minutes, when given, are always two digits: "9:5" is more likely a slip than 9:05.
    const std::string_view minutes = colon == std::string_view::npos ? "00" : text.substr(colon + 1);
    const std::optional<int> minute = minutes.size() == 2 ? SmallNumber(minutes) : std::nullopt;
    if (!hour || !minute || *minute >= 60) {
        return std::nullopt;
    }
    const int total = *hour * 60 + *minute;
    return total <= kMinutesPerDay ? std::optional<int>(total) : std::nullopt;
}

std::optional<WorkingHours> ParseWorkingHours(std::string_view start, std::string_view end)
{
    const std::optional<int> from = ParseClockMinutes(start);
    const std::optional<int> to = ParseClockMinutes(end);
    if (!from || !to || *from >= *to) {
        return std::nullopt;
    }
    return WorkingHours{*from, *to};
}
