// Changes the display as a program does, so that every window hears of it (WM_DISPLAYCHANGE);
// from a shell, a change made with xrandr -s reaches no window. Run it with tools/wine-run.
//
//     tallimer-display WIDTHxHEIGHT   the primary display at that size
//     tallimer-display --restore      back to the size in the registry
//     tallimer-display --list         the sizes on offer, the current one and the monitors
//
// Exits 0 when the display changed (or was listed), 1 on a wrong argument, 2 when refused.
#include <cstdio>
#include <cstring>

#include "e2e_support.h"

namespace {

int List()
{
    for (const e2e::ScreenSize& size : e2e::DisplaySizes()) {
        std::printf("size %dx%d\n", size.width, size.height);
    }
    const e2e::ScreenSize current = e2e::PrimaryScreenSize();
    std::printf("current %dx%d\n", current.width, current.height);
    for (const e2e::Monitor& monitor : e2e::Monitors()) {
        std::printf("monitor %d,%d %dx%d%s\n", monitor.left, monitor.top, monitor.width, monitor.height,
                    monitor.primary ? " primary" : "");
    }
    return 0;
}

int Report(LONG result)
{
    if (result != DISP_CHANGE_SUCCESSFUL) {
        std::fprintf(stderr, "tallimer-display: refused, DISP_CHANGE code %ld\n", result);
        return 2;
    }
    const e2e::ScreenSize now = e2e::PrimaryScreenSize();
    std::printf("changed to %dx%d\n", now.width, now.height);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        return List();
    }
    if (argc == 2 && std::strcmp(argv[1], "--restore") == 0) {
        return Report(e2e::RestoreDisplaySize());
    }
    e2e::ScreenSize size;
    char rest = 0;
    if (argc != 2 || std::sscanf(argv[1], "%dx%d%c", &size.width, &size.height, &rest) != 2 || size.width <= 0 ||
        size.height <= 0) {
        std::fprintf(stderr, "usage: tallimer-display WIDTHxHEIGHT | --restore | --list\n");
        return 1;
    }
    return Report(e2e::ChangeDisplaySize(size));
}
