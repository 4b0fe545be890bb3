// CAnalogFace on real GDI: a host window in the window colour holds a 100 x 80 face, which is painted
// and read back pixel by pixel. Needs a display.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "AnalogFace.h"
#include "Gdi.h"
#include "SettingCodes.h"

namespace {

constexpr RgbTriple kWindowColour{255, 255, 238};
constexpr COLORREF kBackground = RGB(255, 255, 238);
constexpr RECT kFaceRect{10, 10, 110, 90};  // in the host's client area

constexpr COLORREF kDarkBlue = RGB(0, 0, 128);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRim = RGB(127, 127, 183);   // dark blue blended with the window colour
constexpr COLORREF kEdge = RGB(127, 127, 191);  // white blended with dark blue

struct Spot {
    int x;
    int y;
};

// 10:10:30 on 100 x 80: hour and minute far corners, and a point halfway down the second hand.
constexpr Spot kHandSpots[] = {{32, 31}, {36, 25}, {75, 26}, {76, 29}, {50, 60}};
// Inside the face, clear of the hands and dots.
constexpr Spot kFaceSpots[] = {{50, 20}, {30, 55}, {70, 55}, {20, 40}};
constexpr Spot kCorners[] = {{0, 0}, {99, 0}, {0, 79}, {99, 79}};
// The boxes the dots are drawn in, right and bottom exclusive.
constexpr RECT kDotBoxes[] = {{49, 2, 52, 5},   {70, 7, 73, 10},  {85, 20, 88, 23}, {90, 38, 93, 41},
                              {85, 56, 88, 59}, {70, 69, 73, 72}, {49, 74, 52, 77}, {28, 69, 31, 72},
                              {13, 56, 16, 59}, {8, 38, 11, 41},  {13, 20, 16, 23}, {28, 7, 31, 10}};

const char* HostClass()
{
    static const char* name = [] {
        WNDCLASSA wc{};
        wc.lpfnWndProc = ::DefWindowProcA;
        wc.hInstance = ::GetModuleHandleA(nullptr);
        wc.hbrBackground = ::CreateSolidBrush(kBackground);  // lives with the class
        wc.lpszClassName = "TallimerFaceTestHost";
        return ::RegisterClassA(&wc) ? wc.lpszClassName : nullptr;
    }();
    return name;
}

// Pens made until the process's GDI table is full.
std::vector<CPen> FillGdiTable()
{
    std::vector<CPen> pens;
    pens.reserve(100000);
    for (;;) {
        CPen pen;
        if (pens.size() == pens.capacity() || !pen.CreatePen(PS_SOLID, 1, RGB(1, 2, 3))) {
            return pens;
        }
        pens.push_back(std::move(pen));
    }
}

// The client area of face, top row first, as 0x00RRGGBB.
std::vector<DWORD> Capture(HWND face, int width, int height)
{
    std::vector<DWORD> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    HDC window = ::GetDC(face);
    HDC memory = ::CreateCompatibleDC(window);
    HBITMAP bitmap = ::CreateCompatibleBitmap(window, width, height);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, width, height, window, 0, 0, SRCCOPY);
    ::SelectObject(memory, old);
    BITMAPINFO info = TopDownDib(width, height);
    const int rows = ::GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(face, window);
    if (rows != height) {
        pixels.clear();
    }
    return pixels;
}

// Counts the paints that reach the face, and the dials it drew into memory.
class CountingFace : public CAnalogFace {
public:
    long m_nPaints = 0;
    long DialBuilds() const { return m_nDialBuilds; }
    // The face as it was before it kept its dial: every paint draws the dial anew.
    void DrawDialEachPaint() { m_bKeepsDial = false; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_PAINT) {
            ++m_nPaints;
        }
        return CAnalogFace::WindowProc(message, wParam, lParam);
    }
};

class FaceWindow : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (m_host.m_hWnd) {
            ::DestroyWindow(m_host.m_hWnd);
        }
    }

    // The panel's order: create the face, give it the time, then show and repaint.
    void Show(int nFace, int nHands, int nMode, const char* time)
    {
        ASSERT_NE(HostClass(), nullptr);
        m_host.m_hWnd = ::CreateWindowExA(WS_EX_TOPMOST, HostClass(), "", WS_POPUP, 0, 0, 200, 120, nullptr, nullptr,
                                          ::GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(m_host.m_hWnd, nullptr);
        ASSERT_TRUE(m_face.CreateFace(FaceSettings{nFace, nHands, nMode, kWindowColour}, 0, WS_CHILD | WS_VISIBLE,
                                      kFaceRect, &m_host));
        RECT client{};
        m_face.GetClientRect(&client);
        ASSERT_EQ(client.right, 100);
        ASSERT_EQ(client.bottom, 80);
        m_face.SetTime(time);
        ::ShowWindow(m_host.m_hWnd, SW_SHOWNOACTIVATE);
        ::SetWindowPos(m_host.m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        ::UpdateWindow(m_host.m_hWnd);
        Repaint();
    }

    // What the panel does every tick.
    void Repaint()
    {
        m_face.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    // The host's background first, over the face too: a face paint that draws nothing then shows.
    void RepaintAll()
    {
        m_host.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }

    // In the face's client coordinates.
    COLORREF Pixel(int x, int y)
    {
        HDC hDC = ::GetDC(m_face.m_hWnd);
        const COLORREF colour = ::GetPixel(hDC, x, y);
        ::ReleaseDC(m_face.m_hWnd, hDC);
        return colour;
    }

    bool BoxHolds(const RECT& box, COLORREF colour)
    {
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) {
                if (Pixel(x, y) == colour) {
                    return true;
                }
            }
        }
        return false;
    }

    // Everything the show-seconds face at 10:10:30 promises in white on dark blue.
    void ExpectTenPastTen()
    {
        for (const RECT& box : kDotBoxes) {
            EXPECT_TRUE(BoxHolds(box, kRim)) << "dot box at " << box.left << ", " << box.top;
        }
        for (const Spot& s : kHandSpots) {
            EXPECT_EQ(Pixel(s.x, s.y), kWhite) << "hand at " << s.x << ", " << s.y;
        }
        for (const Spot& s : kFaceSpots) {
            EXPECT_EQ(Pixel(s.x, s.y), kDarkBlue) << "face at " << s.x << ", " << s.y;
        }
        for (const Spot& s : kCorners) {
            EXPECT_EQ(Pixel(s.x, s.y), kBackground) << "corner at " << s.x << ", " << s.y;
        }
        // The edge pen's 2-pixel line shows beside the second hand's 1-pixel one.
        EXPECT_TRUE(Pixel(49, 60) == kEdge || Pixel(51, 60) == kEdge);
    }

    // What a tick does: no repaint while the hands stay; when they move, one drawn straight onto
    // the window, with no paint message, and exactly what a paint of the window draws.
    void ExpectRepaintOnlyWhenTheHandsMove(int nMode, const char* stillTime)
    {
        Show(FACE_DARK_BLUE, HANDS_WHITE, nMode, "10:10:30");
        const std::vector<DWORD> before = Capture(m_face.m_hWnd, 100, 80);
        const long paintsBefore = m_face.m_nPaints;
        m_face.SetTime(stillTime);
        EXPECT_FALSE(m_face.RepaintIfNeeded());
        m_face.SetTime("10:11:31");
        EXPECT_TRUE(m_face.RepaintIfNeeded());
        EXPECT_FALSE(m_face.NeedsRepaint());
        EXPECT_EQ(m_face.m_nPaints, paintsBefore);

        const std::vector<DWORD> drawn = Capture(m_face.m_hWnd, 100, 80);
        Repaint();
        EXPECT_GT(m_face.m_nPaints, paintsBefore);
        EXPECT_EQ(Capture(m_face.m_hWnd, 100, 80), drawn);
        EXPECT_NE(drawn, before);
    }

    CWnd m_host;
    CountingFace m_face;
};

TEST_F(FaceWindow, TenPastTenWithSeconds)
{
    Show(FACE_DARK_BLUE, HANDS_WHITE, MODE_SHOW_SECONDS, "10:10:30");
    ExpectTenPastTen();
}

TEST_F(FaceWindow, SpecialFillsTheWholeClientArea)
{
    Show(FACE_GREY, 99, MODE_SPECIAL, "10:10:30");
    const COLORREF special = RGB(208, 90, 45);
    for (const Spot& s : kCorners) {
        EXPECT_EQ(Pixel(s.x, s.y), special) << "corner at " << s.x << ", " << s.y;
    }
    EXPECT_EQ(Pixel(32, 31), RGB(24, 180, 17));
    // No dot at 12 o'clock and no second hand.
    EXPECT_EQ(Pixel(50, 3), special);
    EXPECT_EQ(Pixel(50, 60), special);
}

TEST_F(FaceWindow, NoneLeavesTheHostsBackground)
{
    Show(FACE_DARK_BLUE, HANDS_WHITE, MODE_NONE, "10:10:30");
    EXPECT_GE(m_face.m_nPaints, 1);
    for (const Spot& s : {Spot{0, 0}, Spot{50, 40}, Spot{50, 20}, Spot{32, 31}, Spot{50, 60}, Spot{50, 3}, Spot{91, 40},
                          Spot{99, 79}}) {
        EXPECT_EQ(Pixel(s.x, s.y), kBackground) << "at " << s.x << ", " << s.y;
    }
}

TEST_F(FaceWindow, TheSizeIsTakenAtTheFirstPaintOnly)
{
    Show(FACE_DARK_BLUE, HANDS_WHITE, MODE_SHOW_SECONDS, "10:10:30");
    ::SetWindowPos(m_face.m_hWnd, nullptr, 0, 0, 160, 100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Repaint();
    // The hands still turn about (50, 40); the ellipse follows the new client rectangle.
    for (const Spot& s : kHandSpots) {
        EXPECT_EQ(Pixel(s.x, s.y), kWhite) << "hand at " << s.x << ", " << s.y;
    }
    EXPECT_EQ(Pixel(140, 50), kDarkBlue);
}

TEST_F(FaceWindow, PaintsWithNoRoomForPensLoseNothing)
{
    Show(FACE_DARK_BLUE, HANDS_WHITE, MODE_SHOW_SECONDS, "10:10:30");
    std::vector<CPen> pens = FillGdiTable();
    const size_t room = pens.size();
    ASSERT_LT(room, pens.capacity()) << "the table never filled";
    // With no room, then room for each of the paint's objects in turn, some creation fails.
    const long paintsBefore = m_face.m_nPaints;
    for (int freed = 0; freed <= 6; ++freed) {
        if (freed > 0) {
            pens.pop_back();
        }
        Repaint();
    }
    EXPECT_GE(m_face.m_nPaints, paintsBefore + 7);
    pens.clear();
    EXPECT_EQ(FillGdiTable().size(), room);

    RepaintAll();
    ExpectTenPastTen();
}

TEST_F(FaceWindow, ARepaintIsNeededOnlyWhenTheHandsMove)
{
    Show(FACE_DARK_BLUE, HANDS_WHITE, MODE_NO_SECONDS, "10:10:30");
    EXPECT_FALSE(m_face.NeedsRepaint());
    m_face.SetTime("10:10:31");  // the minute hand creeps less than a pixel
    EXPECT_FALSE(m_face.NeedsRepaint());
    m_face.SetTime("10:11:31");
    EXPECT_TRUE(m_face.NeedsRepaint());
    Repaint();
    EXPECT_FALSE(m_face.NeedsRepaint());

    // A paint that could not make its pens drew nothing: the next tick must paint again.
    std::vector<CPen> pens = FillGdiTable();
    ASSERT_LT(pens.size(), pens.capacity()) << "the table never filled";
    m_face.SetTime("10:12:31");
    Repaint();
    EXPECT_TRUE(m_face.NeedsRepaint());
    pens.clear();
    Repaint();
    EXPECT_FALSE(m_face.NeedsRepaint());
}

TEST_F(FaceWindow, RepaintIfNeededPaintsOnlyWhenTheHandsMove)
{
    ExpectRepaintOnlyWhenTheHandsMove(MODE_NO_SECONDS, "10:10:31");  // the minute hand creeps less than a pixel
}

TEST_F(FaceWindow, RepaintIfNeededWithTheSecondHand)
{
    ExpectRepaintOnlyWhenTheHandsMove(MODE_SHOW_SECONDS, "10:10:30");
}

TEST_F(FaceWindow, NoneNeverAsksForARepaint)
{
    Show(FACE_DARK_BLUE, HANDS_WHITE, MODE_NONE, "10:10:30");
    m_face.SetTime("11:11:11");
    EXPECT_FALSE(m_face.NeedsRepaint());
}

TEST_F(FaceWindow, TheDialIsDrawnAgainOnlyWhenItChanges)
{
    Show(FACE_DARK_BLUE, HANDS_WHITE, MODE_NO_SECONDS, "10:10:30");
    EXPECT_EQ(m_face.DialBuilds(), 1);
    for (const char* time : {"10:11:30", "10:12:30", "04:59:59"}) {
        m_face.SetTime(time);
        Repaint();
    }
    RepaintAll();
    m_face.SetDpi(kFaceBaseDpi);  // no change
    Repaint();
    EXPECT_EQ(m_face.DialBuilds(), 1);

    // A size the panel did not make: the outline follows the client rectangle.
    ::SetWindowPos(m_face.m_hWnd, nullptr, 0, 0, 160, 100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Repaint();
    EXPECT_EQ(m_face.DialBuilds(), 2);
    EXPECT_EQ(Pixel(140, 50), kDarkBlue);

    // Another DPI, as the panel moves the face for it.
    ASSERT_TRUE(m_face.MoveFace(kFaceRect, 144));
    ::UpdateWindow(m_face.m_hWnd);
    EXPECT_EQ(m_face.DialBuilds(), 3);

    // Other colours, as a high-contrast change brings them.
    m_face.ChangeColours(FaceSettings{FACE_GREY, HANDS_WHITE, MODE_NO_SECONDS, kWindowColour});
    ::UpdateWindow(m_face.m_hWnd);
    EXPECT_EQ(m_face.DialBuilds(), 4);
    EXPECT_EQ(Pixel(50, 20), RGB(192, 192, 192));  // grey
    EXPECT_FALSE(m_face.NeedsRepaint());
}

// Both ways of drawing, pixel by pixel: the kept dial copied under the hands, and the dial drawn
// straight onto the window at each paint. Every face colour and mode, at the sizes the panel gives
// the face at 96, 120, 144 and 192 DPI and at odd sizes beside them, where the pens are 1 to 4
// pixels wide. The test process itself runs at Wine's 96 DPI; the face draws at the DPI it is told.
class FaceWindowBothWays : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (m_host) {
            ::DestroyWindow(m_host);
        }
    }

    HWND m_host = nullptr;
};

TEST_F(FaceWindowBothWays, TheKeptDialDrawsWhatTheDirectDrawingDraws)
{
    struct Size {
        int nDpi;
        int width;
        int height;
    };
    // 102 x 84, 153 x 119 and 204 x 161 are the panel's faces at 96, 144 and 192 DPI.
    constexpr Size kSizes[] = {{96, 102, 84},   {96, 101, 83},   {120, 128, 104}, {120, 127, 101},
                               {144, 153, 119}, {144, 152, 120}, {192, 204, 161}, {192, 205, 160}};
    constexpr int kFaces[] = {FACE_BLACK, FACE_GREY, FACE_DARK_BLUE, FACE_NONE};
    constexpr int kModes[] = {MODE_NO_SECONDS, MODE_SHOW_SECONDS, MODE_SPECIAL};
    constexpr const char* kTimes[] = {"10:10:30", "06:00:15"};  // the second hand over the 6 o'clock dot

    ASSERT_NE(HostClass(), nullptr);
    m_host = ::CreateWindowExA(WS_EX_TOPMOST, HostClass(), "", WS_POPUP, 0, 0, 460, 200, nullptr, nullptr,
                               ::GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(m_host, nullptr);
    CWnd host;
    host.m_hWnd = m_host;
    ::ShowWindow(m_host, SW_SHOWNOACTIVATE);
    ::UpdateWindow(m_host);

    int compared = 0;
    for (const Size& size : kSizes) {
        for (int nFace : kFaces) {
            for (int nMode : kModes) {
                SCOPED_TRACE(testing::Message() << size.width << " x " << size.height << " at " << size.nDpi
                                                << " DPI, face " << nFace << ", mode " << nMode);
                const FaceSettings settings{nFace, HANDS_CREME, nMode, kWindowColour};
                CountingFace kept;
                CountingFace direct;
                direct.DrawDialEachPaint();
                kept.SetDpi(size.nDpi);
                direct.SetDpi(size.nDpi);
                ASSERT_TRUE(kept.CreateFace(settings, 0, WS_CHILD | WS_VISIBLE, RECT{5, 5, 5 + size.width, 5 + size.height},
                                            &host));
                ASSERT_TRUE(direct.CreateFace(settings, 0, WS_CHILD | WS_VISIBLE,
                                              RECT{240, 5, 240 + size.width, 5 + size.height}, &host));
                for (const char* time : kTimes) {
                    SCOPED_TRACE(time);
                    kept.SetTime(time);
                    direct.SetTime(time);
                    ::RedrawWindow(m_host, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                    const std::vector<DWORD> a = Capture(kept.m_hWnd, size.width, size.height);
                    const std::vector<DWORD> b = Capture(direct.m_hWnd, size.width, size.height);
                    ASSERT_FALSE(a.empty());
                    ASSERT_EQ(a.size(), b.size());
                    size_t differ = 0;
                    size_t first = a.size();
                    for (size_t i = 0; i < a.size(); ++i) {
                        if ((a[i] & 0xFFFFFF) != (b[i] & 0xFFFFFF)) {
                            first = differ++ == 0 ? i : first;
                        }
                    }
                    EXPECT_EQ(differ, 0u) << "first at " << first % static_cast<size_t>(size.width) << ", "
                                          << first / static_cast<size_t>(size.width);
                    ++compared;
                }
                // The kept face drew its dial into memory once, for both times; the other never did.
                EXPECT_EQ(kept.DialBuilds(), 1);
                EXPECT_EQ(direct.DialBuilds(), 0);
                ::DestroyWindow(kept.m_hWnd);
                ::DestroyWindow(direct.m_hWnd);
            }
        }
    }
    EXPECT_EQ(compared, 8 * 4 * 3 * 2);
}

long g_watcherPaints = 0;

LRESULT CALLBACK WatcherProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        ++g_watcherPaints;
        PAINTSTRUCT ps{};
        ::BeginPaint(hWnd, &ps);
        ::EndPaint(hWnd, &ps);
        return 0;
    }
    return ::DefWindowProcA(hWnd, message, wParam, lParam);
}

TEST(FaceWindowMissing, AFaceThatCouldNotBeCreatedNeverRepaintsTheDesktop)
{
    // A top-level window of the test's own sees any repaint of the whole desktop.
    WNDCLASSA wc{};
    wc.lpfnWndProc = &WatcherProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = "TallimerFaceTestWatcher";
    ASSERT_NE(::RegisterClassA(&wc), 0);
    HWND watcher = ::CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 300, 300, 50, 50, nullptr, nullptr,
                                     wc.hInstance, nullptr);
    ASSERT_NE(watcher, nullptr);
    ::UpdateWindow(watcher);

    // A child window without a parent cannot be made.
    CWnd noParent;
    CAnalogFace face;
    ASSERT_FALSE(face.CreateFace(FaceSettings{FACE_DARK_BLUE, HANDS_WHITE, MODE_SHOW_SECONDS, kWindowColour}, 0,
                                 WS_CHILD | WS_VISIBLE, kFaceRect, &noParent));
    face.SetTime("10:10:30");
    g_watcherPaints = 0;
    EXPECT_FALSE(face.RepaintIfNeeded());
    EXPECT_FALSE(face.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW));
    EXPECT_EQ(g_watcherPaints, 0);

    // The control case: a redraw of the desktop does reach the watcher.
    ::RedrawWindow(nullptr, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_GT(g_watcherPaints, 0);
    ::DestroyWindow(watcher);
}

// Slow: a test of its own, so that it runs beside the others.
class FaceWindowLeak : public FaceWindow {};

TEST_F(FaceWindowLeak, SeventyThousandPaintsLeakNothing)
{
    // The process's GDI table holds about 65,000 objects: one object lost per paint would fill it.
    constexpr long kPaints = 70000;
    Show(FACE_DARK_BLUE, HANDS_WHITE, MODE_SHOW_SECONDS, "10:10:30");
    const size_t room = FillGdiTable().size();
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < kPaints; ++i) {
        m_face.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    const auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%ld paints in %.1f s\n", kPaints, elapsed);
    EXPECT_GE(m_face.m_nPaints, kPaints);

    // A paint frees its own objects before the next one makes them, so an object lost after they
    // are made would still leave each paint room to draw: count the room as well.
    EXPECT_EQ(FillGdiTable().size(), room);
    RepaintAll();
    ExpectTenPastTen();
    CPen pen;
    EXPECT_TRUE(pen.CreatePen(PS_GEOMETRIC | PS_SOLID, 1, RGB(1, 2, 3)));
}

TEST_F(FaceWindowLeak, ADialDrawnAnewAtEachSizeLeaksNothing)
{
    // Each size change drops the kept dial (a bitmap, a memory context and a region) and makes
    // another: a lost object per change would show in the room left.
    constexpr int kChanges = 2000;
    Show(FACE_DARK_BLUE, HANDS_WHITE, MODE_SHOW_SECONDS, "10:10:30");
    const size_t room = FillGdiTable().size();
    for (int i = 0; i < kChanges; ++i) {
        const int grow = i % 2 == 0 ? 1 : 0;
        ::SetWindowPos(m_face.m_hWnd, nullptr, 0, 0, 100 + grow, 80 + grow, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Repaint();
    }
    EXPECT_EQ(m_face.DialBuilds(), 1 + kChanges);
    EXPECT_EQ(FillGdiTable().size(), room);
    RepaintAll();
    ExpectTenPastTen();
}

}  // namespace
