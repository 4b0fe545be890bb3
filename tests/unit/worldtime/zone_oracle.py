#!/usr/bin/env python3
"""The native tallimer-cli --city against python's zoneinfo, another reading of the system's tz
database: every zone of zone1970.tab, every 30 minutes of 2000-2037, and a minute either side of
each change of offset that zoneinfo shows in those years. Prints the faults (the first few of each
zone) and a summary; exit status 1 when any reading differs.

Usage: zone_oracle.py CLI [--jobs N] [--zones NAME,...]
"""
import argparse
import datetime
import multiprocessing
import os
import subprocess
import sys
import zoneinfo

ZONE_TAB = "/usr/share/zoneinfo/zone1970.tab"
FIRST = int(datetime.datetime(2000, 1, 1, tzinfo=datetime.timezone.utc).timestamp())
LAST = int(datetime.datetime(2037, 12, 31, 23, 30, tzinfo=datetime.timezone.utc).timestamp())
STEP = 1800
BATCH = 5  # the cli's rows
WEEKDAYS = ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"]
MAX_FAULTS_SHOWN = 5


def zone_names():
    names = []
    with open(ZONE_TAB, encoding="utf-8") as tab:
        for line in tab:
            if line.startswith("#") or not line.strip():
                continue
            names.append(line.split("\t")[2].strip())
    return names


def offset_at(zone, t):
    return int(datetime.datetime.fromtimestamp(t, zone).utcoffset().total_seconds())


def row_texts(t, offset):
    """A row's time and weekday at UTC t with this offset, as the cli writes them."""
    local = t + offset
    minute_of_day = local // 60 % 1440
    hour, minute = divmod(minute_of_day, 60)
    time_text = ("  %d:%02d" if hour < 10 else "%d:%02d") % (hour, minute)
    return time_text, WEEKDAYS[(local // 86400 + 4) % 7]


def iso(t):
    return datetime.datetime.fromtimestamp(t, datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")


def run_cli(cli, names, first, last, step):
    args = [cli]
    for name in names:
        args += ["--city", "=" + name]
    args += ["--from", iso(first), "--to", iso(last), "--step", str(step)]
    result = subprocess.run(args, capture_output=True, text=True, check=False)
    if result.returncode != 0:
        raise RuntimeError("%s: exit status %d: %s" % (" ".join(args), result.returncode, result.stderr.strip()))
    return result.stdout.splitlines()


def compare(lines, names, zones, instants, faults, checked):
    """Compares the cli's lines at the given instants; adds each fault to faults[name]."""
    if len(lines) != len(instants):
        for name in names:
            faults[name].append("%d lines for %d instants" % (len(lines), len(instants)))
        return
    for line, (t, offsets) in zip(lines, instants):
        fields = line.split("\t")
        if fields[0] != iso(t):
            faults[names[0]].append("line %r where %s was due" % (line, iso(t)))
            return
        for i, name in enumerate(names):
            checked[name] += 1
            want = row_texts(t, offsets[i])
            got = (fields[1 + 2 * i], fields[2 + 2 * i])
            if got != want:
                faults[name].append("at %s: cli %r %r, zoneinfo %r %r (offset %+d s)"
                                    % (iso(t), got[0], got[1], want[0], want[1], offsets[i]))


def check_batch(job):
    cli, names = job
    zones = [zoneinfo.ZoneInfo(name) for name in names]
    faults = {name: [] for name in names}
    checked = {name: 0 for name in names}
    changes = {name: [] for name in names}

    # Every 30 minutes, in one run of the cli.
    instants = []
    previous = [offset_at(zone, FIRST) for zone in zones]
    for t in range(FIRST, LAST + 1, STEP):
        offsets = [offset_at(zone, t) for zone in zones]
        for i, zone in enumerate(zones):
            if offsets[i] != previous[i]:
                # The change lies in (t - STEP, t]: its second, by halving.
                low, high = t - STEP, t
                while high - low > 1:
                    mid = (low + high) // 2
                    if offset_at(zone, mid) == previous[i]:
                        low = mid
                    else:
                        high = mid
                changes[names[i]].append(high)
        previous = offsets
        instants.append((t, offsets))
    compare(run_cli(cli, names, FIRST, LAST, STEP), names, zones, instants, faults, checked)

    # A minute either side of each change, and at it: every row of the batch at each.
    for name in names:
        for change in changes[name]:
            around = [(t, [offset_at(zone, t) for zone in zones]) for t in (change - 60, change, change + 60)]
            compare(run_cli(cli, names, change - 60, change + 60, 60), names, zones, around, faults, checked)
    return names, faults, checked, {name: len(found) for name, found in changes.items()}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1))
    parser.add_argument("--zones", help="comma-separated zone names in place of zone1970.tab's")
    options = parser.parse_args()
    names = options.zones.split(",") if options.zones else zone_names()
    batches = [(options.cli, names[i:i + BATCH]) for i in range(0, len(names), BATCH)]
    total_faults = total_checked = total_changes = 0
    wrong_zones = []
    with multiprocessing.Pool(options.jobs) as pool:
        for batch_names, faults, checked, changes in pool.imap_unordered(check_batch, batches):
            for name in batch_names:
                total_checked += checked[name]
                total_changes += changes[name]
                if faults[name]:
                    wrong_zones.append(name)
                    total_faults += len(faults[name])
                    for fault in faults[name][:MAX_FAULTS_SHOWN]:
                        print("FAIL: %s %s" % (name, fault))
    print("%d zones, %d readings, %d changes of offset: %d wrong in %d zones"
          % (len(names), total_checked, total_changes, total_faults, len(wrong_zones)))
    return 1 if total_faults or len(names) == 0 or total_checked == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
