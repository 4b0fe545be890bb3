#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "CityChoice.h"
#include "CliRun.h"
#include "DayBand.h"
#include "RowFacts.h"
#include "ZoneOffsets.h"

// text as a JSON string, quotes and all: '"', '\\' and every control character (C0, DEL, C1) are
// escaped, as are U+2028 and U+2029, which some readers take for line ends; a byte that is not
// UTF-8 becomes U+FFFD, so that the output is always valid JSON. The rest of UTF-8 stays as it is.
void AppendJsonString(std::string& out, std::string_view text);

// What --json tells beside the rows' texts.
struct CliJsonFacts {
    TerritoryOfZone territoryOf;
    // The machine's own zone at an instant, seconds east of UTC; nullopt when it cannot say.
    std::function<std::optional<long long>(time_t)> localOffset;
    WorkingHours hours;
};

// A change is told only this far ahead.
inline constexpr time_t JSON_CHANGE_HORIZON_SECONDS = 400LL * 24 * 3600;

// One JSON object a line per instant, from 'from' to 'to' inclusive every 'step' seconds (a single
// instant: from == to). Ends like WriteRange: the first refused chunk, or the first instant at
// which a row's zone has no offset, after the lines before it.
WriteEnd WriteJsonRange(time_t from, time_t to, long long step, std::span<const CityChoice> rows,
                        ZoneOffsetSource& zones, const CliJsonFacts& facts, const TextSink& out,
                        std::string* pUnreadableZone);
