#include "panel_checks.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

#include "e2e_support.h"
#include "panel_frame.h"
#include "resource.h"

namespace e2e {

RECT CornerRect(int code, SIZE screen, SIZE window)
{
    const bool right = code == 18 || code == 20;
    const bool bottom = code == 19 || code == 20;
    const LONG left = right ? screen.cx - window.cx : 0;
    const LONG top = bottom ? screen.cy - window.cy : 0;
    return {left, top, left + window.cx, top + window.cy};
}

RECT IntoWorkArea(POINT place, SIZE window, const RECT& work)
{
    // The inner max keeps clamp's upper bound from falling below its lower one, so a window wider
    // than the work area lands on its left edge. With a work area from 1024 to 2048 and a window
    // 300 wide, x 3000 becomes 1748.
    const LONG left = std::clamp(place.x, work.left, std::max(work.left, work.right - window.cx));
    const LONG top = std::clamp(place.y, work.top, std::max(work.top, work.bottom - window.cy));
    return {left, top, left + window.cx, top + window.cy};
}

RECT WorkAreaAt(POINT point)
{
    MONITORINFO info{};
    // GetMonitorInfoW fails unless the size is set first.
    info.cbSize = sizeof(info);
    ::GetMonitorInfoW(::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &info);
    return info.rcWork;
}

testing::AssertionResult FaceOnItsArea(HWND panel)
{
    HWND area = ::GetDlgItem(panel, IDC_FACE_AREA);
    HWND face = FaceWindow(panel);
    if (!area || !face) {
        return testing::AssertionFailure() << "no face area or no face";
    }
    if (WindowRect(face) == WindowRect(area)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the face at " << WindowRect(face) << ", its area at " << WindowRect(area);
}

testing::AssertionResult PanelAt(HWND panel, const RECT& expected, int timeoutMs)
{
    if (WaitUntil([&] { return WindowRect(panel) == expected; }, timeoutMs)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the panel at " << WindowRect(panel) << ", expected at " << expected;
}

std::vector<Rgb> SettledCapture(const RECT& area)
{
    std::vector<Rgb> last = CaptureScreen(area);
    for (int reading = 0; reading < 20; ++reading) {
        ::Sleep(60);
        std::vector<Rgb> now = CaptureScreen(area);
        if (now == last) {
            return now;
        }
        last = std::move(now);
    }
    return last;
}

bool SaveScreenPicture(const std::string& path, const RECT& area)
{
    const std::vector<Rgb> pixels = CaptureScreen(area);
    const LONG width = area.right - area.left;
    const LONG height = area.bottom - area.top;
    if (pixels.size() != static_cast<size_t>(width * height)) {
        return false;
    }
    const std::uint32_t stride = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
    const std::uint32_t imageSize = stride * static_cast<std::uint32_t>(height);
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    file.bfSize = file.bfOffBits + imageSize;
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;  // bottom row first
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biSizeImage = imageSize;
    std::ofstream out(ToWindowsPath(path), std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info), sizeof info);
    std::vector<char> row(stride, 0);
    for (LONG y = height - 1; y >= 0; --y) {
        for (LONG x = 0; x < width; ++x) {
            const Rgb& p = pixels[static_cast<size_t>(y * width + x)];
            row[static_cast<size_t>(x * 3)] = static_cast<char>(p.blue);
            row[static_cast<size_t>(x * 3 + 1)] = static_cast<char>(p.green);
            row[static_cast<size_t>(x * 3 + 2)] = static_cast<char>(p.red);
        }
        out.write(row.data(), static_cast<std::streamsize>(row.size()));
    }
    return static_cast<bool>(out);
}

void SendKeys(std::initializer_list<KeyStroke> strokes)
{
    for (const KeyStroke& stroke : strokes) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = stroke.key;
        input.ki.dwFlags = stroke.up ? KEYEVENTF_KEYUP : 0;
        ::SendInput(1, &input, sizeof input);
        // A moment between strokes, as a hand leaves: the menu opens before its key comes.
        ::Sleep(40);
    }
}

bool ChooseFromSystemMenu(const Program& app, WORD accessKey)
{
    SendKeys({{VK_MENU, false}, {VK_SPACE, false}, {VK_SPACE, true}, {VK_MENU, true}});
    if (!WaitUntil([&] { return !TopLevelWindows(app.Pid(), "#32768").empty(); }, 3000)) {
        return false;
    }
    SendKeys({{accessKey, false}, {accessKey, true}});
    return true;
}

}  // namespace e2e
