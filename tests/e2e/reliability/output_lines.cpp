/*
 * Counts output lines by their beginning, and polls that count for tests that wait on output.
 */
#include "output_lines.h"

#include <algorithm>

namespace e2e {

int CountLines(const Program& app, std::string_view prefix)
{
    const std::vector<Line> lines = app.Stdout();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const Line& line) {
        return std::string_view(line.text).starts_with(prefix);
    }));
}

bool WaitForLines(const Program& app, std::string_view prefix, int count, int timeoutMs)
{
    // A program that has ended prints no more.
    WaitUntil([&] { return CountLines(app, prefix) >= count || !app.Running(); }, timeoutMs);
    // Counted again because the wait also succeeds when the program ends, perhaps with too few
    // lines.
    return CountLines(app, prefix) >= count;
}

}  // namespace e2e
