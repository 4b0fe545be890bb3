#pragma once

#include "CTime.h"
#include "RowFormat.h"

// The rows as Windows writes times and weekdays in the user's language and region: the short
// time without seconds and the abbreviated weekday ("ddd"). Each call asks the system, so a change
// of the user's format shows at the next text.
class LocaleRowFormat final : public RowFormat {
public:
    CString Time(WallTime tWall) const override;
    CString Day(WallTime tWall) const override;
};

// The title's local time and date in the user's format: short time, abbreviated weekday and the
// short date ('20:07 Mo 25.12.2026'). Empty when the C runtime cannot read the instant.
CString FormatLocaleTitleTime(CTime t);
