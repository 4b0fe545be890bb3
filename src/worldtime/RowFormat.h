#pragma once

#include "CString.h"
#include "WallClock.h"

// How the rows write a wall time: its time field and its weekday field. The panel holds one and
// lays its fields out for the texts it writes.
class RowFormat {
public:
    virtual ~RowFormat() = default;
    virtual CString Time(WallTime tWall) const = 0;
    virtual CString Day(WallTime tWall) const = 0;
};

// The panel's first look: '  9:05', '20:07' and 'Mon'.
class TwentyFourHourFormat final : public RowFormat {
public:
    CString Time(WallTime tWall) const override;
    CString Day(WallTime tWall) const override;
};

// '8:07 PM', '12:00 AM' and 'Mon'.
class TwelveHourFormat final : public RowFormat {
public:
    CString Time(WallTime tWall) const override;
    CString Day(WallTime tWall) const override;
};
