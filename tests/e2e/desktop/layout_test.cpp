// The panel and the options dialog in each of the program's languages (the stored `language`) at
// 96, 144 and 192 DPI on the two small screens a user meets, 1024 x 768 and 1366 x 768 (the tiers
// dpi-usual and dpi-laptop make them; any other display skips), under the tier's font set: every
// control's text whole in its control in the control's own font, no control over another, each
// window inside the work area (LayoutFaults); the Cities dialog's texts drawn with glyphs (GlyphFaults).
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cities_support.h"
#include "e2e_fixture.h"
#include "inside_calls.h"
#include "options_window.h"
#include "panel_checks.h"

namespace e2e {
namespace {

struct LayoutCase {
    const char* name;
    DWORD language;  // a LANGID the program has texts in
    int dpi;
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

std::vector<LayoutCase> Cases()
{
    const std::pair<const char*, DWORD> languages[] = {{"English", 0x0409}, {"German", 0x0407},   {"French", 0x040C},
                                                       {"Spanish", 0x0C0A}, {"Japanese", 0x0411}, {"Russian", 0x0419}};
    static std::vector<std::string> names;
    std::vector<LayoutCase> cases;
    names.reserve(std::size(languages) * 3);
    for (const auto& [language, id] : languages) {
        for (const int dpi : {96, 144, 192}) {
            names.push_back(std::string(language) + "Dpi" + std::to_string(dpi));
            cases.push_back({names.back().c_str(), id, dpi});
        }
    }
    return cases;
}

// The probe measures at most kMaxTextsMeasured texts of 63 units: a longer text in parts, whose
// GDI extents (the glyphs' advances, no kerning) add up, and "0" with them, in one call.
std::optional<MeasuredText> MeasureInParts(HWND control, const std::wstring& text)
{
    std::vector<std::string> parts{"0"};
    for (size_t at = 0; at < text.size(); at += 60) {
        parts.push_back(Narrow(text.substr(at, 60)));
    }
    if (parts.size() > kMaxTextsMeasured) {
        return std::nullopt;
    }
    const std::optional<TextMeasure> measure = MeasureFromInside(control, parts);
    if (!measure || measure->extents.size() != parts.size()) {
        return std::nullopt;
    }
    MeasuredText measured{{0, 0}, measure->room, static_cast<int>(measure->extents.front().cx)};
    for (size_t i = 1; i < measure->extents.size(); ++i) {
        measured.text.cx += measure->extents[i].cx;
        measured.text.cy = std::max(measured.text.cy, measure->extents[i].cy);
        measured.missingGlyphs += measure->missingGlyphs[i];
    }
    return measured;
}

testing::AssertionResult LaidOut(HWND window, int dpi)
{
    const std::vector<std::string> faults = LayoutFaults(window, dpi, WorkAreaAt({0, 0}), MeasureInParts);
    if (faults.empty()) {
        return testing::AssertionSuccess();
    }
    testing::AssertionResult failure = testing::AssertionFailure();
    for (const std::string& fault : faults) {
        failure << "\n  " << fault;
    }
    return failure;
}

// As a Japanese Windows links its user-interface fonts to its Japanese ones, the message font
// (Wine's Tahoma) is linked to WenQuanYi Micro Hei, which both font sets hold for kana and kanji;
// "MS Sans Serif" stays unlinked, as Windows leaves it. Written here, by each case, since Wine
// writes its own links over the key whenever a run's locale changes the code page; the program
// reads them as it starts.
bool LinkMessageFontToJapanese()
{
    HKEY key = nullptr;
    if (::RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows NT\\CurrentVersion\\FontLink\\SystemLink",
                          0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    static constexpr wchar_t kLink[] = L"wqy-microhei.ttc,WenQuanYi Micro Hei\0";
    const bool bSet = ::RegSetValueExW(key, L"Tahoma", 0, REG_MULTI_SZ, reinterpret_cast<const BYTE*>(kLink),
                                       sizeof(kLink)) == ERROR_SUCCESS;
    ::RegCloseKey(key);
    return bSet;
}

class LayoutTest : public StoreTestWithParam<LayoutCase> {
protected:
    void SetUp() override
    {
        const ScreenSize screen = PrimaryScreenSize();
        if (!(screen == ScreenSize{1024, 768}) && !(screen == ScreenSize{1366, 768})) {
            GTEST_SKIP() << "the layouts are looked at on 1024 x 768 and 1366 x 768, not " << screen;
        }
        StoreTest::SetUp();
        ASSERT_TRUE(LinkMessageFontToJapanese());
        m_dpi = std::make_unique<DpiSetting>(static_cast<DWORD>(GetParam().dpi));
        ASSERT_TRUE(m_dpi->Applied());
    }
    void TearDown() override
    {
        m_dpi.reset();
        StoreTest::TearDown();
    }

    std::unique_ptr<DpiSetting> m_dpi;
};

TEST_P(LayoutTest, PanelAndOptionsDialogHoldTheirTextsApartOnTheWorkArea)
{
    PrepareStore({{"language", Dword(static_cast<std::int32_t>(GetParam().language))}});
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(LaidOut(panel, GetParam().dpi)) << "the panel";
    HWND dialog = OpenOptions(app, panel);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(LaidOut(dialog, GetParam().dpi)) << "the options dialog";
    EXPECT_TRUE(CloseOptions(app, panel, dialog));
    // Opened again: the font a dialog took for its language outlives the dialog that used it.
    dialog = OpenOptions(app, panel);
    ASSERT_NE(dialog, nullptr);
    const std::vector<std::string> faults = GlyphFaults(dialog, MeasureInParts);
    EXPECT_TRUE(faults.empty()) << "the options dialog opened again: " << testing::PrintToString(faults);
    EXPECT_TRUE(CloseOptions(app, panel, dialog));
    ExpectNormalEnd(app);
}

// The Cities dialog's texts are drawn with glyphs in every language: in a language the template's
// font has no script for, the dialog takes the message font, linked to a font with kana and kanji
// (LinkMessageFontToJapanese).
TEST_P(LayoutTest, CitiesDialogDrawsItsTextsWithGlyphs)
{
    PrepareStore({{"language", Dword(static_cast<std::int32_t>(GetParam().language))}});
    Program app;
    HWND panel = StartPanel(app);
    ASSERT_NE(panel, nullptr);
    HWND dialog = OpenCities(app, panel);
    ASSERT_NE(dialog, nullptr);
    const std::vector<std::string> faults = GlyphFaults(dialog, MeasureInParts);
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
    ASSERT_TRUE(PostClick(dialog, IDCANCEL));
    EXPECT_TRUE(WaitForCitiesClosed(app, panel));
    ExpectNormalEnd(app);
}

INSTANTIATE_TEST_SUITE_P(Languages, LayoutTest, testing::ValuesIn(Cases()), CaseName{});

}  // namespace
}  // namespace e2e
