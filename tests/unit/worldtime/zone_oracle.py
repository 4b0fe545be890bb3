#!/usr/bin/env python3
"""The native tallimer-cli --city against python's zoneinfo, another reading of the system's tz
database (it reads the compiled files and their final rule itself, through none of the program's
libraries), for every name of tzdata.zi's zones and links (zone1970.tab's zones, the backward links
and the rest that --city takes) and every year the cli takes, 1970-9999.

What is checked, and why it covers every instant:
- The program's periods (the probe: PeriodAt, NextPeriod's walk and NextZoneChange, which the cli's
  rows and the panel read) at 1970-01-01 and at every change of offset of every year 1970-9999:
  the period begins there on zoneinfo's offset, and the walk through the periods after it meets
  the next change where zoneinfo has it. The walk checks that periods abut, so this pins the
  program's offset at every instant of the range. Up to 2100 a second before each change too (the
  period ends there, and the next change from there is that one).
- The cli's text, every name, through every year 1970-9999 every week and 31 minutes (the time of
  week moves on by 31 minutes each line, so one run of one offset passes every minute of the week),
  and every 30 minutes, and a minute either side, of 1970-1971, 2026-2027 and 9998-9999 (the range's
  edges and today), and a minute either side of each change off the half-hour in 1970-2100.
- zoneinfo's changes: found on a grid (6 hours up to 2100, where the files list changes of their
  own; a week after, where a rule of months-long periods goes on) and then to the second. From 2101
  on each zone's readings come from its final rule, which repeats every 400 Gregorian years (146 097
  days, whole weeks), so the changes of 2101-2500 repeat to 9999. That premise is checked, not
  assumed: zoneinfo is read again a second before and at each repeated change and half way to the
  next. A period shorter than the grid that zoneinfo shows but the program lacks would go unseen;
  one the program shows and zoneinfo's grid missed fails the run.

Prints the faults (the first few of each name) and a summary; exit status 1 when any reading differs.

Usage: zone_oracle.py CLI --probe PROBE [--jobs N] [--zones NAME,...]
"""
import argparse
import bisect
import datetime
import functools
import hashlib
import itertools
import math
import multiprocessing
import operator
import os
import subprocess
import sys
import zoneinfo

ZONE_FOLDER = os.environ.get("TZDIR") or "/usr/share/zoneinfo"
WEEK = 7 * 86400
CYCLE = 146097 * 86400  # 400 Gregorian years
BATCH = 12  # the cli's most rows
WEEKDAYS = ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"]
MAX_FAULTS_SHOWN = 5
UTCOFFSET = operator.methodcaller("utcoffset")


def utc(year, month=1, day=1):
    if year == 10000:
        return utc(9999, 12, 31) + 86400
    return int(datetime.datetime(year, month, day, tzinfo=datetime.timezone.utc).timestamp())


FIRST_INSTANT = utc(1970)  # the cli's first
END = utc(10000)  # the first instant after the cli's last
RULE_FROM = utc(2101)  # each zone's final rule alone from here (checked)
# Where zoneinfo's readings are looked for changes, and how finely.
SCAN = [(FIRST_INSTANT, RULE_FROM, 6 * 3600), (RULE_FROM, RULE_FROM + CYCLE, WEEK)]
# Every year, every week and 31 minutes.
SWEEP = (FIRST_INSTANT, END - 1, WEEK + 31 * 60)
DENSE_STEP = 1800
DENSE_SPANS = [(utc(a), utc(b) - DENSE_STEP) for a, b in ((1970, 1972), (2026, 2028), (9998, 10000))]
OFF_GRID_UNTIL = RULE_FROM  # the changes off the half-hour checked by the cli
EDGE_UNTIL = RULE_FROM  # the changes asked about a second before too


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


def minutes(seconds):
    """An offset in whole minutes as the program's ClockChange holds it (towards zero)."""
    return -(-seconds // 60) if seconds < 0 else seconds // 60


class Changes:
    """One zone file's changes of offset in 1970-9999 as zoneinfo reads them: instants, and the
    offset (seconds) before the first and after each."""

    def __init__(self, name, until=END):
        """until: the end of the changes looked for (json_oracle.py's Windows sweep wants fewer)."""
        self.zone = zoneinfo.ZoneInfo(name)
        self.premise_faults = []
        self.at, self.after = [], []
        start = self.offset(FIRST_INSTANT)
        self.before = start
        for first, end, step in SCAN:
            if first < until:
                self._scan(first, min(end, until), step)
        if until < END:
            return
        # The changes of the first 400 years of the final rule, again every 400 years to 9999.
        cycle = bisect.bisect_left(self.at, RULE_FROM)
        repeat_at, repeat_after = self.at[cycle:], self.after[cycle:]
        for shift in range(CYCLE, END - RULE_FROM, CYCLE):
            for t, after in zip(repeat_at, repeat_after):
                if t + shift < END:
                    self._repeat(t + shift, after)
        if self.offset(END - 1) != self.offset_at(END - 1):
            self.premise_faults.append("zoneinfo's offset at the end of 9999 is not the repeated rule's")

    def offset(self, t):
        try:
            return int(datetime.datetime.fromtimestamp(t, self.zone).utcoffset().total_seconds())
        except (OverflowError, ValueError):
            # A reading past 9999-12-31, which datetime cannot hold: the same instant 400 years
            # before, where the final rule is the same.
            return self.offset(t - CYCLE)

    def _scan(self, first, end, step):
        grid = [*range(first, end, step), end]
        try:
            readings = list(map(UTCOFFSET, map(datetime.datetime.fromtimestamp, grid, itertools.repeat(self.zone))))
        except (OverflowError, ValueError):
            readings = [datetime.timedelta(seconds=self.offset(t)) for t in grid]
        for k in itertools.compress(range(1, len(grid)), map(operator.ne, readings[1:], readings[:-1])):
            self._changes_between(grid[k - 1], grid[k], int(readings[k].total_seconds()))

    def _changes_between(self, low, high, now):
        """Every change between low and high (where the offset is now), to the second."""
        previous = self.after[-1] if self.after else self.before
        while previous != now:
            a, b = low, high
            while b - a > 1:
                mid = (a + b) // 2
                if self.offset(mid) == previous:
                    a = mid
                else:
                    b = mid
            previous = self.offset(b)
            self.at.append(b)
            self.after.append(previous)
            low = b

    def _repeat(self, t, after):
        before = self.after[-1] if self.after else self.before
        if before == after:
            return
        previous_t = self.at[-1]
        if self.offset(t - 1) != before or self.offset(t) != after or self.offset((previous_t + t) // 2) != before:
            self.premise_faults.append("zoneinfo's readings at %s do not repeat those 400 years before" % iso(t))
        self.at.append(t)
        self.after.append(after)

    def offset_at(self, t):
        k = bisect.bisect_right(self.at, t)
        return self.after[k - 1] if k else self.before

    def runs(self, first, count, step):
        """(index of the first instant, offset) of each run of one offset among first + k * step."""
        out = [(0, self.offset_at(first))]
        k = bisect.bisect_right(self.at, first)
        end = first + (count - 1) * step
        while k < len(self.at) and self.at[k] <= end:
            out.append((-(-(self.at[k] - first) // step), self.after[k]))
            k += 1
        # Several changes between two instants: the last one's offset.
        merged = []
        for index, offset in out:
            if merged and merged[-1][0] == index:
                merged[-1] = (index, offset)
            else:
                merged.append((index, offset))
        return merged


class Columns:
    """The cli's texts of one row at first + k * step, built from runs of one offset: at a fixed
    offset the texts at the instants go round the times of the week, so each run is a slice of a
    cycle through them, one cycle for each class of start."""

    def __init__(self, step):
        self.step = step % WEEK
        self.g = math.gcd(self.step, WEEK)
        self.n = WEEK // self.g
        self.inverse = pow(self.step // self.g, -1, self.n) if self.n > 1 else 0
        self.cycles = {}

    def cycle(self, local):
        """The cycle of local's class (twice over, for slices) and local's place in it."""
        r = local % self.g
        if r not in self.cycles:
            once = [field_text(r + k * self.step % WEEK) for k in range(self.n)]
            self.cycles[r] = once + once
        return self.cycles[r], (local - r) // self.g * self.inverse % self.n

    def column(self, first, count, step, runs):
        out = []
        for (k, offset), (end, _) in zip(runs, [*runs[1:], (count, None)]):
            cycle, j = self.cycle(first + k * step + offset)
            whole, rest = divmod(end - k, self.n)
            out += cycle[j:j + self.n] * whole + cycle[j:j + rest]
        return out


@functools.lru_cache(maxsize=None)
def iso_column(first, count, step):
    """The instants' texts (the same for every batch: kept)."""
    day_text = {}
    time_text = {}
    out = []
    for t in range(first, first + count * step, step):
        day, since = divmod(t, 86400)
        if day not in day_text:
            day_text[day] = (datetime.date(1970, 1, 1) + datetime.timedelta(days=day)).isoformat()
        if since not in time_text:
            time_text[since] = "T%02d:%02d:%02dZ" % (since // 3600, since // 60 % 60, since % 60)
        out.append(day_text[day] + time_text[since])
        if len(day_text) > 4096:
            day_text.clear()
    return out


def run_cli(cli, names, first, last, step):
    args = [cli]
    for name in names:
        args += ["--city", "=" + name]
    args += ["--from", iso(first), "--to", iso(last), "--step", str(step)]
    result = subprocess.run(args, capture_output=True, check=False)
    if result.returncode != 0:
        raise RuntimeError("%s: exit status %d: %s" % (" ".join(args), result.returncode, result.stderr.strip()))
    return result.stdout.decode("utf-8", "replace")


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
        if got_fields[0] != want_fields[0]:
            for name in names:
                faults[name].append("instant %r where %r was due" % (got_fields[0], want_fields[0]))
        for i, name in enumerate(names):
            g, w = got_fields[1 + 2 * i:3 + 2 * i], want_fields[1 + 2 * i:3 + 2 * i]
            if g != w:
                faults[name].append("at %s: cli %r, zoneinfo %r" % (want_fields[0], g, w))


def check_cli_range(cli, names, changes, first, last, step, columns, faults):
    """The cli's lines from first to last every step against zoneinfo's; the count of readings."""
    count = (last - first) // step + 1
    cols = [columns.column(first, count, step, changes[name].runs(first, count, step)) for name in names]
    expected = "".join(itertools.chain.from_iterable(
        zip(iso_column(first, count, step), *cols, itertools.repeat("\n", count))))
    text = run_cli(cli, names, first, last, step)
    if text != expected:
        find_faults(text, expected, names, faults)
    return count * len(names)


def check_periods(probe, names, changes, faults):
    """The probe's period, walk and next change at 1970-01-01 and a second before and at every
    change, against zoneinfo's changes; the count of questions."""
    queries = []
    for name in names:
        c = changes[name]
        instants = [FIRST_INSTANT]
        for t in c.at:
            instants += (t - 1, t) if t < EDGE_UNTIL else (t,)
        for t in instants:
            k = bisect.bisect_right(c.at, t)  # the first change after t
            queries.append((name, t, k))
    text = "".join("%s %d\n" % (name, t) for name, t, _ in queries)
    result = subprocess.run([probe], input=text.encode(), capture_output=True, check=False)
    lines = result.stdout.decode().splitlines()
    if result.returncode != 0 or len(lines) != len(queries):
        for name in names:
            faults[name].append("probe: exit status %d, %d lines for %d questions: %s"
                                % (result.returncode, len(lines), len(queries), result.stderr.decode().strip()))
        return 0
    for (name, t, k), line in zip(queries, lines):
        c = changes[name]
        offset = c.after[k - 1] if k else c.before
        # "begin end offset | at before after" from PeriodAt and NextPeriod, then the same from
        # NextZoneChange; "-" for none (an offset in seconds, a ClockChange's in minutes). A change
        # after 9999 is past what zoneinfo is asked about: none, or any.
        try:
            period, walk, change = line.split(" | ")
            begin, end, period_offset = (int(v) for v in period.split())
        except ValueError:
            faults[name].append("probe at %s: %r" % (iso(t), line))
            continue
        if walk != "-" and not walk.startswith("gap") and int(walk.split()[0]) >= END and k == len(c.at):
            walk = "-"
        if change != "-" and int(change.split()[0]) >= END:
            change = "-"
        want_walk = "-" if k == len(c.at) else "%d %d %d" % (c.at[k], offset, c.after[k])
        # The next change of the whole minutes.
        m = k
        while m < len(c.at) and minutes(c.after[m]) == minutes(offset):
            m += 1
        want_change = "-" if m == len(c.at) else "%d %d %d" % (c.at[m], minutes(offset), minutes(c.after[m]))
        bounds_ok = begin <= t < end
        if k < len(c.at) and t == c.at[k] - 1:
            bounds_ok = bounds_ok and end == t + 1  # the period ends at the change
        if k and t == c.at[k - 1]:
            bounds_ok = bounds_ok and begin == t  # and the next begins there
        if not bounds_ok or period_offset != offset or walk != want_walk or change != want_change:
            faults[name].append("period at %s: probe %r, zoneinfo offset %d, next %s, next in minutes %s"
                                % (iso(t), line, offset, want_walk, want_change))
    return len(queries)


def check_batch(job):
    cli, probe, names = job
    by_file = {}
    changes = {}
    for name in names:  # a file's readings once, for each name that links to it
        digest = file_digest(name)
        if digest not in by_file:
            by_file[digest] = Changes(name)
        changes[name] = by_file[digest]
    faults = {name: list(changes[name].premise_faults) for name in names}
    checked = dict.fromkeys(names, 0)
    total = check_cli_range(cli, names, changes, *SWEEP, Columns(SWEEP[2]), faults)
    dense = Columns(DENSE_STEP)
    for first, last in DENSE_SPANS:
        for shift in (0, -60, 60):
            start = first + shift if first + shift >= FIRST_INSTANT else first + DENSE_STEP + shift
            total += check_cli_range(cli, names, changes, start, min(last + shift, END - 1), DENSE_STEP, dense, faults)
    for name in names:
        checked[name] += total // len(names)
    # A change off the half-hour: a minute either side, and at it.
    for name in names:
        c = changes[name]
        for k, t in enumerate(c.at):
            if t % DENSE_STEP == 0 or t >= OFF_GRID_UNTIL:
                continue
            offsets = (c.after[k - 1] if k else c.before, c.after[k], c.after[k])
            instants = (t - 60, t, t + 60)
            expected = "".join(iso(s) + field_text(s + o) + "\n" for s, o in zip(instants, offsets))
            text = run_cli(cli, [name], t - 60, t + 60, 60)
            if text != expected:
                find_faults(text, expected, [name], faults)
            checked[name] += 3
    probed = check_periods(probe, names, changes, faults)
    return names, faults, checked, {name: len(changes[name].at) for name in names}, probed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("--probe", required=True, help="the period probe program")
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
    print("%d names, %d cli readings, %d changes of offset in 1970-9999, %d period questions: %d wrong in %d names"
          % (len(names), total_checked, total_changes, total_probed, total_faults, len(wrong_zones)))
    return 1 if total_faults or missing or len(names) == 0 or total_checked == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
