/*
 * Turns one clock reading into what the panel displays. Tick or TickAll reads the clock and says
 * whether the rows are due; the caller then passes the reading's whole second to View, TipFacts,
 * NextCommonHour or RowsText. Each of these moves it by the shift through Shown before working out
 * wall times, so they agree on the instant. The minute key ties one tick to the next, and the
 * change memos carry over between calls of View.
 */
#include "PanelModel.h"

#include <ctime>

#include "ChangeNotice.h"
#include "CityTable.h"
#include "CityTexts.h"
#include "CommonHour.h"
#include "DstRule.h"
#include "FromHere.h"
#include "LocalOffset.h"
#include "MinuteGate.h"
#include "RowsText.h"
#include "ZoneChange.h"

namespace {

time_t SecondsOf(std::chrono::sys_seconds t) { return static_cast<time_t>(t.time_since_epoch().count()); }

}  // namespace

// The fixed width matters: PassMinuteGate takes characters 3 and 4 as the minute, "10" in
// "23:10:05".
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
    // floor rounds down even before 1970, so the remainder is never negative and fits the unsigned
    // field.
    tick.nMilliseconds = static_cast<unsigned>((reading - tick.now).count());
    tick.strOsTime = LocalTimeText(tick.now);
    return tick;
}

TickView PanelModel::Tick(PanelClock& clock, unsigned long long nTickMs)
{
    TickView tick = Read(clock);
    // This comes before the face time is made, since Shown uses the shift that ReturnIfIdle may
    // just have dropped.
    tick.bBackToNow = m_shift.IsShifted() && m_shift.ReturnIfIdle(nTickMs);
    tick.strFaceTime = LocalTimeText(Shown(tick.now));
    // The gate stands first so that it takes the new minute into the key even on a return to now;
    // the other way round, || would skip it and the next tick could ask for the rows again.
    // bBackToNow is needed too, as dropping a shift of whole hours leaves the minute digits as
    // they were.
    tick.bRowsDue = PassMinuteGate(tick.strFaceTime, m_strMinuteKey) || tick.bBackToNow;
    return tick;
}

TickView PanelModel::TickAll(PanelClock& clock)
{
    TickView tick = Read(clock);
    tick.strFaceTime = LocalTimeText(Shown(tick.now));
    // The result is ignored, but the call brings the key up to date, so the next Tick in the same
    // minute does not ask for the rows again.
    PassMinuteGate(tick.strFaceTime, m_strMinuteKey);
    tick.bRowsDue = true;
    return tick;
}

bool PanelModel::KeepReadableRows(std::chrono::sys_seconds now)
{
    // Edits m_rows in place, judged at the shown instant, because a zone may have an offset now
    // and none at the shifted time.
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
        // The shift's prefix takes the place of the single leading blank that the unshifted title
        // has.
        view.strTitle = FormatShiftPrefix(m_shift.Seconds(), texts.shiftWords) + texts.title(CTime(shown)).str();
    } else {
        view.strTitle = " " + texts.title(CTime(shown)).str();
    }
    struct tm local {};
    // mktime runs only after GetLocalTm has filled the struct; it may rewrite the fields, which
    // serve nothing else here.
    view.bLocalUnreadable =
        CTime(shown).GetLocalTm(&local) == nullptr || std::mktime(&local) == static_cast<time_t>(-1);

    view.rows.reserve(m_rows.size());
    // m_changes starts empty while m_rows starts with the built-in cities, and KeepReadableRows
    // can shorten m_rows, so the sizes must agree before m_changes is indexed by row.
    if (m_changes.size() != m_rows.size()) {
        ForgetChanges();
    }
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const CityChoice& choice = m_rows[i];
        const int nRow = static_cast<int>(i);
        const WallTime tWall = CityChoiceWallTime(choice, nRow, tUtc, transitions, m_offsets);
        RowView row{choice.strName, texts.rows.Time(tWall), texts.rows.Day(tWall), std::nullopt, -1};
        if (m_bShowHours) {
            // Without the hours shown, band stays nullopt and the row carries no mark.
            row.band = DayBandAt(tWall, WeekendOf(RowTerritory(choice, nRow, m_territoryOf)), m_hours);
        }
        // The marker asks only whether a change comes within the notice; the search for the next
        // one would read years of records of a zone that keeps its clock (Tokyo: some thirty).
        if (choice.IsBuiltIn() ||
            m_offsets.MayChangeWithin(choice.strZoneKey, Shown(now), std::chrono::seconds{CHANGE_NOTICE_SECONDS})) {
            const std::optional<ClockChange>& next = m_changes[i].NextChange(choice, nRow, shown, m_offsets);
            if (IsChangeMarkerOn(shown, next)) {
                row.nChangeInDays = DaysUntilChange(*next, tWall);
            }
        }
        view.rows.push_back(std::move(row));
    }
    return view;
}

RowTipFacts PanelModel::TipFacts(size_t nRow, std::chrono::sys_seconds now, bool bCut) const
{
    const time_t shown = SecondsOf(Shown(now));
    const WallTime tUtc = GetUtcWallTime(shown);
    // at throws std::out_of_range for a row that does not exist, before the index is used anywhere
    // else.
    const CityChoice& choice = m_rows.at(nRow);
    RowTipFacts facts;
    // nullopt covers both a built-in row and a zone that gives no time at this instant, so both
    // fall through to the branches below.
    const std::optional<WallTime> zoneWall =
        choice.IsBuiltIn() ? std::nullopt : ZoneTimeAt(m_offsets, choice.strZoneKey, tUtc);
    if (zoneWall) {
        facts.strZone = m_catalog.DisplayName(choice.strZoneKey).value_or(std::string());
        facts.tWall = *zoneWall;
        // The difference is in seconds: 19800 for a place five and a half hours east gives 330
        // minutes.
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
    if (m_bShowHours) {
        facts.weekend = WeekendOf(RowTerritory(choice, static_cast<int>(nRow), m_territoryOf));
        facts.band = DayBandAt(facts.tWall, facts.weekend, m_hours);
        facts.hours = m_hours;
    }
    // Set after the branches because it depends on the next change that whichever of them ran has
    // found.
    facts.bChangeSoon = facts.bChangeKnown && IsChangeMarkerOn(shown, facts.next);
    // The machine's own clock, as the title shows it; a C runtime that cannot read the instant
    // leaves the tip without the lines that need it.
    if (const std::optional<long long> local = LocalOffsetAt(shown)) {
        const int nLocal = static_cast<int>(*local / 60);
        // MinutesFromHere is given both offsets in seconds, so the city's minutes are multiplied
        // back while the local offset goes in unrounded.
        facts.nFromHere = MinutesFromHere(facts.nOffset * 60LL, *local);
        facts.tLocal = WallTimeAt(std::chrono::sys_seconds{std::chrono::seconds{shown}}, std::chrono::seconds{*local});
        const std::optional<ClockChange> localNext = NextLocalChange(shown, CHANGE_NOTICE_SECONDS);
        // FindGapChange gets a city change only where the source knows of one; the local change is
        // searched for no further than the notice period.
        const std::optional<ClockChange> cityNext = facts.bChangeKnown ? facts.next : std::nullopt;
        if (const std::optional<GapChange> gap = FindGapChange(shown, facts.nOffset, cityNext, nLocal, localNext)) {
            facts.gap = gap;
            // The offset is read again at the moment the gap moves, since the local clock may be
            // the one that changes then; today's offset stands in if that moment cannot be read.
            const std::optional<long long> localAfter = LocalOffsetAt(gap->tAt);
            facts.tLocalAtGap = WallTimeAt(std::chrono::sys_seconds{std::chrono::seconds{gap->tAt}},
                                           std::chrono::seconds{localAfter.value_or(*local)});
        }
    }
    return facts;
}

std::optional<std::chrono::sys_seconds> PanelModel::NextCommonHour(std::chrono::sys_seconds now) const
{
    // The search starts from the shown instant, so with a shift set the result is also relative to
    // the shifted time, not to the real now.
    const std::optional<time_t> common = NextCommonWorkingHour(SecondsOf(Shown(now)), [this](time_t t) {
        return IsEveryRowAtWork(m_rows, t, m_offsets, m_territoryOf, m_hours);
    });
    if (!common) {
        return std::nullopt;
    }
    return std::chrono::sys_seconds{std::chrono::seconds{*common}};
}

std::string PanelModel::RowsText(std::chrono::sys_seconds now, std::string_view eol) const
{
    return FormatRowsText(m_rows, GetUtcWallTime(SecondsOf(Shown(now))), m_offsets, eol);
}
