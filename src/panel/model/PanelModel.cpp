#include "PanelModel.h"

#include <ctime>

#include "CityTable.h"
#include "CityTexts.h"
#include "DstRule.h"
#include "MinuteGate.h"
#include "RowsText.h"
#include "ZoneChange.h"

namespace {

time_t SecondsOf(std::chrono::sys_seconds t) { return static_cast<time_t>(t.time_since_epoch().count()); }

}  // namespace

CString LocalTimeText(std::chrono::sys_seconds t) { return CTime(SecondsOf(t)).Format("%H:%M:%S"); }

std::chrono::sys_seconds PanelModel::Shown(std::chrono::sys_seconds now) const
{
    return now + std::chrono::seconds{m_shift.Seconds()};
}

TickView PanelModel::Read(PanelClock& clock) const
{
    const std::chrono::sys_time<std::chrono::milliseconds> reading = clock.Now();
    TickView tick;
    tick.now = std::chrono::floor<std::chrono::seconds>(reading);
    tick.nMilliseconds = static_cast<unsigned>((reading - tick.now).count());
    tick.strOsTime = LocalTimeText(tick.now);
    return tick;
}

TickView PanelModel::Tick(PanelClock& clock, unsigned long long nTickMs)
{
    TickView tick = Read(clock);
    tick.bBackToNow = m_shift.IsShifted() && m_shift.ReturnIfIdle(nTickMs);
    tick.strFaceTime = LocalTimeText(Shown(tick.now));
    tick.bRowsDue = PassMinuteGate(tick.strFaceTime, m_strMinuteKey) || tick.bBackToNow;
    return tick;
}

TickView PanelModel::TickAll(PanelClock& clock)
{
    TickView tick = Read(clock);
    tick.strFaceTime = LocalTimeText(Shown(tick.now));
    PassMinuteGate(tick.strFaceTime, m_strMinuteKey);
    tick.bRowsDue = true;
    return tick;
}

bool PanelModel::KeepReadableRows(std::chrono::sys_seconds now)
{
    return KeepReadableCities(m_rows, GetUtcWallTime(SecondsOf(Shown(now))), m_offsets);
}

PanelView PanelModel::View(std::chrono::sys_seconds now, const PanelTexts& texts) const
{
    const time_t shown = SecondsOf(Shown(now));
    const WallTime tUtc = GetUtcWallTime(shown);
    // The rules are of the UTC year; every change lies months away from a year's end.
    const YearTransitions transitions = FindYearTransitions(ReadWallClock(tUtc).nYear);

    PanelView view;
    view.strUtcLine = FormatUtcLine(tUtc);
    if (m_shift.IsShifted()) {
        view.strTitle = FormatShiftPrefix(m_shift.Seconds(), texts.shiftWords) + texts.title(CTime(shown)).str();
    } else {
        view.strTitle = " " + texts.title(CTime(shown)).str();
    }
    struct tm local {};
    view.bLocalUnreadable = CTime(shown).GetLocalTm(&local) == nullptr || std::mktime(&local) == static_cast<time_t>(-1);

    view.rows.reserve(m_rows.size());
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const CityChoice& choice = m_rows[i];
        const WallTime tWall = CityChoiceWallTime(choice, static_cast<int>(i), tUtc, transitions, m_offsets);
        view.rows.push_back(RowView{choice.strName, texts.rows.Time(tWall), texts.rows.Day(tWall)});
    }
    return view;
}

RowTipFacts PanelModel::TipFacts(size_t nRow, std::chrono::sys_seconds now, bool bCut) const
{
    const time_t shown = SecondsOf(Shown(now));
    const WallTime tUtc = GetUtcWallTime(shown);
    const CityChoice& choice = m_rows.at(nRow);
    RowTipFacts facts;
    const std::optional<WallTime> zoneWall =
        choice.IsBuiltIn() ? std::nullopt : ZoneTimeAt(m_offsets, choice.strZoneKey, tUtc);
    if (zoneWall) {
        facts.strZone = m_catalog.DisplayName(choice.strZoneKey).value_or(std::string());
        facts.tWall = *zoneWall;
        facts.nOffset = static_cast<int>((*zoneWall - tUtc).count() / 60);
        facts.bChangeKnown = true;
        facts.next = NextZoneChange(m_offsets, choice.strZoneKey, shown);
    } else if (nRow < CITY_TABLE.size()) {
        // A built-in row, or a zone without rules, which the row shows as its built-in city.
        facts = BuiltInRowFacts(CITY_TABLE[nRow], shown);
    } else {
        // Not met: a row after the built-in ones is left out once its zone has no offset
        // (KeepReadableRows); its facts would be UTC's.
        facts.tWall = tUtc;
    }
    if (bCut) {
        facts.strFullName = choice.strName;
    }
    return facts;
}

std::string PanelModel::RowsText(std::chrono::sys_seconds now, std::string_view eol) const
{
    return FormatRowsText(m_rows, GetUtcWallTime(SecondsOf(Shown(now))), m_offsets, eol);
}
