#pragma once

// What the running-clock cases share beyond the support library: messages sent from inside the
// program (inside_calls.h), and pictures: the banner's file and the static that shows it.

#include <optional>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "inside_calls.h"

namespace e2e {

// The panel's title in UTF-8; empty when it does not answer.
std::string TitleOf(HWND panel);

// ---- Minutes of UTC, for the cases that work out what the panel should show

// Minutes since 1601, as a FILETIME counts them, and back.
long long MinutesOf(const SYSTEMTIME& t);
SYSTEMTIME TimeOf(long long minutes);

// Opens the panel's system menu as Alt+Space does and waits for its popup; false when none came.
bool OpenSystemMenu(const Program& app, HWND panel);

// ---- tallimer-cli.exe, the oracle of the rows

// Its standard output (and error) for these arguments, or nothing when it did not run. A driver
// that calls it defines TALLIMER_CLI, the Linux path of tallimer-cli.exe.
std::optional<std::string> RunCliExe(const std::string& arguments);
// A text's lines without their line ends.
std::vector<std::string> Lines(const std::string& text);
// The UTC minute as --at takes it: '2027-01-04T11:54Z'.
std::string AtArgument(const SYSTEMTIME& utc);

// ---- Pictures

// An uncompressed 8-bit BMP file, read by its own bytes.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;  // top row first
    Rgb At(int x, int y) const
    {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};
// Nothing when the file is missing or is not an uncompressed 8-bit BMP. `path` may be a Linux
// path: Wine's drive Z: is the Linux root.
std::optional<Picture> ReadPicture8(const std::string& path);

// The child window of `parent` of the given class whose style has `typeBits` in SS_TYPEMASK.
HWND FindStatic(HWND parent, DWORD typeBits);

}  // namespace e2e
