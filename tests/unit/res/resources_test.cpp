// Reads Tallimer's resources back from this test's own module, where the compiled resource
// script is linked, and checks what the program and its tests rely on: every control once, in
// its own template, with its class, text and style; the radio groups and the first tab stop;
// the sizes that the panel's placement and the options banner are worked out from; and where
// the controls stand to each other. Their coordinates beyond that are the layout's own.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwctype>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <usp10.h>

#include "Commands.h"
#include "LocaleRowFormat.h"
#include "RowControls.h"
#include "RowGrid.h"
#include "RowLayout.h"
#include "Utf16.h"
#include "ZoneSearch.h"
#include "expected_cities.h"
#include "expected_options.h"
#include "resource.h"

namespace {

struct Control {
    int id;
    std::wstring windowClass;  // predefined classes as "Button", "Edit", "Static", "ListBox", "ComboBox"
    std::wstring text;         // an ordinal (a resource id) as "#139"
    int x, y, cx, cy;          // dialog units
    DWORD style;
    DWORD exStyle;
    bool operator==(const Control&) const = default;
};

std::string Narrow(const std::wstring& text)
{
    std::string narrow;
    for (wchar_t c : text)
        narrow += c < 0x80 ? static_cast<char>(c) : '?';
    return narrow;
}

std::ostream& operator<<(std::ostream& out, const Control& c)
{
    return out << "{id " << c.id << ", " << Narrow(c.windowClass) << ", \"" << Narrow(c.text) << "\", " << c.x << ","
               << c.y << " " << c.cx << "x" << c.cy << ", style 0x" << std::hex << c.style << ", ex 0x" << c.exStyle
               << std::dec << "}";
}

struct DialogTemplate {
    WORD version = 0;
    WORD signature = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::wstring menu, windowClass, title;
    WORD pointSize = 0;
    WORD weight = 0;
    BYTE italic = 0;
    BYTE charset = 0;
    std::wstring typeface;
    std::vector<Control> controls;
    bool complete = false;  // every byte the header promised was there
};

// A bounds-checked walk over a DLGTEMPLATEEX; reading past the end yields zeros and stops.
class TemplateReader {
public:
    TemplateReader(const BYTE* data, size_t size) : m_begin(data), m_at(data), m_end(data + size) {}

    bool ok() const { return m_ok; }

    WORD Word() { return static_cast<WORD>(Bytes(2)); }
    DWORD Dword() { return static_cast<DWORD>(Bytes(4)); }
    short Short() { return static_cast<short>(Word()); }
    BYTE Byte() { return static_cast<BYTE>(Bytes(1)); }

    std::wstring String()
    {
        std::wstring text;
        while (m_ok) {
            WORD c = Word();
            if (c == 0)
                break;
            text += static_cast<wchar_t>(c);
        }
        return text;
    }

    // Menu, class and text fields: empty, an ordinal after 0xFFFF, or a string.
    std::wstring NameOrOrdinal()
    {
        if (Peek() == 0xFFFF) {
            Word();
            return L"#" + std::to_wstring(Word());
        }
        return String();
    }

    void Skip(size_t n)
    {
        if (static_cast<size_t>(m_end - m_at) < n)
            m_ok = false;
        m_at += m_ok ? n : 0;
    }

    void AlignToDword() { Skip((4 - (m_at - m_begin) % 4) % 4); }

private:
    WORD Peek() const { return m_end - m_at >= 2 ? static_cast<WORD>(m_at[0] | m_at[1] << 8) : 0; }

    uint32_t Bytes(int n)
    {
        if (m_end - m_at < n)
            m_ok = false;
        if (!m_ok)
            return 0;
        uint32_t value = 0;
        for (int i = 0; i < n; ++i)
            value |= static_cast<uint32_t>(m_at[i]) << (8 * i);
        m_at += n;
        return value;
    }

    const BYTE* m_begin;
    const BYTE* m_at;
    const BYTE* m_end;
    bool m_ok = true;
};

// The predefined classes by one name, whether the template holds their ordinal or their
// (case-insensitive) name.
std::wstring ClassName(const std::wstring& name)
{
    struct Predefined {
        const wchar_t* ordinal;
        const wchar_t* name;
    };
    for (Predefined p : {Predefined{L"#128", L"Button"},
                         {L"#129", L"Edit"},
                         {L"#130", L"Static"},
                         {L"#131", L"ListBox"},
                         {L"#133", L"ComboBox"}})
        if (name == p.ordinal || _wcsicmp(name.c_str(), p.name) == 0)
            return p.name;
    return name;
}

// The help id and styles that open both the dialog's header and each control's item.
template <class Item> void ReadStyles(TemplateReader& in, Item& item)
{
    in.Dword();  // help id
    item.exStyle = in.Dword();
    item.style = in.Dword();
}

// The place and size, in dialog units, of the dialog or of a control.
template <class Item> void ReadPlace(TemplateReader& in, Item& item)
{
    item.x = in.Short();
    item.y = in.Short();
    item.cx = in.Short();
    item.cy = in.Short();
}

// The raw bytes of a resource of this module, or an empty vector when it is missing.
std::vector<BYTE> ResourceBytes(int id, LPCWSTR type)
{
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), type);
    if (found == nullptr)
        return {};
    HGLOBAL loaded = LoadResource(module, found);
    const BYTE* data = loaded != nullptr ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
    if (data == nullptr)
        return {};
    return std::vector<BYTE>(data, data + SizeofResource(module, found));
}

DialogTemplate ReadDialog(int id)
{
    std::vector<BYTE> bytes = ResourceBytes(id, MAKEINTRESOURCEW(5) /* RT_DIALOG */);
    DialogTemplate dialog;
    TemplateReader in(bytes.data(), bytes.size());
    dialog.version = in.Word();
    dialog.signature = in.Word();
    ReadStyles(in, dialog);
    WORD count = in.Word();
    ReadPlace(in, dialog);
    dialog.menu = in.NameOrOrdinal();
    dialog.windowClass = in.NameOrOrdinal();
    dialog.title = in.String();
    if (dialog.style & (DS_SETFONT | DS_SHELLFONT)) {
        dialog.pointSize = in.Word();
        dialog.weight = in.Word();
        dialog.italic = in.Byte();
        dialog.charset = in.Byte();
        dialog.typeface = in.String();
    }
    for (WORD i = 0; i < count && in.ok(); ++i) {
        in.AlignToDword();
        Control c{};
        ReadStyles(in, c);
        ReadPlace(in, c);
        c.id = static_cast<int>(static_cast<int32_t>(in.Dword()));
        c.windowClass = ClassName(in.NameOrOrdinal());
        c.text = in.NameOrOrdinal();
        WORD extra = in.Word();
        EXPECT_EQ(extra, 0) << "control " << c.id << " carries creation data";
        in.Skip(extra);
        dialog.controls.push_back(c);
    }
    dialog.complete = in.ok() && dialog.controls.size() == count;
    return dialog;
}

constexpr DWORD kVisible = WS_CHILD | WS_VISIBLE;
// Panel fields: borderless, read-only edits that never take the focus.
constexpr DWORD kCityName = kVisible | ES_LEFT | ES_READONLY | ES_AUTOHSCROLL;
constexpr DWORD kCityTime = kVisible | ES_RIGHT | ES_READONLY | ES_AUTOHSCROLL;
constexpr DWORD kCityDay = kVisible | ES_LEFT | ES_READONLY | ES_AUTOHSCROLL;
// Options: every radio button is a tab stop; the first of each group also starts the group.
constexpr DWORD kRadio = kVisible | BS_AUTORADIOBUTTON | BS_FLAT | WS_TABSTOP;
constexpr DWORD kFirstRadio = kRadio | WS_GROUP;
constexpr DWORD kLabel = kVisible | SS_LEFT | WS_GROUP;

std::wstring Wide(const char* ascii) { return std::wstring(ascii, ascii + std::strlen(ascii)); }

std::string Hex(DWORD value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(value));
    return text;
}

// What a control must be, wherever it stands.
struct ExpectedControl {
    int id;  // IDC_STATIC (-1) for the banner and the Cities rows' numbers, told apart by their text
    std::wstring windowClass;
    std::wstring text;
    DWORD style;
    DWORD exStyle;
};

// The radio groups of the options dialog in template order, each a column under its label.
struct RadioGroup {
    int labelId;
    const wchar_t* label;
    std::vector<int> ids;  // top to bottom
};

const RadioGroup kRadioGroups[] = {
    {1073, L"Window colors", {1027, 1028, 1029, 1030}},
    // "&Show seconds" stands above "N&o seconds": the rows do not follow the codes.
    {1074, L"Analog clock", {1044, 1043, 1046, 1045}},
    {1075, L"Hands color", {1039, 1040, 1041, 1042}},
    {1076, L"Face color", {1031, 1032, 1033, 1034}},
    {1077, L"Position", {1051, 1052, 1053, 1054, 1055}},
};

std::vector<ExpectedControl> PanelControls()
{
    std::vector<ExpectedControl> controls = {
        // Hidden, without WS_VISIBLE: the exit button, the UTC line, "Local" and the title-bar switch.
        {1, L"Button", L"exit", WS_CHILD | BS_PUSHBUTTON | BS_FLAT | WS_TABSTOP, WS_EX_TRANSPARENT},
        {1000, L"Edit", L"", WS_CHILD | ES_LEFT | ES_READONLY | ES_AUTOHSCROLL, 0},
        {1003, L"Edit", L"Local", WS_CHILD | WS_DISABLED | ES_LEFT | ES_READONLY | ES_AUTOHSCROLL, 0},
        {1001, L"Button", L"bar on/off", WS_CHILD | BS_PUSHBUTTON | WS_TABSTOP, 0},
        // The face area, which the face window covers.
        {1006, L"Static", L"", kVisible | WS_DISABLED | SS_LEFT, 0},
    };
    // The rows are made at run time (PanelRows below).
    return controls;
}

std::vector<ExpectedControl> OptionsControls()
{
    std::vector<ExpectedControl> controls = {
        {1, L"Button", L"OK", kVisible | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 0},
        // The banner: the bitmap 139 (IDB_BANNER) by its ordinal.
        {-1, L"Static", L"#139", kVisible | SS_BITMAP, 0},
        // The labels have ids of their own: the other languages find their texts by them.
        {1071, L"Static", L"Visit our web-site at www.corvanta.example", kLabel, 0},
        {1072, L"Static", L"Changes will take effect the next time the Tallimer is started.", kLabel, 0},
    };
    for (const RadioGroup& group : kRadioGroups) {
        controls.push_back({group.labelId, L"Static", group.label, kLabel, 0});
    }
    for (const expected::OptionButton& button : expected::kOptionButtons) {
        bool first = false;
        for (const RadioGroup& group : kRadioGroups) {
            first = first || group.ids.front() == button.id;
        }
        controls.push_back({button.id, L"Button", Wide(button.label), first ? kFirstRadio : kRadio, 0});
    }
    return controls;
}

// The Cities dialog: the list of rows and its buttons, the selected row's name box and zone list,
// the working hours, in the order Tab visits them.
constexpr DWORD kNameBox = kVisible | WS_BORDER | ES_LEFT | ES_AUTOHSCROLL | WS_GROUP | WS_TABSTOP;
constexpr DWORD kCityLabel = kVisible | SS_LEFT;
constexpr DWORD kButton = kVisible | WS_GROUP | WS_TABSTOP;

std::vector<ExpectedControl> CitiesControls()
{
    constexpr DWORD kRowList =
        kVisible | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | WS_GROUP | WS_TABSTOP;
    constexpr DWORD kListButton = kVisible | BS_PUSHBUTTON | WS_TABSTOP;
    return {
        {1080, L"Static", L"&Rows", kCityLabel, 0},
        {1081, L"ListBox", L"", kRowList, 0},
        {1082, L"Button", L"&Add", kListButton | WS_GROUP, 0},
        {1083, L"Button", L"Remo&ve", kListButton, 0},
        {1084, L"Button", L"Move &up", kListButton, 0},
        {1085, L"Button", L"Move do&wn", kListButton, 0},
        {1078, L"Static", L"Name", kCityLabel, 0},
        {1060, L"Edit", L"", kNameBox, 0},
        {1079, L"Static", L"Time zone", kCityLabel, 0},
        {1061, L"ComboBox", L"", kVisible | CBS_DROPDOWNLIST | WS_VSCROLL | WS_GROUP | WS_TABSTOP, 0},
        {1086, L"Static", L"Working &hours from", kCityLabel, 0},
        {1087, L"Edit", L"", kNameBox, 0},
        {1088, L"Static", L"t&o", kVisible | SS_CENTER, 0},
        {1089, L"Edit", L"", kNameBox, 0},
        {1070, L"Button", L"&Defaults", kButton | BS_PUSHBUTTON, 0},
        {1, L"Button", L"OK", kButton | BS_DEFPUSHBUTTON, 0},
        {2, L"Button", L"Cancel", kButton | BS_PUSHBUTTON, 0},
    };
}

struct TemplateCase {
    const char* name;
    int id;
    DWORD style;
    DWORD exStyle;
    std::wstring title;
    std::vector<ExpectedControl> (*controls)();
};

void PrintTo(const TemplateCase& c, std::ostream* out) { *out << c.name; }

class TemplateTest : public testing::TestWithParam<TemplateCase> {};

TEST_P(TemplateTest, HeaderCaptionAndDialogFont)
{
    const TemplateCase& c = GetParam();
    const DialogTemplate dialog = ReadDialog(c.id);
    ASSERT_TRUE(dialog.complete) << "the template ends early";
    EXPECT_EQ(dialog.version, 1);
    EXPECT_EQ(dialog.signature, 0xFFFF);
    EXPECT_EQ(Hex(dialog.style), Hex(c.style));
    EXPECT_EQ(Hex(dialog.exStyle), Hex(c.exStyle));
    EXPECT_EQ(dialog.x, 0);
    EXPECT_EQ(dialog.y, 0);
    EXPECT_EQ(dialog.menu, L"");
    EXPECT_EQ(dialog.windowClass, L"");
    EXPECT_EQ(dialog.title, c.title);
    EXPECT_EQ(dialog.pointSize, 8);
    EXPECT_EQ(dialog.weight, 0);
    EXPECT_EQ(static_cast<int>(dialog.italic), 0);
    EXPECT_EQ(static_cast<int>(dialog.charset), DEFAULT_CHARSET);
    EXPECT_EQ(dialog.typeface, L"MS Sans Serif");
}

TEST_P(TemplateTest, EveryControlOnceWithItsClassTextAndStyle)
{
    const DialogTemplate dialog = ReadDialog(GetParam().id);
    ASSERT_TRUE(dialog.complete) << "the template ends early";
    const std::vector<ExpectedControl> expected = GetParam().controls();
    for (const ExpectedControl& e : expected) {
        SCOPED_TRACE(testing::Message() << "control " << e.id << " \"" << Narrow(e.text) << "\"");
        std::vector<const Control*> found;
        for (const Control& c : dialog.controls) {
            if (c.id == e.id && (e.id != IDC_STATIC || c.text == e.text)) {
                found.push_back(&c);
            }
        }
        ASSERT_EQ(found.size(), 1u) << "times in the template";
        EXPECT_EQ(found[0]->windowClass, e.windowClass);
        EXPECT_EQ(found[0]->text, e.text);
        EXPECT_EQ(Hex(found[0]->style), Hex(e.style));
        EXPECT_EQ(Hex(found[0]->exStyle), Hex(e.exStyle));
    }
    // Each found once: none is left over, and none stands in the other template.
    EXPECT_EQ(dialog.controls.size(), expected.size());
}

// No caption text on the panel: every full update writes the title.
INSTANTIATE_TEST_SUITE_P(
    Templates, TemplateTest,
    testing::Values(TemplateCase{"Panel", IDD_PANEL,
                                 WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_ABSALIGN,
                                 WS_EX_TOOLWINDOW | WS_EX_APPWINDOW | WS_EX_STATICEDGE, L"", PanelControls},
                    TemplateCase{"Options", IDD_OPTIONS, WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_SETFONT,
                                 WS_EX_TOOLWINDOW | WS_EX_STATICEDGE, Wide(expected::kOptionsCaption), OptionsControls},
                    // No WS_VISIBLE (it shows once centred), no modal frame and no tool window (both
                    // would hide its icon).
                    TemplateCase{"Cities", IDD_CITIES, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT, 0, L"Cities",
                                 CitiesControls}),
    [](const testing::TestParamInfo<TemplateCase>& info) { return std::string(info.param.name); });

// ---- Where the controls stand

int Right(const Control& c) { return c.x + c.cx; }
int Bottom(const Control& c) { return c.y + c.cy; }

// x, y, width and height in dialog units.
std::array<int, 4> Box(const Control& c) { return {c.x, c.y, c.cx, c.cy}; }

bool Overlap(const Control& a, const Control& b)
{
    return a.x < Right(b) && b.x < Right(a) && a.y < Bottom(b) && b.y < Bottom(a);
}

// The control of this id (the first, for IDC_STATIC), or nullptr.
const Control* Find(const DialogTemplate& dialog, int id)
{
    for (const Control& c : dialog.controls) {
        if (c.id == id) {
            return &c;
        }
    }
    return nullptr;
}

const Control* FindByText(const DialogTemplate& dialog, const std::wstring& text)
{
    for (const Control& c : dialog.controls) {
        if (c.text == text) {
            return &c;
        }
    }
    return nullptr;
}

TEST_P(TemplateTest, EveryShownControlLiesInside)
{
    // A borderless edit field needs only its line of text inside, eight units high (a dialog unit
    // is an eighth of the font's height): the rest of its box shows nothing.
    constexpr int kLine = 8;
    const DialogTemplate dialog = ReadDialog(GetParam().id);
    ASSERT_TRUE(dialog.complete);
    for (const Control& c : dialog.controls) {
        if (c.style & WS_VISIBLE) {
            // A drop-down list's box holds its open list too; closed, it is one line with its frame.
            const int bottom = c.windowClass == L"Edit" && !(c.style & WS_BORDER) ? c.y + kLine
                               : c.windowClass == L"ComboBox"                     ? c.y + kLine + 4
                                                                                  : Bottom(c);
            EXPECT_TRUE(c.x >= 0 && c.y >= 0 && Right(c) <= dialog.cx && bottom <= dialog.cy)
                << c << " in " << dialog.cx << "x" << dialog.cy;
        }
    }
}

TEST(PanelTemplate, SizeAndFaceAreaThePlacementStartsFrom)
{
    // The panel opens at the template's outer size; a mode without the analog clock narrows it
    // by the face area's width, and the face window is laid over the area: so the area is the
    // panel's right end, the same margin from its top and right edge, and nothing else visible
    // reaches into the part a narrowed panel loses.
    const DialogTemplate panel = ReadDialog(IDD_PANEL);
    ASSERT_TRUE(panel.complete);
    const Control* face = Find(panel, 1006);
    ASSERT_NE(face, nullptr);
    const int margin = face->y;
    EXPECT_GT(margin, 0);
    EXPECT_EQ(panel.cx - Right(*face), margin);
    EXPECT_LE(Bottom(*face), panel.cy);
    EXPECT_GT(face->cx, 0);
    EXPECT_GT(face->cy, 0);
    for (const Control& c : panel.controls) {
        if (&c != face && (c.style & WS_VISIBLE)) {
            EXPECT_LT(Right(c), face->x) << c;
        }
    }
}

INT_PTR CALLBACK QuietDialog(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// The width of the text in the control's font, in pixels.
int TextWidth(HWND control, const std::wstring& text)
{
    HDC dc = ::GetDC(control);
    const HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE size{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    // As an edit field draws it: glyphs the font lacks ("東京" in MS Sans Serif) come from the
    // fonts Uniscribe falls back on, which a plain extent measures as missing glyphs.
    SCRIPT_STRING_ANALYSIS analysis = nullptr;
    const auto length = static_cast<int>(text.size());
    if (length > 0 && SUCCEEDED(::ScriptStringAnalyse(dc, text.c_str(), length, length * 3 / 2 + 16, -1,
                                                      SSA_GLYPHS | SSA_FALLBACK | SSA_LINK, 0, nullptr, nullptr,
                                                      nullptr, nullptr, nullptr, &analysis))) {
        if (const SIZE* drawn = ::ScriptString_pSize(analysis)) {
            size.cx = std::max(size.cx, drawn->cx);
        }
        ::ScriptStringFree(&analysis);
    }
    ::SelectObject(dc, old);
    ::ReleaseDC(control, dc);
    return size.cx;
}

// The face of the font a window draws its text in.
std::wstring FontFace(HWND window)
{
    HDC dc = ::GetDC(window);
    const HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(window, WM_GETFONT, 0, 0)));
    wchar_t face[LF_FACESIZE] = {};
    ::GetTextFaceW(dc, LF_FACESIZE, face);
    ::SelectObject(dc, old);
    ::ReleaseDC(window, dc);
    return face;
}

// A field's formatting rectangle in the panel's client coordinates.
RECT RoomInPanel(HWND panel, HWND edit)
{
    RECT room{};
    ::SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&room));
    ::MapWindowPoints(edit, panel, reinterpret_cast<POINT*>(&room), 2);
    return room;
}

// The panel made from its template in this process, hidden, in the font the dialog manager picks
// for it (the font set of the test run), with nRows rows made as the panel makes them.
HWND MakeHiddenPanel(size_t nRows, bool bFace = true)
{
    const std::vector<BYTE> bytes = ResourceBytes(IDD_PANEL, MAKEINTRESOURCEW(5) /* RT_DIALOG */);
    if (bytes.size() < 16u) {
        return nullptr;
    }
    std::vector<DWORD> aligned((bytes.size() + 3) / 4);
    std::memcpy(aligned.data(), bytes.data(), bytes.size());
    aligned[3] &= ~static_cast<DWORD>(WS_VISIBLE);  // the style, after version, help id and extended style
    HWND panel = ::CreateDialogIndirectParamW(
        ::GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(aligned.data()), nullptr, &QuietDialog, 0);
    if (panel) {
        MakeRowFields(panel, nRows, bFace);
    }
    return panel;
}

RECT BoxInPanel(HWND panel, HWND window)
{
    RECT box{};
    ::GetWindowRect(window, &box);
    ::MapWindowPoints(nullptr, panel, reinterpret_cast<POINT*>(&box), 2);
    return box;
}

// A text's pixel widths, the widest of the texts.
int Widest(HWND field, const std::vector<std::wstring>& texts)
{
    int widest = 0;
    for (const std::wstring& text : texts) {
        widest = std::max(widest, TextWidth(field, text));
    }
    return widest;
}

TEST(PanelRows, EachRowIsMadeOfThreeFieldsInsideItsOwnRow)
{
    // Every count the panel takes: the fields of one row never reach into another's, the rows
    // stand apart by at least a field's height, the name ends where the time begins, the day before
    // the face, and the panel is as high as the face for a few rows and as the rows for more;
    // without the face, as the rows, five as high as the face.
    const DialogTemplate panelTemplate = ReadDialog(IDD_PANEL);
    ASSERT_TRUE(panelTemplate.complete);
    for (const bool bFace : {true, false})
    for (const size_t nRows : {1u, 2u, 5u, 6u, 8u, 12u}) {
        SCOPED_TRACE(nRows);
        SCOPED_TRACE(bFace ? "face" : "no face");
        HWND panel = MakeHiddenPanel(nRows, bFace);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(RowFieldCount(panel), nRows);
        RECT client{};
        ::GetClientRect(panel, &client);
        RECT faceClient{0, 0, 0, panelTemplate.cy};
        ::MapDialogRect(panel, &faceClient);
        RECT rowsClient{0, 0, 0, ROW_TOP + static_cast<int>(nRows) * ROW_PITCH + ROW_BOTTOM_MARGIN};
        ::MapDialogRect(panel, &rowsClient);
        EXPECT_EQ(client.bottom, bFace ? std::max(faceClient.bottom, rowsClient.bottom) : rowsClient.bottom);
        if (nRows == 5) {
            EXPECT_EQ(client.bottom, faceClient.bottom);
        }
        const RECT face = BoxInPanel(panel, ::GetDlgItem(panel, IDC_FACE_AREA));
        LONG previousBottom = 0;
        for (size_t i = 0; i < nRows; ++i) {
            SCOPED_TRACE(i);
            const RowControls ids = RowControlsOf(i);
            HWND name = ::GetDlgItem(panel, ids.nNameId);
            HWND time = ::GetDlgItem(panel, ids.nTimeId);
            HWND day = ::GetDlgItem(panel, ids.nDayId);
            ASSERT_TRUE(name && time && day);
            // Read-only edit fields, the name not disabled (it draws in the scheme's colours), a
            // built-in row's name in its field from the start.
            EXPECT_EQ(static_cast<DWORD>(::GetWindowLongW(name, GWL_STYLE)) & ~WS_CLIPSIBLINGS, kCityName);
            EXPECT_EQ(static_cast<DWORD>(::GetWindowLongW(time, GWL_STYLE)) & ~WS_CLIPSIBLINGS, kCityTime);
            EXPECT_EQ(static_cast<DWORD>(::GetWindowLongW(day, GWL_STYLE)) & ~WS_CLIPSIBLINGS, kCityDay);
            wchar_t text[64] = {};
            ::GetWindowTextW(name, text, 64);
            EXPECT_EQ(std::wstring(text), i < std::size(expected::kCities) ? Wide(expected::kCities[i].name) : L"");
            if (i < std::size(expected::kCities)) {
                EXPECT_EQ(ids.nNameId, expected::kCities[i].nameId);
                EXPECT_EQ(ids.nTimeId, expected::kCities[i].timeId);
                EXPECT_EQ(ids.nDayId, expected::kCities[i].dayId);
            }
            const RECT n = BoxInPanel(panel, name);
            const RECT t = BoxInPanel(panel, time);
            const RECT d = BoxInPanel(panel, day);
            RECT band{0, ROW_TOP + static_cast<int>(i) * ROW_PITCH, 1, ROW_TOP + static_cast<int>(i + 1) * ROW_PITCH};
            ::MapDialogRect(panel, &band);
            for (const RECT& field : {n, t, d}) {
                EXPECT_GE(field.top, band.top);
                EXPECT_LE(field.bottom, band.bottom);
                EXPECT_GE(field.top, previousBottom) << "rows apart by a field's height";
                EXPECT_LE(field.bottom, client.bottom);
            }
            EXPECT_LE(n.right, t.left) << "the name inside its column";
            EXPECT_LE(t.right, d.left);
            EXPECT_LE(d.right, face.left);
            previousBottom = n.bottom;
        }
        ::DestroyWindow(panel);
    }
}

TEST(PanelRows, RowsMadeAgainForAnotherCountGoAndComeWithTheHeight)
{
    HWND panel = MakeHiddenPanel(12);
    ASSERT_NE(panel, nullptr);
    RECT tall{};
    ::GetWindowRect(panel, &tall);
    MakeRowFields(panel, 1, true);
    EXPECT_EQ(RowFieldCount(panel), 1u);
    EXPECT_EQ(::GetDlgItem(panel, RowControlsOf(1).nNameId), nullptr);
    EXPECT_EQ(::GetDlgItem(panel, RowControlsOf(11).nDayId), nullptr);
    RECT small{};
    ::GetWindowRect(panel, &small);
    EXPECT_LT(small.bottom - small.top, tall.bottom - tall.top);
    EXPECT_EQ(small.right - small.left, tall.right - tall.left);
    MakeRowFields(panel, 12, true);
    RECT again{};
    ::GetWindowRect(panel, &again);
    EXPECT_EQ(again.bottom - again.top, tall.bottom - tall.top);
    ::DestroyWindow(panel);
}

TEST(PanelRows, FieldsHoldTheWidestTextsTheyShowWithAGapBeforeTheNextInEveryFormat)
{
    // Each of the rows' formats in each of the program's languages, with the built-in cities'
    // names in it, twelve rows, prepared as the panel prepares them.
    struct Prepared {
        std::string label;
        std::unique_ptr<RowFormat> format;
        std::vector<std::string> names;  // empty: CITY_TABLE's English
    };
    std::vector<Prepared> cases;
    for (const char* language : {"en", "de", "fr", "es", "ja", "ru"}) {
        std::vector<std::string> names;
        for (size_t i = 0; i < std::size(expected::kCities); ++i) {
            names.emplace_back(BuiltInCityName(i, language));
        }
        cases.push_back({std::string("24-hour ") + language, std::make_unique<TwentyFourHourFormat>(language), names});
        cases.push_back({std::string("12-hour ") + language, std::make_unique<TwelveHourFormat>(language), names});
    }
    cases.push_back({"locale", std::make_unique<LocaleRowFormat>(), {}});
    for (const Prepared& prepared : cases) {
        const std::string& label = prepared.label;
        const RowFormat* format = prepared.format.get();
        SCOPED_TRACE(label);
        HWND panel = MakeHiddenPanel(12);
        ASSERT_NE(panel, nullptr);
        RECT before{};
        ::GetWindowRect(panel, &before);
        const int growth = PrepareRowFields(panel, *format, prepared.names);
        RECT after{};
        ::GetWindowRect(panel, &after);
        EXPECT_EQ(after.right - after.left, before.right - before.left + growth);
        const std::wstring face = FontFace(panel);
        std::cout << label << ": dialog font \"" << Narrow(face) << "\", rows grew by " << growth << " px\n";
        if (face == L"MS Sans Serif" && label == "24-hour en") {
            // The face the template was made for: the panel stays as it always was.
            EXPECT_EQ(growth, 0);
        }

        std::vector<std::wstring> times;
        for (int hour = 0; hour < 24; ++hour) {
            for (int minute = 0; minute < 60; ++minute) {
                const WallTime t = MakeWallTime(std::chrono::local_days{}, hour, minute);
                times.push_back(Utf8ToUtf16(format->Time(t).str()));
            }
        }
        std::vector<std::wstring> days;
        for (int weekday = 0; weekday < 7; ++weekday) {
            days.push_back(Utf8ToUtf16(format->Day(WallTime() + std::chrono::days{weekday}).str()));
        }
        const RECT faceBox = BoxInPanel(panel, ::GetDlgItem(panel, IDC_FACE_AREA));
        // A gap of at least a pixel between one text and the next reads as two fields.
        int nameGap = INT_MAX;
        int dayGap = INT_MAX;
        for (size_t i = 0; i < RowFieldCount(panel); ++i) {
            SCOPED_TRACE(i);
            const RowControls ids = RowControlsOf(i);
            HWND name = ::GetDlgItem(panel, ids.nNameId);
            HWND time = ::GetDlgItem(panel, ids.nTimeId);
            HWND day = ::GetDlgItem(panel, ids.nDayId);
            ASSERT_TRUE(name && time && day);
            const RECT nameRoom = RoomInPanel(panel, name);
            const RECT timeRoom = RoomInPanel(panel, time);
            const RECT dayRoom = RoomInPanel(panel, day);
            // Every built-in name as the language has it (English's by default), in every row's
            // field: the widest a row shows whole.
            std::vector<std::wstring> names;
            for (const expected::City& city : expected::kCities) {
                if (prepared.names.empty()) {
                    names.push_back(Wide(city.name));
                }
            }
            for (const std::string& name : prepared.names) {
                names.push_back(Utf8ToUtf16(name));
            }
            const int nameWidth = Widest(name, names);
            const int timeWidth = Widest(time, times);
            const int dayWidth = Widest(day, days);
            EXPECT_LE(nameWidth, nameRoom.right - nameRoom.left);
            EXPECT_LE(timeWidth, timeRoom.right - timeRoom.left);
            EXPECT_LE(dayWidth, dayRoom.right - dayRoom.left);
            // The time is right-aligned in its room, the name and the day left-aligned in theirs.
            nameGap = std::min<int>(nameGap, (timeRoom.right - timeWidth) - (nameRoom.left + nameWidth));
            EXPECT_GE(timeRoom.right - timeWidth - (nameRoom.left + nameWidth), 1) << "between name and time";
            EXPECT_GE(dayRoom.left - timeRoom.right, 1) << "between time and day";
            dayGap = std::min<int>(dayGap, faceBox.left - (dayRoom.left + dayWidth));
            EXPECT_GE(faceBox.left - (dayRoom.left + dayWidth), 1) << "between day and face";
            // The fields' own boxes never overlap, whatever the columns grew to.
            const RECT n = BoxInPanel(panel, name);
            const RECT t = BoxInPanel(panel, time);
            const RECT d = BoxInPanel(panel, day);
            EXPECT_LE(n.right, t.left);
            EXPECT_LE(t.right, d.left);
            EXPECT_LE(d.right, faceBox.left);
        }
        std::cout << label << ": narrowest gaps: name to time " << nameGap << " px, day to face " << dayGap << " px\n";
        ::DestroyWindow(panel);
    }
}

// Every field's box and the panel's width: what a layout leaves on the screen.
std::vector<RECT> PanelBoxes(HWND panel)
{
    std::vector<RECT> boxes;
    for (size_t i = 0; i < RowFieldCount(panel); ++i) {
        const RowControls ids = RowControlsOf(i);
        for (const int nID : {ids.nNameId, ids.nTimeId, ids.nDayId}) {
            boxes.push_back(BoxInPanel(panel, ::GetDlgItem(panel, nID)));
        }
    }
    boxes.push_back(BoxInPanel(panel, ::GetDlgItem(panel, IDC_FACE_AREA)));
    RECT window{};
    ::GetWindowRect(panel, &window);
    boxes.push_back(RECT{0, 0, window.right - window.left, window.bottom - window.top});
    return boxes;
}

// Counts the moves and sizings the panel and its fields are asked for on this thread.
class MoveCounter {
public:
    MoveCounter() : m_hook(::SetWindowsHookExW(WH_CALLWNDPROC, &Count, nullptr, ::GetCurrentThreadId()))
    {
        s_moves = 0;
    }
    ~MoveCounter() { ::UnhookWindowsHookEx(m_hook); }
    MoveCounter(const MoveCounter&) = delete;
    MoveCounter& operator=(const MoveCounter&) = delete;
    bool Hooked() const { return m_hook != nullptr; }
    int Moves() const { return s_moves; }

private:
    static LRESULT CALLBACK Count(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HC_ACTION && reinterpret_cast<const CWPSTRUCT*>(lParam)->message == WM_WINDOWPOSCHANGING) {
            ++s_moves;
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static inline int s_moves = 0;
    HHOOK m_hook;
};

TEST(PanelRows, AnotherFormatLaysTheRowsOutAsAFreshPanelWouldAndTheSameFormatMovesNothing)
{
    // Twelve rows switched from each format to each other, as the panel's menu does: the boxes
    // must be those a panel started in the new format gets (nothing left of the last format's
    // growth), and a switch whose texts fit the same columns must move no window at all. Font and
    // DPI are the tier's: both sides of each comparison are laid out in them.
    const TwentyFourHourFormat format24;
    const TwelveHourFormat format12;
    const LocaleRowFormat formatLocale;
    const std::pair<const char*, const RowFormat*> formats[] = {
        {"24-hour", &format24}, {"12-hour", &format12}, {"locale", &formatLocale}};
    std::map<const RowFormat*, std::vector<RECT>> fresh;
    for (const auto& [label, format] : formats) {
        HWND panel = MakeHiddenPanel(12);
        ASSERT_NE(panel, nullptr);
        PrepareRowFields(panel, *format);
        fresh[format] = PanelBoxes(panel);
        ::DestroyWindow(panel);
    }
    const auto same = [](const std::vector<RECT>& a, const std::vector<RECT>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const RECT& x, const RECT& y) { return ::EqualRect(&x, &y); });
    };
    for (const auto& [fromLabel, from] : formats) {
        for (const auto& [toLabel, to] : formats) {
            SCOPED_TRACE(std::string(fromLabel) + " to " + toLabel);
            HWND panel = MakeHiddenPanel(12);
            ASSERT_NE(panel, nullptr);
            const RowFieldBoxes boxes = RowFieldBoxes::Capture(panel);
            const int grown = PrepareRowFields(panel, *from);
            const MoveCounter counter;
            ASSERT_TRUE(counter.Hooked());
            const int growth = boxes.Refit(panel, *to, grown);
            EXPECT_TRUE(same(PanelBoxes(panel), fresh[to]));
            EXPECT_EQ(PanelBoxes(panel).back().right, fresh[to].back().right);
            if (same(fresh[from], fresh[to])) {
                EXPECT_EQ(counter.Moves(), 0) << "nothing changed width, yet windows moved";
                EXPECT_EQ(growth, grown);
            } else {
                EXPECT_GT(counter.Moves(), 0);
            }
            ::DestroyWindow(panel);
        }
    }
}

TEST(OptionsTemplate, BannerSpansTheTopAndEveryOtherControlStandsBelowIt)
{
    // The banner keeps its 500 x 250 pixels, 333 x 154 units at 96 dpi, at the top-left of a
    // dialog as wide; the dialog moves every other control down by what the picture overhangs
    // that box, so none may stand beside it, and none covers another.
    const DialogTemplate options = ReadDialog(IDD_OPTIONS);
    ASSERT_TRUE(options.complete);
    const Control* banner = FindByText(options, L"#139");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(Box(*banner), (std::array<int, 4>{0, 0, 333, 154}));
    EXPECT_EQ(options.cx, 333);
    const std::vector<Control>& controls = options.controls;
    for (size_t i = 0; i < controls.size(); ++i) {
        if (&controls[i] == banner) {
            continue;
        }
        EXPECT_GE(controls[i].y, Bottom(*banner)) << controls[i];
        for (size_t j = i + 1; j < controls.size(); ++j) {
            EXPECT_FALSE(Overlap(controls[i], controls[j])) << controls[i] << " and " << controls[j];
        }
    }
}

TEST(OptionsTemplate, EachRadioGroupRunsDownAColumnUnderItsLabel)
{
    const DialogTemplate options = ReadDialog(IDD_OPTIONS);
    ASSERT_TRUE(options.complete);
    // A group runs from one WS_GROUP control to the next; a click on an automatic radio button
    // clears the others of its group and no more, and the arrow keys stay within it.
    std::vector<std::vector<int>> groups;
    for (const Control& c : options.controls) {
        if (groups.empty() || (c.style & WS_GROUP)) {
            groups.emplace_back();
        }
        if (c.windowClass == L"Button" && (c.style & BS_TYPEMASK) == BS_AUTORADIOBUTTON) {
            groups.back().push_back(c.id);
        }
    }
    std::erase_if(groups, [](const std::vector<int>& group) { return group.empty(); });
    std::vector<std::vector<int>> expected;
    for (const RadioGroup& group : kRadioGroups) {
        expected.push_back(group.ids);
    }
    EXPECT_EQ(groups, expected);

    // Columns left to right in that order, each button under the one before and its label on top.
    int previousColumn = 0;
    for (const RadioGroup& group : kRadioGroups) {
        SCOPED_TRACE(Narrow(group.label));
        const Control* label = FindByText(options, group.label);
        ASSERT_NE(label, nullptr);
        EXPECT_GE(label->x, previousColumn);
        previousColumn = Right(*label);
        int above = Bottom(*label);
        for (const int id : group.ids) {
            const Control* button = Find(options, id);
            ASSERT_NE(button, nullptr) << id;
            EXPECT_EQ(button->x, label->x) << id;
            EXPECT_GE(button->y, above) << id;
            above = Bottom(*button);
            previousColumn = std::max(previousColumn, Right(*button));
        }
    }
}

TEST(OptionsTemplate, FocusStartsOnOk)
{
    // The dialog manager gives the focus to the first tab stop; Enter then means OK.
    const DialogTemplate options = ReadDialog(IDD_OPTIONS);
    ASSERT_TRUE(options.complete);
    const Control* first = nullptr;
    for (const Control& c : options.controls) {
        if (!first && (c.style & WS_TABSTOP)) {
            first = &c;
        }
    }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id, IDOK);
}

TEST(Templates, ControlIdsNameOneControlEach)
{
    // Within a template GetDlgItem finds the first of a repeated id; across templates only IDOK,
    // IDCANCEL and IDC_STATIC may repeat, so that an id names one control of the program.
    std::map<int, int> templateOfId;
    for (int dialog : {IDD_PANEL, IDD_OPTIONS, IDD_CITIES}) {
        DialogTemplate read = ReadDialog(dialog);
        ASSERT_TRUE(read.complete) << dialog;
        std::set<int> seen;
        for (const Control& c : read.controls) {
            if (c.id == IDC_STATIC)
                continue;
            EXPECT_TRUE(seen.insert(c.id).second) << "id " << c.id << " twice in template " << dialog;
            if (c.id == IDOK || c.id == IDCANCEL)
                continue;
            const auto [at, added] = templateOfId.emplace(c.id, dialog);
            EXPECT_TRUE(added) << "id " << c.id << " in templates " << at->second << " and " << dialog;
        }
    }
    EXPECT_EQ(templateOfId.size(), 4u + 28u + 15u);  // panel, options, cities
    // The panel's rows, made at run time, take ids of their own: none of a template's, none twice.
    std::set<int> rowIds;
    for (size_t i = 0; i < 12; ++i) {
        const RowControls row = RowControlsOf(i);
        for (const int id : {row.nNameId, row.nTimeId, row.nDayId}) {
            EXPECT_TRUE(rowIds.insert(id).second) << "row id " << id << " twice";
            EXPECT_EQ(templateOfId.count(id), 0u) << "row id " << id << " in a template";
            EXPECT_NE(id, IDOK);
            EXPECT_NE(id, IDCANCEL);
        }
    }
}

// Every entry the panel adds to its system menu, and the shift's words, whole (a string cut short
// or padded would load with another length). The menu's access keys are its own: none is taken
// twice, nor by one of the system's entries (Restore, Move, Size, Minimize, Maximize, Close).
TEST(StringTable, SystemMenuEntriesAndTheShiftsWords)
{
    struct Case {
        UINT id;
        const wchar_t* text;
        bool menuEntry;
    };
    std::wstring keys = L"rmsnxca";  // Windows' own entries, and Wine's "&About Wine"
    for (const Case c : {Case{IDS_OPTIONS, L"&Options...", true}, Case{IDS_CITIES, L"C&ities...", true},
                         Case{IDS_COPY_TIMES, L"Copy &times", true}, Case{IDS_ALWAYS_ON_TOP, L"Always on to&p", true},
                         Case{IDS_TRAY, L"Show in the noti&fication area", true},
                         Case{IDS_START_WITH_WINDOWS, L"Start with &Windows", true},
                         Case{IDS_FORMAT_24_HOUR, L"&24-hour clock", true}, Case{IDS_FORMAT_12_HOUR, L"&12-hour clock", true},
                         Case{IDS_FORMAT_LOCALE, L"As in my &language and region", true},
                         Case{IDS_SHOW_WORKING_HOURS, L"Show working &hours", true},
                         Case{IDS_NEXT_COMMON_HOUR, L"N&ext common working hour", true},
                         Case{IDS_DAYS, L"%1 day|%1 days", false}}) {
        SCOPED_TRACE(c.id);
        wchar_t text[64] = L"unchanged";
        const int length = LoadStringW(GetModuleHandleW(nullptr), c.id, text, 64);
        EXPECT_EQ(std::wstring(text, std::max(length, 0)), c.text);
        const std::wstring entry = text;
        const size_t amp = entry.find(L'&');
        EXPECT_EQ(amp != std::wstring::npos, c.menuEntry);
        if (amp != std::wstring::npos && amp + 1 < entry.size()) {
            EXPECT_EQ(entry.find(L'&', amp + 1), std::wstring::npos) << "one access key";
            const wchar_t key = static_cast<wchar_t>(std::towlower(entry[amp + 1]));
            EXPECT_EQ(keys.find(key), std::wstring::npos) << "the access key is taken";
            keys += key;
        }
    }
}

TEST(SystemMenu, CommandsKeepTheirLowBitsClearBelowTheSystemsOwn)
{
    for (int command : {IDM_OPTIONS, IDM_CITIES, IDM_COPY_TIMES, IDM_ALWAYS_ON_TOP, IDM_TRAY}) {
        EXPECT_EQ(command & 0xF, 0) << command;
        EXPECT_GT(command, 0) << command;
        EXPECT_LT(command, 0xF000) << command;
    }
    EXPECT_NE(IDM_OPTIONS & 0xFFF0, IDM_CITIES & 0xFFF0);
}

// Each command's text has one '&', before the key the command table gives it, so the table's
// test of distinct keys speaks for the menu the user sees.
TEST(SystemMenu, EveryCommandsTextCarriesTheTablesAccessKey)
{
    for (const Command& command : PanelCommands()) {
        wchar_t text[128] = L"";
        ASSERT_GT(LoadStringW(GetModuleHandleW(nullptr), command.nTextId, text, 128), 0) << command.nTextId;
        const std::wstring entry(text);
        const size_t at = entry.find(L'&');
        ASSERT_NE(at, std::wstring::npos) << command.nTextId;
        ASSERT_LT(at + 1, entry.size()) << command.nTextId;
        EXPECT_EQ(entry.find(L'&', at + 1), std::wstring::npos) << command.nTextId;
        EXPECT_EQ(static_cast<wchar_t>(towlower(entry[at + 1])), static_cast<wchar_t>(command.chAccessKey))
            << command.nTextId;
    }
}

struct IconImage {
    int width, height, colours, planes, bitCount;
    int dibWidth, dibHeight, dibBitCount;  // from the image's own header
    bool operator==(const IconImage&) const = default;
};

std::ostream& operator<<(std::ostream& out, const IconImage& i)
{
    return out << "{" << i.width << "x" << i.height << " colours " << i.colours << " planes " << i.planes << " bpp "
               << i.bitCount << "; DIB " << i.dibWidth << "x" << i.dibHeight << " bpp " << i.dibBitCount << "}";
}

TEST(MainIcon, GroupHoldsSixteenColourImagesOfEverySizeLargestFirst)
{
    std::vector<BYTE> group = ResourceBytes(IDR_MAINFRAME, MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */);
    TemplateReader in(group.data(), group.size());
    EXPECT_EQ(in.Word(), 0);  // reserved
    EXPECT_EQ(in.Word(), 1);  // icons, not cursors
    WORD count = in.Word();
    std::vector<IconImage> images;
    for (WORD i = 0; i < count && in.ok(); ++i) {
        IconImage image{};
        image.width = in.Byte();
        image.height = in.Byte();
        image.colours = in.Byte();
        in.Byte();
        image.planes = in.Word();
        image.bitCount = in.Word();
        in.Dword();  // bytes in the image
        WORD id = in.Word();
        std::vector<BYTE> dib = ResourceBytes(id, MAKEINTRESOURCEW(3) /* RT_ICON */);
        static constexpr BYTE kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        if (dib.size() >= 26 && std::equal(std::begin(kPng), std::end(kPng), dib.begin())) {
            // The 256 image is a PNG: the width and height of its IHDR (big-endian), and its
            // bits per pixel from the bit depth and the colour type (6: RGBA).
            auto bigEndian = [&](size_t at) {
                return dib[at] << 24 | dib[at + 1] << 16 | dib[at + 2] << 8 | dib[at + 3];
            };
            image.dibWidth = bigEndian(16);
            image.dibHeight = bigEndian(20);
            image.dibBitCount = dib[24] * (dib[25] == 6 ? 4 : 1);
        } else if (dib.size() >= sizeof(BITMAPINFOHEADER)) {
            const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(dib.data());
            image.dibWidth = header->biWidth;
            image.dibHeight = header->biHeight;  // colour bits and mask together
            image.dibBitCount = header->biBitCount;
        }
        images.push_back(image);
    }
    ASSERT_TRUE(in.ok());
    // A width and height of 0 in the group stand for 256.
    std::vector<IconImage> expected = {
        {0, 0, 0, 1, 32, 256, 256, 32}, {64, 64, 16, 1, 4, 64, 128, 4}, {48, 48, 16, 1, 4, 48, 96, 4},
        {40, 40, 16, 1, 4, 40, 80, 4},  {32, 32, 16, 1, 4, 32, 64, 4},  {24, 24, 16, 1, 4, 24, 48, 4},
        {20, 20, 16, 1, 4, 20, 40, 4},  {16, 16, 16, 1, 4, 16, 32, 4},
    };
    EXPECT_EQ(images, expected);
}

TEST(Banner, IsA500By250BitmapWith256Colours)
{
    std::vector<BYTE> bytes = ResourceBytes(IDB_BANNER, MAKEINTRESOURCEW(2) /* RT_BITMAP */);
    ASSERT_GE(bytes.size(), sizeof(BITMAPINFOHEADER));
    const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(bytes.data());
    EXPECT_EQ(header->biSize, sizeof(BITMAPINFOHEADER));
    EXPECT_EQ(header->biWidth, 500);
    EXPECT_EQ(header->biHeight, 250);  // positive: rows run bottom-up, as SS_BITMAP expects
    EXPECT_EQ(header->biPlanes, 1);
    EXPECT_EQ(header->biBitCount, 8);
    EXPECT_EQ(header->biCompression, static_cast<DWORD>(BI_RGB));
    EXPECT_EQ(header->biClrUsed, 256u);
    // Header, a full palette and 250 rows of 500 bytes (already a multiple of four).
    EXPECT_EQ(bytes.size(), 40u + 256 * 4 + 500 * 250);

    // The form in which the picture control gets it.
    HANDLE loaded =
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_BANNER), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    ASSERT_NE(loaded, nullptr);
    DIBSECTION dib{};
    EXPECT_EQ(GetObjectW(loaded, sizeof dib, &dib), static_cast<int>(sizeof dib));
    EXPECT_EQ(dib.dsBm.bmWidth, 500);
    EXPECT_EQ(dib.dsBm.bmHeight, 250);
    EXPECT_EQ(dib.dsBm.bmBitsPixel, 8);
    DeleteObject(loaded);
}

}  // namespace
