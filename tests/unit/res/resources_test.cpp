// Reads Tallimer's resources back from this test's own module, where the compiled resource
// script is linked, and compares them with what the program's windows rely on.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "resource.h"

namespace {

struct Control {
    int id;
    std::wstring windowClass;  // predefined classes as "Button", "Edit", "Static", "ComboBox"
    std::wstring text;         // an ordinal (a resource id) as "#139"
    int x, y, cx, cy;          // dialog units
    DWORD style;
    DWORD exStyle;
    bool operator==(const Control&) const = default;
};

std::string Narrow(const std::wstring& text) {
    std::string narrow;
    for (wchar_t c : text) narrow += c < 0x80 ? static_cast<char>(c) : '?';
    return narrow;
}

std::ostream& operator<<(std::ostream& out, const Control& c) {
    return out << "{id " << c.id << ", " << Narrow(c.windowClass) << ", \"" << Narrow(c.text) << "\", " << c.x << ","
               << c.y << " " << c.cx << "x" << c.cy << ", style 0x" << std::hex << c.style
               << ", ex 0x" << c.exStyle << std::dec << "}";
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

    std::wstring String() {
        std::wstring text;
        while (m_ok) {
            WORD c = Word();
            if (c == 0) break;
            text += static_cast<wchar_t>(c);
        }
        return text;
    }

    // Menu, class and text fields: empty, an ordinal after 0xFFFF, or a string.
    std::wstring NameOrOrdinal() {
        if (Peek() == 0xFFFF) {
            Word();
            return L"#" + std::to_wstring(Word());
        }
        return String();
    }

    void Skip(size_t n) {
        if (static_cast<size_t>(m_end - m_at) < n) m_ok = false;
        m_at += m_ok ? n : 0;
    }

    void AlignToDword() { Skip((4 - (m_at - m_begin) % 4) % 4); }

private:
    WORD Peek() const { return m_end - m_at >= 2 ? static_cast<WORD>(m_at[0] | m_at[1] << 8) : 0; }

    uint32_t Bytes(int n) {
        if (m_end - m_at < n) m_ok = false;
        if (!m_ok) return 0;
        uint32_t value = 0;
        for (int i = 0; i < n; ++i) value |= static_cast<uint32_t>(m_at[i]) << (8 * i);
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
std::wstring ClassName(const std::wstring& name) {
    struct Predefined {
        const wchar_t* ordinal;
        const wchar_t* name;
    };
    for (Predefined p : {Predefined{L"#128", L"Button"}, {L"#129", L"Edit"}, {L"#130", L"Static"},
                          {L"#133", L"ComboBox"}})
        if (name == p.ordinal || _wcsicmp(name.c_str(), p.name) == 0) return p.name;
    return name;
}

// The raw bytes of a resource of this module, or an empty vector when it is missing.
std::vector<BYTE> ResourceBytes(int id, LPCWSTR type) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), type);
    if (found == nullptr) return {};
    HGLOBAL loaded = LoadResource(module, found);
    const BYTE* data = loaded != nullptr ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
    if (data == nullptr) return {};
    return std::vector<BYTE>(data, data + SizeofResource(module, found));
}

DialogTemplate ReadDialog(int id) {
    std::vector<BYTE> bytes = ResourceBytes(id, MAKEINTRESOURCEW(5) /* RT_DIALOG */);
    DialogTemplate dialog;
    TemplateReader in(bytes.data(), bytes.size());
    dialog.version = in.Word();
    dialog.signature = in.Word();
    in.Dword();  // help id
    dialog.exStyle = in.Dword();
    dialog.style = in.Dword();
    WORD count = in.Word();
    dialog.x = in.Short();
    dialog.y = in.Short();
    dialog.cx = in.Short();
    dialog.cy = in.Short();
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
        in.Dword();  // help id
        c.exStyle = in.Dword();
        c.style = in.Dword();
        c.x = in.Short();
        c.y = in.Short();
        c.cx = in.Short();
        c.cy = in.Short();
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

void ExpectControls(const DialogTemplate& dialog, const std::vector<Control>& expected) {
    ASSERT_TRUE(dialog.complete) << "the template ends early";
    ASSERT_EQ(dialog.controls.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(dialog.controls[i], expected[i]) << "control #" << i + 1 << " in template order";
}

constexpr DWORD kVisible = WS_CHILD | WS_VISIBLE;
// Panel fields: borderless, read-only edits that never take the focus.
constexpr DWORD kCityName = kVisible | WS_DISABLED | ES_LEFT | ES_READONLY | ES_AUTOHSCROLL;
constexpr DWORD kCityTime = kVisible | ES_RIGHT | ES_READONLY | ES_AUTOHSCROLL;
constexpr DWORD kCityDay = kVisible | ES_LEFT | ES_READONLY | ES_AUTOHSCROLL;
// Options: every radio button is a tab stop; the first of each group also starts the group.
constexpr DWORD kRadio = kVisible | BS_AUTORADIOBUTTON | BS_FLAT | WS_TABSTOP;
constexpr DWORD kFirstRadio = kRadio | WS_GROUP;
constexpr DWORD kLabel = kVisible | SS_LEFT | WS_GROUP;

TEST(PanelTemplate, IsAnExtendedToolWindowWithoutCaptionText) {
    DialogTemplate panel = ReadDialog(IDD_PANEL);
    ASSERT_TRUE(panel.complete);
    EXPECT_EQ(panel.version, 1);
    EXPECT_EQ(panel.signature, 0xFFFF);
    EXPECT_EQ(panel.style, static_cast<DWORD>(WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU |
                                               DS_SETFONT | DS_ABSALIGN));
    EXPECT_EQ(panel.exStyle, static_cast<DWORD>(WS_EX_TOOLWINDOW | WS_EX_APPWINDOW | WS_EX_STATICEDGE));
    EXPECT_EQ(panel.x, 0);
    EXPECT_EQ(panel.y, 0);
    EXPECT_EQ(panel.cx, 165);
    EXPECT_EQ(panel.cy, 67);
    EXPECT_EQ(panel.menu, L"");
    EXPECT_EQ(panel.windowClass, L"");
    EXPECT_EQ(panel.title, L"");
    EXPECT_EQ(panel.pointSize, 8);
    EXPECT_EQ(panel.weight, 0);
    EXPECT_EQ(static_cast<int>(panel.italic), 0);
    EXPECT_EQ(static_cast<int>(panel.charset), DEFAULT_CHARSET);
    EXPECT_EQ(panel.typeface, L"MS Sans Serif");
}

TEST(PanelTemplate, ControlsInTemplateOrder) {
    ExpectControls(ReadDialog(IDD_PANEL), {
        // Hidden: no WS_VISIBLE.
        {1, L"Button", L"exit", 147, 19, 6, 15, WS_CHILD | BS_PUSHBUTTON | BS_FLAT | WS_TABSTOP,
         WS_EX_TRANSPARENT},
        {1000, L"Edit", L"", 116, 15, 37, 12, WS_CHILD | ES_LEFT | ES_READONLY | ES_AUTOHSCROLL, 0},
        {1002, L"Edit", L"", 44, 6, 20, 15, kCityTime, 0},
        {1003, L"Edit", L"", 136, 22, 10, 15,
         WS_CHILD | WS_DISABLED | ES_LEFT | ES_READONLY | ES_AUTOHSCROLL, 0},
        {1005, L"Edit", L"", 4, 6, 42, 15, kCityName, 0},
        {1001, L"Button", L"bar on/off", 120, 39, 10, 15, WS_CHILD | BS_PUSHBUTTON | WS_TABSTOP, 0},
        {1004, L"Edit", L"", 44, 18, 20, 15, kCityTime, 0},
        {1007, L"Edit", L"", 4, 18, 42, 15, kCityName, 0},
        {1008, L"Edit", L"", 44, 30, 20, 15, kCityTime, 0},
        {1009, L"Edit", L"", 4, 30, 42, 15, kCityName, 0},
        {1010, L"Edit", L"", 44, 42, 20, 15, kCityTime, 0},
        {1011, L"Edit", L"", 4, 42, 42, 15, kCityName, 0},
        {1012, L"Edit", L"", 44, 54, 20, 15, kCityTime, 0},
        {1013, L"Edit", L"", 4, 54, 42, 15, kCityName, 0},
        {1014, L"Edit", L"", 69, 6, 18, 15, kCityDay, 0},
        {1018, L"Edit", L"", 69, 18, 18, 15, kCityDay, 0},
        {1020, L"Edit", L"", 69, 30, 18, 15, kCityDay, 0},
        {1022, L"Edit", L"", 69, 42, 18, 15, kCityDay, 0},
        {1024, L"Edit", L"", 69, 54, 18, 15, kCityDay, 0},
        {1006, L"Static", L"", 91, 6, 68, 56, kVisible | WS_DISABLED | SS_LEFT, 0},
    });
}

TEST(OptionsTemplate, IsAnExtendedToolWindowWithItsCaption) {
    DialogTemplate options = ReadDialog(IDD_OPTIONS);
    ASSERT_TRUE(options.complete);
    EXPECT_EQ(options.version, 1);
    EXPECT_EQ(options.signature, 0xFFFF);
    EXPECT_EQ(options.style, static_cast<DWORD>(WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_SETFONT));
    EXPECT_EQ(options.exStyle, static_cast<DWORD>(WS_EX_TOOLWINDOW | WS_EX_STATICEDGE));
    EXPECT_EQ(options.x, 0);
    EXPECT_EQ(options.y, 0);
    EXPECT_EQ(options.cx, 333);
    EXPECT_EQ(options.cy, 272);
    EXPECT_EQ(options.menu, L"");
    EXPECT_EQ(options.windowClass, L"");
    EXPECT_EQ(options.title, L"Corvanta Tallimer 1.3");
    EXPECT_EQ(options.pointSize, 8);
    EXPECT_EQ(options.weight, 0);
    EXPECT_EQ(static_cast<int>(options.italic), 0);
    EXPECT_EQ(static_cast<int>(options.charset), DEFAULT_CHARSET);
    EXPECT_EQ(options.typeface, L"MS Sans Serif");
}

TEST(OptionsTemplate, ControlsInTabOrder) {
    ExpectControls(ReadDialog(IDD_OPTIONS), {
        {1, L"Button", L"OK", 279, 255, 50, 14, kVisible | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 0},
        {1027, L"Button", L"Grey on &black", 5, 175, 64, 15, kFirstRadio, 0},
        {1028, L"Button", L"Black on &grey", 5, 190, 64, 15, kRadio, 0},
        {1029, L"Button", L"Black on &creme", 5, 205, 64, 15, kRadio, 0},
        {1030, L"Button", L"Black on &white", 5, 220, 64, 15, kRadio, 0},
        {1044, L"Button", L"&Show seconds", 72, 175, 64, 15, kFirstRadio, 0},
        {1043, L"Button", L"N&o seconds", 72, 190, 64, 15, kRadio, 0},
        {1046, L"Button", L"S&pecial", 72, 205, 64, 15, kRadio, 0},
        {1045, L"Button", L"&None", 72, 220, 64, 15, kRadio, 0},
        {1039, L"Button", L"&Black", 139, 175, 64, 15, kFirstRadio, 0},
        {1040, L"Button", L"&White", 139, 190, 64, 15, kRadio, 0},
        {1041, L"Button", L"&Creme", 139, 205, 64, 15, kRadio, 0},
        {1042, L"Button", L"&Red", 139, 220, 64, 15, kRadio, 0},
        {1031, L"Button", L"&Black", 206, 175, 64, 15, kFirstRadio, 0},
        {1032, L"Button", L"&Grey", 206, 190, 64, 15, kRadio, 0},
        {1033, L"Button", L"&Dark blue", 206, 205, 64, 15, kRadio, 0},
        {1034, L"Button", L"&None", 206, 220, 64, 15, kRadio, 0},
        {-1, L"Static", L"#139", 0, 0, 333, 154, kVisible | SS_BITMAP, 0},
        {-1, L"Static", L"Visit our web-site at www.corvanta.example", 5, 258, 220, 9, kLabel, 0},
        {-1, L"Static", L"Window colors", 5, 163, 64, 8, kLabel, 0},
        {-1, L"Static", L"Face color", 206, 163, 64, 8, kLabel, 0},
        {-1, L"Static", L"Hands color", 139, 163, 64, 8, kLabel, 0},
        {-1, L"Static", L"Analog clock", 72, 163, 64, 8, kLabel, 0},
        {-1, L"Static", L"Position", 273, 163, 53, 8, kLabel, 0},
        {1051, L"Button", L"Top &left", 273, 174, 53, 15, kFirstRadio, 0},
        {1052, L"Button", L"Top &right", 273, 190, 53, 15, kRadio, 0},
        {1053, L"Button", L"&Bottom left", 273, 205, 53, 15, kRadio, 0},
        {1054, L"Button", L"Botto&m right", 273, 220, 53, 15, kRadio, 0},
        {1055, L"Button", L"&Custom", 273, 235, 53, 15, kRadio, 0},
        {-1, L"Static", L"Changes will take effect the next time the Tallimer is started.", 5, 242, 220, 9,
         kLabel, 0},
    });
}

// Cities: an edit and a drop-down list per row, each row reached by its digit.
constexpr DWORD kNameBox = kVisible | WS_BORDER | ES_LEFT | ES_AUTOHSCROLL | WS_GROUP | WS_TABSTOP;
constexpr DWORD kZoneList = kVisible | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kCityLabel = kVisible | SS_LEFT;

TEST(CitiesTemplate, IsAPlainDialogThatShowsItsIcon) {
    DialogTemplate cities = ReadDialog(IDD_CITIES);
    ASSERT_TRUE(cities.complete);
    EXPECT_EQ(cities.version, 1);
    EXPECT_EQ(cities.signature, 0xFFFF);
    // No WS_VISIBLE (it shows once centred), no modal frame and no tool window (both hide the icon).
    EXPECT_EQ(cities.style, static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT));
    EXPECT_EQ(cities.exStyle, 0u);
    EXPECT_EQ(cities.x, 0);
    EXPECT_EQ(cities.y, 0);
    EXPECT_EQ(cities.cx, 318);
    EXPECT_EQ(cities.cy, 125);
    EXPECT_EQ(cities.menu, L"");
    EXPECT_EQ(cities.windowClass, L"");
    EXPECT_EQ(cities.title, L"Cities");
    EXPECT_EQ(cities.pointSize, 8);
    EXPECT_EQ(cities.weight, 0);
    EXPECT_EQ(static_cast<int>(cities.italic), 0);
    EXPECT_EQ(static_cast<int>(cities.charset), DEFAULT_CHARSET);
    EXPECT_EQ(cities.typeface, L"MS Sans Serif");
}

TEST(CitiesTemplate, ControlsInTabOrder) {
    ExpectControls(ReadDialog(IDD_CITIES), {
        {-1, L"Static", L"Name", 17, 7, 90, 8, kCityLabel, 0},
        {-1, L"Static", L"Time zone", 111, 7, 200, 8, kCityLabel, 0},
        {-1, L"Static", L"&1", 7, 21, 8, 8, kCityLabel, 0},
        {1060, L"Edit", L"", 17, 19, 90, 12, kNameBox, 0},
        {1061, L"ComboBox", L"", 111, 19, 200, 150, kZoneList, 0},
        {-1, L"Static", L"&2", 7, 37, 8, 8, kCityLabel, 0},
        {1062, L"Edit", L"", 17, 35, 90, 12, kNameBox, 0},
        {1063, L"ComboBox", L"", 111, 35, 200, 150, kZoneList, 0},
        {-1, L"Static", L"&3", 7, 53, 8, 8, kCityLabel, 0},
        {1064, L"Edit", L"", 17, 51, 90, 12, kNameBox, 0},
        {1065, L"ComboBox", L"", 111, 51, 200, 150, kZoneList, 0},
        {-1, L"Static", L"&4", 7, 69, 8, 8, kCityLabel, 0},
        {1066, L"Edit", L"", 17, 67, 90, 12, kNameBox, 0},
        {1067, L"ComboBox", L"", 111, 67, 200, 150, kZoneList, 0},
        {-1, L"Static", L"&5", 7, 85, 8, 8, kCityLabel, 0},
        {1068, L"Edit", L"", 17, 83, 90, 12, kNameBox, 0},
        {1069, L"ComboBox", L"", 111, 83, 200, 150, kZoneList, 0},
        {1070, L"Button", L"&Defaults", 7, 104, 50, 14, kVisible | BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP, 0},
        {1, L"Button", L"OK", 207, 104, 50, 14, kVisible | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 0},
        {2, L"Button", L"Cancel", 261, 104, 50, 14, kVisible | BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP, 0},
    });
}

TEST(Templates, ControlIdsNameOneControlEach) {
    // Within a template GetDlgItem finds the first of a repeated id; across templates only IDOK,
    // IDCANCEL and IDC_STATIC may repeat, so that an id names one control of the program.
    std::map<int, int> templateOfId;
    for (int dialog : {IDD_PANEL, IDD_OPTIONS, IDD_CITIES}) {
        DialogTemplate read = ReadDialog(dialog);
        ASSERT_TRUE(read.complete) << dialog;
        std::set<int> seen;
        for (const Control& c : read.controls) {
            if (c.id == IDC_STATIC) continue;
            EXPECT_TRUE(seen.insert(c.id).second) << "id " << c.id << " twice in template " << dialog;
            if (c.id == IDOK || c.id == IDCANCEL) continue;
            const auto [at, added] = templateOfId.emplace(c.id, dialog);
            EXPECT_TRUE(added) << "id " << c.id << " in templates " << at->second << " and " << dialog;
        }
    }
    EXPECT_EQ(templateOfId.size(), 19u + 21u + 11u);  // panel, options, cities
}

TEST(StringTable, CitiesEntryText) {
    wchar_t text[64] = L"unchanged";
    int length = LoadStringW(GetModuleHandleW(nullptr), IDS_CITIES, text, 64);
    EXPECT_EQ(length, 10);
    EXPECT_EQ(std::wstring(text), L"&Cities...");
}

TEST(SystemMenu, CommandsKeepTheirLowBitsClearBelowTheSystemsOwn) {
    for (int command : {IDM_OPTIONS, IDM_CITIES}) {
        EXPECT_EQ(command & 0xF, 0) << command;
        EXPECT_GT(command, 0) << command;
        EXPECT_LT(command, 0xF000) << command;
    }
    EXPECT_NE(IDM_OPTIONS & 0xFFF0, IDM_CITIES & 0xFFF0);
}

TEST(StringTable, OptionsEntryText) {
    wchar_t text[64] = L"unchanged";
    int length = LoadStringW(GetModuleHandleW(nullptr), IDS_OPTIONS, text, 64);
    EXPECT_EQ(length, 11);
    EXPECT_EQ(std::wstring(text), L"&Options...");
}

struct IconImage {
    int width, height, colours, planes, bitCount;
    int dibWidth, dibHeight, dibBitCount;  // from the image's own header
    bool operator==(const IconImage&) const = default;
};

std::ostream& operator<<(std::ostream& out, const IconImage& i) {
    return out << "{" << i.width << "x" << i.height << " colours " << i.colours << " planes " << i.planes
               << " bpp " << i.bitCount << "; DIB " << i.dibWidth << "x" << i.dibHeight << " bpp "
               << i.dibBitCount << "}";
}

TEST(MainIcon, GroupHoldsSixteenColourImagesOfBothSizes) {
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
        if (dib.size() >= sizeof(BITMAPINFOHEADER)) {
            const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(dib.data());
            image.dibWidth = header->biWidth;
            image.dibHeight = header->biHeight;  // colour bits and mask together
            image.dibBitCount = header->biBitCount;
        }
        images.push_back(image);
    }
    ASSERT_TRUE(in.ok());
    std::vector<IconImage> expected = {
        {32, 32, 16, 1, 4, 32, 64, 4},
        {16, 16, 16, 1, 4, 16, 32, 4},
    };
    EXPECT_EQ(images, expected);
}

TEST(Banner, IsA500By250BitmapWith256Colours) {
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
    HANDLE loaded = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_BANNER), IMAGE_BITMAP, 0, 0,
                               LR_CREATEDIBSECTION);
    ASSERT_NE(loaded, nullptr);
    DIBSECTION dib{};
    EXPECT_EQ(GetObjectW(loaded, sizeof dib, &dib), static_cast<int>(sizeof dib));
    EXPECT_EQ(dib.dsBm.bmWidth, 500);
    EXPECT_EQ(dib.dsBm.bmHeight, 250);
    EXPECT_EQ(dib.dsBm.bmBitsPixel, 8);
    DeleteObject(loaded);
}

}  // namespace
