// Both dialogs open in the language Wine was started in (LANG and LC_ALL, which ctest sets for
// each case, on locales tools/setup.sh generates), chosen as the program chooses it at start, and
// in a stored language over it. The fonts are the set the tier gives (Japanese and Cyrillic from
// fonts-wqy-microhei in both).
#include <gtest/gtest.h>

#include <windows.h>

#include <oleacc.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "CitiesDlg.h"
#include "CityChoice.h"
#include "CityStore.h"
#include "MemorySettingsStore.h"
#include "OptionsDlg.h"
#include "ProfileKey.h"
#include "Settings.h"
#include "TextLanguage.h"
#include "UiLanguage.h"
#include "UiText.h"
#include "Utf16.h"
#include "Win32ZoneDatabase.h"
#include "WinApp.h"
#include "expected_options.h"
#include "resource.h"

namespace {

CWinApp theApp("TallimerDialogLanguageTest");

// A dialog's caption and each control's text, by id (IDC_STATIC's in order), as a user sees them.
struct Shown {
    std::string caption;
    std::map<int, std::string> byId;
    std::vector<std::string> unnamed;
    std::vector<std::string> misfits;
};

std::string TextOf(HWND window)
{
    wchar_t text[256] = {};
    const int length = ::GetWindowTextW(window, text, 256);
    return Utf16ToUtf8(Utf16View(text, static_cast<size_t>(length)));
}

Shown Read(HWND dialog)
{
    Shown shown{TextOf(dialog), {}, {}, {}};
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        const int id = ::GetDlgCtrlID(child);
        if (id == IDC_STATIC) {
            shown.unnamed.push_back(TextOf(child));
        } else {
            shown.byId[id] = TextOf(child);
        }
    }
    return shown;
}

// The texts of the labels and buttons that do not fit on one line in the room their control gives
// text, in the control's own font, each with its width and that room in pixels.
std::vector<std::string> Misfits(HWND dialog)
{
    std::vector<std::string> misfits;
    HDC dc = ::GetDC(dialog);
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        wchar_t className[16] = {};
        ::GetClassNameW(child, className, 16);
        const LONG style = ::GetWindowLongW(child, GWL_STYLE);
        const bool bStatic = lstrcmpiW(className, L"Static") == 0 && (style & SS_TYPEMASK) == SS_LEFT;
        const bool bButton = lstrcmpiW(className, L"Button") == 0;
        if (!(style & WS_VISIBLE) || !(bStatic || bButton)) {
            continue;
        }
        RECT client{};
        ::GetClientRect(child, &client);
        int room = client.right;
        const LONG type = style & BS_TYPEMASK;
        wchar_t text[256] = {};
        ::GetWindowTextW(child, text, 256);
        const auto font = reinterpret_cast<HFONT>(::SendMessageW(child, WM_GETFONT, 0, 0));
        const HGDIOBJ old = ::SelectObject(dc, font);
        RECT measured{0, 0, 0, 0};
        ::DrawTextW(dc, text, -1, &measured, DT_CALCRECT | DT_SINGLELINE);
        SIZE digit{0, 0};
        ::GetTextExtentPoint32W(dc, L"0", 1, &digit);
        ::SelectObject(dc, old);
        if (bButton && (type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON)) {
            // The check circle and the gap after it, as a themed button draws them: the system's
            // check size and edge and about a digit more (21 px at 96 DPI under Wine).
            room -= ::GetSystemMetrics(SM_CXMENUCHECK) + ::GetSystemMetrics(SM_CXEDGE) + digit.cx;
        } else if (bButton) {
            room -= 2 * ::GetSystemMetrics(SM_CXEDGE) + 2;
        }
        if (measured.right > room) {
            misfits.push_back(Utf16ToUtf8(text) + " " + std::to_string(measured.right) + " > " + std::to_string(room));
        }
    }
    ::ReleaseDC(dialog, dc);
    return misfits;
}

// What a screen reader is told a window is called: its client object's name through oleacc.
std::string AccessibleNameOf(HWND window)
{
    IAccessible* object = nullptr;
    if (FAILED(::AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                            reinterpret_cast<void**>(&object))) ||
        !object) {
        return "(no accessible object)";
    }
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    object->get_accName(self, &name);
    object->Release();
    const std::string text = name ? Utf16ToUtf8(Utf16View(name, ::SysStringLen(name))) : std::string();
    ::SysFreeString(name);
    return text;
}

// Each opens, is read at the end of its init and closes before it shows.
class OptionsProbe final : public COptionsDlg {
public:
    explicit OptionsProbe(SettingsStore& store) : COptionsDlg(store) {}
    Shown shown;

protected:
    bool OnInitDialog() override
    {
        COptionsDlg::OnInitDialog();
        shown = Read(m_hWnd);
        shown.misfits = Misfits(m_hWnd);
        EndDialog(IDCANCEL);
        return true;
    }
};

class CitiesProbe final : public CCitiesDlg {
public:
    CitiesProbe(CWnd* owner, const std::string& keyPath, const Win32ZoneDatabase& zones)
        : CCitiesDlg(owner, BuiltInCityChoices(), DEFAULT_WORKING_HOURS, keyPath, zones)
    {
    }
    Shown shown;
    // What a screen reader calls the first row's name box and zone list.
    std::string nameBoxName;
    std::string zoneListName;

protected:
    bool OnInitDialog() override
    {
        CCitiesDlg::OnInitDialog();
        shown = Read(m_hWnd);
        shown.misfits = Misfits(m_hWnd);
        nameBoxName = AccessibleNameOf(GetDlgItem(IDC_CITY_NAME));
        zoneListName = AccessibleNameOf(GetDlgItem(IDC_CITY_ZONE));
        EndDialog(IDCANCEL);
        return true;
    }
};

// The language this case's LANG names, as the resources write it.
int LanguageOfCase()
{
    const char* expected = std::getenv("TALLIMER_EXPECT_LANGUAGE");
    return expected ? static_cast<int>(std::strtol(expected, nullptr, 16)) : kLanguageEnglish;
}

// Texts each language must show, written out: the Cities caption and zone label, the options'
// first radio button and group label, OK, and the names a screen reader hears for the first row's
// name box and zone list.
struct Expected {
    int language;
    const char* citiesCaption;
    const char* zoneLabel;
    const char* firstScheme;
    const char* schemeLabel;
    const char* ok;
    const char* rowName;
    const char* rowZone;
};

const Expected kExpected[] = {
    {0x0409, "Cities", "Time zone", "Grey on &black", "Window colors", "OK", "City 1 name", "City 1 time zone"},
    {0x0407,
     "St\xC3\xA4"
     "dte",
     "Zeitzone", "Grau auf &Schwarz", "Fensterfarben", "OK", "Stadt 1, Name", "Stadt 1, Zeitzone"},
    {0x040C, "Villes", "Fuseau horaire", "Gris sur &noir", "Couleurs de la fen\xC3\xAAtre", "OK", "Ville 1, nom",
     "Ville 1, fuseau horaire"},
    {0x0C0A, "Ciudades", "Zona horaria", "Gris sobre &negro", "Colores de la ventana", "Aceptar", "Ciudad 1, nombre",
     "Ciudad 1, zona horaria"},
    {0x0411, "\xE9\x83\xBD\xE5\xB8\x82", "\xE3\x82\xBF\xE3\x82\xA4\xE3\x83\xA0 \xE3\x82\xBE\xE3\x83\xBC\xE3\x83\xB3",
     "\xE9\xBB\x92\xE5\x9C\xB0\xE3\x81\xAB\xE7\x81\xB0\xE8\x89\xB2(&B)",
     "\xE3\x82\xA6\xE3\x82\xA3\xE3\x83\xB3\xE3\x83\x89\xE3\x82\xA6\xE3\x81\xAE\xE8\x89\xB2", "OK",
     "\xE9\x83\xBD\xE5\xB8\x82 1 \xE3\x81\xAE\xE5\x90\x8D\xE5\x89\x8D",
     "\xE9\x83\xBD\xE5\xB8\x82 1 \xE3\x81\xAE\xE3\x82\xBF\xE3\x82\xA4\xE3\x83\xA0 "
     "\xE3\x82\xBE\xE3\x83\xBC\xE3\x83\xB3"},
    {0x0419, "\xD0\x93\xD0\xBE\xD1\x80\xD0\xBE\xD0\xB4\xD0\xB0",
     "\xD0\xA7\xD0\xB0\xD1\x81\xD0\xBE\xD0\xB2\xD0\xBE\xD0\xB9 \xD0\xBF\xD0\xBE\xD1\x8F\xD1\x81",
     "\xD0\xA1\xD0\xB5\xD1\x80\xD1\x8B\xD0\xB9 \xD0\xBD\xD0\xB0 &\xD1\x87\xD0\xB5\xD1\x80\xD0\xBD\xD0\xBE\xD0\xBC",
     "\xD0\xA6\xD0\xB2\xD0\xB5\xD1\x82\xD0\xB0 \xD0\xBE\xD0\xBA\xD0\xBD\xD0\xB0", "\xD0\x9E\xD0\x9A",
     "\xD0\x93\xD0\xBE\xD1\x80\xD0\xBE\xD0\xB4 1, \xD0\xBD\xD0\xB0\xD0\xB7\xD0\xB2\xD0\xB0\xD0\xBD\xD0\xB8\xD0\xB5",
     "\xD0\x93\xD0\xBE\xD1\x80\xD0\xBE\xD0\xB4 1, \xD1\x87\xD0\xB0\xD1\x81\xD0\xBE\xD0\xB2\xD0\xBE\xD0\xB9 "
     "\xD0\xBF\xD0\xBE\xD1\x8F\xD1\x81"},
};

const Expected& ExpectedFor(int language)
{
    for (const Expected& e : kExpected) {
        if (e.language == language) {
            return e;
        }
    }
    return kExpected[0];
}

class DialogLanguage : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, 300, 100, 250, 120, nullptr, nullptr));
    }
    void TearDown() override
    {
        ::DestroyWindow(m_owner.m_hWnd);
        SetTextLanguage(static_cast<LANGID>(kLanguageEnglish));
    }

    // Both dialogs, each checked against the language's own table and the texts written out.
    void ExpectBothIn(int language)
    {
        const Expected& e = ExpectedFor(language);
        ASSERT_EQ(e.language, language) << "no written-out texts for this language";
        MemorySettingsStore optionsStore;
        OptionsProbe options(optionsStore);
        ASSERT_EQ(options.DoModal(), IDCANCEL);
        EXPECT_EQ(options.shown.byId[IDC_SCHEME_GREY_ON_BLACK], e.firstScheme);
        EXPECT_EQ(options.shown.byId[IDC_OPTIONS_SCHEME_LABEL], e.schemeLabel);
        EXPECT_EQ(options.shown.byId[IDOK], e.ok);
        EXPECT_EQ(options.shown.caption, expected::kOptionsCaption);

        const std::string keyPath = ProfileKeyPath(kVendorKey, "TallimerDialogLanguageTestNone", kCitiesSection);
        CitiesProbe cities(&m_owner, keyPath, m_zones);
        ASSERT_EQ(cities.DoModal(), IDCANCEL);
        EXPECT_EQ(cities.shown.caption, e.citiesCaption);
        EXPECT_EQ(cities.shown.byId[IDC_CITIES_ZONE_LABEL], e.zoneLabel);
        EXPECT_EQ(cities.shown.byId[IDOK], e.ok);
        EXPECT_EQ(cities.shown.unnamed, std::vector<std::string>{});
        EXPECT_EQ(cities.nameBoxName, e.rowName);
        EXPECT_EQ(cities.zoneListName, e.rowZone);

        // Whole on one line, in the tier's font set: the options dialog grows wider than its banner
        // where a language's texts need it.
        EXPECT_EQ(options.shown.misfits, std::vector<std::string>{});
        EXPECT_EQ(cities.shown.misfits, std::vector<std::string>{});

        // Every text with an id is the language's own where its table has one, else the template's.
        for (const Shown* shown : {&options.shown, &cities.shown}) {
            for (const auto& [id, text] : shown->byId) {
                if (const auto own = LoadTextIn(static_cast<UINT>(id), static_cast<LANGID>(language))) {
                    EXPECT_EQ(text, *own) << "control " << id;
                }
            }
        }
    }

    CWnd m_owner;
    Win32ZoneDatabase m_zones;
};

TEST_F(DialogLanguage, AsWindowsFromTheLocaleWineStartedIn)
{
    MemorySettingsStore store;
    EXPECT_EQ(ChooseTextLanguage(store), LanguageOfCase());
    ExpectBothIn(LanguageOfCase());
}

// A stored language over Windows', whatever Windows' is; an unknown one is as Windows.
TEST_F(DialogLanguage, StoredLanguageOverWindows)
{
    const int stored = LanguageOfCase() == 0x0411 ? 0x0419 : 0x0411;
    MemorySettingsStore store;
    store.values[kKeyLanguage] = stored;
    EXPECT_EQ(ChooseTextLanguage(store), stored);
    ExpectBothIn(stored);

    store.values[kKeyLanguage] = 0x0413;  // Dutch: the program has none of its texts
    EXPECT_EQ(ChooseTextLanguage(store), LanguageOfCase());
}

}  // namespace
