#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "CString.h"
#include "CTime.h"
#include "CityChoice.h"
#include "DayBand.h"
#include "PanelClock.h"
#include "PanelView.h"
#include "RowFacts.h"
#include "RowFormat.h"
#include "RowTipFacts.h"
#include "TimeShift.h"
#include "ZoneOffsets.h"

// How the texts are written: the rows' format, the title's (the C runtime's in the program's
// language, or the user's locale's) and the shift's words from the string table.
struct PanelTexts {
    const RowFormat& rows;
    std::function<CString(CTime t)> title;
    ShiftWords shiftWords;
};

// The panel without its window: the rows, the shown instant and what they show at an instant
// the window reads once a tick and hands down. Nothing here reads a clock.
class PanelModel {
public:
    // Both outlive the model; a zone database is usually both.
    PanelModel(ZoneOffsetSource& offsets, ZoneCatalog& catalog) : m_offsets(offsets), m_catalog(catalog) {}

    void SetRows(CityChoices rows)
    {
        m_rows = std::move(rows);
        ForgetChanges();
    }
    const CityChoices& Rows() const { return m_rows; }

    // The rows' bands shown or not ("Show working hours"), the hours they are reckoned from (the
    // Cities section's WorkStart and WorkEnd), and where a zone key lies (WindowsZoneTerritory
    // unless told: the panel's keys are Windows').
    void ShowWorkingHours(bool bShow) { m_bShowHours = bShow; }
    bool ShowsWorkingHours() const { return m_bShowHours; }
    void SetWorkingHours(const WorkingHours& hours) { m_hours = hours; }
    const WorkingHours& Hours() const { return m_hours; }
    void SetTerritories(TerritoryOfZone territoryOf) { m_territoryOf = territoryOf; }
    // The rows' next clock changes are kept while ahead; after a change of the zone data, read anew.
    void ForgetChanges() const { m_changes.assign(m_rows.size(), RowChangeMemo{}); }

    TimeShift& Shift() { return m_shift; }
    const TimeShift& Shift() const { return m_shift; }
    // The instant the rows show at now.
    std::chrono::sys_seconds Shown(std::chrono::sys_seconds now) const;

    // A tick: the clock read once, a shift idle since nTickMs (GetTickCount64's count) back to
    // now, and the rows due when the face's minute digits changed since they were last shown.
    TickView Tick(PanelClock& clock, unsigned long long nTickMs);
    // The clock read once, the rows due whatever the minute: for a change of the shift, the rows
    // or the system's clock. The gate's key takes the face's minute.
    TickView TickAll(PanelClock& clock);

    // Rows whose zone has no offset at the shown instant become their built-in city (rows 1 to
    // 5) or are left out (rows after). True when the rows changed.
    bool KeepReadableRows(std::chrono::sys_seconds now);
    // The rows, UTC line and title at now.
    PanelView View(std::chrono::sys_seconds now, const PanelTexts& texts) const;

    // What the tooltip of a row (0-based, below Rows().size()) tells at now; bCut when its field
    // shows the name cut.
    RowTipFacts TipFacts(size_t nRow, std::chrono::sys_seconds now, bool bCut) const;
    // The start of the next period after the shown instant in which every row is at work
    // (NextCommonWorkingHour over the rows' bands), or nullopt when none comes within 14 days.
    std::optional<std::chrono::sys_seconds> NextCommonHour(std::chrono::sys_seconds now) const;
    // The rows at now as the cli prints them, one line a row ended by eol.
    std::string RowsText(std::chrono::sys_seconds now, std::string_view eol) const;

private:
    TickView Read(PanelClock& clock) const;

    ZoneOffsetSource& m_offsets;
    ZoneCatalog& m_catalog;
    CityChoices m_rows = BuiltInCityChoices();
    TimeShift m_shift;
    bool m_bShowHours = false;
    WorkingHours m_hours;
    TerritoryOfZone m_territoryOf = &WindowsZoneTerritory;
    mutable std::vector<RowChangeMemo> m_changes;  // one a row, for the marker
    CString m_strMinuteKey = "  ";
};

// HH:MM:SS of the instant on the machine's clock, as _strtime writes now's.
CString LocalTimeText(std::chrono::sys_seconds t);
