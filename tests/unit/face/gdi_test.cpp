// The drawing layer: the selection guard against a fake select function, the owners against real
// GDI, and the smooth copy of a bitmap at another size.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include "FaceGeometry.h"
#include "Gdi.h"
#include "SettingCodes.h"

namespace {

// A fake context keeps one pen and one brush; handles below 0x200 are pens, the rest brushes.
struct FakeDc {
    std::uintptr_t pen;
    std::uintptr_t brush;
};

struct Call {
    FakeDc* dc;
    std::uintptr_t object;
    bool operator==(const Call&) const = default;
};

std::vector<Call> g_calls;
constexpr std::uintptr_t kRefused = 0x1FF;  // a pen the fake will not select

HGDIOBJ FakeSelect(HDC hDC, HGDIOBJ hObject)
{
    auto* dc = reinterpret_cast<FakeDc*>(hDC);
    const auto object = reinterpret_cast<std::uintptr_t>(hObject);
    g_calls.push_back({dc, object});
    if (object == kRefused) {
        return nullptr;
    }
    std::uintptr_t& slot = object < 0x200 ? dc->pen : dc->brush;
    return reinterpret_cast<HGDIOBJ>(std::exchange(slot, object));
}

using FakeSelection = BasicSelection<&FakeSelect>;

HDC AsHdc(FakeDc& dc) { return reinterpret_cast<HDC>(&dc); }
HGDIOBJ Obj(std::uintptr_t value) { return reinterpret_cast<HGDIOBJ>(value); }

class SelectionGuard : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
};

TEST_F(SelectionGuard, PutsBackTheFirstReplacedObjectsLastGuardFirst)
{
    FakeDc dc{0x100, 0x200};  // what the context held before the paint
    {
        FakeSelection pen(AsHdc(dc), Obj(0x101));
        FakeSelection brush(AsHdc(dc), Obj(0x201));
        EXPECT_TRUE(brush.Select(Obj(0x202)));
        EXPECT_TRUE(pen.Select(Obj(0x102)));
        EXPECT_TRUE(pen.Select(Obj(0x103)));
    }
    const std::vector<Call> expected{{&dc, 0x101}, {&dc, 0x201}, {&dc, 0x202}, {&dc, 0x102},
                                     {&dc, 0x103}, {&dc, 0x200}, {&dc, 0x100}};
    EXPECT_EQ(g_calls, expected);
    EXPECT_EQ(dc.pen, 0x100u);
    EXPECT_EQ(dc.brush, 0x200u);
}

TEST_F(SelectionGuard, NeverSelectsIntoANullContext)
{
    {
        FakeSelection pen(nullptr, Obj(0x101));
        EXPECT_FALSE(pen.Select(Obj(0x102)));
    }
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(SelectionGuard, AFailedSelectionLeavesNothingToRestore)
{
    FakeDc dc{0x100, 0x200};
    {
        FakeSelection pen(AsHdc(dc), Obj(kRefused));
        FakeSelection none(AsHdc(dc), nullptr);  // an object that was never made
    }
    EXPECT_EQ(g_calls, (std::vector<Call>{{&dc, kRefused}}));

    // A later success is remembered as the first replacement.
    g_calls.clear();
    {
        FakeSelection pen(AsHdc(dc), Obj(kRefused));
        EXPECT_TRUE(pen.Select(Obj(0x102)));
    }
    EXPECT_EQ(g_calls, (std::vector<Call>{{&dc, kRefused}, {&dc, 0x102}, {&dc, 0x100}}));
    EXPECT_EQ(dc.pen, 0x100u);
}

TEST(GdiOwners, DeleteTheirHandleOnceAfterAMove)
{
    HGDIOBJ hPen = nullptr;
    HGDIOBJ hBrush = nullptr;
    {
        CPen pen;
        ASSERT_TRUE(pen.CreatePen(PS_GEOMETRIC | PS_SOLID, 2, RGB(1, 2, 3)));
        CBrush brush;
        ASSERT_TRUE(brush.CreateSolidBrush(RGB(4, 5, 6)));
        hPen = pen.GetSafeHandle();
        hBrush = brush.GetSafeHandle();

        CPen movedPen(std::move(pen));
        CBrush movedBrush;
        movedBrush = std::move(brush);
        EXPECT_EQ(pen.GetSafeHandle(), nullptr);
        EXPECT_EQ(brush.GetSafeHandle(), nullptr);
        EXPECT_EQ(movedPen.GetSafeHandle(), hPen);
        EXPECT_EQ(::GetObjectType(hPen), static_cast<DWORD>(OBJ_PEN));
        EXPECT_EQ(::GetObjectType(hBrush), static_cast<DWORD>(OBJ_BRUSH));
    }
    EXPECT_EQ(::GetObjectType(hPen), 0u);
    EXPECT_EQ(::GetObjectType(hBrush), 0u);
}

TEST(GdiOwners, AGuardedPenIsDeselectedAndDeleted)
{
    HDC hDC = ::CreateCompatibleDC(nullptr);
    ASSERT_NE(hDC, nullptr);
    const HGDIOBJ hOriginal = ::GetCurrentObject(hDC, OBJ_PEN);
    HGDIOBJ hPen = nullptr;
    {
        CDC dc(hDC);
        CPen pen;
        ASSERT_TRUE(pen.CreatePen(PS_SOLID, 1, RGB(9, 9, 9)));
        hPen = pen.GetSafeHandle();
        CSelection selection(dc, pen);
        EXPECT_EQ(::GetCurrentObject(hDC, OBJ_PEN), hPen);
    }
    EXPECT_EQ(::GetCurrentObject(hDC, OBJ_PEN), hOriginal);
    EXPECT_EQ(::GetObjectType(hPen), 0u);
    ::DeleteDC(hDC);
}

// The colour of each pixel of a bitmap, top row first.
std::vector<COLORREF> Pixels(HBITMAP hBitmap)
{
    BITMAP size{};
    ::GetObjectW(hBitmap, sizeof(size), &size);
    std::vector<COLORREF> pixels;
    HDC hDC = ::CreateCompatibleDC(nullptr);
    const HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
    for (int y = 0; y < size.bmHeight; ++y) {
        for (int x = 0; x < size.bmWidth; ++x) {
            pixels.push_back(::GetPixel(hDC, x, y));
        }
    }
    ::SelectObject(hDC, hOld);
    ::DeleteDC(hDC);
    return pixels;
}

// A width x 1 bitmap, black on the left half and white on the right.
HBITMAP HalfAndHalf(int width)
{
    HDC hScreen = ::GetDC(nullptr);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, width, 1);
    ::ReleaseDC(nullptr, hScreen);
    HDC hDC = ::CreateCompatibleDC(nullptr);
    const HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
    for (int x = 0; x < width; ++x) {
        ::SetPixel(hDC, x, 0, x < width / 2 ? RGB(0, 0, 0) : RGB(255, 255, 255));
    }
    ::SelectObject(hDC, hOld);
    ::DeleteDC(hDC);
    return hBitmap;
}

TEST(GdiBitmap, EnlargedCopyBlendsWhereTheColoursMeet)
{
    CBitmap source;
    ASSERT_TRUE(source.Attach(HalfAndHalf(2)));
    const auto hSource = static_cast<HBITMAP>(source.GetSafeHandle());

    CBitmap scaled;
    ASSERT_TRUE(scaled.CreateScaled(hSource, 8, 1));
    const std::vector<COLORREF> row = Pixels(static_cast<HBITMAP>(scaled.GetSafeHandle()));
    ASSERT_EQ(row.size(), 8u);
    // Black at one end, white at the other, and greys between that a copy repeating each pixel
    // four times would not have, growing lighter from left to right.
    EXPECT_EQ(row.front(), RGB(0, 0, 0));
    EXPECT_EQ(row.back(), RGB(255, 255, 255));
    int greys = 0;
    for (size_t x = 0; x < row.size(); ++x) {
        SCOPED_TRACE(testing::Message() << "x " << x << ": " << std::hex << row[x]);
        EXPECT_EQ(GetRValue(row[x]), GetGValue(row[x]));
        EXPECT_EQ(GetRValue(row[x]), GetBValue(row[x]));
        if (x > 0) {
            EXPECT_GE(GetRValue(row[x]), GetRValue(row[x - 1]));
        }
        greys += GetRValue(row[x]) != 0 && GetRValue(row[x]) != 255 ? 1 : 0;
    }
    EXPECT_GE(greys, 2);

    // The source stays as it was, and with its owner.
    EXPECT_EQ(Pixels(hSource), (std::vector<COLORREF>{RGB(0, 0, 0), RGB(255, 255, 255)}));
    EXPECT_EQ(source.GetSafeHandle(), hSource);
}

TEST(GdiBitmap, NothingIsMadeOfNoSourceOrNoSize)
{
    CBitmap source;
    ASSERT_TRUE(source.Attach(HalfAndHalf(4)));
    CBitmap scaled;
    ASSERT_TRUE(scaled.CreateScaled(static_cast<HBITMAP>(source.GetSafeHandle()), 2, 2));
    const HGDIOBJ hFirst = scaled.GetSafeHandle();
    // A failed attempt gives up the bitmap held before.
    EXPECT_FALSE(scaled.CreateScaled(nullptr, 2, 2));
    EXPECT_EQ(scaled.GetSafeHandle(), nullptr);
    EXPECT_EQ(::GetObjectType(hFirst), 0u);
    EXPECT_FALSE(scaled.CreateScaled(static_cast<HBITMAP>(source.GetSafeHandle()), 0, 2));
    EXPECT_FALSE(scaled.CreateScaled(static_cast<HBITMAP>(source.GetSafeHandle()), 2, -1));
    EXPECT_EQ(scaled.GetSafeHandle(), nullptr);
}

TEST(GdiBitmap, DetachedBitmapOutlivesItsOwner)
{
    HBITMAP hBitmap = nullptr;
    {
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.Attach(HalfAndHalf(2)));
        hBitmap = bitmap.Detach();
        EXPECT_EQ(bitmap.GetSafeHandle(), nullptr);
    }
    EXPECT_EQ(::GetObjectType(hBitmap), static_cast<DWORD>(OBJ_BITMAP));
    ::DeleteObject(hBitmap);
}

// A 32-bit top-down bitmap of width x height in a memory context, its pixels readable in place.
class Canvas {
public:
    Canvas(int width, int height) : m_dc(::CreateCompatibleDC(nullptr))
    {
        const BITMAPINFO info = TopDownDib(width, height);
        void* bits = nullptr;
        m_bitmap = ::CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_old = ::SelectObject(m_dc, m_bitmap);
        m_bits = static_cast<const std::uint32_t*>(bits);
        m_count = static_cast<size_t>(width) * static_cast<size_t>(height);
    }
    ~Canvas()
    {
        ::SelectObject(m_dc, m_old);
        ::DeleteObject(m_bitmap);
        ::DeleteDC(m_dc);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC Dc() const { return m_dc; }
    std::vector<std::uint32_t> Pixels() const
    {
        ::GdiFlush();
        return m_bits ? std::vector<std::uint32_t>(m_bits, m_bits + m_count) : std::vector<std::uint32_t>();
    }

private:
    HDC m_dc;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
    const std::uint32_t* m_bits = nullptr;
    size_t m_count = 0;
};

// The face draws each hand's outline with one Polyline where it once made a MoveTo and a LineTo
// per corner. Every hand position of a 12-hour dial, with the edge pen and the hand pen at four
// DPIs, must come out pixel for pixel as those calls drew it.
TEST(GdiLines, PolylineDrawsWhatMoveToAndLineToDrewForEveryHandOfTheDial)
{
    struct Size {
        int dpi;
        int width;
        int height;
    };
    const FaceSettings settings{FACE_DARK_BLUE, HANDS_WHITE, MODE_NO_SECONDS, {}};
    for (const Size size : {Size{96, 102, 84}, Size{120, 128, 105}, Size{144, 153, 119}, Size{192, 204, 161}}) {
        Canvas byLines(size.width, size.height);
        Canvas byPolyline(size.width, size.height);
        CDC lines(byLines.Dc());
        CDC polyline(byPolyline.Dc());
        int differing = 0;
        for (int minutes = 0; minutes < 12 * 60; ++minutes) {
            char time[9] = {};
            std::snprintf(time, sizeof(time), "%02d:%02d:00", minutes / 60, minutes % 60);
            const FacePicture picture = ComposeFace(size.width, size.height, time, settings, size.dpi);
            for (const int width : {picture.edgePenWidth, picture.handPenWidth}) {
                for (const Canvas* canvas : {&byLines, &byPolyline}) {
                    ::PatBlt(canvas->Dc(), 0, 0, size.width, size.height, BLACKNESS);
                }
                CPen pen;
                ASSERT_TRUE(pen.CreatePen(PS_GEOMETRIC | PS_SOLID, width, RGB(255, 255, 255)));
                CSelection inLines(lines, pen);
                CSelection inPolyline(polyline, pen);
                for (const auto* hand : {&picture.hour, &picture.minute}) {
                    std::vector<POINT> outline;
                    lines.MoveTo(hand->front().x, hand->front().y);
                    for (size_t i = 1; i <= hand->size(); ++i) {
                        lines.LineTo((*hand)[i % hand->size()].x, (*hand)[i % hand->size()].y);
                    }
                    for (size_t i = 0; i <= hand->size(); ++i) {
                        outline.push_back(POINT{(*hand)[i % hand->size()].x, (*hand)[i % hand->size()].y});
                    }
                    ASSERT_TRUE(polyline.Polyline(outline.data(), static_cast<int>(outline.size())));
                }
                differing += byLines.Pixels() != byPolyline.Pixels() ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0) << "pictures that differ at " << size.dpi << " DPI, of " << 2 * 12 * 60;
    }
}

}  // namespace
