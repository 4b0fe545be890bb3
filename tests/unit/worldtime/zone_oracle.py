#!/usr/bin/env python3
"""The native tallimer-cli --city against python's zoneinfo, another reading of the system's tz
database (it reads the compiled files and their final rule itself, through none of the program's
libraries): every name of tzdata.zi's zones and links (zone1970.tab's zones, the backward links
and the rest that --city takes), every 30 minutes of 1970-2100 and of 9990-9999, and a minute
either side of each change of offset that zoneinfo shows in those years. With --probe, the next
change of every name from instants of 2036-2040 and 2099 too, as NextPeriod and NextZoneChange find
it (the probe program), against the changes zoneinfo shows. Prints the faults (the first few of
each name) and a summary; exit status 1 when any reading differs.

Usage: zone_oracle.py CLI [--probe PROBE] [--jobs N] [--zones NAME,...]
"""
import argparse
import datetime
import hashlib
import itertools
import multiprocessing
import operator
import os
import subprocess
import sys
import zoneinfo

ZONE_FOLDER = os.environ.get("TZDIR") or "/usr/share/zoneinfo"
STEP = 1800
WEEK = 7 * 86400
BATCH = 5  # the cli's rows
WEEKDAYS = ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"]
MAX_FAULTS_SHOWN = 5
UTCOFFSET = operator.methodcaller("utcoffset")


def utc(year, month=1, day=1):
    if year == 10000:
        return utc(9999, 12, 31) + 86400
    return int(datetime.datetime(year, month, day, tzinfo=datetime.timezone.utc).timestamp())


# The swept years, in spans of ten years: each span is one run of the cli per batch and offset
# from the half-hour (0, -60 and +60 s: the minute either side of a change on the half-hour).
SPANS = [(utc(year), min(utc(year + 10), utc(2101)) - STEP) for year in range(1970, 2101, 10)]
SPANS.append((utc(9990), utc(10000) - STEP))
# The instants from which the probe asks for the next change.
PROBE_WINDOWS = [(utc(2036), utc(2041)), (utc(2099), utc(2100))]
PROBE_HORIZON = utc(2101)  # the sweep knows each change before it
FIRST_INSTANT = utc(1970)  # the cli's first


def zone_names():
    """tzdata.zi's zones and links but Factory: the names --city takes."""
    names = set()
    with open(os.path.join(ZONE_FOLDER, "tzdata.zi"), encoding="utf-8") as zi:
        for line in zi:
            fields = line.split()
            if len(fields) >= 2 and fields[0] == "Z":
                names.add(fields[1])
            elif len(fields) >= 3 and fields[0] == "L":
                names.add(fields[2])
    names.discard("Factory")
    return sorted(names)


def zone1970_names():
    with open(os.path.join(ZONE_FOLDER, "zone1970.tab"), encoding="utf-8") as tab:
        return [line.split("\t")[2].strip() for line in tab if line.strip() and not line.startswith("#")]


def file_digest(name):
    with open(os.path.join(ZONE_FOLDER, name), "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def iso(t):
    return datetime.datetime.fromtimestamp(t, datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")


def field_text(local):
    """A row's time and weekday at local seconds, as the cli writes them after a tab."""
    hour, minute = divmod(local // 60 % 1440, 60)
    time_text = ("  %d:%02d" if hour < 10 else "%d:%02d") % (hour, minute)
    return "\t%s\t%s" % (time_text, WEEKDAYS[(local // 86400 + 4) % 7])


class Columns:
    """The cli's texts of one row over a run of instants, built from runs of one offset: at a
    fixed offset a row's texts repeat every week, so each run is a slice of a week's cycle."""

    def __init__(self):
        self.cycles = {}

    def cycle(self, local):
        key = local % WEEK
        if key not in self.cycles:
            self.cycles[key] = [field_text(key + k * STEP) for k in range(WEEK // STEP)]
        return self.cycles[key]

    def column(self, first, offsets):
        """offsets: zoneinfo's, as timedeltas, at first and every half-hour after it."""
        out = []
        starts = [0, *itertools.compress(range(1, len(offsets)), map(operator.ne, offsets[1:], offsets[:-1]))]
        for k, end in zip(starts, [*starts[1:], len(offsets)]):
            cycle = self.cycle(first + k * STEP + int(offsets[k].total_seconds()))
            whole, rest = divmod(end - k, WEEK // STEP)
            out += cycle * whole + cycle[:rest]
        return out


class ZoneReading:
    """zoneinfo's offsets of one zone file on the half-hours of a span, its changes (to the
    second) and its offsets a minute either side of each half-hour."""

    def __init__(self, name):
        self.zone = zoneinfo.ZoneInfo(name)

    def offset(self, t):
        try:
            return datetime.datetime.fromtimestamp(t, self.zone).utcoffset()
        except (OverflowError, ValueError):
            # A reading past 9999-12-31, which datetime cannot hold: the same instant of the
            # calendar's 400-year cycle before (146 097 days, whole weeks), where the rule is the same.
            return self.offset(t - 146097 * 86400)

    def seconds(self, t):
        return int(self.offset(t).total_seconds())

    def offsets(self, instants):
        try:
            return list(map(UTCOFFSET, map(datetime.datetime.fromtimestamp, instants, itertools.repeat(self.zone))))
        except (OverflowError, ValueError):
            return [self.offset(t) for t in instants]

    def read_span(self, first, last):
        grid = self.offsets(range(first - STEP, last + STEP + 1, STEP))
        # grid[0] is the half-hour before the span, grid[-1] the one after.
        changes = []
        for k in itertools.compress(range(1, len(grid)), map(operator.ne, grid[1:], grid[:-1])):
            high = first + (k - 1) * STEP
            low = high - STEP
            before = grid[k - 1]
            while high - low > 1:
                mid = (low + high) // 2
                if self.offset(mid) == before:
                    low = mid
                else:
                    high = mid
            changes.append(high)
        on = grid[1:-1]
        # A minute either side of a half-hour is on its offset unless a change lies between.
        early, late = list(on), list(on)
        for change in changes:
            k = (change - first + STEP - 1) // STEP  # the first half-hour at or after it
            if 0 <= k < len(on):
                early[k] = self.offset(first + k * STEP - 60)
            if 0 <= k - 1 < len(on):
                late[k - 1] = self.offset(first + (k - 1) * STEP + 60)
        # The span's own changes: those after the half-hour before it, up to its last.
        return {0: on, -60: early, 60: late}, [c for c in changes if first - STEP < c <= last]


def run_cli(cli, names, first, last, step):
    args = [cli]
    for name in names:
        args += ["--city", "=" + name]
    args += ["--from", iso(first), "--to", iso(last), "--step", str(step)]
    result = subprocess.run(args, capture_output=True, check=False)
    if result.returncode != 0:
        raise RuntimeError("%s: exit status %d: %s" % (" ".join(args), result.returncode, result.stderr.strip()))
    return result.stdout.decode("utf-8", "replace")


TIMES_OF_DAY = {}


def iso_column(first, count):
    """The instants' texts, each day's date written once."""
    out = []
    t, end = first, first + count * STEP
    while t < end:
        day = t - t % 86400
        since = t - day
        if since % STEP not in TIMES_OF_DAY:
            TIMES_OF_DAY[since % STEP] = [iso(s)[10:] for s in range(since % STEP, 86400, STEP)]
        times = TIMES_OF_DAY[since % STEP][since // STEP:since // STEP + (end - t + STEP - 1) // STEP]
        out += map(iso(day)[:10].__add__, times)
        t += len(times) * STEP
    return out


def find_faults(text, expected, names, faults):
    got_lines = text.split("\n")
    want_lines = expected.split("\n")
    if len(got_lines) != len(want_lines):
        for name in names:
            faults[name].append("%d lines where %d were due" % (len(got_lines), len(want_lines)))
        return
    for got, want in zip(got_lines, want_lines):
        if got == want:
            continue
        got_fields, want_fields = got.split("\t"), want.split("\t")
        for i, name in enumerate(names):
            g, w = got_fields[1 + 2 * i:3 + 2 * i], want_fields[1 + 2 * i:3 + 2 * i]
            if g != w:
                faults[name].append("at %s: cli %r, zoneinfo %r" % (want_fields[0], g, w))


def check_batch(job):
    cli, probe, names = job
    readings = {}
    by_name = {}
    for name in names:  # a file's readings once, for each name that links to it
        digest = file_digest(name)
        if digest not in readings:
            readings[digest] = ZoneReading(name)
        by_name[name] = readings[digest]
    faults = {name: [] for name in names}
    checked = dict.fromkeys(names, 0)
    changes = {name: [] for name in names}
    columns = Columns()
    for first, last in SPANS:
        count = (last - first) // STEP + 1
        spans = {reading: reading.read_span(first, last) for reading in set(by_name.values())}
        for name in names:
            changes[name] += spans[by_name[name]][1]
        for shift in (0, -60, 60):
            # The minute before 1970 is not the cli's.
            skip = 1 if first + shift < FIRST_INSTANT else 0
            start, n = first + shift + skip * STEP, count - skip
            cols = [columns.column(start, spans[by_name[name]][0][shift][skip:]) for name in names]
            expected = "".join(itertools.chain.from_iterable(
                zip(iso_column(start, n), *cols, itertools.repeat("\n", n))))
            text = run_cli(cli, names, start, last + shift, STEP)
            if text != expected:
                find_faults(text, expected, names, faults)
            for name in names:
                checked[name] += n
    # A change off the half-hour: a minute either side, and at it.
    for name in names:
        for change in changes[name]:
            if change % STEP == 0:
                continue
            reading = by_name[name]
            instants = (change - 60, change, change + 60)
            expected = "".join(iso(t) + field_text(t + reading.seconds(t)) + "\n" for t in instants)
            text = run_cli(cli, [name], change - 60, change + 60, 60)
            if text != expected:
                find_faults(text, expected, [name], faults)
            checked[name] += 3
    probed = check_next_changes(probe, names, by_name, changes, faults) if probe else 0
    return names, faults, checked, {name: len(found) for name, found in changes.items()}, probed


def check_next_changes(probe, names, by_name, changes, faults):
    """The probe's next change from instants of the windows: at and a second before each change,
    and at each New Year and 1 July, against the change zoneinfo shows next."""
    queries = []
    for name in names:
        found = sorted(set(changes[name]))
        for first, end in PROBE_WINDOWS:
            instants = {c for c in found if first <= c < end} | {c - 1 for c in found if first <= c < end}
            for year in range(datetime.datetime.fromtimestamp(first, datetime.timezone.utc).year,
                              datetime.datetime.fromtimestamp(end - 1, datetime.timezone.utc).year + 1):
                instants |= {utc(year), utc(year, 7, 1)}
            for t in sorted(instants):
                after = next((c for c in found if c > t), None)
                queries.append((name, t, after))
    text = "".join("%s %d\n" % (name, t) for name, t, _ in queries)
    result = subprocess.run([probe], input=text.encode(), capture_output=True, check=False)
    lines = result.stdout.decode().splitlines()
    if result.returncode != 0 or len(lines) != len(queries):
        for name in names:
            faults[name].append("probe: exit status %d, %d lines for %d questions: %s"
                                % (result.returncode, len(lines), len(queries), result.stderr.decode().strip()))
        return 0
    for (name, t, after), line in zip(queries, lines):
        reading = by_name[name]
        offset = reading.seconds(t)
        # "begin end offset | at before after" from PeriodAt and NextPeriod, then the same from
        # NextZoneChange; "-" for none (an offset in seconds, a ClockChange's in minutes).
        period, walk, change = line.split(" | ")
        begin, end, period_offset = (int(v) for v in period.split())
        want = "-" if after is None else "%d %d %d" % (after, offset, reading.seconds(after))
        want_minutes = "-" if after is None else "%d %d %d" % (after, offset // 60, reading.seconds(after) // 60)
        if after is None:  # no change before the horizon: none, or one after it
            walk = "-" if walk == "-" or int(walk.split()[0]) >= PROBE_HORIZON else walk
            change = "-" if change == "-" or int(change.split()[0]) >= PROBE_HORIZON else change
        if not (begin <= t < end) or period_offset != offset or walk != want or change != want_minutes:
            faults[name].append("next change from %s: probe %r, zoneinfo offset %d, next %s"
                                % (iso(t), line, offset, want if after is None else iso(after) + " " + want))
    return len(queries)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("--probe", help="the next-change probe program")
    parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1))
    parser.add_argument("--zones", help="comma-separated zone names in place of tzdata.zi's")
    options = parser.parse_args()
    zoneinfo.reset_tzpath([ZONE_FOLDER])
    names = options.zones.split(",") if options.zones else zone_names()
    missing = sorted(set(zone1970_names()) - set(names)) if not options.zones else []
    # Names of one file side by side, so that a batch reads each file once.
    names.sort(key=lambda name: (file_digest(name), name))
    batches = [(options.cli, options.probe, names[i:i + BATCH]) for i in range(0, len(names), BATCH)]
    total_faults = total_checked = total_changes = total_probed = 0
    wrong_zones = []
    with multiprocessing.Pool(options.jobs) as pool:
        for batch_names, faults, checked, changes, probed in pool.imap_unordered(check_batch, batches):
            total_probed += probed
            for name in batch_names:
                total_checked += checked[name]
                total_changes += changes[name]
                if faults[name]:
                    wrong_zones.append(name)
                    total_faults += len(faults[name])
                    for fault in faults[name][:MAX_FAULTS_SHOWN]:
                        print("FAIL: %s %s" % (name, fault))
    for name in missing:
        print("FAIL: %s of zone1970.tab is not among tzdata.zi's names" % name)
    print("%d names, %d readings, %d changes of offset, %d next changes: %d wrong in %d names"
          % (len(names), total_checked, total_changes, total_probed, total_faults, len(wrong_zones)))
    return 1 if total_faults or missing or len(names) == 0 or total_checked == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
