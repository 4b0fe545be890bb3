// The Cities dialog on its template, over Wine's zone database and a Cities key of the test's own.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "CitiesDlg.h"
#include "CityStore.h"
#include "ProfileKey.h"
#include "ScriptedDialog.h"
#include "Settings.h"
#include "UiText.h"
#include "Utf16.h"
#include "Win32CityStore.h"
#include "Win32ZoneDatabase.h"
#include "WinApp.h"
#include "Wnd.h"
#include "ZoneSearch.h"
#include "resource.h"

namespace {

// The dialog's icon comes from the application object.
CWinApp theApp("TallimerCitiesDialogTest");

// Holds one subkey per zone, named by the zone's key: DisplayOf appends a key name to this path,
// and ZoneCount counts the subkeys.
const std::wstring kTimeZones = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Time Zones";
const std::wstring kHouse = L"\U0001F3E0";  // one character, two UTF-16 units

// ---- The registry, read with the plain W calls

// A zone's display name as Windows keeps it.
std::wstring DisplayOf(const std::wstring& key)
{
    // Zero-filled, so a key that is not there gives an empty text instead of leftover stack data;
    // the call's result is not looked at.
    wchar_t text[256] = {};
    // A size in bytes, as the registry counts: 512 for the 256 units. The same variable comes back
    // with the bytes read.
    DWORD size = sizeof(text);
    ::RegGetValueW(HKEY_LOCAL_MACHINE, (kTimeZones + L"\\" + key).c_str(), L"Display", RRF_RT_REG_SZ, nullptr, text,
                   &size);
    return text;
}

// Counts the zones from the registry itself, not through Win32ZoneDatabase, so that list lengths
// are checked against a second source. A key that does not open counts as 0, which the first test
// rules out by asking for more than 100.
DWORD ZoneCount()
{
    HKEY zones = nullptr;
    DWORD count = 0;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, kTimeZones.c_str(), 0, KEY_READ, &zones) == ERROR_SUCCESS) {
        ::RegQueryInfoKeyW(zones, nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, nullptr);
        ::RegCloseKey(zones);
    }
    return count;
}

// One stored value: its type and its text up to the first NUL.
struct Stored {
    // The type, text and size together tell more than the text alone: a value stored without its
    // terminator, or with data after the first NUL, differs in bytes although its text is equal.
    // "Kyiv" stored as a terminated REG_SZ is text "Kyiv" with 10 bytes, five units of two bytes.
    DWORD type = 0;
    std::wstring text;
    size_t bytes = 0;
    // Compares all three fields, so one EXPECT_EQ on two maps checks value names, types, texts and
    // sizes at once, and also shows a value too many or too few.
    bool operator==(const Stored&) const = default;
};
using StoredMap = std::map<std::wstring, Stored>;

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Stored; without it a failed comparison would print raw bytes.
void PrintTo(const Stored& s, std::ostream* out)
{
    *out << "{type " << s.type << ", " << Utf16ToUtf8(s.text) << ", " << s.bytes << " bytes}";
}

// Reads every value of a key under HKEY_CURRENT_USER by index. A key that does not exist gives the
// same empty map as a key without values, which is why the tests compare with StoredMap{} to say
// that nothing was written.
StoredMap ReadKey(const std::string& path)
{
    StoredMap values;
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, Utf8ToUtf16(path).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return values;
    }
    // Ends at the first call that does not succeed, normally the one past the last value. A name
    // over 63 characters or data over 1024 bytes would end it too, so values of this size are the
    // most that can be compared here.
    for (DWORD index = 0;; ++index) {
        wchar_t name[64] = {};
        // In and out: the call replaces it with the length found, as it does with size below. Both
        // are set anew on each pass, or a short value would shrink the room for the next one.
        DWORD nameLength = 64;
        std::vector<BYTE> data(1024);
        DWORD size = static_cast<DWORD>(data.size());
        DWORD type = 0;
        if (::RegEnumValueW(key, index, name, &nameLength, nullptr, &type, data.data(), &size) != ERROR_SUCCESS) {
            break;
        }
        // Takes the data as UTF-16 units whatever the type is, so a REG_DWORD gets a text as well;
        // DwordValue builds the matching expectation.
        std::wstring text(reinterpret_cast<const wchar_t*>(data.data()), size / sizeof(wchar_t));
        // Without a NUL find gives npos, the largest size_t, and min keeps the whole text. A
        // REG_DWORD of 465 is the units 465 and 0, so its text is the one unit 465.
        text.resize(std::min(text.size(), text.find(L'\0')));
        values[name] = Stored{type, text, size};
    }
    ::RegCloseKey(key);
    return values;
}

// A REG_DWORD of 1 to 65535 as ReadKey reads it: its low unit, then the NUL of its high one.
Stored DwordValue(DWORD value)
{
    // The range matters: 0 would read back as an empty text, and above 65535 the high unit is no
    // longer the NUL that ends the text. A Count of 12 becomes one unit of value 12, with 4 bytes.
    return Stored{REG_DWORD, std::wstring(1, static_cast<wchar_t>(value)), sizeof(DWORD)};
}

// The values as the dialog must write them: Count, a REG_DWORD, and two REG_SZ a row, terminated.
StoredMap RowValues(const std::vector<std::pair<std::wstring, std::wstring>>& rows)
{
    // Builds what ReadKey must return for the given rows. The result is a whole key, not a part of
    // one: five rows make 11 values, and any value beyond them makes a comparison fail unless the
    // test adds it, as the one on slots after Count does.
    StoredMap values;
    values[L"Count"] = DwordValue(static_cast<DWORD>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        // Value names count from 1 while rows in the tests count from 0: row 0 is Name1 and Zone1.
        const std::wstring n = std::to_wstring(i + 1);
        // The size includes the terminator, so an empty name, as a built-in row is stored, is
        // still 2 bytes and not 0.
        values[L"Name" + n] = Stored{REG_SZ, rows[i].first, (rows[i].first.size() + 1) * sizeof(wchar_t)};
        values[L"Zone" + n] = Stored{REG_SZ, rows[i].second, (rows[i].second.size() + 1) * sizeof(wchar_t)};
    }
    return values;
}

// Makes a key read-only for everyone while it lives, as a locked-down profile would be.
class ReadOnlyKey {
public:
    // Saves the key's access list, replaces it with one that grants everyone reading and nothing
    // else, then tries a write to see whether the lock holds. Each step that fails returns at once
    // with m_locked still false, so the destructor puts back only what was really changed.
    explicit ReadOnlyKey(const std::string& path)
    {
        HKEY key = nullptr;
        // Creates the key if it is not there, else opens it. Access is checked when a handle is
        // opened, so this one, opened with WRITE_DAC before the lock, can still write the old list
        // back while the lock is on.
        if (::RegCreateKeyExW(HKEY_CURRENT_USER, Utf8ToUtf16(path).c_str(), 0, nullptr, 0, READ_CONTROL | WRITE_DAC,
                              nullptr, &key, nullptr) != ERROR_SUCCESS) {
            return;
        }
        // Kept before any of the early returns below, so that the destructor closes the handle on
        // each of those paths.
        m_key = key;
        // Asked twice: the first call has no buffer and only reports the size needed, the second
        // fills a buffer of that size. A size still 0 means the first call failed for another
        // reason.
        DWORD size = 0;
        ::RegGetKeySecurity(key, DACL_SECURITY_INFORMATION, nullptr, &size);
        m_old.resize(size);
        if (size == 0 || ::RegGetKeySecurity(key, DACL_SECURITY_INFORMATION, m_old.data(), &size) != ERROR_SUCCESS) {
            return;
        }
        SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
        PSID everyone = nullptr;
        if (!::AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone)) {
            return;
        }
        // Room for the list's header, one entry and its SID. ACCESS_ALLOWED_ACE already contains
        // the first DWORD of the SID, so this is 4 bytes more than the entry needs.
        std::vector<BYTE> aclBytes(sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + ::GetLengthSid(everyone));
        auto* acl = reinterpret_cast<ACL*>(aclBytes.data());
        ::InitializeAcl(acl, static_cast<DWORD>(aclBytes.size()), ACL_REVISION);
        ::AddAccessAllowedAce(acl, ACL_REVISION, KEY_READ, everyone);
        // This descriptor only points at acl, and acl at aclBytes, so both have to live until
        // RegSetKeySecurity has returned. The entry holds its own copy of the SID, yet everyone is
        // freed only after the call as well.
        SECURITY_DESCRIPTOR readOnly;
        ::InitializeSecurityDescriptor(&readOnly, SECURITY_DESCRIPTOR_REVISION);
        ::SetSecurityDescriptorDacl(&readOnly, TRUE, acl, FALSE);
        // True only once the key really has the new list; the destructor takes it as the sign that
        // there is something to restore.
        m_locked = ::RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &readOnly) == ERROR_SUCCESS;
        ::FreeSid(everyone);
        HKEY probe = nullptr;
        // Setting a list does not prove that it is obeyed, so a fresh open for writing is tried
        // and must be denied. Any other outcome, success or another error, leaves m_enforced
        // false.
        m_enforced = m_locked && ::RegOpenKeyExW(HKEY_CURRENT_USER, Utf8ToUtf16(path).c_str(), 0, KEY_SET_VALUE,
                                                 &probe) == ERROR_ACCESS_DENIED;
        // Set only when the open went through against expectation; the handle still has to be
        // closed then.
        if (probe) {
            ::RegCloseKey(probe);
        }
    }
    // Restores the old list first and closes after, since restoring goes through the same handle.
    // As a local of a test body the object is gone before TearDown runs, so Remove finds a key it
    // can delete again.
    ~ReadOnlyKey()
    {
        if (m_locked) {
            ::RegSetKeySecurity(m_key, DACL_SECURITY_INFORMATION, m_old.data());
        }
        if (m_key) {
            ::RegCloseKey(m_key);
        }
    }
    // A copy would restore the list and close the handle a second time.
    ReadOnlyKey(const ReadOnlyKey&) = delete;
    ReadOnlyKey& operator=(const ReadOnlyKey&) = delete;

    // To be asserted before a test relies on the lock: where it is false, a store that goes
    // through says nothing about the dialog.
    bool Enforced() const { return m_enforced; }

private:
    HKEY m_key = nullptr;
    // The former descriptor as RegGetKeySecurity returned it, in one self-contained block, so it
    // can be handed back as it is.
    std::vector<BYTE> m_old;
    bool m_locked = false;
    bool m_enforced = false;
};

// ---- The dialog, run with a script inside its modal loop

constexpr UINT_PTR kMessageBoxTimer = 78;
// Timers of one window are told apart by their id alone, and SetTimer on an id in use replaces
// that timer. Both ids here therefore have to differ from each other and from the ids of the
// dialog and the script support.
constexpr UINT_PTR kStartTimer = 79;

// What DialogProc notes of a message box before closing it. While seen is false no box has come
// and both texts are empty.
struct SeenMessageBox {
    bool seen = false;
    std::wstring caption;
    std::wstring text;
};

// The real dialog with a script run inside its own modal loop. OnInitDialog starts a timer, the
// first tick with the window visible posts kRunScript, and HandleScriptMessage gets each message
// before the dialog does. The helpers send the messages a user's input would cause, synchronously,
// so a script can read the result on its next line.
class ProbeDlg final : public CCitiesDlg {
public:
    ProbeDlg(CWnd* owner, const CityChoices& shown, const WorkingHours& hours, const std::string& keyPath,
             const Win32ZoneDatabase& zones)
        : CCitiesDlg(owner, shown, hours, keyPath, zones)
    {
    }

    // Set by Run before DoModal, which returns only when the dialog has closed; a change after
    // that has no effect.
    std::function<void(ProbeDlg&)> script;
    CloseBy closeBy = CloseBy::Ok;
    SeenMessageBox messageBox;

    // The one name box and zone list, on the given row, selected in the row list as a user's
    // click selects it (the selection, then LBN_SELCHANGE to the dialog).
    void SelectRow(int row) const
    {
        // LB_SETCURSEL moves the selection without notifying the parent. Without the LBN_SELCHANGE
        // sent after it, the name box and the zone list would still stand on the row selected
        // before.
        HWND rows = GetDlgItem(IDC_CITIES_ROWS);
        ::SendMessageW(rows, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
        ::SendMessageW(m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_CITIES_ROWS, LBN_SELCHANGE), reinterpret_cast<LPARAM>(rows));
    }
    // Returns the same window for any row, after moving the selection, so even a reading helper
    // changes which row is selected. A handle kept from one row edits another as soon as a helper
    // is called for that one; ask again instead of storing it.
    HWND Name(int row) const
    {
        SelectRow(row);
        return GetDlgItem(IDC_CITY_NAME);
    }
    // Like Name, selects the row first, since the one zone list serves all rows.
    HWND List(int row) const
    {
        SelectRow(row);
        return GetDlgItem(IDC_CITY_ZONE);
    }

    std::wstring NameText(int row) const { return TextOf(Name(row)); }
    bool NameEnabled(int row) const { return ::IsWindowEnabled(Name(row)) != FALSE; }
    int Selected(int row) const { return static_cast<int>(::SendMessageW(List(row), CB_GETCURSEL, 0, 0)); }
    std::wstring SelectedText(int row) const { return Entry(row, Selected(row)); }

    // Selects the row again for each message it sends. The search tests read a narrowed list this
    // way, so selecting the row that is already selected has to leave a running search as it is.
    std::vector<std::wstring> Entries(int row) const
    {
        std::vector<std::wstring> entries;
        const auto count = static_cast<int>(::SendMessageW(List(row), CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            entries.push_back(Entry(row, i));
        }
        return entries;
    }

    // What a user's pick in the list sends: the selection, then CBN_SELCHANGE to the dialog.
    void Pick(int row, const std::wstring& display) const
    {
        // -1 starts the search at the first line. The match is on the whole line, though without
        // regard to case, so the display text has to be complete, offset included.
        const auto index = ::SendMessageW(List(row), CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                          reinterpret_cast<LPARAM>(display.c_str()));
        // Leaves Pick alone, not the script that called it: the failure is recorded and the script
        // goes on with the row unchanged.
        ASSERT_NE(index, CB_ERR) << Utf16ToUtf8(display);
        ::SendMessageW(List(row), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        ::SendMessageW(m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_CITY_ZONE, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(List(row)));
    }

    // Typed one UTF-16 unit at a time, as the keyboard's WM_CHAR messages bring an astral character.
    void Type(int row, const std::wstring& text) const
    {
        // Name(row) selects the row again before each unit, so reselecting the current row must
        // not move the caret: if it went back to the start each time, "Home" would come out as
        // "emoH".
        for (wchar_t unit : text) {
            ::SendMessageW(Name(row), WM_CHAR, unit, 1);
        }
    }

    void Clear(int row) const { ::SetWindowTextW(Name(row), L""); }

    // Keys as the keyboard brings them to the focused zone list, through the dialog manager's
    // own check of what the list wants (WM_GETDLGCODE), so that Enter and Escape reach the
    // dialog unless the list takes them.
    void TypeInList(int row, const std::wstring& text) const
    {
        // Sent straight to the list, past the dialog manager, which is enough for characters. "\b"
        // in the text arrives as Backspace does and takes the last character off the search.
        for (wchar_t unit : text) {
            ::SendMessageW(List(row), WM_CHAR, unit, 1);
        }
    }
    void PressInList(int row, UINT key)
    {
        ::SetFocus(List(row));
        // A key press made by hand, with a repeat count of 1. IsDialogMessageW handles or
        // dispatches the message itself when it returns nonzero, so dispatching it in that case
        // too would press the key twice.
        MSG msg{List(row), WM_KEYDOWN, key, 1, 0, {}};
        if (!::IsDialogMessageW(m_hWnd, &msg)) {
            ::DispatchMessageW(&msg);
        }
    }

    // Returns when the button's handler has finished. For an OK that brings a message box this
    // means not before the box is closed, so ExpectMessageBox has to be called first. A disabled
    // button ignores the click, which the tests of Add and Remove use.
    void Click(int id) const { ::SendMessageW(GetDlgItem(id), BM_CLICK, 0, 0); }
    bool Enabled(int id) const { return ::IsWindowEnabled(GetDlgItem(id)) != FALSE; }
    void SetText(int id, const std::wstring& text) const { ::SetWindowTextW(GetDlgItem(id), text.c_str()); }
    std::wstring Text(int id) const { return TextOf(GetDlgItem(id)); }

    // The row list's lines: each row's name, a tab, and its zone as the zone list shows it.
    std::vector<std::wstring> RowLines() const
    {
        HWND rows = GetDlgItem(IDC_CITIES_ROWS);
        std::vector<std::wstring> lines;
        const auto count = static_cast<int>(::SendMessageW(rows, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            // LB_GETTEXTLEN leaves out the terminator that LB_GETTEXT writes, hence one unit more;
            // the resize to the copied length below drops it again.
            std::wstring line(static_cast<size_t>(::SendMessageW(rows, LB_GETTEXTLEN, i, 0)) + 1, L'\0');
            line.resize(static_cast<size_t>(
                ::SendMessageW(rows, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(line.data()))));
            lines.push_back(line);
        }
        return lines;
    }

    // Closes the message box that the next modal wait brings, noting what it said.
    void ExpectMessageBox() { SetTimer(kMessageBoxTimer, 100); }

protected:
    // The base class goes first, so that the rows and controls stand before any timer can lead to
    // the script.
    bool OnInitDialog() override
    {
        const bool result = CCitiesDlg::OnInitDialog();
        // The dialog manager shows the dialog once its queue is empty, when timers come.
        SetTimer(kStartTimer, 10);
        SetTimer(kWatchdogTimer, 15000);
        return result;
    }

    // The order decides who sees a message: script support first, then the two timers of this
    // class, and the dialog itself last. TRUE ends the handling, so the dialog's own code does not
    // meet the test's messages.
    INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (HandleScriptMessage(*this, message, wParam)) {
            return TRUE;
        }
        // While the window is not yet visible the tick falls through and the timer comes again 10
        // ms later.
        if (message == WM_TIMER && wParam == kStartTimer && ::IsWindowVisible(m_hWnd)) {
            // Stopped before the script is posted. A script that opens a message box runs another
            // message loop inside itself, and a timer still ticking there would post the script a
            // second time.
            KillTimer(kStartTimer);
            ::PostMessageW(m_hWnd, kRunScript, 0, 0);
            return TRUE;
        }
        // Comes every 100 ms until a box is there. The script is then still waiting inside its
        // click on OK; it is the message box's own loop that delivers this timer to the dialog.
        if (message == WM_TIMER && wParam == kMessageBoxTimer) {
            if (HWND box = FindMessageBox()) {
                KillTimer(kMessageBoxTimer);
                // Caption and text are read before the box is told to close. The IDOK is posted
                // rather than sent, so the box ends from its own loop once this handler has
                // returned.
                messageBox.seen = true;
                messageBox.caption = TextOf(box);
                messageBox.text = StaticTextIn(box);
                ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            }
            // Also when no box was found yet: the timer is left running and looks again on the
            // next tick.
            return TRUE;
        }
        return CCitiesDlg::DialogProc(message, wParam, lParam);
    }

private:
    static std::wstring TextOf(HWND hWnd)
    {
        // Holds 511 units and a terminator; a longer text is cut. Zero-filled, so a window without
        // text gives an empty string.
        wchar_t text[512] = {};
        ::GetWindowTextW(hWnd, text, 512);
        return text;
    }

    std::wstring Entry(int row, int index) const
    {
        // The length without the terminator, or CB_ERR for an index that is not in the list, such
        // as the -1 of an empty selection.
        const auto length = ::SendMessageW(List(row), CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
        if (length == CB_ERR) {
            return L"<none>";
        }
        // One unit more than the length, for the terminator that CB_GETLBTEXT writes; the resize
        // after it takes that unit off.
        std::wstring text(static_cast<size_t>(length) + 1, L'\0');
        ::SendMessageW(List(row), CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<size_t>(length));
        return text;
    }

    // Looks through the top-level windows of this thread, where a message box raised by the
    // dialog's code lives. Gives null while there is none, and the caller's timer tries again.
    HWND FindMessageBox() const
    {
        // Carries the owner to look for into the callback and the window found back out, through
        // the single LPARAM that EnumThreadWindows passes on.
        struct Search {
            HWND owner;
            HWND found;
        } search{m_hWnd, nullptr};
        struct Callback {
            // A static member, because the system calls a plain function pointer and cannot take a
            // lambda with captures.
            static BOOL CALLBACK Visit(HWND hWnd, LPARAM lParam)
            {
                auto* s = reinterpret_cast<Search*>(lParam);
                wchar_t cls[16] = {};
                ::GetClassNameW(hWnd, cls, 16);
                // Dialogs and message boxes share the class "#32770", so the class alone would
                // also match this dialog. The owner tells them apart: the box is owned by the
                // dialog, the dialog by the fixture's window.
                if (std::wstring(cls) == L"#32770" && ::GetWindow(hWnd, GW_OWNER) == s->owner) {
                    s->found = hWnd;
                    // FALSE stops the enumeration at the first match.
                    return FALSE;
                }
                return TRUE;
            }
        };
        ::EnumThreadWindows(::GetCurrentThreadId(), &Callback::Visit, reinterpret_cast<LPARAM>(&search));
        return search.found;
    }

    // Gives the first Static child that has a text. A message box's icon is a Static too, but one
    // without text, so empty ones are passed over. The class name is compared without regard to
    // case, as window classes are.
    static std::wstring StaticTextIn(HWND box)
    {
        for (HWND child = ::GetWindow(box, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            wchar_t cls[16] = {};
            ::GetClassNameW(child, cls, 16);
            const std::wstring text = TextOf(child);
            if (_wcsicmp(cls, L"Static") == 0 && !text.empty()) {
                return text;
            }
        }
        return L"";
    }
};

// Gives each test an empty key, an owner window and one zone database. The dialog under test is
// made anew by each Run, while key and database last for the whole test, so a second Run sees what
// the first one stored.
class CitiesDialog : public testing::Test {
protected:
    void SetUp() override
    {
        // Process ids are reused, so a run that was cut off before its TearDown may have left a
        // key with this very name.
        Remove();
        // The panel's stand-in: the dialog is owned by it and centred on it, with room all round
        // on the tier's 1024x768 screen.
        ASSERT_TRUE(m_owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, 300, 320, 250, 120, nullptr, nullptr));
    }
    void TearDown() override
    {
        // A failed ASSERT in SetUp still leads here, and then there may be no window to destroy.
        if (m_owner.m_hWnd) {
            ::DestroyWindow(m_owner.m_hWnd);
        }
        Remove();
    }

    // Also works when the keys do not exist: the results are ignored, because the aim is that
    // nothing is left.
    void Remove() const
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, Utf8ToUtf16(m_path).c_str());
        ::RegDeleteTreeW(HKEY_CURRENT_USER, Utf8ToUtf16("Software\\Corvanta\\" + m_app).c_str());
    }

    // Runs the dialog on the given rows; the script runs once it shows, then it is closed.
    INT_PTR Run(const CityChoices& shown, std::function<void(ProbeDlg&)> script, CloseBy closeBy = CloseBy::Ok,
                CityChoices* stored = nullptr, SeenMessageBox* seen = nullptr,
                const WorkingHours& hours = DEFAULT_WORKING_HOURS, WorkingHours* storedHours = nullptr)
    {
        // Takes the rows and hours to show from the caller, not from the registry. The database is
        // the fixture's, so its kept zones carry over from one Run to the next in the same test.
        ProbeDlg dlg(&m_owner, shown, hours, m_path, m_zones);
        dlg.script = std::move(script);
        dlg.closeBy = closeBy;
        const INT_PTR result = dlg.DoModal();
        // Read after the modal loop has ended and before dlg goes out of scope. The three outputs
        // are optional; null skips them. After a cancel the tests expect an empty CityChoices
        // here, not the rows that were shown.
        if (stored) {
            *stored = dlg.Stored();
        }
        if (seen) {
            *seen = dlg.messageBox;
        }
        if (storedHours) {
            *storedHours = dlg.StoredHours();
        }
        return result;
    }

    // Declared before m_path, which is built from it: members are initialised in the order of
    // declaration. The process id keeps two runs at the same time off each other's key.
    const std::string m_app = "TallimerCitiesDialogTest" + std::to_string(::GetCurrentProcessId());
    const std::string m_path = ProfileKeyPath(kVendorKey, m_app, kCitiesSection);
    Win32ZoneDatabase m_zones;
    CWnd m_owner;
};

// Indexed by row. A built-in row has no zone of its own, so its place in the list decides which
// city it is, and a row that moves takes the city of its new place.
const wchar_t* const kBuiltInEntries[5] = {L"Los Angeles (built in)", L"New York (built in)", L"London (built in)",
                                           L"Berlin (built in)", L"Tokyo (built in)"};
const wchar_t* const kBuiltInNames[5] = {L"Los Angeles", L"New York", L"London", L"Berlin", L"Tokyo"};

// Minutes east of UTC in a display name's "(UTC+05:30)" or "(UTC)", read here on its own.
int OffsetOf(const std::wstring& display)
{
    // Checked first, since plain "(UTC)" has neither the sign nor the digits that the pattern
    // below asks for.
    if (display.rfind(L"(UTC)", 0) == 0) {
        return 0;
    }
    wchar_t sign = 0;
    int hours = 0;
    int minutes = 0;
    // Needs a sign, hours and minutes, three items. "(UTC-03:30)" gives '-', 3 and 30, and so -(3
    // * 60 + 30) = -210; the sign has to cover the minutes as well.
    if (std::swscanf(display.c_str(), L"(UTC%lc%d:%d)", &sign, &hours, &minutes) != 3) {
        // ADD_FAILURE, because an ASSERT cannot be used in a function that returns a value; the 0
        // after it merely lets the test go on.
        ADD_FAILURE() << "no offset in " << Utf16ToUtf8(display);
        return 0;
    }
    return (sign == L'-' ? -1 : 1) * (hours * 60 + minutes);
}

// The script only collects: windows and icons can be asked only while the dialog is open. The
// comparisons follow after it has closed, against the registry's own zone count.
TEST_F(CitiesDialog, BuiltInRowsListEveryZoneInWindowsOrderCentredOnThePanel)
{
    std::vector<std::wstring> entries[5];
    std::wstring names[5];
    bool enabled[5] = {};
    int selected[5] = {};
    RECT window{};
    RECT owner{};
    HICON big = nullptr;
    HICON small = nullptr;
    const INT_PTR result = Run(
        BuiltInCityChoices(),
        [&](ProbeDlg& dlg) {
            for (int row = 0; row < 5; ++row) {
                entries[row] = dlg.Entries(row);
                names[row] = dlg.NameText(row);
                enabled[row] = dlg.NameEnabled(row);
                selected[row] = dlg.Selected(row);
            }
            dlg.GetWindowRect(&window);
            ::GetWindowRect(::GetWindow(dlg.m_hWnd, GW_OWNER), &owner);
            big = reinterpret_cast<HICON>(dlg.SendMessage(WM_GETICON, ICON_BIG, 0));
            small = reinterpret_cast<HICON>(dlg.SendMessage(WM_GETICON, ICON_SMALL, 0));
        },
        CloseBy::Cancel);
    EXPECT_EQ(result, IDCANCEL);

    const DWORD zones = ZoneCount();
    // Stops the test where there is hardly a zone database, since the indexing and the order
    // checks below would then mean little or fail to find their entries.
    ASSERT_GT(zones, 100u);
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        // One line more than there are zones: the row's built-in city, at index 0.
        ASSERT_EQ(entries[row].size(), zones + 1);
        EXPECT_EQ(entries[row][0], kBuiltInEntries[row]);
        EXPECT_EQ(selected[row], 0);
        EXPECT_EQ(names[row], kBuiltInNames[row]);
        EXPECT_FALSE(enabled[row]) << "a built-in row's name is its city's";
        EXPECT_TRUE(std::equal(entries[row].begin() + 1, entries[row].end(), entries[0].begin() + 1))
            << "every row lists the same zones";
    }
    // West to east, then by name, as Windows lists them.
    const std::vector<std::wstring>& list = entries[0];
    for (size_t i = 2; i < list.size(); ++i) {
        SCOPED_TRACE(Utf16ToUtf8(list[i - 1]) + " | " + Utf16ToUtf8(list[i]));
        const int before = OffsetOf(list[i - 1]);
        const int now = OffsetOf(list[i]);
        EXPECT_LE(before, now);
        if (before == now) {
            // Strictly less, so two equal lines in a row fail too. The comparison is by UTF-8
            // bytes, which is the order of the code points and not that of a language.
            EXPECT_LT(Utf16ToUtf8(list[i - 1]), Utf16ToUtf8(list[i]));
        }
    }
    // The list's two ends, -720 and 840 minutes, written out so that a list cut short at either
    // end is noticed even if its order is right.
    EXPECT_EQ(OffsetOf(list[1]), -12 * 60);
    EXPECT_EQ(OffsetOf(list.back()), 14 * 60);
    EXPECT_NE(std::find(list.begin(), list.end(), L"(UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi"), list.end());

    // Centred on the owner, which has room all round it.
    EXPECT_NEAR((window.left + window.right) / 2, (owner.left + owner.right) / 2, 1);
    // One pixel of play, since halving the sums drops a remainder in either rectangle.
    EXPECT_NEAR((window.top + window.bottom) / 2, (owner.top + owner.bottom) / 2, 1);
    EXPECT_EQ(big, theApp.LoadIcon(IDR_MAINFRAME));
    EXPECT_NE(small, nullptr);

    EXPECT_EQ(ReadKey(m_path), StoredMap{}) << "opening and cancelling writes nothing";
}

TEST_F(CitiesDialog, ASecondOpeningReadsNoZoneKey)
{
    // The panel keeps one zone database for its life: the first opening reads the zone list,
    // the later ones take it as kept, counted by the database itself.
    std::vector<std::wstring> first;
    std::vector<std::wstring> second;
    EXPECT_EQ(Run(
                  BuiltInCityChoices(), [&](ProbeDlg& dlg) { first = dlg.Entries(2); }, CloseBy::Cancel),
              IDCANCEL);
    // Taken between the two openings. The count must be at least one per zone after the first and
    // exactly the same after the second; comparing the lists as well shows that the kept zones are
    // complete.
    const int read = m_zones.ZoneKeysRead();
    EXPECT_GE(read, static_cast<int>(ZoneCount()));
    EXPECT_EQ(Run(
                  BuiltInCityChoices(), [&](ProbeDlg& dlg) { second = dlg.Entries(2); }, CloseBy::Cancel),
              IDCANCEL);
    EXPECT_EQ(m_zones.ZoneKeysRead(), read);
    EXPECT_EQ(second, first);
    EXPECT_EQ(first.size(), ZoneCount() + 1);
}

TEST_F(CitiesDialog, ShowsThePanelsRowsInAnyScript)
{
    // Three rows with a zone the database has, one built-in row with an empty zone, and one whose
    // zone does not exist. The last shows neither its name nor its zone but the built-in city of
    // its place, Tokyo, with the name box disabled.
    const CityChoices shown = {{{"S\xC3\xA3o Paulo", "E. South America Standard Time"},
                                {"Z\xC3\xBCrich", "W. Europe Standard Time"},
                                {"\xD0\x9A\xD0\xB8\xD1\x97\xD0\xB2", "FLE Standard Time"},
                                {"Berlin", ""},
                                {"Home \xF0\x9F\x8F\xA0", "No Such Zone"}}};
    std::wstring names[5];
    std::wstring zones[5];
    bool enabled[5] = {};
    Run(
        shown,
        [&](ProbeDlg& dlg) {
            for (int row = 0; row < 5; ++row) {
                names[row] = dlg.NameText(row);
                zones[row] = dlg.SelectedText(row);
                enabled[row] = dlg.NameEnabled(row);
            }
        },
        CloseBy::Cancel);
    const std::wstring expectedNames[5] = {L"S\u00E3o Paulo", L"Z\u00FCrich", L"\u041A\u0438\u0457\u0432", L"Berlin",
                                           L"Tokyo"};
    const std::wstring expectedZones[5] = {DisplayOf(L"E. South America Standard Time"),
                                           DisplayOf(L"W. Europe Standard Time"), DisplayOf(L"FLE Standard Time"),
                                           L"Berlin (built in)", L"Tokyo (built in)"};
    const bool expectedEnabled[5] = {true, true, true, false, false};
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(names[row], expectedNames[row]);
        EXPECT_EQ(zones[row], expectedZones[row]);
        EXPECT_EQ(enabled[row], expectedEnabled[row]);
    }
    // DisplayOf and the dialog both read the registry, so one text is written out here as a check
    // that does not depend on either.
    EXPECT_EQ(zones[0], L"(UTC-03:00) Brasilia");
    EXPECT_EQ(ReadKey(m_path), StoredMap{});
}

// A stored zone the list lacks (written by another Windows, or by hand) shows as the built-in city;
// a change of another row must not drop it, while Defaults, or a row moved off it, does.
TEST_F(CitiesDialog, AStoredZoneTheListLacksSurvivesAChangeOfAnotherRow)
{
    // Rows 3 and 5 hold zones the list lacks. Row 3 is left alone and must keep its name and key;
    // row 5 is changed and must lose them.
    const CityChoices shown = {{{"Los Angeles", ""},
                                {"New York", ""},
                                {"Home", "No Such Zone"},
                                {"Berlin", ""},
                                {"Far", "Another Missing Zone"}}};
    CityChoices stored;
    Run(
        shown,
        [&](ProbeDlg& dlg) {
            dlg.Pick(0, DisplayOf(L"India Standard Time"));
            dlg.Pick(4, DisplayOf(L"Tokyo Standard Time"));
            // Row 5 showed Tokyo's built-in line all along, so it ends where it seemed to begin.
            // Going over another zone first is what makes this a change by the user, and the
            // stored key is given up.
            dlg.Pick(4, L"Tokyo (built in)");
        },
        CloseBy::Ok, &stored);
    EXPECT_EQ(
        ReadKey(m_path),
        RowValues(
            {{L"Chennai", L"India Standard Time"}, {L"", L""}, {L"Home", L"No Such Zone"}, {L"", L""}, {L"", L""}}));
    // The stored values and the rows handed back differ for built-in cities: the registry has an
    // empty name, the result the city's name with an empty zone.
    const CityChoices expected = {{{"Chennai", "India Standard Time"},
                                   {"New York", ""},
                                   {"Home", "No Such Zone"},
                                   {"Berlin", ""},
                                   {"Tokyo", ""}}};
    EXPECT_EQ(stored, expected);

    Run(
        shown, [&](ProbeDlg& dlg) { dlg.Click(IDC_CITIES_DEFAULTS); }, CloseBy::Ok, &stored);
    // This run starts from the same shown rows as the first one, so it is Defaults that drops the
    // two unknown zones here.
    EXPECT_EQ(stored, BuiltInCityChoices());
}

TEST_F(CitiesDialog, OkStoresTenStringsAndNamesFollowTheirZones)
{
    CityChoices stored;
    std::wstring afterPick[5];
    bool enabledAfterPick = false;
    const INT_PTR result = Run(
        BuiltInCityChoices(),
        [&](ProbeDlg& dlg) {
            // The built-in name gives way to the zone's first place.
            dlg.Pick(0, DisplayOf(L"India Standard Time"));
            // Read right after the pick, since the later steps move the selection to other rows.
            afterPick[0] = dlg.NameText(0);
            enabledAfterPick = dlg.NameEnabled(0);
            // A name of the user's own stays when the zone changes again...
            dlg.Pick(1, DisplayOf(L"Tokyo Standard Time"));
            // Emptying and typing make the name the user's own. The next pick may then not replace
            // it, unlike the untouched first place of row 3, which turns into Helsinki.
            dlg.Clear(1);
            dlg.Type(1, L"\u6771\u4EAC");
            dlg.Pick(1, DisplayOf(L"Korea Standard Time"));
            afterPick[1] = dlg.NameText(1);
            // ...and a first place left as it was follows the zone.
            dlg.Pick(2, DisplayOf(L"Tokyo Standard Time"));
            dlg.Pick(2, DisplayOf(L"FLE Standard Time"));
            afterPick[2] = dlg.NameText(2);
            // Emptied: at OK the zone's first place.
            dlg.Pick(3, DisplayOf(L"GMT Standard Time"));
            // Leaves the row with a zone and no name. OK fills in Dublin, the first place of that
            // zone, so an empty name is stored for built-in rows and not for this one.
            dlg.Clear(3);
            // Row 5 stays the built-in Tokyo.
        },
        CloseBy::Ok, &stored);

    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(afterPick[0], L"Chennai");
    EXPECT_TRUE(enabledAfterPick);
    EXPECT_EQ(afterPick[1], L"\u6771\u4EAC");
    EXPECT_EQ(afterPick[2], L"Helsinki");
    // Names and zones of five rows, plus Count. Row 5 is still built in and is stored as two empty
    // strings.
    EXPECT_EQ(ReadKey(m_path), RowValues({{L"Chennai", L"India Standard Time"},
                                          {L"\u6771\u4EAC", L"Korea Standard Time"},
                                          {L"Helsinki", L"FLE Standard Time"},
                                          {L"Dublin", L"GMT Standard Time"},
                                          {L"", L""}}));
    const CityChoices expected = {{{"Chennai", "India Standard Time"},
                                   {"\xE6\x9D\xB1\xE4\xBA\xAC", "Korea Standard Time"},
                                   {"Helsinki", "FLE Standard Time"},
                                   {"Dublin", "GMT Standard Time"},
                                   {"Tokyo", ""}}};
    EXPECT_EQ(stored, expected);
}

TEST_F(CitiesDialog, DefaultsPutEveryRowBackAndOkStoresThemEmpty)
{
    // Mixes zone rows with one row that is built in already, so Defaults has to change some rows
    // and leave another as it is.
    const CityChoices shown = {{{"Chennai", "India Standard Time"},
                                {"Home", "Tokyo Standard Time"},
                                {"London", ""},
                                {"Kyiv", "FLE Standard Time"},
                                {"S\xC3\xA3o Paulo", "E. South America Standard Time"}}};
    CityChoices stored;
    std::wstring names[5];
    int selected[5] = {};
    bool enabled[5] = {};
    const INT_PTR result = Run(
        shown,
        [&](ProbeDlg& dlg) {
            dlg.Click(IDC_CITIES_DEFAULTS);
            for (int row = 0; row < 5; ++row) {
                names[row] = dlg.NameText(row);
                selected[row] = dlg.Selected(row);
                enabled[row] = dlg.NameEnabled(row);
            }
            // Checked inside the script, with the dialog still open: after OK the key is written
            // and the question could not be asked any more.
            EXPECT_EQ(ReadKey(m_path), StoredMap{}) << "Defaults alone writes nothing";
        },
        CloseBy::Ok, &stored);
    EXPECT_EQ(result, IDOK);
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(names[row], kBuiltInNames[row]);
        EXPECT_EQ(selected[row], 0);
        EXPECT_FALSE(enabled[row]);
    }
    // Built-in rows are written out as empty strings, so the choices of an earlier store are
    // overwritten and cannot come back at the next load.
    EXPECT_EQ(ReadKey(m_path), RowValues({{L"", L""}, {L"", L""}, {L"", L""}, {L"", L""}, {L"", L""}}));
    EXPECT_EQ(stored, BuiltInCityChoices());
}

TEST_F(CitiesDialog, CancelEscapeAndTheCloseBoxChangeNothing)
{
    const CityChoices before = {{{"Chennai", "India Standard Time"},
                                 {"New York", ""},
                                 {"Home \xF0\x9F\x8F\xA0", "Tokyo Standard Time"},
                                 {"Berlin", ""},
                                 {"Tokyo", ""}}};
    // Starts from a key with values, so that both a changed and a deleted value would show; an
    // empty key could not tell the latter.
    ASSERT_TRUE(WriteCityValues(m_path, before));
    const StoredMap stored = ReadKey(m_path);
    // A name and a zone for each of the five rows. Asserted so that the comparisons in the loop
    // are not made between two empty maps.
    ASSERT_EQ(stored.size(), 10u);

    const std::pair<CloseBy, const char*> closes[] = {
        {CloseBy::Cancel, "Cancel"}, {CloseBy::Escape, "Escape"}, {CloseBy::CloseBox, "close box"}};
    for (const auto& [closeBy, label] : closes) {
        SCOPED_TRACE(label);
        // Filled with something on purpose: the empty CityChoices expected below then proves that
        // the dialog handed back nothing, not that the variable was never set.
        CityChoices after = BuiltInCityChoices();
        after[0].strName = "untouched";
        const INT_PTR result = Run(
            before,
            [&](ProbeDlg& dlg) {
                // Picks, typing and Defaults together, so each way of closing has changes of
                // several kinds to throw away.
                dlg.Pick(0, DisplayOf(L"Korea Standard Time"));
                dlg.Type(2, L"x");
                dlg.Pick(4, DisplayOf(L"FLE Standard Time"));
                dlg.Click(IDC_CITIES_DEFAULTS);
            },
            closeBy, &after);
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(ReadKey(m_path), stored);
        EXPECT_EQ(after, CityChoices{}) << "nothing stored to apply";
    }
}

TEST_F(CitiesDialog, NamesStopAtThirtyOneCharactersWithoutSplittingAPair)
{
    CityChoices stored;
    std::wstring typed;
    std::wstring pasted;
    std::wstring inserted;
    // The limit is 31 characters, not units: 30 letters and the house are 31 characters in 32
    // units. A limit of 31 units would refuse the house or cut it in half.
    const std::wstring a30(30, L'a');
    const INT_PTR result = Run(
        BuiltInCityChoices(),
        [&](ProbeDlg& dlg) {
            dlg.Pick(0, DisplayOf(L"India Standard Time"));
            dlg.Clear(0);
            // 30 letters, the house (31 characters, 32 units), then more that does not go in.
            dlg.Type(0, a30 + kHouse + L"b" + kHouse);
            typed = dlg.NameText(0);

            // Set as a whole, as a paste of a long text is.
            dlg.Pick(1, DisplayOf(L"Tokyo Standard Time"));
            ::SetWindowTextW(dlg.Name(1), (std::wstring(28, L'z') + kHouse + L"cdefgh").c_str());
            // 28 letters, the house and "cd" make 31 characters; "efgh" is cut off.
            pasted = dlg.NameText(1);

            // Typed in the middle of a full box: the box keeps what it had.
            dlg.Pick(2, DisplayOf(L"FLE Standard Time"));
            ::SetWindowTextW(dlg.Name(2), std::wstring(31, L'k').c_str());
            ::SendMessageW(dlg.Name(2), EM_SETSEL, 5, 5);
            dlg.Type(2, kHouse + L"q");
            // 31 plain letters are only 31 units, so a box that counted up to 32 units would still
            // take the "q" here.
            inserted = dlg.NameText(2);
        },
        CloseBy::Ok, &stored);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(typed, a30 + kHouse);
    EXPECT_EQ(pasted, std::wstring(28, L'z') + kHouse + L"cd");
    EXPECT_EQ(inserted, std::wstring(31, L'k'));
    const StoredMap values = ReadKey(m_path);
    // Asserted first, because at() throws for a name that is not there.
    ASSERT_EQ(values.count(L"Name1"), 1u);
    EXPECT_EQ(values.at(L"Name1").text, a30 + kHouse);
    EXPECT_EQ(values.at(L"Name2").text, std::wstring(28, L'z') + kHouse + L"cd");
    EXPECT_EQ(stored[0].strName, std::string(30, 'a') + "\xF0\x9F\x8F\xA0");
}

TEST_F(CitiesDialog, UnicodeNamesComeBackAsTheyWereStored)
{
    const std::wstring names[5] = {L"S\u00E3o Paulo", L"Z\u00FCrich", L"\u041A\u0438\u0457\u0432", L"\u6771\u4EAC",
                                   L"Home " + kHouse};
    const wchar_t* const zones[5] = {L"E. South America Standard Time", L"W. Europe Standard Time",
                                     L"FLE Standard Time", L"Tokyo Standard Time", L"India Standard Time"};
    const INT_PTR first = Run(BuiltInCityChoices(), [&](ProbeDlg& dlg) {
        for (int row = 0; row < 5; ++row) {
            // The zone first: a built-in row's name box is disabled and shows its city's name, so
            // there is no name of the user's to type before a zone is picked.
            dlg.Pick(row, DisplayOf(zones[row]));
            dlg.Clear(row);
            dlg.Type(row, names[row]);
        }
    });
    EXPECT_EQ(first, IDOK);
    std::vector<std::pair<std::wstring, std::wstring>> rows;
    for (int row = 0; row < 5; ++row) {
        rows.emplace_back(names[row], zones[row]);
    }
    EXPECT_EQ(ReadKey(m_path), RowValues(rows));

    // Opened again on what the panel reads back, and closed with OK unchanged.
    std::wstring shownAgain[5];
    // Goes through the registry and back, as the panel does, instead of reusing what the first run
    // returned. The key must then be the same after an OK without changes.
    const INT_PTR second = Run(LoadCityChoices(m_path, m_zones), [&](ProbeDlg& dlg) {
        for (int row = 0; row < 5; ++row) {
            shownAgain[row] = dlg.NameText(row);
        }
    });
    EXPECT_EQ(second, IDOK);
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(shownAgain[row], names[row]) << row;
    }
    EXPECT_EQ(ReadKey(m_path), RowValues(rows));
}

TEST_F(CitiesDialog, AKeyStoredInAnotherCaseShowsItsCityAndOkKeepsItAsItWas)
{
    // Written by another tool in lower case; the registry, and so the panel, find the zone.
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, Utf8ToUtf16(m_path).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                                &key, nullptr),
              ERROR_SUCCESS);
    // Only Zone1 is written, without Name1 or Count. The loaded name Kathmandu therefore comes
    // from the zone, found although its key is in lower case.
    const std::wstring lower = L"nepal standard time";
    ::RegSetValueExW(key, L"Zone1", 0, REG_SZ, reinterpret_cast<const BYTE*>(lower.c_str()),
                     static_cast<DWORD>((lower.size() + 1) * sizeof(wchar_t)));
    ::RegCloseKey(key);
    // What the key holds before the dialog: the single value. An OK that wrote the rows, even with
    // equal meaning, would add Name1 and the others and fail the comparison below.
    const StoredMap before = ReadKey(m_path);
    const CityChoices shown = LoadCityChoices(m_path, m_zones);
    ASSERT_EQ(shown[0].strName, "Kathmandu");

    std::wstring name;
    std::wstring zone;
    CityChoices stored;
    EXPECT_EQ(Run(
                  shown,
                  [&](ProbeDlg& dlg) {
                      name = dlg.NameText(0);
                      zone = dlg.SelectedText(0);
                  },
                  CloseBy::Ok, &stored),
              IDOK);
    EXPECT_EQ(name, L"Kathmandu");
    EXPECT_EQ(zone, DisplayOf(L"Nepal Standard Time"));
    EXPECT_EQ(ReadKey(m_path), before) << "OK with nothing changed writes nothing";
    EXPECT_EQ(stored, shown);

    // Another row changed: this one is written with its key as it came.
    EXPECT_EQ(Run(shown, [&](ProbeDlg& dlg) { dlg.Pick(1, DisplayOf(L"Tokyo Standard Time")); }), IDOK);
    const StoredMap after = ReadKey(m_path);
    ASSERT_EQ(after.count(L"Zone1"), 1u);
    // A store writes all rows, also the unchanged ones. This row keeps its lower-case key and now
    // gets its name written beside it.
    EXPECT_EQ(after.at(L"Zone1").text, lower);
    EXPECT_EQ(after.at(L"Name1").text, L"Kathmandu");
    EXPECT_EQ(after.at(L"Zone2").text, L"Tokyo Standard Time");
}

TEST_F(CitiesDialog, ATypedNameOutlivesEveryPickOfAZone)
{
    std::wstring names[3];
    Run(
        BuiltInCityChoices(),
        [&](ProbeDlg& dlg) {
            // The name first, then the zone, over the built-in city on the way (as the arrow keys go).
            dlg.Pick(0, DisplayOf(L"India Standard Time"));
            dlg.Clear(0);
            dlg.Type(0, L"Home");
            // The built-in line shows its own name, Los Angeles, but the typed "Home" is
            // remembered behind it and returns with the next zone picked.
            dlg.Pick(0, kBuiltInEntries[0]);
            names[0] = dlg.NameText(0);
            dlg.Pick(0, DisplayOf(L"Tokyo Standard Time"));
            names[1] = dlg.NameText(0);
            // A search's zones pass by too, and Escape goes back.
            dlg.TypeInList(0, L"kat");
            // "kat" finds Kathmandu's zone on the way. Escape has to undo that passing choice:
            // Tokyo's zone is the one stored below, still under "Home".
            dlg.PressInList(0, VK_ESCAPE);
            names[2] = dlg.NameText(0);
        },
        CloseBy::Ok);
    EXPECT_EQ(names[0], L"Los Angeles");
    EXPECT_EQ(names[1], L"Home");
    EXPECT_EQ(names[2], L"Home");
    const StoredMap values = ReadKey(m_path);
    ASSERT_EQ(values.count(L"Name1"), 1u);
    EXPECT_EQ(values.at(L"Name1").text, L"Home");
    EXPECT_EQ(values.at(L"Zone1").text, L"Tokyo Standard Time");
}

TEST_F(CitiesDialog, TypingInAZoneListNarrowsItAndEnterPicks)
{
    const std::wstring nepal = DisplayOf(L"Nepal Standard Time");
    std::vector<std::wstring> kat;
    std::vector<std::wstring> byKey;
    std::vector<std::wstring> widened;
    std::vector<std::wstring> afterEnter;
    std::wstring name;
    std::vector<std::wstring> katq;
    bool open = false;
    bool back = false;
    const INT_PTR result = Run(BuiltInCityChoices(), [&](ProbeDlg& dlg) {
        // Mixed case on purpose: the search ignores case, while the message for "KaTq" has to
        // repeat the text as it was typed.
        dlg.TypeInList(2, L"KaT");
        kat = dlg.Entries(2);
        dlg.TypeInList(2, L"q");  // finds nothing, and says so
        katq = dlg.Entries(2);
        dlg.TypeInList(2, L"\b");
        // Compared with the whole list found before the "q", its order included.
        back = dlg.Entries(2) == kat;
        // Takes the first line found, here Kathmandu's. The dialog must not see this Enter as its
        // OK button, which the check for visibility after it shows.
        dlg.PressInList(2, VK_RETURN);
        open = ::IsWindowVisible(dlg.m_hWnd) != FALSE;
        afterEnter = dlg.Entries(2);
        name = dlg.NameText(2);

        dlg.TypeInList(3, L"nepalx");
        // Six letters less four leave "ne", which has to widen the list again from the message of
        // a search that found nothing.
        dlg.TypeInList(3, L"\b\b\b\b");  // Backspace: "ne"
        widened = dlg.Entries(3);
        dlg.PressInList(3, VK_ESCAPE);
        // The display name speaks of Kathmandu and not of Nepal, so this text can find the zone
        // only by its key.
        dlg.TypeInList(4, L"nepal");
        byKey = dlg.Entries(4);
        dlg.PressInList(4, VK_ESCAPE);
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_FALSE(kat.empty());
    EXPECT_EQ(kat[0], nepal) << "a word that begins with the text comes first";
    // Each line holds the text, or one of its zone's cities does ("Metlakatla" finds Alaska's).
    std::map<std::wstring, std::string> keyOf;
    // The list shows display names, while CitiesOfZone asks for a zone's key, so the way back from
    // one to the other is built here.
    for (const ZoneEntry& zone : m_zones.ListZones()) {
        keyOf[Utf8ToUtf16(zone.strDisplay)] = zone.strKey;
    }
    // Takes its text by value, because it lowers the case in place.
    const auto holdsKat = [](std::wstring text) {
        std::transform(text.begin(), text.end(), text.begin(), ::towlower);
        return text.find(L"kat") != std::wstring::npos;
    };
    for (const std::wstring& entry : kat) {
        // First the line itself, then the zone's cities by their English names; one hit is enough
        // for the line to belong in the list.
        bool bHolds = holdsKat(entry);
        for (const ZoneCity& city : CitiesOfZone(keyOf[entry], "en")) {
            bHolds = bHolds || holdsKat(Utf8ToUtf16(std::string(city.name)));
        }
        EXPECT_TRUE(bHolds) << Utf16ToUtf8(entry);
    }
    EXPECT_EQ(katq, std::vector<std::wstring>{L"No zone or city matches \"KaTq\""});
    EXPECT_TRUE(back) << "Backspace did not bring back what \"KaT\" finds";
    EXPECT_TRUE(open) << "Enter in a search closed the dialog";
    EXPECT_EQ(afterEnter.size(), ZoneCount() + 1) << "the whole list is back";
    EXPECT_EQ(name, L"Kathmandu");
    EXPECT_GT(widened.size(), 1u);
    EXPECT_NE(std::find(widened.begin(), widened.end(), nepal), widened.end());
    EXPECT_NE(std::find(byKey.begin(), byKey.end(), nepal), byKey.end()) << "found by its key";
    const StoredMap values = ReadKey(m_path);
    ASSERT_EQ(values.count(L"Zone3"), 1u);
    EXPECT_EQ(values.at(L"Zone3").text, L"Nepal Standard Time");
    EXPECT_EQ(values.at(L"Name3").text, L"Kathmandu");
    EXPECT_EQ(values.at(L"Zone4").text, L"") << "Escape went back to the built-in city";
}

// Whatever OK would write, the rows, the hours or both, a key that takes nothing leaves the key
// as it was and the dialog open with what was typed.
TEST_F(CitiesDialog, AStoreThatFailsSaysSoAndKeepsTheDialogOpen)
{
    const CityChoices before = {
        {{"Chennai", "India Standard Time"}, {"New York", ""}, {"London", ""}, {"Berlin", ""}, {"Tokyo", ""}}};
    ASSERT_TRUE(WriteCityValues(m_path, before));
    const StoredMap stored = ReadKey(m_path);
    // Made after the values are written, since the lock would stop that as well. It ends with the
    // test body, before TearDown deletes the key.
    const ReadOnlyKey lock(m_path);
    ASSERT_TRUE(lock.Enforced()) << "the registry does not enforce the lock";

    struct Case {
        const char* change;
        bool bRows;
        bool bHours;
    };
    // The hours and the rows are stored by the same OK, so each is tried alone and both together;
    // none of the three may leave a part behind in the key.
    for (const Case& c : {Case{"the rows", true, false}, Case{"the hours", false, true}, Case{"both", true, true}}) {
        SCOPED_TRACE(c.change);
        CityChoices applied;
        SeenMessageBox seen;
        bool openAfter = false;
        std::wstring kept;
        std::wstring keptStart;
        const INT_PTR result = Run(
            before,
            [&](ProbeDlg& dlg) {
                if (c.bRows) {
                    dlg.Pick(1, DisplayOf(L"Tokyo Standard Time"));
                    dlg.Clear(1);
                    dlg.Type(1, L"Home " + kHouse);
                }
                if (c.bHours) {
                    dlg.SetText(IDC_CITIES_WORK_START, L"7:30");
                }
                // Has to come before the click: the click does not return until the box is closed,
                // and this timer is what closes it.
                dlg.ExpectMessageBox();
                dlg.Click(IDOK);
                // The box is gone by now, so this asks whether the dialog itself outlived the
                // failed store.
                openAfter = ::IsWindowVisible(dlg.m_hWnd) != FALSE;
                kept = dlg.NameText(1);
                keptStart = dlg.Text(IDC_CITIES_WORK_START);
            },
            CloseBy::Cancel, &applied, &seen);

        EXPECT_TRUE(seen.seen) << "no message box came";
        EXPECT_EQ(seen.caption, L"Cities");
        EXPECT_EQ(seen.text, Utf8ToUtf16(LoadText(IDS_CITIES_STORE_FAILED)));
        EXPECT_TRUE(openAfter) << "the dialog closed on a failed store";
        // In the pass that changes only the hours row 2 was not touched and still shows its
        // built-in name.
        EXPECT_EQ(kept, c.bRows ? L"Home " + kHouse : L"New York");
        EXPECT_EQ(keptStart, c.bHours ? L"7:30" : L"9:00");
        EXPECT_EQ(result, IDCANCEL);
        // Nothing was stored, so nothing may be handed back for the panel to apply, although the
        // dialog still held the typed changes.
        EXPECT_EQ(applied, CityChoices{});
        EXPECT_EQ(ReadKey(m_path), stored);
    }
}

// A city typed by its own name, in any case and with or without its accents, finds the Windows
// zone CLDR puts it in, and Enter names the row after the city, not after the zone's first place.
TEST_F(CitiesDialog, ACityTypedByItsOwnNameFindsItsZoneAndNamesTheRow)
{
    struct Case {
        const wchar_t* typed;
        const wchar_t* key;
        const wchar_t* name;
    };
    // The typed text, the key that must be stored and the name the row must get. Names come out in
    // the dialog's own spelling: "são paulo" with its accent gives "Sao Paulo".
    const Case cases[] = {
        {L"chicago", L"Central Standard Time", L"Chicago"},
        {L"new york", L"Eastern Standard Time", L"New York"},
        {L"s\u00E3o paulo", L"E. South America Standard Time", L"Sao Paulo"},
        {L"Z\u00FCrich", L"W. Europe Standard Time", L"Zurich"},
        {L"shanghai", L"China Standard Time", L"Shanghai"},
        {L"tokyo", L"Tokyo Standard Time", L"Tokyo"},
        {L"tok", L"Tokyo Standard Time", L"Tokyo"},  // the zone's display name begins with Osaka
        {L"kat", L"Nepal Standard Time", L"Kathmandu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf16ToUtf8(c.typed));
        std::wstring zone;
        std::wstring name;
        // Each case starts from the built-in rows, whatever the one before it left in the key, and
        // its OK overwrites those values, so no cleaning is needed in between.
        EXPECT_EQ(Run(BuiltInCityChoices(),
                      [&](ProbeDlg& dlg) {
                          dlg.TypeInList(0, c.typed);
                          dlg.PressInList(0, VK_RETURN);
                          zone = dlg.SelectedText(0);
                          name = dlg.NameText(0);
                      }),
                  IDOK);
        EXPECT_EQ(zone, DisplayOf(c.key));
        EXPECT_EQ(name, c.name);
        const StoredMap values = ReadKey(m_path);
        ASSERT_EQ(values.count(L"Zone1"), 1u);
        EXPECT_EQ(values.at(L"Zone1").text, c.key);
        EXPECT_EQ(values.at(L"Name1").text, c.name);
    }
}

// A text that finds nothing says so in the list, puts the row back as it was before the search
// (also after a city the search passed on the way had renamed it), and Enter chooses nothing.
TEST_F(CitiesDialog, ATextThatFindsNothingSaysSoAndEnterChoosesNothing)
{
    // Row 1 has a zone and a name that is not its zone's first place, row 2 is built in. Both
    // kinds must come back after the search.
    const CityChoices shown = {
        {{"Sapporo", "Tokyo Standard Time"}, {"New York", ""}, {"London", ""}, {"Berlin", ""}, {"Tokyo", ""}}};
    ASSERT_TRUE(WriteCityValues(m_path, shown));
    const StoredMap before = ReadKey(m_path);
    std::vector<std::wstring> nothing[2];
    std::wstring whileNothing[2];
    std::wstring after[2];
    std::wstring zoneAfter[2];
    size_t listed[2] = {};
    bool open = false;
    const INT_PTR result = Run(
        shown,
        [&](ProbeDlg& dlg) {
            // "chicago" finds Chicago on the way; the "x" finds nothing.
            for (int row = 0; row < 2; ++row) {
                dlg.TypeInList(row, L"chicagox");
                nothing[row] = dlg.Entries(row);
                // Read while the message stands in the list: the name must already be back, not
                // only after Enter.
                whileNothing[row] = dlg.NameText(row);
                dlg.PressInList(row, VK_RETURN);
                after[row] = dlg.NameText(row);
                zoneAfter[row] = dlg.SelectedText(row);
                // Enter ends the search although it chooses nothing, so the full list is expected
                // again.
                listed[row] = dlg.Entries(row).size();
            }
            open = ::IsWindowVisible(dlg.m_hWnd) != FALSE;
        },
        CloseBy::Ok);
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(open) << "Enter in a search that found nothing closed the dialog";
    const std::wstring says = L"No zone or city matches \"chicagox\"";
    const std::wstring names[2] = {L"Sapporo", L"New York"};
    const std::wstring zones[2] = {DisplayOf(L"Tokyo Standard Time"), kBuiltInEntries[1]};
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(nothing[row], std::vector<std::wstring>{says});
        EXPECT_EQ(whileNothing[row], names[row]);
        EXPECT_EQ(after[row], names[row]);
        EXPECT_EQ(zoneAfter[row], zones[row]);
        EXPECT_EQ(listed[row], ZoneCount() + 1) << "the whole list is back";
    }
    // An OK after the two searches writes nothing; even a Count added to the ten values would show
    // here.
    EXPECT_EQ(ReadKey(m_path), before) << "nothing was chosen, so nothing is written";
}

// ---- The list of rows and its buttons

const std::wstring kUtcLine = L"Coordinated Universal Time\t(UTC) Coordinated Universal Time";

// Add up to twelve: a row after the built-in cities starts on UTC, under its name, and its list
// has no built-in line; Add then stops, and a zone row cannot move up past a built-in one.
TEST_F(CitiesDialog, AddGoesToTwelveRowsAndOkStoresCountAndEveryRow)
{
    std::vector<std::wstring> lines;
    bool canAdd = true;
    bool canMoveUpPastBuiltIn = true;
    std::vector<std::wstring> lastRowEntries;
    std::wstring lastName;
    CityChoices stored;
    const INT_PTR result = Run(
        BuiltInCityChoices(),
        [&](ProbeDlg& dlg) {
            for (int i = 0; i < 8; ++i) {  // the eighth press finds Add disabled
                dlg.Click(IDC_CITIES_ADD);
            }
            lines = dlg.RowLines();
            canAdd = dlg.Enabled(IDC_CITIES_ADD);
            // Index 11 is the twelfth row, the last one Add allows.
            lastRowEntries = dlg.Entries(11);
            lastName = dlg.NameText(11);
            // The sixth row, the first after the built-in places. Moving it up would push the
            // built-in Tokyo to sixth place, where there is no built-in city for it to become.
            dlg.SelectRow(5);
            canMoveUpPastBuiltIn = dlg.Enabled(IDC_CITIES_MOVE_UP);
            // Pressed although disabled. The lines were taken before, so it is the stored rows
            // below that would show a swap.
            dlg.Click(IDC_CITIES_MOVE_UP);
        },
        CloseBy::Ok, &stored);
    EXPECT_EQ(result, IDOK);
    std::vector<std::wstring> expected;
    for (int row = 0; row < 5; ++row) {
        expected.push_back(std::wstring(kBuiltInNames[row]) + L"\t" + kBuiltInEntries[row]);
    }
    // Fills the list from the five built-in lines up to twelve with the line that a fresh row
    // gets.
    expected.resize(12, kUtcLine);
    EXPECT_EQ(lines, expected);
    EXPECT_FALSE(canAdd);
    EXPECT_FALSE(canMoveUpPastBuiltIn);
    EXPECT_EQ(lastRowEntries.size(), ZoneCount()) << "no built-in line after the built-in cities";
    EXPECT_EQ(lastName, L"Coordinated Universal Time");
    std::vector<std::pair<std::wstring, std::wstring>> rows(5, {L"", L""});
    rows.resize(12, {L"Coordinated Universal Time", L"UTC"});
    EXPECT_EQ(ReadKey(m_path), RowValues(rows));
    ASSERT_EQ(stored.size(), 12u);
    EXPECT_EQ(stored[11], (CityChoice{"Coordinated Universal Time", "UTC"}));
}

// Remove shifts the rows after it up (a built-in row becomes its new place's city), the moves
// keep built-in rows within the first five, and the slots after Count keep their values.
TEST_F(CitiesDialog, RemoveShiftsUpMovesSwapAndSlotsAfterCountAreKept)
{
    // Six rows, so that one remove leaves five and a slot after Count. Built-in rows stand between
    // the others to show them changing their city as they move.
    const CityChoices shown = {{{"Chennai", "India Standard Time"},
                                {"New York", ""},
                                {"Home", "Tokyo Standard Time"},
                                {"Berlin", ""},
                                {"Tokyo", ""},
                                {"Kyiv", "FLE Standard Time"}}};
    ASSERT_TRUE(WriteCityRows(m_path, shown));
    std::vector<std::wstring> afterRemove;
    std::vector<std::wstring> afterMoves;
    bool buttons[4] = {};
    const INT_PTR result = Run(shown, [&](ProbeDlg& dlg) {
        dlg.SelectRow(0);
        dlg.Click(IDC_CITIES_REMOVE);
        // Without the first row, New York's place becomes Los Angeles, Berlin's becomes London and
        // Tokyo's becomes Berlin, while Home and Kyiv keep name and zone.
        afterRemove = dlg.RowLines();
        dlg.SelectRow(4);
        dlg.Click(IDC_CITIES_MOVE_UP);  // Kyiv above the built-in row
        // No row is selected in between, so the selection has to follow the moved row: Kyiv goes
        // from fifth to fourth, then third, and back down to fourth.
        dlg.Click(IDC_CITIES_MOVE_UP);
        dlg.Click(IDC_CITIES_MOVE_DOWN);
        afterMoves = dlg.RowLines();
        buttons[0] = dlg.Enabled(IDC_CITIES_ADD);
        buttons[1] = dlg.Enabled(IDC_CITIES_REMOVE);
        buttons[2] = dlg.Enabled(IDC_CITIES_MOVE_UP);
        buttons[3] = dlg.Enabled(IDC_CITIES_MOVE_DOWN);
    });
    EXPECT_EQ(result, IDOK);
    const std::wstring tokyo = DisplayOf(L"Tokyo Standard Time");
    const std::wstring fle = DisplayOf(L"FLE Standard Time");
    EXPECT_EQ(afterRemove,
              (std::vector<std::wstring>{L"Los Angeles\tLos Angeles (built in)", L"Home\t" + tokyo,
                                         L"London\tLondon (built in)", L"Berlin\tBerlin (built in)", L"Kyiv\t" + fle}));
    EXPECT_EQ(afterMoves,
              (std::vector<std::wstring>{L"Los Angeles\tLos Angeles (built in)", L"Home\t" + tokyo,
                                         L"London\tLondon (built in)", L"Kyiv\t" + fle, L"Tokyo\tTokyo (built in)"}));
    // Kyiv, fourth, can go either way; the row after it is built in and stays within five.
    EXPECT_TRUE(buttons[0] && buttons[1] && buttons[2] && buttons[3]);
    // Five rows with a Count of 5; the sixth slot is added by hand below, as the earlier six-row
    // store left it.
    StoredMap expected = RowValues(
        {{L"", L""}, {L"Home", L"Tokyo Standard Time"}, {L"", L""}, {L"Kyiv", L"FLE Standard Time"}, {L"", L""}});
    // Sizes with the terminator: "Kyiv" is 5 units and 10 bytes, the key 18 units and 36 bytes.
    expected[L"Name6"] = Stored{REG_SZ, L"Kyiv", 10};
    expected[L"Zone6"] = Stored{REG_SZ, L"FLE Standard Time", 36};
    EXPECT_EQ(ReadKey(m_path), expected) << "row 6's values stay after Count";
}

TEST_F(CitiesDialog, RemoveStopsAtOneRow)
{
    bool canRemove = true;
    std::vector<std::wstring> lines;
    CityChoices stored;
    Run(
        BuiltInCityChoices(),
        [&](ProbeDlg& dlg) {
            // Five presses for five rows: the fourth leaves one row, and the fifth finds the
            // button disabled.
            for (int i = 0; i < 5; ++i) {
                dlg.SelectRow(0);
                dlg.Click(IDC_CITIES_REMOVE);
            }
            canRemove = dlg.Enabled(IDC_CITIES_REMOVE);
            lines = dlg.RowLines();
        },
        CloseBy::Ok, &stored);
    EXPECT_FALSE(canRemove);
    // The row left over was the last of the five, but in first place it is Los Angeles.
    EXPECT_EQ(lines, std::vector<std::wstring>{L"Los Angeles\tLos Angeles (built in)"});
    // The key was empty before, so it holds just Count and one pair: the rows removed in the
    // dialog leave no values of their own.
    EXPECT_EQ(ReadKey(m_path), RowValues({{L"", L""}}));
    EXPECT_EQ(stored, (CityChoices{{"Los Angeles", ""}}));
}

// ---- The working hours

TEST_F(CitiesDialog, WorkingHoursShowAsStoredAndOkWritesThemOnlyWhenChanged)
{
    // Minutes since midnight, 480 and 990, shown as "8:00" and "16:30" without a leading zero on
    // the hour.
    const WorkingHours shown{8 * 60, 16 * 60 + 30};
    std::wstring texts[2];
    WorkingHours stored;
    EXPECT_EQ(Run(
                  BuiltInCityChoices(),
                  [&](ProbeDlg& dlg) {
                      texts[0] = dlg.Text(IDC_CITIES_WORK_START);
                      texts[1] = dlg.Text(IDC_CITIES_WORK_END);
                  },
                  CloseBy::Ok, nullptr, nullptr, shown, &stored),
              IDOK);
    EXPECT_EQ(texts[0], L"8:00");
    EXPECT_EQ(texts[1], L"16:30");
    EXPECT_EQ(stored, shown);
    EXPECT_EQ(ReadKey(m_path), StoredMap{}) << "unchanged: nothing written";

    EXPECT_EQ(Run(
                  BuiltInCityChoices(),
                  [&](ProbeDlg& dlg) {
                      // Blanks around the text and a leading zero are accepted: 7 * 60 + 45 = 465.
                      // 24:00 is allowed as the day's end and is stored as 1440.
                      dlg.SetText(IDC_CITIES_WORK_START, L" 07:45 ");
                      dlg.SetText(IDC_CITIES_WORK_END, L"24:00");
                  },
                  CloseBy::Ok, nullptr, nullptr, shown, &stored),
              IDOK);
    EXPECT_EQ(stored, (WorkingHours{7 * 60 + 45, 24 * 60}));
    EXPECT_EQ(ReadKey(m_path), (StoredMap{{L"WorkStart", DwordValue(465)}, {L"WorkEnd", DwordValue(1440)}}))
        << "the rows did not change: only the hours are written";
}

TEST_F(CitiesDialog, HoursThatGiveNoValidPairAreRefusedAndNothingIsStored)
{
    // In turn: end before start, both equal, an empty box, a dot for the colon, minutes of one
    // digit, an end past 24:00, both past it, and a negative number.
    const std::pair<const wchar_t*, const wchar_t*> bad[] = {
        {L"17:00", L"9:00"}, {L"9:00", L"9:00"},  {L"", L"17:00"},      {L"9.00", L"17:00"},
        {L"9:5", L"17:00"},  {L"0:00", L"24:01"}, {L"25:00", L"26:00"}, {L"9:00", L"-1"},
    };
    for (const auto& [start, end] : bad) {
        SCOPED_TRACE(Utf16ToUtf8(start) + " to " + Utf16ToUtf8(end));
        SeenMessageBox seen;
        bool open = false;
        std::wstring kept;
        const INT_PTR result = Run(
            BuiltInCityChoices(),
            [&](ProbeDlg& dlg) {
                // A valid change of a row goes along, so that an OK which stored the rows before
                // checking the hours would be seen in the key.
                dlg.Pick(0, DisplayOf(L"India Standard Time"));
                dlg.SetText(IDC_CITIES_WORK_START, start);
                dlg.SetText(IDC_CITIES_WORK_END, end);
                // Set before the click, which waits inside the message box until this timer closes
                // it.
                dlg.ExpectMessageBox();
                dlg.Click(IDOK);
                open = ::IsWindowVisible(dlg.m_hWnd) != FALSE;
                kept = dlg.Text(IDC_CITIES_WORK_END);
            },
            CloseBy::Cancel, nullptr, &seen);
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_TRUE(seen.seen) << "no message box came";
        EXPECT_EQ(seen.caption, L"Cities");
        EXPECT_EQ(seen.text, L"Working hours need a start before their end, each in hours and minutes from 0:00 to "
                             L"24:00, such as 9:00 and 17:00.");
        EXPECT_TRUE(open) << "the dialog closed on hours it refused";
        EXPECT_EQ(kept, end) << "what was typed stays";
        EXPECT_EQ(ReadKey(m_path), StoredMap{}) << "nothing stored, the rows neither";
    }
}

// In every language the program has, chosen here rather than from the session's locale: the
// built-in cities show as the panel names them (German written out), a name the user gave stays as
// typed, and OK on what the panel shows writes nothing, so what is stored stays as it was.
TEST_F(CitiesDialog, InEveryLanguageBuiltInCitiesShowAsThePanelNamesThemAndOkWritesNothing)
{
    struct LanguageReset {
        // A destructor, so that the language goes back to English also when an ASSERT below leaves
        // the test early; the other tests compare with English texts.
        ~LanguageReset() { SetTextLanguage(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)); }
    } reset;
    // Row 1 is named Tokyo by the user and row 5 is the built-in Tokyo, so a translation that went
    // by the text alone would change the first one too.
    const CityChoices rows = {
        {{"Tokyo", "Tokyo Standard Time"}, {"New York", ""}, {"London", ""}, {"Berlin", ""}, {"Tokyo", ""}}};
    ASSERT_TRUE(WriteCityRows(m_path, rows));
    const StoredMap stored = ReadKey(m_path);
    const std::vector<int> languages = TextLanguages();
    // Written out, so a language added to the program makes this line fail until the number is
    // raised with it.
    ASSERT_EQ(languages.size(), 6u);
    for (const int language : languages) {
        SCOPED_TRACE(testing::Message() << "language 0x" << std::hex << language);
        SetTextLanguage(static_cast<LANGID>(language));
        const std::string code = TextLanguageCode();
        std::vector<std::wstring> lines;
        std::wstring names[CITY_COUNT];
        std::wstring builtInEntry;
        std::vector<std::wstring> found;
        ASSERT_EQ(Run(rows,
                      [&](ProbeDlg& dlg) {
                          lines = dlg.RowLines();
                          for (int row = 0; row < CITY_COUNT; ++row) {
                              names[row] = dlg.NameText(row);
                          }
                          builtInEntry = dlg.SelectedText(4);
                          // The built-in line is found by the name it shows and by the English one;
                          // Escape leaves the row as it was.
                          for (const wchar_t* typed : {L"tokio", L"tokyo"}) {
                              dlg.TypeInList(4, typed);
                              // A search without a result still shows its one message line, so
                              // there is an entry for front() to read in either case.
                              found.push_back(dlg.Entries(4).front());
                              dlg.PressInList(4, VK_ESCAPE);
                          }
                      }),
                  IDOK);
        EXPECT_EQ(names[0], L"Tokyo") << "a name the user gave is never translated";
        for (int row = 1; row < CITY_COUNT; ++row) {
            // The expected name comes from BuiltInCityName with the current language's code, not
            // from a table here, so the loop needs no change for further languages.
            const std::wstring panels = Utf8ToUtf16(BuiltInCityName(static_cast<size_t>(row), code));
            EXPECT_EQ(names[row], panels);
            // Stops before the lines are indexed by row, here and in the German checks below.
            ASSERT_EQ(lines.size(), static_cast<size_t>(CITY_COUNT));
            // The tab is part of the comparison, so a longer name that merely begins with the
            // expected one does not pass.
            EXPECT_EQ(lines[static_cast<size_t>(row)].substr(0, panels.size() + 1), panels + L"\t");
        }
        // German is checked against written-out texts as well, since the names above come from the
        // program itself. Both "tokio" and "tokyo" must bring up the same built-in line first.
        if (language == 0x0407) {
            EXPECT_EQ(names[4], L"Tokio");
            EXPECT_EQ(builtInEntry, L"Tokio (integriert)");
            EXPECT_EQ(lines[4], L"Tokio\tTokio (integriert)");
            EXPECT_EQ(found, (std::vector<std::wstring>{L"Tokio (integriert)", L"Tokio (integriert)"}));
        }
        EXPECT_EQ(ReadKey(m_path), stored) << "OK with nothing changed wrote something";
    }
}

}  // namespace
