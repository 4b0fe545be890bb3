#pragma once

#include "CString.h"
#include "CTime.h"

// How the rows write a wall-clock instant (read on the zone-free calendar): its time field and
// its weekday field. The panel holds one and lays its fields out for the texts it writes.
class RowFormat {
public:
    virtual ~RowFormat() = default;
    virtual CString Time(CTime tWall) const = 0;
    virtual CString Day(CTime tWall) const = 0;
};

// The panel's first look: '  9:05', '20:07' and 'Mon'.
class TwentyFourHourFormat final : public RowFormat {
public:
    CString Time(CTime tWall) const override;
    CString Day(CTime tWall) const override;
};

// '8:07 PM', '12:00 AM' and 'Mon'.
class TwelveHourFormat final : public RowFormat {
public:
    CString Time(CTime tWall) const override;
    CString Day(CTime tWall) const override;
};
