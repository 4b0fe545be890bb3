#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "DayBand.h"
#include "RowFormat.h"

// "Show working hours", stored in the Config section: 1 on, anything else off (the panel as it
// always was).
inline constexpr char kKeyWorkingHours[] = "hours";
inline bool WorkingHoursShownOf(long long nStored) { return nStored == 1; }

// What a row shows of its band and of a clock change soon, beside its texts. Marks, not colours:
// they read in every scheme, in high contrast (the fields draw them in the system's colours) and
// to a reader who tells no colours apart. Each is a glyph of Windows' WGL4 set, which the dialog
// fonts of both font sets have, and solid: a hairline outline never reaches the ink's full colour.
std::string_view BandMark(DayBand band);                         // work "●", off "▼", weekend "▲", night "■"
inline constexpr std::string_view CHANGE_MARK = "\xE2\x86\x95";  // "↕", before the row's name

// "23:10 ■": the time with its band's mark; the time alone without a band.
std::string TimeWithCue(std::string_view time, std::optional<DayBand> band);

// "↕ Berlin" within the week before a change; the name alone otherwise.
std::string NameWithMarker(std::string_view name, bool bMarker);

// A row format whose times leave room for the widest mark, so that the fields are laid out for
// the cued times.
class CuedRowFormat final : public RowFormat {
public:
    CuedRowFormat(const RowFormat& inner, std::string widestMark) : m_inner(inner), m_suffix(" " + widestMark) {}
    CString Time(WallTime tWall) const override { return CString(m_inner.Time(tWall).str() + m_suffix); }
    CString Day(WallTime tWall) const override { return m_inner.Day(tWall); }

private:
    const RowFormat& m_inner;
    std::string m_suffix;
};
