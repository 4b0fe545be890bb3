#!/usr/bin/env python3
"""Writes CalendarNames.inc: the weekday names the rows show in each language and the title's date,
from CLDR as Debian's unicode-cldr-core ships it.

A row shows its weekday alone, so each language's name is CLDR's stand-alone abbreviated one
("Di" in German, where the format form is "Di."), else its format abbreviated one, else its base
language's for a regional one; its first letter is a capital where the language's
contextTransforms title-case a weekday standing alone ("Mar" in Spanish, "Пн" in Russian).
The 12-hour clock writes its time as the language's "hm" form ("aK:mm" in Japanese) with the
format-context abbreviated halves of the day ("午後", "p. m."), resolved the same way (TIME12_FIELDS).
The tips write a date with the format-context abbreviations too ("Di., 5. März") and the working
days with the format-context wide names ("Montag bis Freitag"), as a sentence takes them.
The title writes its date as the language's Gregorian "MMMEd" form ("E, d. MMM" in German,
"M月d日(E)" in Japanese) with the format-context abbreviations ("Mo.", "Sept."), resolved here into
a picture whose fields are the bytes 1 to 6 (TITLE_FIELDS), so the program only substitutes them.
English is not written here: the program's own names are English.
Run at build time by CMake for both builds.

    make_calendar_names.py CLDR_COMMON_DIR OUTPUT LANGUAGE...
"""
import os
import sys
import xml.etree.ElementTree as ET

# The generators' shared helpers, one directory up; no bytecode left in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from cldr_source import c_string, locale_chain  # noqa: E402

DAYS = ["sun", "mon", "tue", "wed", "thu", "fri", "sat"]
MONTHS = [str(n) for n in range(1, 13)]
# The date fields a title picture may hold, as CLDR's pattern letters write them.
TITLE_FIELDS = {"E": 1, "EEE": 1, "c": 2, "ccc": 2, "MMM": 3, "LLL": 4, "M": 5, "L": 5, "d": 6}
# The fields of the 12-hour clock's picture (CLDR's "hm" form): the hour 1..12, the hour 0..11,
# the minutes' two digits, the half of the day.
TIME12_FIELDS = {"h": 1, "K": 2, "mm": 3, "a": 4}


def gregorian(common, language):
    """The locale file's Gregorian calendar element, or None."""
    path = os.path.join(common, "main", language + ".xml")
    if not os.path.exists(path):
        return None
    for calendar in ET.parse(path).getroot().iter("calendar"):
        if calendar.get("type") == "gregorian":
            return calendar
    return None


def calendar_names(calendar, kind, context, width_type="abbreviated"):
    """type -> name of one width ('abbreviated', 'wide') and context ('format', 'stand-alone') of
    days or months."""
    found = {}
    if calendar is None:
        return found
    for names in calendar.iter(kind + "Context"):
        if names.get("type") != context:
            continue
        for width in names.iter(kind + "Width"):
            if width.get("type") != width_type:
                continue
            for name in width.iter(kind):
                if name.get("alt") is None and name.text and name.get("type") not in found:
                    found[name.get("type")] = name.text.strip()
    return found


def day_periods(calendar):
    """'am' and 'pm' -> the format context's abbreviated names."""
    found = {}
    if calendar is None:
        return found
    for periods in calendar.iter("dayPeriodContext"):
        if periods.get("type") != "format":
            continue
        for width in periods.iter("dayPeriodWidth"):
            if width.get("type") != "abbreviated":
                continue
            for period in width.iter("dayPeriod"):
                if period.get("type") in ("am", "pm") and period.get("alt") is None and period.get("type") not in found:
                    found[period.get("type")] = period.text.strip()
    return found


def format_item(calendar, item_id):
    """The calendar's available format of the id ("MMMEd", "hm"), or None."""
    if calendar is None:
        return None
    for item in calendar.iter("dateFormatItem"):
        if item.get("id") == item_id and item.get("alt") is None:
            return item.text
    return None


def picture(pattern, language, fields):
    """The pattern with its fields as the bytes `fields` gives them and its quoted text unquoted."""
    out, i = [], 0
    while i < len(pattern):
        ch = pattern[i]
        if ch == "'":
            end = pattern.find("'", i + 1)
            if end < 0:
                sys.exit(f"make_calendar_names.py: an unclosed quote in {language}'s '{pattern}'")
            out.append("'" if end == i + 1 else pattern[i + 1:end])
            i = end + 1
        elif ch.isascii() and ch.isalpha():
            run = i
            while run < len(pattern) and pattern[run] == ch:
                run += 1
            field = pattern[i:run]
            if field not in fields:
                sys.exit(f"make_calendar_names.py: {language}'s '{pattern}' has a field '{field}' the program cannot write")
            out.append(chr(fields[field]))
            i = run
        else:
            out.append(ch)
            i += 1
    return "".join(out)


def names_of(chains, keys, what, language):
    """For each key, the first locale of the chain that names it, as C++ literals."""
    names = []
    for key in keys:
        name = next((found[key] for found in chains if key in found), None)
        if name is None:
            sys.exit(f"make_calendar_names.py: CLDR names no {what} '{key}' in {language}")
        names.append(c_string(name))
    return names


def abbreviated_days(common, language):
    """day -> name of one locale file's Gregorian calendar, stand-alone before format."""
    calendar = gregorian(common, language)
    return {**calendar_names(calendar, "day", "format"), **calendar_names(calendar, "day", "stand-alone")}


def titlecases_alone(common, language):
    """Whether the locale title-cases an abbreviated weekday standing alone (CLDR contextTransforms)."""
    path = os.path.join(common, "main", language + ".xml")
    if not os.path.exists(path):
        return False
    for usage in ET.parse(path).getroot().iter("contextTransformUsage"):
        if usage.get("type") == "day-standalone-except-narrow":
            for transform in usage.findall("contextTransform"):
                if transform.get("type") == "stand-alone" and transform.text == "titlecase-firstword":
                    return True
    return False


def main():
    common, output, languages = sys.argv[1], sys.argv[2], sys.argv[3:]
    with open(output + ".tmp", "w", encoding="utf-8") as out:
        out.write("// Generated by make_calendar_names.py from CLDR's Gregorian calendars "
                  "(Debian's unicode-cldr-core). Do not edit.\n\n")
        out.write("constexpr CalendarLanguage kCalendarLanguages[] = {\n")
        for language in languages:
            files = locale_chain(language)
            chain = [abbreviated_days(common, name) for name in files]
            title = any(titlecases_alone(common, name) for name in files)
            names = []
            for day in DAYS:
                name = next((found[day] for found in chain if day in found), None)
                if name is None:
                    sys.exit(f"make_calendar_names.py: CLDR names no '{day}' in {language}")
                if title:
                    name = name[:1].upper() + name[1:]
                names.append(c_string(name))
            calendars = [gregorian(common, name) for name in files]
            format_days = names_of([calendar_names(c, "day", "format") for c in calendars], DAYS, "weekday", language)
            wide_days = names_of([calendar_names(c, "day", "format", "wide") for c in calendars], DAYS, "weekday", language)
            months = names_of([calendar_names(c, "month", "format") for c in calendars], MONTHS, "month", language)
            alone_months = names_of([calendar_names(c, "month", "stand-alone") for c in calendars] +
                                    [calendar_names(c, "month", "format") for c in calendars], MONTHS, "month", language)
            pattern = next((p for p in (format_item(c, "MMMEd") for c in calendars) if p), None)
            time12 = next((p for p in (format_item(c, "hm") for c in calendars) if p), None)
            if pattern is None or time12 is None:
                sys.exit(f"make_calendar_names.py: CLDR has no month-day-weekday date or 12-hour time in {language}")
            periods = names_of([day_periods(c) for c in calendars], ["am", "pm"], "half of the day", language)
            out.write(f"    {{\"{language}\",\n     {{{', '.join(names)}}},\n     {{{', '.join(format_days)}}},\n"
                      f"     {{{', '.join(wide_days)}}},\n"
                      f"     {{{', '.join(months)}}},\n     {{{', '.join(alone_months)}}},\n"
                      f"     {c_string(picture(pattern, language, TITLE_FIELDS))},\n"
                      f"     {c_string(picture(time12, language, TIME12_FIELDS))}, {{{', '.join(periods)}}}}},\n")
        out.write("};\n")
    os.replace(output + ".tmp", output)


if __name__ == "__main__":
    main()
