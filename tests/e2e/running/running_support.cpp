#include "running_support.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

namespace e2e {

namespace {

// "/tmp/a.bmp" becomes "Z:\tmp\a.bmp"; a path that does not start with a slash only has its
// slashes turned.
std::string WindowsPath(std::string path)
{
    if (!path.empty() && path.front() == '/') {
        path.insert(0, "Z:");
    }
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// The caller must make sure that `at + size` lies within `bytes`, and `size` may be 4 at most. The
// cast to unsigned char keeps bytes from 0x80 up from being sign-extended: 36 04 00 00 gives
// 0x436, which is 1078.
std::uint32_t Little(const std::string& bytes, size_t at, size_t size)
{
    std::uint32_t value = 0;
    for (size_t i = 0; i < size; ++i) {
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return value;
}

}  // namespace

std::optional<Picture> ReadPicture8(const std::string& path)
{
    std::ifstream file(WindowsPath(path), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    constexpr size_t kHeaders = 14 + 40;
    // A file that could not be opened gives no bytes and ends here. The length is tested first, as
    // the header reads here and below need all 54 bytes.
    if (bytes.size() < kHeaders || bytes.compare(0, 2, "BM") != 0 || Little(bytes, 14, 4) < 40) {
        return std::nullopt;
    }
    const size_t pixelsAt = Little(bytes, 10, 4);
    const auto width = static_cast<std::int32_t>(Little(bytes, 18, 4));
    const auto rawHeight = static_cast<std::int32_t>(Little(bytes, 22, 4));
    const std::uint32_t bits = Little(bytes, 28, 2);
    const std::uint32_t compression = Little(bytes, 30, 4);
    std::uint32_t colours = Little(bytes, 46, 4);
    // In a BMP header, zero stands for the full palette, 256 entries at 8 bits.
    if (colours == 0) {
        colours = 256;
    }
    if (width <= 0 || rawHeight == 0 || bits != 8 || compression != BI_RGB || colours > 256) {
        return std::nullopt;
    }
    const int height = rawHeight < 0 ? -rawHeight : rawHeight;
    const size_t paletteAt = 14 + Little(bytes, 14, 4);
    // Rows are padded to a multiple of four bytes: a width of 10 gives 13 / 4 * 4 = 12.
    const size_t stride = (static_cast<size_t>(width) + 3) / 4 * 4;
    if (bytes.size() < paletteAt + colours * 4 || bytes.size() < pixelsAt + stride * static_cast<size_t>(height)) {
        return std::nullopt;
    }
    Picture picture{width, height, {}};
    picture.pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        // Rows run bottom-up unless the height is negative.
        const int row = rawHeight > 0 ? height - 1 - y : y;
        for (int x = 0; x < width; ++x) {
            const auto index = static_cast<unsigned char>(
                bytes[pixelsAt + static_cast<size_t>(row) * stride + static_cast<size_t>(x)]);
            // A short palette does not cover every byte value: with 16 colours, index 16 would
            // read past its end.
            if (index >= colours) {
                return std::nullopt;
            }
            const size_t entry = paletteAt + static_cast<size_t>(index) * 4;  // blue, green, red, unused
            picture.pixels.push_back({static_cast<unsigned char>(bytes[entry + 2]),
                                      static_cast<unsigned char>(bytes[entry + 1]),
                                      static_cast<unsigned char>(bytes[entry])});
        }
    }
    return picture;
}

namespace {

struct StaticSearch {
    DWORD typeBits;
    HWND found;
};

BOOL CALLBACK MatchStatic(HWND hwnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<StaticSearch*>(lParam);
    // The mask drops the other style bits, such as WS_VISIBLE, that would spoil a direct
    // comparison. Returning FALSE ends the enumeration, so the first match wins.
    if (ClassName(hwnd) == "Static" && (static_cast<DWORD>(Style(hwnd)) & SS_TYPEMASK) == search->typeBits) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

// Null when nothing matches. EnumChildWindows also visits children of children.
HWND FindStatic(HWND parent, DWORD typeBits)
{
    StaticSearch search{typeBits, nullptr};
    ::EnumChildWindows(parent, &MatchStatic, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool OpenSystemMenu(const Program& app, HWND panel)
{
    // Posted, not sent: a send would not return while the menu is open.
    if (!Post(panel, WM_SYSCOMMAND, SC_KEYMENU, ' ')) {
        return false;
    }
    return WaitUntil([&] { return !TopLevelWindows(app.Pid(), "#32768").empty(); }, 3000);
}

std::optional<std::string> RunCliExe(const std::string& arguments)
{
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!::CreatePipe(&readEnd, &writeEnd, &inherit, 0)) {
        return std::nullopt;
    }
    ::SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    std::wstring line = L"\"" + Widen(ToWindowsPath(TALLIMER_CLI)) + L"\" " + Widen(arguments);
    PROCESS_INFORMATION process{};
    const bool started = ::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                                          nullptr, &startup, &process);
    ::CloseHandle(writeEnd);
    if (!started) {
        ::CloseHandle(readEnd);
        return std::nullopt;
    }
    std::string out;
    char buffer[4096];
    DWORD got = 0;
    while (::ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        out.append(buffer, got);
    }
    ::WaitForSingleObject(process.hProcess, 10000);
    ::CloseHandle(process.hProcess);
    ::CloseHandle(process.hThread);
    ::CloseHandle(readEnd);
    return out;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

std::string AtArgument(const SYSTEMTIME& utc)
{
    char text[40];
    std::snprintf(text, sizeof text, "%04u-%02u-%02uT%02u:%02uZ", utc.wYear, utc.wMonth, utc.wDay, utc.wHour,
                  utc.wMinute);
    return text;
}

std::string TitleOf(HWND panel)
{
    wchar_t text[256] = {};
    DWORD_PTR copied = 0;
    if (!::SendMessageTimeoutW(panel, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000,
                               &copied)) {
        return {};
    }
    return Narrow(text);
}

long long MinutesOf(const SYSTEMTIME& t)
{
    FILETIME file{};
    ::SystemTimeToFileTime(&t, &file);
    return static_cast<long long>((static_cast<ULONGLONG>(file.dwHighDateTime) << 32 | file.dwLowDateTime) /
                                  600000000ULL);
}

SYSTEMTIME TimeOf(long long minutes)
{
    const ULONGLONG ticks = static_cast<ULONGLONG>(minutes) * 600000000ULL;
    FILETIME file{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    SYSTEMTIME t{};
    ::FileTimeToSystemTime(&file, &t);
    return t;
}

}  // namespace e2e
