#!/usr/bin/env python3
"""tallimer-cli --json against python's zoneinfo and CLDR read here, not through the program's
tables: each row's offset, time, weekday, date, offset from the machine's zone, band, territory and
next clock change, every 30 minutes of the years given and on sparse grids through the other years.

Natively the zones are every zone of the tz database's zone.tab, and the grids run through every
year 1970-9999: every 6 days and 31 minutes to 2100, every 97 days and 31 minutes after (the time
of day moves on each step). zoneinfo's changes of offset are found as zone_oracle.py finds them
(its 400-year repeat of each final rule checked there too), and each change of 1970-9999 whose
period before it holds a point of the grids (every period of the final rules, whose shortest is
a northern winter of some 126 days, and every period of a week or more until 2100) is pinned: a
row there must name it, to the second, as its next change. The summary counts them.

With --windows (tallimer-cli.exe under Wine) every Windows key that CLDR's windowsZones.xml maps
for territory 001, on a grid of 13 days and 31 minutes through 1970-2040 (the years before and of
Windows' Dynamic DST records, each period of two weeks or more pinned where the records agree with
the tz database), and after that at a point every 397 years, 97 days and 31 minutes: each year's
record costs the cli some 0.6 ms under Wine, and every year after a zone's last entry has that
entry's record (cities_win32_zones_long shows it and holds every year to Windows). A Windows
key's offsets are Windows' records, older than the tz database for a few zones (the README lists
them): in a year where they differ the band, texts and offset from here are checked on the
program's own offset, and the offsets and changes against the tz database only in the years that
agree with it.

The machine's zone is TZ (set it: the test does). Prints the faults (the first few of each zone)
and a summary; exit status 1 when any reading differs or nothing was compared.

Usage: json_oracle.py [--windows] [--years Y,...] [--jobs N] [--zones A,B] CLI...
"""
import argparse
import bisect
import datetime
import functools
import json
import multiprocessing
import os
import subprocess
import sys
import xml.etree.ElementTree
import zoneinfo

import zone_oracle

ZONEINFO = "/usr/share/zoneinfo"
ZONE_TAB = ZONEINFO + "/zone.tab"
CLDR = "/usr/share/unicode/cldr/common"
STEP = 1800  # in the dense years
# The sparse grids through every year: each visits every period of the final rules (the shortest,
# a northern winter, lasts some 126 days) and, until 2101, every period of a week or more; the time
# of day moves on by 31 minutes each step.
SPARSE = [(zone_oracle.utc(1970), zone_oracle.utc(2101) - 1, 6 * 86400 + 31 * 60),
          (zone_oracle.utc(2101), zone_oracle.utc(10000) - 1, 97 * 86400 + 31 * 60)]
SPARSE_WINDOWS = [(zone_oracle.utc(1970), zone_oracle.utc(2041) - 1, 13 * 86400 + 31 * 60),
                  (zone_oracle.utc(2041), zone_oracle.utc(10000) - 1, 397 * 365 * 86400 + 97 * 86400 + 31 * 60)]
BATCH = 12  # the cli's most rows
HORIZON = 400 * 86400
WEEKDAYS = ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"]
CLDR_DAYS = ["sun", "mon", "tue", "wed", "thu", "fri", "sat"]
WORK = (9 * 60, 17 * 60)  # nothing stored: the default hours
MAX_FAULTS_SHOWN = 5


def countries():
    found = {}
    with open(ZONE_TAB, encoding="utf-8") as tab:
        for line in tab:
            if not line.startswith("#") and line.strip():
                fields = line.rstrip("\n").split("\t")
                found[fields[2]] = fields[0]
    return found


def weekends():
    """Territory -> set of weekday numbers (Sunday 0), from weekData."""
    root = xml.etree.ElementTree.parse(CLDR + "/supplemental/supplementalData.xml").getroot()
    start, end = {}, {}
    for element in root.find("weekData"):
        if element.tag in ("weekendStart", "weekendEnd") and not element.get("alt"):
            for territory in element.get("territories").split():
                (start if element.tag == "weekendStart" else end)[territory] = CLDR_DAYS.index(element.get("day"))
    days = {}
    for territory in set(start) | set(end):
        first, last = start.get(territory, start["001"]), end.get(territory, end["001"])
        days[territory] = {(first + i) % 7 for i in range((last - first) % 7 + 1)}
    return days


def windows_zones(country_of):
    """Windows key -> (tz name for zoneinfo, territory), through windowsZones.xml and CLDR's aliases."""
    groups = {}
    for element in xml.etree.ElementTree.parse(CLDR + "/bcp47/timezone.xml").getroot().iter("type"):
        names = (element.get("alias") or "").split()
        for name in names:
            groups[name] = names
    # A name CLDR has not caught up with (Europe/Kiev, now Europe/Kyiv) is the same file as its zone.
    by_file = {}
    for name, country in country_of.items():
        by_file.setdefault(os.stat(os.path.join(ZONEINFO, name)).st_ino, set()).add(country)
    keys = {}
    for zone in xml.etree.ElementTree.parse(CLDR + "/supplemental/windowsZones.xml").getroot().iter("mapZone"):
        if zone.get("territory") != "001":
            continue
        name = zone.get("type").split()[0]
        territory = next((country_of[n] for n in groups.get(name, [name]) if n in country_of), None)
        if territory is None:
            same = by_file.get(os.stat(os.path.join(ZONEINFO, name)).st_ino, set())
            territory = same.pop() if len(same) == 1 else "001"
        keys[zone.get("other")] = (name, territory)
    return keys


def minutes(seconds):
    """Whole minutes toward zero, as the cli writes an offset of Monrovia's -0:44:30."""
    return int(seconds / 60)


def iso(t):
    return datetime.datetime.fromtimestamp(t, datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")


def offset_at(zone, t):
    """zoneinfo's offset (seconds) of zone at t: next_common_oracle.py's reading."""
    return int(datetime.datetime.fromtimestamp(t, zone).utcoffset().total_seconds())


@functools.lru_cache(maxsize=None)
def change_iso(t):
    """A change's instant as text: many rows name the same."""
    return iso(t)


class Readings:
    """zoneinfo's offsets and changes of one zone: its changes found as zone_oracle.py finds them
    up to until, and past it read at the instant (the Windows sweep's few far instants)."""

    def __init__(self, name, until):
        self.changes = zone_oracle.Changes(name, until)
        self.premise_faults = self.changes.premise_faults
        self.until = until

    def offset_at(self, t):
        return self.changes.offset_at(t) if t < self.until else self.changes.offset(t)

    def change_after(self, t):
        """(instant, offset after) of the first change after t within the horizon, or None."""
        c = self.changes
        if t + HORIZON < self.until or self.until >= zone_oracle.END:
            k = bisect.bisect_right(c.at, t)
            return (c.at[k], c.after[k]) if k < len(c.at) and c.at[k] - t <= HORIZON else None
        # A change past 9999 is none, as the cli has it.
        last = min(t + HORIZON, zone_oracle.END - 1)
        before = c.offset(t)
        for day in range(t + 86400, last + 86400, 86400):
            if c.offset(min(day, last)) != before:
                low, high = day - 86400, min(day, last)
                while high - low > 1:
                    mid = (low + high) // 2
                    low, high = (mid, high) if c.offset(mid) == before else (low, mid)
                return high, c.offset(high)
        return None

    def count_before(self, t):
        return bisect.bisect_left(self.changes.at, t)


def next_change(zone, t):
    """The next change after t within the horizon, as the cli writes it, or None."""
    change = zone.change_after(t)
    return {"at": change_iso(change[0]), "offset_after_minutes": minutes(change[1])} if change else None


def parse_iso(text):
    return int(datetime.datetime.strptime(text, "%Y-%m-%dT%H:%M:%SZ").replace(tzinfo=datetime.timezone.utc).timestamp())


def year_of(t):
    return datetime.datetime.fromtimestamp(t, datetime.timezone.utc).year


def band(wall, territory, weekend_days):
    minute = wall // 60 % 1440
    if minute >= 22 * 60 or minute < 7 * 60:
        return "night"
    if (wall // 86400 + 4) % 7 in weekend_days.get(territory, weekend_days["001"]):
        return "weekend"
    return "work" if WORK[0] <= minute < WORK[1] else "off"


def wall_fields(wall, days):
    """The time, weekday and date at local seconds wall; days keeps the dates' texts."""
    day, since = divmod(wall, 86400)
    if day not in days:
        days[day] = (datetime.date(1970, 1, 1) + datetime.timedelta(days=day)).isoformat()
    return "%02d:%02d" % (since // 3600, since // 60 % 60), WEEKDAYS[(day + 4) % 7], days[day]


def instants(dense_years, windows):
    """(first, last, step) of each cli run: the dense years, then the sparse grids."""
    runs = [(zone_oracle.utc(year), zone_oracle.utc(year + 1) - STEP, STEP) for year in dense_years]
    return runs + (SPARSE_WINDOWS if windows else SPARSE)


def expected_line(t, instant, batch, zones, heads, local, weekend_days, days):
    """The cli's line at t (written instant), each row's name and zone in heads (as the JSON of its first two keys),
    and the changes its rows name: (row, instant of the change)."""
    local_offset = local.offset_at(t)
    rows = []
    named = []
    for i, (_, _, territory) in enumerate(batch):
        zone = zones[i]
        offset = zone.offset_at(t)
        wall = t + offset
        time_text, weekday, date = wall_fields(wall, days)
        change = "null"
        found = zone.change_after(t)
        if found:
            change = '{"at":"%s","offset_after_minutes":%d}' % (change_iso(found[0]), minutes(found[1]))
            named.append((i, found[0]))
        rows.append('%s,"time":"%s","weekday":"%s","date":"%s","utc_offset_minutes":%d,"from_local_minutes":%d,'
                    '"band":"%s","territory":"%s","next_change":%s}'
                    % (heads[i], time_text, weekday, date, minutes(offset), minutes(offset - local_offset),
                       band(wall, territory, weekend_days), territory, change))
    text = '{"instant":"%s","local_offset_minutes":%d,"rows":[%s]}' % (instant, minutes(local_offset), ",".join(rows))
    return text, named


def check_batch(job):
    cli, windows, batch, local_name, dense_years = job  # batch: (key, tz name, territory)
    weekend_days = weekends()
    # The Windows sweep's far instants are few: read there, not found as changes.
    until = SPARSE_WINDOWS[1][0] + HORIZON + 86400 if windows else zone_oracle.END
    local = Readings(local_name, until)
    changes = {}
    for _, name, _ in batch:
        if name not in changes:
            changes[name] = Readings(name, until)
    zones = [changes[name] for _, name, _ in batch]
    keys = [key for key, _, _ in batch]
    faults = {key: list(zones[i].premise_faults) for i, key in enumerate(keys)}
    pinned = [set() for _ in batch]  # the changes some row's next_change named
    readings = 0
    older = set()
    older_local = set()  # years of the machine zone's Windows record that differ from the tz database
    days = {}
    for first, last, step in instants(dense_years, windows):
        args = list(cli)
        for key in keys:
            args += ["--city", "=" + key]
        args += ["--json", "--from", iso(first), "--to", iso(last), "--step", str(step)]
        result = subprocess.run(args, capture_output=True, check=False)
        lines = result.stdout.decode("utf-8").splitlines()
        count = (last - first) // step + 1
        if result.returncode != 0 or len(lines) != count:
            for key in keys:
                faults[key].append("from %s: exit status %d, %d lines for %d instants: %s"
                                   % (iso(first), result.returncode, len(lines), count, result.stderr.decode().strip()))
            continue
        # Each line is first held to the text its rows are due to make by the tz database, and only
        # a line that differs is read as JSON, to say where (and whether: a difference of layout
        # alone is none).
        heads = [json.dumps({"name": row["name"], "zone": row["zone"]}, ensure_ascii=False, separators=(",", ":"))[:-1]
                 for row in json.loads(lines[0])["rows"]]
        for line_number, (line, instant) in enumerate(zip(lines, zone_oracle.iso_column(first, count, step))):
            t = first + line_number * step
            text, named = expected_line(t, instant, batch, zones, heads, local, weekend_days, days)
            if line == text:
                readings += len(batch)
                for i, k in named:
                    pinned[i].add(k)
                lines[line_number] = None
        records = [json.loads(line) if line is not None else None for line in lines]  # a JSON object each
        # Windows' records older than the tz database: a year whose offsets or next change differ
        # anywhere here is checked on the program's own offsets (the machine zone's too), its next
        # changes not at all.
        differs = set()
        local_differs = set()
        if windows:
            for line_number, record in enumerate(records):
                if record is None:
                    continue
                t = first + line_number * step
                if record["local_offset_minutes"] != minutes(local.offset_at(t)):
                    local_differs.add(year_of(t))
                for i, row in enumerate(record["rows"]):
                    if row["utc_offset_minutes"] * 60 != zones[i].offset_at(t) or (
                            row["next_change"] != next_change(zones[i], t)):
                        differs.add((i, year_of(t)))
            older_local |= local_differs
        for line_number, record in enumerate(records):
            if record is None:
                continue
            t = first + line_number * step
            local_offset = local.offset_at(t)
            if windows and year_of(t) in local_differs:
                local_offset = record["local_offset_minutes"] * 60
            if record["instant"] != iso(t) or record["local_offset_minutes"] != minutes(local_offset):
                faults[keys[0]].append("at %s: instant %r, machine offset %r, want %d"
                                       % (iso(t), record["instant"], record["local_offset_minutes"],
                                          minutes(local_offset)))
            for i, row in enumerate(record["rows"]):
                readings += 1
                key, _, territory = batch[i]
                zone = zones[i]
                program_offsets = windows and (i, year_of(t)) in differs
                offset = row["utc_offset_minutes"] * 60 if program_offsets else zone.offset_at(t)
                wall = t + offset
                time_text, weekday, date = wall_fields(wall, days)
                want = {"name": row["name"], "zone": key, "time": time_text, "weekday": weekday, "date": date,
                        "utc_offset_minutes": minutes(offset), "from_local_minutes": minutes(offset - local_offset),
                        "band": band(wall, territory, weekend_days), "territory": territory}
                if program_offsets:
                    older.add(key)
                    row = {k2: v for k2, v in row.items() if k2 != "next_change"}
                else:
                    found = zone.change_after(t)
                    want["next_change"] = next_change(zone, t)
                    # A change in (or into) a year of the older records: the program's, not the tz
                    # database's.
                    theirs = row.get("next_change")
                    if windows and any((i, year_of(c)) in differs for c in (
                            found[0] if found else t, parse_iso(theirs["at"]) if theirs else t)):
                        del want["next_change"]
                        row = {k2: v for k2, v in row.items() if k2 != "next_change"}
                    elif want["next_change"] and theirs == want["next_change"]:
                        pinned[i].add(found[0])
                if row != want:
                    wrong = {k2: (row.get(k2), v) for k2, v in want.items() if row.get(k2) != v}
                    faults[key].append("at %s: (cli, oracle) %s" % (iso(t), wrong))
    # The changes a row of the grids could name: all of 1970-9999 natively.
    total = sum(zone.count_before(SPARSE_WINDOWS[0][1] if windows else zone_oracle.END) for zone in zones)
    return keys, faults, readings, older, older_local, (total, sum(map(len, pinned)))


def is_known(job):
    cli, key = job
    return subprocess.run(cli + ["--city", "=" + key, "--at", "2026-01-01T00:00Z"], capture_output=True,
                          check=False).returncode == 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--windows", action="store_true")
    parser.add_argument("--years", default="2026", help="comma-separated years, each checked every 30 minutes")
    parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1))
    parser.add_argument("--zones", help="comma-separated zones in place of all")
    parser.add_argument("cli", nargs="+")
    options = parser.parse_args()
    local_name = os.environ.get("TZ")
    if not local_name:
        sys.exit("json_oracle.py: set TZ to the machine zone the run is to have")
    country_of = countries()
    if options.windows:
        table = windows_zones(country_of)
        zones = [(key, name, territory) for key, (name, territory) in sorted(table.items())]
        if options.zones:
            zones = [z for z in zones if z[0] in options.zones.split(",")]
        # Keys CLDR knows and Windows' registry does not are refused by --city: left out, and counted.
        with multiprocessing.Pool(options.jobs) as pool:
            accepted = pool.map(is_known, [(options.cli, zone[0]) for zone in zones])
        known = [zone for zone, ok in zip(zones, accepted) if ok]
        print("%d of CLDR's %d Windows keys are in the registry" % (len(known), len(zones)))
        zones = known
    else:
        names = options.zones.split(",") if options.zones else sorted(country_of)
        zones = [(name, name, country_of.get(name, "001")) for name in names]
    dense_years = [int(year) for year in options.years.split(",")]
    zoneinfo.reset_tzpath([ZONEINFO])
    jobs = [(options.cli, options.windows, zones[i:i + BATCH], local_name, dense_years)
            for i in range(0, len(zones), BATCH)]
    total_faults = total_readings = total_changes = total_pinned = 0
    wrong, older, older_local = [], set(), set()
    with multiprocessing.Pool(options.jobs) as pool:
        for keys, faults, readings, batch_older, batch_local, (changes, pinned) in pool.imap_unordered(check_batch,
                                                                                                        jobs):
            older_local |= batch_local
            total_readings += readings
            total_changes += changes
            total_pinned += pinned
            older |= batch_older
            for key in keys:
                if faults[key]:
                    wrong.append(key)
                    total_faults += len(faults[key])
                    for fault in faults[key][:MAX_FAULTS_SHOWN]:
                        print("FAIL: %s %s" % (key, fault))
    if older:
        print("offsets of Windows' records, not the tz database's, in %s" % ", ".join(sorted(older)))
    if older_local:
        print("the machine zone's offsets from its Windows record, not the tz database's, in %d years (%d-%d)"
              % (len(older_local), min(older_local), max(older_local)))
    print("%d zones, %d readings (every 30 minutes of %s, and on the sparse grids), %d of their %d changes of"
          " offset in %s named as the next change: %d wrong in %d zones"
          % (len(zones), total_readings, options.years, total_pinned, total_changes,
             "1970-2040" if options.windows else "1970-9999", total_faults, len(set(wrong))))
    return 1 if total_faults or not zones or not total_readings else 0


if __name__ == "__main__":
    sys.exit(main())
