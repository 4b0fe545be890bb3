#!/usr/bin/env python3
"""tallimer-cli --next-common against a brute-force search over python's zoneinfo and CLDR's
weekData read here: random but seeded sets of 2 to 5 zones of zone.tab, always some with a
Friday-Saturday weekend and some with offsets of 30 or 45 minutes, at random instants, and sets
that share no working hour at all. The search tries every quarter hour of UTC in the 14 days after
the instant. Exit status 1 on any difference, or when either kind of answer (an instant, none)
never came up.

Usage: next_common_oracle.py [--sets N] [--seed S] CLI...
"""
import argparse
import datetime
import random
import subprocess
import sys
import zoneinfo

import json_oracle

QUARTER = 900
DAYS_14 = 14 * 86400


def all_at_work(zones, t, weekend_days):
    for zone, territory in zones:
        wall = t + json_oracle.offset_at(zone, t)
        if json_oracle.band(wall, territory, weekend_days) != "work":
            return False
    return True


def brute_force(zones, shown, weekend_days):
    q = shown // QUARTER * QUARTER + QUARTER
    while q - shown <= DAYS_14:
        if all_at_work(zones, q, weekend_days) and not all_at_work(zones, q - QUARTER, weekend_days):
            return json_oracle.iso(q)
        q += QUARTER
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sets", type=int, default=400)
    parser.add_argument("--seed", type=int, default=32)
    parser.add_argument("cli", nargs="+")
    options = parser.parse_args()
    rng = random.Random(options.seed)
    country_of = json_oracle.countries()
    weekend_days = json_oracle.weekends()
    names = sorted(country_of)
    fri_sat = [n for n in names if weekend_days.get(country_of[n], weekend_days["001"]) == {5, 6}]
    at_2026 = int(datetime.datetime(2026, 1, 1, tzinfo=datetime.timezone.utc).timestamp())
    odd = [n for n in names if json_oracle.offset_at(zoneinfo.ZoneInfo(n), at_2026) % 3600 != 0]
    # Places whose working days never meet: the two ends of the date line.
    apart = [["Pacific/Kiritimati", "America/Los_Angeles"], ["Asia/Tokyo", "America/New_York", "Europe/London"],
             ["Pacific/Auckland", "Europe/Berlin"], ["Asia/Riyadh", "Pacific/Honolulu", "Asia/Kolkata"]]
    first = int(datetime.datetime(1995, 1, 1, tzinfo=datetime.timezone.utc).timestamp())
    last = int(datetime.datetime(2036, 12, 1, tzinfo=datetime.timezone.utc).timestamp())
    faults = found = none = 0
    for n in range(options.sets):
        if n < len(apart):
            chosen = apart[n]
        else:
            size = rng.randint(2, 5)
            chosen = [rng.choice(fri_sat), rng.choice(odd)] if n % 2 else [rng.choice(fri_sat)]
            chosen += rng.sample(names, size - len(chosen))
        shown = rng.randrange(first, last)
        zones = [(zoneinfo.ZoneInfo(name), country_of[name]) for name in chosen]
        want = brute_force(zones, shown, weekend_days)
        args = list(options.cli)
        for name in chosen:
            args += ["--city", "=" + name]
        args += ["--next-common", "--at", json_oracle.iso(shown)]
        result = subprocess.run(args, capture_output=True, text=True, check=False)
        got = result.stdout.strip() if result.returncode == 0 else None
        lines = result.stderr.splitlines()
        good_none = result.returncode == 1 and result.stdout == "" and len(lines) == 1
        if got != want or (want is None and not good_none):
            faults += 1
            print("FAIL: %s at %s: cli %r (exit status %d, %r), brute force %r"
                  % (",".join(chosen), json_oracle.iso(shown), got, result.returncode, result.stderr, want))
        found += want is not None
        none += want is None
    print("%d sets: %d with a common hour, %d without; %d wrong" % (options.sets, found, none, faults))
    return 1 if faults or not found or not none else 0


if __name__ == "__main__":
    sys.exit(main())
