#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "CliRun.h"

// One run of the cli with what it writes to out and to err kept whole, as a console would show it.
struct CliResult {
    int status;
    std::string out;
    std::string err;
};

inline CliResult RunCliCaptured(const std::vector<std::string_view>& args, time_t now, CliZones& zones)
{
    CliResult result;
    result.status = RunCli(
        args, now, zones,
        [&result](std::string_view text) {
            result.out += text;
            return true;
        },
        [&result](std::string_view text) {
            result.err += text;
            return true;
        });
    return result;
}
