/*
 * Sets up the Cities registry key, works the Cities dialog through window messages and checks the
 * panel's rows against Windows zone data. A case can write the key, start the program, open the
 * dialog, edit and close it, then read the key and the panel back. The dialog has one name box and
 * one zone list for all its rows, so the per-row helpers go through SelectRow first and leave that
 * row selected. Row checks run from WaitForRows through RowMismatches to ReadRowsInOneMinute,
 * which ties the texts read to a single UTC minute.
 */
#include "cities_support.h"

#include "resource.h"
#include "zone_oracle.h"

namespace e2e {

namespace {

constexpr wchar_t kEllipsis = L'\u2026';

}  // namespace

bool NameShows(const std::wstring& shown, const ExpectedRow& row)
{
    if (shown == row.name) {
        return true;
    }
    // A start of whole characters, then the ellipsis.
    return row.fitted && shown.size() >= 2 && shown.back() == kEllipsis &&
           row.name.compare(0, shown.size() - 1, shown, 0, shown.size() - 1) == 0;
}

// The old key is deleted first, so no value from an earlier case survives. That call's result is
// ignored because the key may not exist yet.
bool PrepareCities(const RegValues& values)
{
    ::RegDeleteTreeW(HKEY_CURRENT_USER, Widen(kCitiesKey).c_str());
    HKEY key = nullptr;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, Widen(kCitiesKey).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                          nullptr) != ERROR_SUCCESS) {
        return false;
    }
    bool written = true;
    for (const auto& [name, value] : values) {
        // The write stands before "&& written" so that the remaining values are still attempted
        // after one fails; the other order would short-circuit and skip them.
        written = ::RegSetValueExW(key, Widen(name).c_str(), 0, value.type, value.bytes.data(),
                                   static_cast<DWORD>(value.bytes.size())) == ERROR_SUCCESS &&
                  written;
    }
    ::RegCloseKey(key);
    return written;
}

std::optional<RegValues> ReadCities()
{
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, Widen(kCitiesKey).c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    RegValues values;
    // Values are enumerated by index until a call fails, which is also how RegEnumValueW reports
    // the end.
    for (DWORD index = 0;; ++index) {
        wchar_t name[256] = {};
        // Both sizes are set anew for each value because the call overwrites them: in goes the
        // buffer's room, out comes the length used, for the name without its terminating null.
        DWORD nameLength = 256;
        std::vector<std::uint8_t> data(4096);
        DWORD size = static_cast<DWORD>(data.size());
        DWORD type = 0;
        if (::RegEnumValueW(key, index, name, &nameLength, nullptr, &type, data.data(), &size) != ERROR_SUCCESS) {
            break;
        }
        data.resize(size);
        values[Narrow(std::wstring(name, nameLength))] = RegValue{type, std::move(data)};
    }
    ::RegCloseKey(key);
    return values;
}

// Value names count from 1, so rows[0] becomes Name1 and Zone1. A name given with an empty zone is
// dropped, and Count is left to StoredCityRows.
RegValues CityValues(const std::vector<StoredRow>& rows)
{
    RegValues values;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        values["Name" + n] = Sz(rows[i].zone.empty() ? "" : rows[i].name);
        values["Zone" + n] = Sz(rows[i].zone);
    }
    return values;
}

std::wstring ZoneDisplay(const std::string& zoneKey)
{
    const std::wstring path = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Time Zones\\" + Widen(zoneKey);
    wchar_t text[256] = {};
    DWORD size = sizeof(text);
    if (::RegGetValueW(HKEY_LOCAL_MACHINE, path.c_str(), L"Display", RRF_RT_REG_SZ, nullptr, text, &size) !=
        ERROR_SUCCESS) {
        return {};
    }
    return text;
}

HWND OpenCities(const Program& app, HWND panel)
{
    if (!PostSysCommand(panel, kCitiesCommand)) {
        return nullptr;
    }
    return app.WaitForDialogOwnedBy(panel);
}

// Rows that do not match are recorded as a test failure, but the dialog is still opened. The
// caller has to check dialog for nullptr before using it.
CitiesTest::Started CitiesTest::StartWithCities(Program& app, const std::vector<ExpectedRow>& rows,
                                                HWND (*open)(const Program& app, HWND panel))
{
    Started started;
    started.panel = StartPanel(app);
    if (!started.panel) {
        return started;
    }
    if (!rows.empty()) {
        EXPECT_EQ(WaitForRows(started.panel, rows, 3000), std::vector<std::string>{});
    }
    started.dialog = open(app, started.panel);
    return started;
}

bool WaitForCitiesClosed(const Program& app, HWND panel, int timeoutMs)
{
    // Both are required because a modal dialog's owner can be enabled again before the dialog's
    // window is destroyed.
    return WaitUntil([&] { return !app.DialogOwnedBy(panel) && Enabled(panel); }, timeoutMs);
}

RegValues StoredCityRows(const std::vector<StoredRow>& rows)
{
    RegValues values = CityValues(rows);
    values["Count"] = Dword(static_cast<std::int32_t>(rows.size()));
    return values;
}

// More than any line of the dialog's lists holds: a zone's display name, or a row's name and zone.
constexpr size_t kLongestEntry = 512;

// LB_SETCURSEL does not notify the parent by itself, hence the LBN_SELCHANGE sent by hand. A row
// already selected returns early, with no notification.
bool SelectRow(HWND dialog, int row)
{
    HWND rows = ::GetDlgItem(dialog, IDC_CITIES_ROWS);
    if (SendW(rows, LB_GETCURSEL) == row) {
        return true;
    }
    // Both sent, so that the dialog shows the row in its fields before the next step.
    return SendW(rows, LB_SETCURSEL, static_cast<WPARAM>(row)) == row &&
           SendW(dialog, WM_COMMAND, MAKEWPARAM(IDC_CITIES_ROWS, LBN_SELCHANGE), reinterpret_cast<LPARAM>(rows))
               .has_value();
}

// The handle is the same for any row: what it edits changes as soon as another row is selected.
HWND NameBox(HWND dialog, int row) { return SelectRow(dialog, row) ? ::GetDlgItem(dialog, IDC_CITY_NAME) : nullptr; }

HWND ZoneList(HWND dialog, int row) { return SelectRow(dialog, row) ? ::GetDlgItem(dialog, IDC_CITY_ZONE) : nullptr; }

bool PickZone(HWND dialog, int row, const std::wstring& display)
{
    HWND list = ZoneList(dialog, row);
    // The -1 starts the search at the first entry. The whole entry has to match, though letter
    // case is ignored.
    const std::optional<LRESULT> index =
        SendW(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(display.c_str()));
    if (!list || !index || *index == CB_ERR) {
        return false;
    }
    // Both sent, so that the dialog has handled the pick before the next step.
    return SendW(list, CB_SETCURSEL, static_cast<WPARAM>(*index), 0) == index &&
           SendW(dialog, WM_COMMAND, MAKEWPARAM(IDC_CITY_ZONE, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list))
               .has_value();
}

bool SetName(HWND dialog, int row, const std::wstring& name)
{
    return SendW(NameBox(dialog, row), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str())) == TRUE;
}

std::optional<std::wstring> SelectedZone(HWND dialog, int row)
{
    HWND list = ZoneList(dialog, row);
    const std::optional<LRESULT> index = SendW(list, CB_GETCURSEL);
    if (!index || *index == CB_ERR) {
        return std::nullopt;
    }
    // The length leaves out the terminating null, hence the 1 added to it below.
    const std::optional<LRESULT> length = SendW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(*index));
    if (!length || *length == CB_ERR) {
        return std::nullopt;
    }
    // CB_GETLBTEXT takes no size: a search under way may change the entry between the two calls,
    // so the buffer has room for any zone's name.
    std::wstring text(std::max<size_t>(static_cast<size_t>(*length) + 1, kLongestEntry), L'\0');
    const std::optional<LRESULT> got =
        SendW(list, CB_GETLBTEXT, static_cast<WPARAM>(*index), reinterpret_cast<LPARAM>(text.data()));
    if (!got || *got == CB_ERR) {
        return std::nullopt;
    }
    // Cuts off the unused zeros of the buffer; left in, they would make the text unequal to the
    // same name from ZoneDisplay.
    text.resize(std::min(static_cast<size_t>(*got), text.size()));
    return text;
}

std::optional<std::wstring> MessageBoxText(HWND box)
{
    for (HWND child = ::GetWindow(box, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (_stricmp(ClassName(child).c_str(), "Static") != 0) {
            continue;
        }
        // A message box's icon is a Static control too, without text, so empty ones are passed
        // over.
        if (const std::optional<std::wstring> text = WindowTextW(child); text && !text->empty()) {
            return text;
        }
    }
    return std::nullopt;
}

std::vector<ExpectedRow> BuiltInRows()
{
    std::vector<ExpectedRow> rows;
    for (const expected::City& row : expected::kCities) {
        rows.push_back({Widen(row.name), row.windowsZone});
    }
    return rows;
}

std::ostream& operator<<(std::ostream& out, const ShownRow& row)
{
    return out << "{'" << Narrow(row.name) << "' '" << Narrow(row.time) << "' '" << Narrow(row.day) << "'}";
}

// Only the controls listed in expected::kCities are read, so further panel rows are left out. A
// control that gives no text becomes "<no answer>", which then shows up as a mismatch.
std::vector<ShownRow> ReadRows(HWND panel)
{
    std::vector<ShownRow> rows;
    for (const expected::City& row : expected::kCities) {
        rows.push_back({ControlTextW(panel, row.nameId).value_or(L"<no answer>"),
                        ControlTextW(panel, row.timeId).value_or(L"<no answer>"),
                        ControlTextW(panel, row.dayId).value_or(L"<no answer>")});
    }
    return rows;
}

std::optional<RowsAtMinute> ReadRowsInOneMinute(HWND panel)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        RowsAtMinute reading;
        reading.utc = UtcNow();
        reading.rows = ReadRows(panel);
        // If the clock goes from 10:59 to 11:00 during the reading, some rows may show the old
        // minute and others the new one, so that reading is dropped and taken again.
        if (SameMinute(reading.utc, UtcNow())) {
            return reading;
        }
    }
    return std::nullopt;
}

std::vector<std::string> RowMismatches(HWND panel, const std::vector<ExpectedRow>& expected, const RowTextsOf& textsOf)
{
    const std::optional<RowsAtMinute> reading = ReadRowsInOneMinute(panel);
    if (!reading) {
        // Returned as a mismatch, so WaitForRows keeps polling instead of taking it for success.
        return {"three readings in a row crossed a minute"};
    }
    std::vector<std::string> mismatches;
    // Compares up to the shorter of the two lists.
    for (size_t i = 0; i < expected.size() && i < reading->rows.size(); ++i) {
        const ShownRow& shown = reading->rows[i];
        const ExpectedRow& row = expected[i];
        const std::string where = "row " + std::to_string(i + 1) + " at " + Stamp(reading->utc) + " UTC: ";
        if (!NameShows(shown.name, row)) {
            mismatches.push_back(where + "name '" + Narrow(shown.name) + "', expected '" + Narrow(row.name) + "'");
        }
        // The expected time is worked out from the reading's own UTC time, not from a later look
        // at the clock.
        const std::optional<SYSTEMTIME> zoneTime = ZoneTime(row.zone.c_str(), reading->utc);
        if (!zoneTime) {
            mismatches.push_back(where + "no zone data for " + Narrow(row.zone));
            continue;
        }
        // An empty textsOf tests false and selects the default texts.
        const auto [time, day] = textsOf
                                     ? textsOf(*zoneTime)
                                     : std::pair<std::string, std::string>{RowTimeText(*zoneTime), DayText(*zoneTime)};
        if (Narrow(shown.time) != time || Narrow(shown.day) != day) {
            mismatches.push_back(where + "'" + Narrow(shown.time) + " " + Narrow(shown.day) + "', expected '" + time +
                                 " " + day + "' (" + Narrow(row.zone) + ")");
        }
    }
    return mismatches;
}

std::vector<std::string> WaitForRows(HWND panel, const std::vector<ExpectedRow>& expected, int timeoutMs,
                                     const RowTextsOf& textsOf)
{
    std::vector<std::string> mismatches;
    // WaitUntil's result is not needed: each poll overwrites mismatches, so an empty list already
    // means the rows matched.
    WaitUntil(
        [&] {
            mismatches = RowMismatches(panel, expected, textsOf);
            return mismatches.empty();
        },
        timeoutMs, 50);
    return mismatches;
}

}  // namespace e2e
