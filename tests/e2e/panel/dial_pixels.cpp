/*
 * Turns the screen pixels of a face window into a count of the colours in its inner disc plus one
 * probe pixel at 12 o'clock, and judges that against expected colours. WaitForDial repeats
 * ReadDial and ShowsDial until they agree, and operator<< prints the reading a failed check was
 * based on. The pixels come from the screen, so a window covering the face would be counted too;
 * callers raise the panel first. Nothing is kept between calls.
 */
#include "dial_pixels.h"

#include <algorithm>
#include <cstdint>

namespace e2e {

namespace {

// A colour that was not seen has no entry and counts as 0, which fails the presence checks in
// ShowsDial.
int CountOf(const DialReading& reading, const Rgb& colour)
{
    for (const auto& [seen, count] : reading.discColours) {
        if (seen == colour) {
            return count;
        }
    }
    return 0;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const DialReading& reading)
{
    if (!reading.captured) {
        return out << "no capture of the face";
    }
    out << "disc of " << reading.discPixels << " pixels:";
    for (const auto& [colour, count] : reading.discColours) {
        out << ' ' << colour << " x" << count;
    }
    return out << "; 12 o'clock dot at (" << reading.twelveDotAt.x << ", " << reading.twelveDotAt.y
               << "): " << reading.twelveDot;
}

DialReading ReadDial(HWND face)
{
    DialReading reading;
    RECT client{};
    if (!face || !::GetClientRect(face, &client)) {
        return reading;
    }
    const int width = client.right;
    const int height = client.bottom;
    const std::vector<Rgb> pixels = CaptureScreen(ClientRectOnScreen(face));
    if (pixels.empty()) {
        return reading;
    }
    reading.captured = true;

    // The face's centre is the half of the client size in whole pixels; its half height is the
    // one length of the dial.
    const int cx = width / 2;
    const int cy = height / 2;
    // The smaller half keeps the disc inside a client area that is not square: 200 by 160 gives
    // 0.85 * 80 = 68.
    const double reach = 0.85 * std::min(cx, cy);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double dx = x - cx;
            const double dy = y - cy;
            if (dx * dx + dy * dy > reach * reach) {
                continue;
            }
            ++reading.discPixels;
            const Rgb& colour = pixels[static_cast<size_t>(y * width + x)];
            auto found = std::find_if(reading.discColours.begin(), reading.discColours.end(),
                                      [&](const auto& entry) { return entry.first == colour; });
            if (found == reading.discColours.end()) {
                reading.discColours.push_back({colour, 1});
            } else {
                ++found->second;
            }
        }
    }
    // Most frequent first, for the printed reading; CountOf works in any order.
    std::sort(reading.discColours.begin(), reading.discColours.end(),
              [](const auto& a, const auto& b) { return a.second > b.second; });

    // cy / 10 rounded to the nearest, an exact half down.
    const int dotRow = cy / 10 + (cy % 10 > 5 ? 1 : 0);
    // A cy of 96 gives row 10 and probes y = 9; 95 gives row 9 and probes y = 8.
    reading.twelveDotAt = {cx, dotRow - 1};
    // With cy below 6 the probe row is -1, and twelveDot keeps its initial value.
    if (reading.twelveDotAt.y >= 0 && reading.twelveDotAt.y < height) {
        reading.twelveDot = pixels[static_cast<size_t>(reading.twelveDotAt.y * width + reading.twelveDotAt.x)];
    }
    return reading;
}

bool ShowsDial(const DialReading& reading, const DialColours& colours)
{
    if (!reading.captured || reading.discPixels == 0) {
        return false;
    }
    // One pixel of a foreign colour rejects the whole reading.
    for (const auto& entry : reading.discColours) {
        const Rgb& colour = entry.first;
        if (!(colour == colours.face || colour == colours.hands || colour == colours.edge)) {
            return false;
        }
    }
    // Doubling tests for a strict majority in integers: of 1000 pixels, 501 pass and 500 do not.
    return CountOf(reading, colours.face) * 2 > reading.discPixels && CountOf(reading, colours.hands) > 0 &&
           CountOf(reading, colours.edge) > 0 && reading.twelveDot == colours.rim;
}

DialReading WaitForDial(HWND face, const DialColours& colours, int timeoutMs)
{
    DialReading reading;
    WaitUntil(
        [&] {
            reading = ReadDial(face);
            return ShowsDial(reading, colours);
        },
        timeoutMs, 100);
    return reading;
}

}  // namespace e2e
