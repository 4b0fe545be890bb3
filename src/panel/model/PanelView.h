#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "CString.h"
#include "DayBand.h"

// One row as the panel shows it.
struct RowView {
    std::string strCity;  // the row's whole name (a field may show it cut)
    CString strTime;      // as the shown format writes it
    CString strDay;
    std::optional<DayBand> band;  // with the working hours shown: what the hour is there
    int nChangeInDays = -1;  // within the week before the row's clocks change: the days to it (0 that day); else -1
    friend bool operator==(const RowView&, const RowView&) = default;
};

// Everything the rows, the UTC line and the title show at one instant.
struct PanelView {
    std::string strTitle;
    CString strUtcLine;
    std::vector<RowView> rows;
    // The C runtime could not read the shown instant on the machine's calendar.
    bool bLocalUnreadable = false;
    friend bool operator==(const PanelView&, const PanelView&) = default;
};

// What one tick shows before the rows: the machine's real time for the "OS time:" line, and the
// face's time of the shown instant; both HH:MM:SS as _strtime writes them.
struct TickView {
    std::chrono::sys_seconds now;  // the one reading of the clock the whole tick shows
    unsigned nMilliseconds = 0;    // its millisecond part, 0..999: the tick timer's place in the second
    CString strOsTime;
    CString strFaceTime;
    bool bRowsDue = false;    // the rows, the UTC line and the title are due too
    bool bBackToNow = false;  // the shift went back to now after its idle time
};
