#!/usr/bin/env python3
"""tallimer-cli --json against python's zoneinfo and CLDR read here, not through the program's
tables: every 30 minutes of the years given for every zone, each row's offset, time, weekday, date, offset
from the machine's zone, band, territory and next clock change.

Natively the zones are every zone of the tz database's zone.tab; with --windows (tallimer-cli.exe
under Wine) every Windows key that CLDR's windowsZones.xml maps for territory 001. A Windows key's
offsets are Windows' records, older than the tz database for a few zones (the README lists them):
there the band, texts and offset from here are checked on the program's own offset, and the
offsets and changes against the tz database only for the zones whose year agrees with it.

The machine's zone is TZ (set it: the test does). Prints the faults (the first few of each zone)
and a summary; exit status 1 when any reading differs or nothing was compared.

Usage: json_oracle.py [--windows] [--years Y,...] [--jobs N] [--zones A,B] CLI...
"""
import argparse
import bisect
import datetime
import json
import multiprocessing
import os
import subprocess
import sys
import xml.etree.ElementTree
import zoneinfo

ZONEINFO = "/usr/share/zoneinfo"
ZONE_TAB = ZONEINFO + "/zone.tab"
CLDR = "/usr/share/unicode/cldr/common"
STEP = 1800
BATCH = 5  # the cli's rows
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
    return int(datetime.datetime.fromtimestamp(t, zone).utcoffset().total_seconds())


def changes_of(zone, first, last):
    """Every change of offset in [first, last], found every STEP and halved to the second."""
    found = []
    previous = offset_at(zone, first)
    for t in range(first + STEP, last + 1, STEP):
        now = offset_at(zone, t)
        if now != previous:
            low, high = t - STEP, t
            while high - low > 1:
                mid = (low + high) // 2
                if offset_at(zone, mid) == previous:
                    low = mid
                else:
                    high = mid
            found.append((high, minutes(now)))
        previous = now
    return found


def band(wall, territory, weekend_days):
    minute = wall // 60 % 1440
    if minute >= 22 * 60 or minute < 7 * 60:
        return "night"
    if (wall // 86400 + 4) % 7 in weekend_days.get(territory, weekend_days["001"]):
        return "weekend"
    return "work" if WORK[0] <= minute < WORK[1] else "off"


def wall_fields(wall):
    when = datetime.datetime(1970, 1, 1) + datetime.timedelta(seconds=wall)
    return when.strftime("%H:%M"), WEEKDAYS[(wall // 86400 + 4) % 7], when.strftime("%Y-%m-%d")


def check_batch(job):
    cli, windows, year, batch, local_name = job  # batch: (key, tz name, territory)
    first = int(datetime.datetime(year, 1, 1, tzinfo=datetime.timezone.utc).timestamp())
    last = int(datetime.datetime(year + 1, 1, 1, tzinfo=datetime.timezone.utc).timestamp()) - STEP
    weekend_days = weekends()
    local = zoneinfo.ZoneInfo(local_name)
    zones = [zoneinfo.ZoneInfo(name) for _, name, _ in batch]
    changes = [changes_of(zone, first, last + HORIZON + 86400) for zone in zones]
    keys = [key for key, _, _ in batch]
    faults = {key: [] for key in keys}
    args = list(cli)
    for key in keys:
        args += ["--city", "=" + key]
    args += ["--json", "--from", iso(first), "--to", iso(last), "--step", str(STEP)]
    result = subprocess.run(args, capture_output=True, check=False)
    lines = result.stdout.decode("utf-8").splitlines()
    count = (last - first) // STEP + 1
    if result.returncode != 0 or len(lines) != count:
        for key in keys:
            faults[key].append("exit status %d, %d lines for %d instants: %s"
                               % (result.returncode, len(lines), count, result.stderr.decode().strip()))
        return keys, faults, 0, set()
    readings = 0
    older = set()
    offsets_differ = [False] * len(batch)
    if windows:
        # Windows' records older than the tz database: the whole year's offsets tell.
        for line_number, line in enumerate(lines):
            if line_number % 48 == 0:
                rows = json.loads(line)["rows"]
                for i, row in enumerate(rows):
                    if row["utc_offset_minutes"] * 60 != offset_at(zones[i], first + line_number * STEP):
                        offsets_differ[i] = True
    for line_number, line in enumerate(lines):
        t = first + line_number * STEP
        record = json.loads(line)  # each line a JSON object of its own
        local_offset = offset_at(local, t)
        if record["instant"] != iso(t) or record["local_offset_minutes"] != minutes(local_offset):
            faults[keys[0]].append("at %s: instant %r, machine offset %r, want %d"
                                   % (iso(t), record["instant"], record["local_offset_minutes"], minutes(local_offset)))
        for i, row in enumerate(record["rows"]):
            readings += 1
            key, _, territory = batch[i]
            offset = row["utc_offset_minutes"] * 60 if offsets_differ[i] else offset_at(zones[i], t)
            if offsets_differ[i]:
                older.add(key)
            wall = t + offset
            time_text, weekday, date = wall_fields(wall)
            k = bisect.bisect_right(changes[i], (t, 1 << 30))
            want_change = None
            if k < len(changes[i]) and changes[i][k][0] - t <= HORIZON:
                want_change = {"at": iso(changes[i][k][0]), "offset_after_minutes": changes[i][k][1]}
            want = {"name": row["name"], "zone": key, "time": time_text, "weekday": weekday, "date": date,
                    "utc_offset_minutes": minutes(offset), "from_local_minutes": minutes(offset - local_offset),
                    "band": band(wall, territory, weekend_days), "territory": territory,
                    "next_change": want_change}
            if offsets_differ[i]:
                del want["next_change"]
                row = {k2: v for k2, v in row.items() if k2 != "next_change"}
            if row != want:
                wrong = {k2: (row.get(k2), v) for k2, v in want.items() if row.get(k2) != v}
                faults[key].append("at %s: (cli, oracle) %s" % (iso(t), wrong))
    return keys, faults, readings, older


def is_known(job):
    cli, key = job
    return subprocess.run(cli + ["--city", "=" + key, "--at", "2026-01-01T00:00Z"], capture_output=True,
                          check=False).returncode == 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--windows", action="store_true")
    parser.add_argument("--years", default="2026", help="comma-separated years, each checked whole")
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
    years = [int(year) for year in options.years.split(",")]
    jobs = [(options.cli, options.windows, year, zones[i:i + BATCH], local_name)
            for year in years for i in range(0, len(zones), BATCH)]
    total_faults = total_readings = 0
    wrong, older = [], set()
    with multiprocessing.Pool(options.jobs) as pool:
        for keys, faults, readings, batch_older in pool.imap_unordered(check_batch, jobs):
            total_readings += readings
            older |= batch_older
            for key in keys:
                if faults[key]:
                    wrong.append(key)
                    total_faults += len(faults[key])
                    for fault in faults[key][:MAX_FAULTS_SHOWN]:
                        print("FAIL: %s %s" % (key, fault))
    if older:
        print("offsets of Windows' records, not the tz database's, in %s" % ", ".join(sorted(older)))
    print("%d zones, %d readings in %s: %d wrong in %d zones"
          % (len(zones), total_readings, options.years, total_faults, len(set(wrong))))
    return 1 if total_faults or not zones or not total_readings else 0


if __name__ == "__main__":
    sys.exit(main())
