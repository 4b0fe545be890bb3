#!/usr/bin/env python3
"""The New Year instants where two years' Windows records differ, held to the tz database.

Reads the NEWYEAR lines of cities_win32_zones_long on standard input: zone key, UTC instant
(seconds), the program's offset, the two years' readings and the program's offset a day later (all
minutes east). Maps each key to its tz name with CLDR's windowsZones.xml (territory 001) and asks
python's zoneinfo. Where the tz database agrees with either reading, the program must agree with
it; elsewhere it must give one of the two. One more case is named and allowed: where the record
the program follows disagrees with the tz database a day later too, that record is simply older
than the database there (the README lists where), and the program follows it.
Exit status 1 when an instant fails, or when there were no lines at all (nothing compared).
"""
import datetime
import sys
import xml.etree.ElementTree
import zoneinfo

WINDOWS_ZONES = "/usr/share/unicode/cldr/common/supplemental/windowsZones.xml"


def tz_names():
    names = {}
    for zone in xml.etree.ElementTree.parse(WINDOWS_ZONES).getroot().iter("mapZone"):
        if zone.get("territory") == "001":
            names[zone.get("other")] = zone.get("type").split()[0]
    return names


def tz_offset(name, t):
    when = datetime.datetime.fromtimestamp(t, datetime.timezone.utc)
    return int(when.astimezone(zoneinfo.ZoneInfo(name)).utcoffset().total_seconds() // 60)


def main():
    names = tz_names()
    checked = older = failed = 0
    unmapped = set()
    for line in sys.stdin:
        fields = line.rstrip("\n").split("\t")
        if fields[0] != "NEWYEAR":
            continue
        key, t, program, before, after, day_later = fields[1], int(fields[2]), fields[3], fields[4], fields[5], fields[6]
        checked += 1
        readings = {before, after} - {"none"}
        if program not in readings:
            failed += 1
            print("FAIL: %s at %d: offset %s, neither reading (%s, %s)" % (key, t, program, before, after))
            continue
        if key not in names:
            unmapped.add(key)
            continue
        tz = str(tz_offset(names[key], t))
        if tz not in readings or program == tz:
            continue
        if day_later != str(tz_offset(names[key], t + 86400)):
            older += 1
            continue
        failed += 1
        print("FAIL: %s (%s) at %s: offset %s, tz database %s, readings %s and %s"
              % (key, names[key], datetime.datetime.fromtimestamp(t, datetime.timezone.utc), program, tz, before,
                 after))
    for key in sorted(unmapped):
        print("note: %s has no tz name in windowsZones.xml; held to the readings only" % key)
    print("%d New Year instants: %d wrong, %d where the record followed is older than the tz database"
          % (checked, failed, older))
    return 1 if failed or checked == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
