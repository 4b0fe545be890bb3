// The driver's own promises that later cases lean on: both pipes read line by line, each line
// stamped as it arrives, and a child environment whose TZ is the one asked for or none.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "e2e_support.h"

namespace e2e {
namespace {

std::vector<std::string> Texts(const std::vector<Line>& lines)
{
    std::vector<std::string> texts;
    for (const Line& line : lines) {
        texts.push_back(line.text);
    }
    return texts;
}

// The driver itself, started with the flag that makes it print a known output (see main).
std::string ChildCommandLine()
{
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    return std::string("\"") + path + "\" " + kChildFlag;
}

// TZ in the driver's own environment for the length of a case, the way Wine hands the Linux
// zone on to every Windows program.
class DriverTz {
public:
    explicit DriverTz(const char* value)
    {
        char old[256];
        const DWORD length = ::GetEnvironmentVariableA("TZ", old, sizeof(old));
        if (length > 0 && length < sizeof(old)) {
            m_old = old;
        }
        ::SetEnvironmentVariableA("TZ", value);
    }
    ~DriverTz() { ::SetEnvironmentVariableA("TZ", m_old ? m_old->c_str() : nullptr); }

private:
    std::optional<std::string> m_old;
};

TEST(DriverTest, ChildEnvironmentHasOnlyTheTzAskedFor)
{
    const DriverTz linuxZone("Europe/Berlin");
    struct Case {
        std::optional<std::string> tz;
        std::string firstLine;
    };
    const Case cases[] = {
        {std::nullopt, "TZ=(none)"},
        {"PST8PDT", "TZ=PST8PDT"},
    };
    for (const Case& c : cases) {
        Program child;
        ASSERT_TRUE(child.Start({c.tz, ChildCommandLine()}));
        ASSERT_EQ(child.WaitForExit(), std::optional<DWORD>(3));
        const std::vector<std::string> out = Texts(child.Stdout());
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out.front(), c.firstLine);
    }
}

TEST(DriverTest, ReadsBothPipesIntoLinesStampedAsTheyArrive)
{
    const std::int64_t before = WallClockMs();
    Program child;
    ASSERT_TRUE(child.Start({std::nullopt, ChildCommandLine()}));
    ASSERT_EQ(child.WaitForExit(), std::optional<DWORD>(3));
    const std::int64_t after = WallClockMs();

    const std::vector<Line> out = child.Stdout();
    EXPECT_EQ(Texts(out), (std::vector<std::string>{"TZ=(none)", "second"}));
    EXPECT_EQ(Texts(child.Stderr()), (std::vector<std::string>{"to stderr", "no line end"}));
    ASSERT_EQ(out.size(), 2u);
    // The child waits half a second between its two lines.
    EXPECT_GE(out[0].ms, before);
    EXPECT_GE(out[1].ms - out[0].ms, 450);
    EXPECT_LE(out[1].ms, after);
}

}  // namespace
}  // namespace e2e
