#include "running_support.h"

#include "inside_probe.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace e2e {

namespace {

std::string WindowsPath(std::string path)
{
    if (!path.empty() && path.front() == '/') {
        path.insert(0, "Z:");
    }
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// Hands the request to the probe on the window's own thread; the request as the probe filled it
// in, or nothing when the hook could not be set or did not answer in time.
std::optional<InsideMessage> AskInside(const InsideMessage& ask)
{
    const DWORD thread = ::GetWindowThreadProcessId(ask.hwnd, nullptr);
    const UINT trigger = ::RegisterWindowMessageW(kProbeTrigger);
    HMODULE probe = ::LoadLibraryA(WindowsPath(TALLIMER_INSIDE_PROBE).c_str());
    if (!thread || !trigger || !probe) {
        if (probe) {
            ::FreeLibrary(probe);
        }
        return std::nullopt;
    }
    const auto hookProc = reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(::GetProcAddress(probe, kProbeHook)));
    HANDLE memory =
        ::CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(InsideMessage), kProbeMemory);
    auto* request = memory ? static_cast<InsideMessage*>(
                                 ::MapViewOfFile(memory, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(InsideMessage)))
                           : nullptr;
    std::optional<InsideMessage> answer;
    if (hookProc && request) {
        *request = ask;
        // The system loads the probe into the program when the hook first runs there.
        if (HHOOK hook = ::SetWindowsHookExW(WH_GETMESSAGE, hookProc, probe, thread)) {
            if (::PostMessageW(ask.hwnd, trigger, 0, 0) &&
                WaitUntil([&] { return ::InterlockedCompareExchange(&request->done, 0, 0) != 0; }, 5000) &&
                request->answered) {
                answer = *request;
            }
            ::UnhookWindowsHookEx(hook);
        }
    }
    if (request) {
        ::UnmapViewOfFile(request);
    }
    if (memory) {
        ::CloseHandle(memory);
    }
    ::FreeLibrary(probe);
    return answer;
}

}  // namespace

std::optional<LRESULT> SendFromInside(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const std::optional<InsideMessage> answer =
        AskInside(InsideMessage{hwnd, message, wParam, lParam, 0, FALSE, 0, FALSE, {}});
    return answer ? std::optional<LRESULT>(answer->result) : std::nullopt;
}

std::optional<std::vector<std::wstring>> SystemMenuFromInside(HWND hwnd)
{
    const std::optional<InsideMessage> answer = AskInside(InsideMessage{hwnd, 0, 0, 0, 0, FALSE, 0, TRUE, {}});
    if (!answer) {
        return std::nullopt;
    }
    std::vector<std::wstring> items;
    std::wstring item;
    for (const wchar_t* at = answer->menuText; *at; ++at) {
        if (*at == L'\n') {
            items.push_back(item);
            item.clear();
        } else {
            item += *at;
        }
    }
    return items;
}

namespace {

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
    if (bytes.size() < kHeaders || bytes.compare(0, 2, "BM") != 0 || Little(bytes, 14, 4) < 40) {
        return std::nullopt;
    }
    const size_t pixelsAt = Little(bytes, 10, 4);
    const auto width = static_cast<std::int32_t>(Little(bytes, 18, 4));
    const auto rawHeight = static_cast<std::int32_t>(Little(bytes, 22, 4));
    const std::uint32_t bits = Little(bytes, 28, 2);
    const std::uint32_t compression = Little(bytes, 30, 4);
    std::uint32_t colours = Little(bytes, 46, 4);
    if (colours == 0) {
        colours = 256;
    }
    if (width <= 0 || rawHeight == 0 || bits != 8 || compression != BI_RGB || colours > 256) {
        return std::nullopt;
    }
    const int height = rawHeight < 0 ? -rawHeight : rawHeight;
    const size_t paletteAt = 14 + Little(bytes, 14, 4);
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
            const auto index = static_cast<unsigned char>(bytes[pixelsAt + static_cast<size_t>(row) * stride +
                                                                static_cast<size_t>(x)]);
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
    if (ClassName(hwnd) == "Static" && (static_cast<DWORD>(Style(hwnd)) & SS_TYPEMASK) == search->typeBits) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

HWND FindStatic(HWND parent, DWORD typeBits)
{
    StaticSearch search{typeBits, nullptr};
    ::EnumChildWindows(parent, &MatchStatic, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace e2e
