#pragma once

#include <functional>
#include <utility>

// What the Cities cases share: the Cities key, the dialog's fields as a user fills them, and the
// panel's rows as the Windows zone data say they must read.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "e2e_support.h"

namespace e2e {

inline constexpr char kCitiesKey[] = "Software\\Corvanta\\tallimer\\Cities";
inline constexpr UINT kCitiesCommand = 0x0040;  // the panel's "C&ities..." system-menu command

// A Cities key that holds exactly these values (the Config key untouched); without values, an
// empty key. False when a value could not be written.
bool PrepareCities(const RegValues& values);
// The Cities key's values, or nothing when the key does not exist.
std::optional<RegValues> ReadCities();
// The ten values of five rows as the dialog stores them: Name1..Name5, Zone1..Zone5, REG_SZ.
// An empty zone is a built-in row, stored with an empty name.
struct StoredRow {
    std::string name;  // UTF-8
    std::string zone;
};
RegValues CityValues(const std::vector<StoredRow>& rows);
// The values the dialog's OK stores for these rows: theirs and Count, a REG_DWORD.
RegValues StoredCityRows(const std::vector<StoredRow>& rows);

// A zone's display name as the Time Zones key of this prefix holds it.
std::wstring ZoneDisplay(const std::string& zoneKey);

// ---- The dialog

// Opens the Cities dialog from the panel's system menu and waits for it; nullptr when none came.
HWND OpenCities(const Program& app, HWND panel);
// Waits until the panel has no dialog and takes input again.
bool WaitForCitiesClosed(const Program& app, HWND panel, int timeoutMs = 5000);

// Selects the row in the dialog's list of rows, as a click on it does; false when it cannot.
bool SelectRow(HWND dialog, int row);
// The name box and the zone list, which edit the selected row: row is selected first (SelectRow);
// nullptr when it cannot be.
HWND NameBox(HWND dialog, int row);
HWND ZoneList(HWND dialog, int row);
// Picks the entry with exactly this text in the row's list, as a user's click does: the
// selection, then CBN_SELCHANGE to the dialog. False when the list has no such entry.
bool PickZone(HWND dialog, int row, const std::wstring& display);
// Sets the row's name box as a paste over all of it does.
bool SetName(HWND dialog, int row, const std::wstring& name);
// The text of the list's selected entry; nothing when none is selected.
std::optional<std::wstring> SelectedZone(HWND dialog, int row);

// The static text of a message box (its sentence), or nothing when it has none.
std::optional<std::wstring> MessageBoxText(HWND box);

// ---- The panel's rows

// What one row must show: a name, and the Windows zone whose time it keeps.
struct ExpectedRow {
    std::wstring name;
    std::wstring zone;    // Windows zone key
    bool fitted = false;  // a long name: the panel may show a start of it and an ellipsis
};
// Whether a row's shown name is the expected one, or for a fitted row a start of it and an ellipsis.
bool NameShows(const std::wstring& shown, const ExpectedRow& row);
// The built-in rows: Los Angeles, New York, London, Berlin, Tokyo.
std::vector<ExpectedRow> BuiltInRows();

// The rows as the panel shows them: name, time and weekday of each, in UTF-16.
struct ShownRow {
    std::wstring name;
    std::wstring time;
    std::wstring day;
    bool operator==(const ShownRow&) const = default;
};
std::ostream& operator<<(std::ostream& out, const ShownRow& row);
std::vector<ShownRow> ReadRows(HWND panel);
// The rows and the UTC minute they were read in; nothing when the reading crossed a minute
// three times in a row.
struct RowsAtMinute {
    std::vector<ShownRow> rows;
    SYSTEMTIME utc{};
};
std::optional<RowsAtMinute> ReadRowsInOneMinute(HWND panel);

// The time and weekday texts a row format writes for a zone's wall time, in UTF-8; empty for the
// panel's first look (RowTimeText, DayText).
using RowTextsOf = std::function<std::pair<std::string, std::string>(const SYSTEMTIME& wall)>;

// Every way the panel's rows differ from the expected ones at the minute they were read, as
// readable text; empty when they match.
std::vector<std::string> RowMismatches(HWND panel, const std::vector<ExpectedRow>& expected,
                                       const RowTextsOf& textsOf = {});
// Polls until the rows match or the time runs out; returns the mismatches last seen.
std::vector<std::string> WaitForRows(HWND panel, const std::vector<ExpectedRow>& expected, int timeoutMs,
                                     const RowTextsOf& textsOf = {});

// ---- The cases that start with the dialog open

class CitiesTest : public StoreTest {
protected:
    struct Started {
        HWND panel = nullptr;
        HWND dialog = nullptr;  // nullptr when the panel or the dialog did not come
    };
    // Starts the program and, once its panel shows `rows` (when the case gives them), opens the
    // Cities dialog with `open`.
    static Started StartWithCities(Program& app, const std::vector<ExpectedRow>& rows = {},
                                   HWND (*open)(const Program& app, HWND panel) = OpenCities);
};

}  // namespace e2e
