#pragma once

#include <string>
#include <utility>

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

// The panel's first look: '  9:05', '20:07' and 'Mon', the weekday in the language (ISO 639:
// "de" writes 'Di'; WeekdayAbbreviation).
class TwentyFourHourFormat final : public RowFormat {
public:
    explicit TwentyFourHourFormat(std::string language = "en") : m_strLanguage(std::move(language)) {}
    CString Time(WallTime tWall) const override;
    CString Day(WallTime tWall) const override;

private:
    std::string m_strLanguage;
};

// '8:07 PM', '12:00 AM' and 'Mon', the time's form and halves of the day and the weekday in the
// language ('午後8:07', TwelveHourTime).
class TwelveHourFormat final : public RowFormat {
public:
    explicit TwelveHourFormat(std::string language = "en") : m_strLanguage(std::move(language)) {}
    CString Time(WallTime tWall) const override;
    CString Day(WallTime tWall) const override;

private:
    std::string m_strLanguage;
};
