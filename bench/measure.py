#!/usr/bin/python3
"""The measuring half of tools/bench and tools/soak (the shell scripts build and set up; this measures).

It starts the Windows programs under Wine itself, so that the Linux process it starts is the one that
runs the program (Wine's loader keeps the process id): CPU time comes from /proc/PID (the threads'
schedstat, checked against utime + stime of stat), memory from /proc/PID/status and /proc/PID/smaps.
It time-stamps every
line the programs print, and it asks the Windows-side driver (tallimer-benchdrv.exe) for everything only
a Windows process can do: see a window's title, force repaints, read screen pixels, open dialogs.

Run inside an X display, with the Wine environment of tools/wine-env.sh. Exit status: 0 when every goal
is met, 1 when one is missed, 2 when something could not be measured.
"""

import argparse
import json
import os
import queue
import re
import signal
import statistics
import subprocess
import sys
import threading
import time
from pathlib import Path

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
MODE_SHOW_SECONDS = 14  # the clock's "show" setting for the analog clock with its second hand
TICK_PREFIX = "OS time:"
MAPPING = re.compile(r"^[0-9a-f]+-[0-9a-f]+ \S{4} \S+ \S+ (\d+)\s*(.*)$")


class MeasureError(Exception):
    pass


class LineReader:
    """Reads a pipe in a thread and time-stamps each line on arrival."""

    def __init__(self, pipe):
        self.lines = queue.Queue()
        self.thread = threading.Thread(target=self._read, args=(pipe,), daemon=True)
        self.thread.start()

    def _read(self, pipe):
        for raw in pipe:
            self.lines.put((time.time(), raw.decode("latin-1").rstrip("\r\n")))
        self.lines.put((time.time(), None))

    def next(self, timeout):
        try:
            return self.lines.get(timeout=timeout)
        except queue.Empty:
            return None


def wine_env():
    env = dict(os.environ)
    # Wine hands TZ on to the Windows C runtime, which reads it in its own syntax; without it both
    # sides take the machine's zone.
    env.pop("TZ", None)
    return env


class Program:
    """One Windows program under Wine, with its Linux process and its time-stamped output."""

    def __init__(self, exe, log_dir, arguments=()):
        self.exe = Path(exe)
        self.name = self.exe.name
        self.ticks = []  # (arrival, "HH:MM:SS")
        self.other_lines = []
        self.shown = None  # Unix time the panel was visible with its title, from the driver
        self.painted = None  # and the time its last pixel was on the screen
        log = open(Path(log_dir) / (self.exe.stem + ".stderr"), "ab")
        self.started = time.time()
        self.process = subprocess.Popen(["wine", str(self.exe), *arguments], stdin=subprocess.DEVNULL,
                                        stdout=subprocess.PIPE, stderr=log, env=wine_env())
        log.close()
        self.reader = LineReader(self.process.stdout)
        self.collector = threading.Thread(target=self._collect, daemon=True)
        self.collector.start()

    def _collect(self):
        while True:
            stamp, line = self.reader.next(None)
            if line is None:
                return
            if line.startswith(TICK_PREFIX):
                self.ticks.append((stamp, line[len(TICK_PREFIX):].strip()))
            else:
                self.other_lines.append(line)

    def _proc(self, leaf):
        try:
            return Path(f"/proc/{self.process.pid}/{leaf}").read_text()
        except OSError as error:
            raise MeasureError(f"{self.name} has no process any more ({error})") from error

    def cpu_seconds(self):
        """utime + stime of /proc/PID/stat: every thread's, counted in clock ticks (10 ms)."""
        # The fields after the command name, which may hold spaces: utime and stime are 14 and 15.
        fields = self._proc("stat").rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS

    def cpu_seconds_fine(self):
        """The same time to the nanosecond: the run time of each live thread from its schedstat.
        A ticking clock uses some 40 ms a minute, which clock ticks would only give to 25 %."""
        total = 0
        counted = 0
        for task in Path(f"/proc/{self.process.pid}/task").iterdir():
            try:
                total += int((task / "schedstat").read_text().split()[0])
                counted += 1
            except OSError:  # a thread that just ended, or a kernel without schedstat
                continue
        return total / 1e9 if counted else None

    def memory_kib(self, field):
        for line in self._proc("status").splitlines():
            if line.startswith(field + ":"):
                return int(line.split()[1])
        raise MeasureError(f"no {field} for {self.name}")

    def memory_map(self):
        """KiB from /proc/PID/smaps: private (the private pages of anonymous mappings: heaps, stacks, images
        Wine read into memory; and the pages of file mappings written to, so copied: relocated DLLs, an
        image's data), Pss, and the resident pages of Wine's theme file, which every themed program maps
        from the same file and shares."""
        private = pss = theme = 0
        anonymous = path = None
        for line in self._proc("smaps").splitlines():
            mapping = MAPPING.match(line)
            if mapping:
                path = mapping.group(2)
                anonymous = mapping.group(1) == "0" and (not path or path.startswith("["))
                continue
            name, _, value = line.partition(":")
            if not value.strip().endswith("kB"):
                continue
            kib = int(value.split()[0])
            if name == "Pss":
                pss += kib
            elif name in ("Private_Clean", "Private_Dirty") and anonymous:
                private += kib
            elif name == "Anonymous" and not anonymous:
                private += kib
            elif name == "Rss" and path and path.endswith(".msstyles"):
                theme += kib
        return {"private": private, "pss": pss, "theme": theme}

    def wait_exit(self, timeout):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None

    def kill(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGKILL)
            self.process.wait(timeout=10)


class Driver:
    """tallimer-benchdrv.exe: one command line in, one answer line out, every answer awaited with a limit."""

    def __init__(self, exe):
        self.process = subprocess.Popen(["wine", str(exe)], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, env=wine_env())
        self.reader = LineReader(self.process.stdout)
        # The first Wine program of a prefix also starts its services.
        self.answer("start", 120)

    def answer(self, command, timeout):
        item = self.reader.next(timeout)
        if item is None or item[1] is None:
            raise MeasureError(f"driver gave no answer to '{command}' within {timeout} s")
        if item[1].startswith("error"):
            raise MeasureError(f"driver: {item[1]} (after '{command}')")
        return item

    def send(self, command):
        self.process.stdin.write((command + "\n").encode())
        self.process.stdin.flush()

    def ask(self, command, timeout=30):
        self.send(command)
        return self.answer(command, timeout)

    def stop(self):
        if self.process.poll() is None:
            try:
                self.send("quit")
                self.process.wait(timeout=10)
            except (OSError, subprocess.TimeoutExpired):
                self.process.kill()
                self.process.wait(timeout=10)


class Session:
    """The driver and every program started, so that all of them end, whatever happens."""

    def __init__(self, args):
        self.args = args
        self.programs = []
        self.driver = Driver(args.driver)

    def start(self, exe, timeout=30, arguments=()):
        self.driver.send(f"shown {Path(exe).name} {timeout * 1000}")
        program = Program(exe, self.args.log_dir, arguments)
        self.programs.append(program)
        _, answer = self.driver.answer("shown", timeout + 10)
        program.shown, program.painted = (int(field) / 1e6 for field in answer.split()[1:3])
        return program

    def close(self, program):
        self.driver.ask(f"close {program.name}")
        status = program.wait_exit(15)
        if status is None:
            program.kill()
            raise MeasureError(f"{program.name} did not end within 15 s of IDCANCEL")
        self.programs.remove(program)
        return status

    def face(self, program):
        """The driver's pixel check: "face ok ..." or what was wrong."""
        try:
            return self.driver.ask(f"check {program.name}")[1]
        except MeasureError as error:
            return str(error)

    def end(self):
        for program in self.programs:
            program.kill()
        self.driver.stop()


def tick_figures(ticks, since, until):
    """Seconds skipped and repeated, and how long after its second each line arrived (ms)."""
    chosen = [(stamp, text) for stamp, text in ticks if since <= stamp <= until]
    skipped = repeated = 0
    offsets = []
    previous = None
    for stamp, text in chosen:
        try:
            hours, minutes, seconds = (int(part) for part in text.split(":"))
        except ValueError:
            raise MeasureError(f"malformed time text '{text}'")
        of_day = hours * 3600 + minutes * 60 + seconds
        if previous is not None:
            step = (of_day - previous) % 86400
            if step == 0:
                repeated += 1
            elif step > 1:
                skipped += step - 1
        previous = of_day
        # Every zone is a whole number of minutes from UTC, so the seconds of the Unix time are the
        # seconds of the local time; within half a minute either way the second meant is unambiguous.
        late = (int(stamp) - seconds) % 60 + (stamp - int(stamp))
        if late > 30:
            late -= 60
        offsets.append(late * 1000.0)
    return {"lines": len(chosen), "skipped": skipped, "repeated": repeated,
            "median_ms": statistics.median(offsets) if offsets else float("nan"),
            "max_ms": max(offsets) if offsets else float("nan")}


def run_native_benchmarks(binary, names):
    """Median real time in ns of each named benchmark over five repetitions."""
    result = subprocess.run([str(binary), "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true",
                             "--benchmark_format=json", "--benchmark_filter=^(" + "|".join(names) + ")$"],
                            capture_output=True, check=True, timeout=600)
    scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
    medians = {}
    for entry in json.loads(result.stdout)["benchmarks"]:
        if entry.get("aggregate_name") == "median":
            medians[entry["run_name"]] = entry["real_time"] * scale[entry["time_unit"]]
    missing = [name for name in names if name not in medians]
    if missing:
        raise MeasureError(f"{binary.name} ran no {', '.join(missing)}")
    return medians


# The DLLs every Windows from 7 on has in its system folder: the release check's list.
SYSTEM_DLLS = {"advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll", "kernel32.dll", "msvcrt.dll", "ole32.dll",
               "oleaut32.dll", "shell32.dll", "shlwapi.dll", "user32.dll", "usp10.dll", "uxtheme.dll",
               "version.dll", "winmm.dll", "ntdll.dll"}


def imported_dlls(exe):
    dump = subprocess.run(["i686-w64-mingw32-objdump", "-p", str(exe)], capture_output=True, text=True,
                          check=True, timeout=60).stdout
    return sorted({line.split(":", 1)[1].strip() for line in dump.splitlines() if "DLL Name:" in line},
                  key=str.lower)


def spread(values):
    """Median and 95th percentile of a list of figures."""
    ordered = sorted(values)
    return statistics.median(ordered), ordered[min(len(ordered) - 1, round(0.95 * (len(ordered) - 1)))]


def latencies(session, exe, what, rounds):
    """The driver's milliseconds of each answer (see bench/driver: latency), and the words before them."""
    fields = session.driver.ask(f"latency {Path(exe).name} {what} {rounds}", 600)[1].split()
    count_at = 2
    lines = []
    if fields[2] == "lines":
        # "lines WHOLE AFTER-KEY-1 ..." then the count.
        count_at = 3
        while count_at < len(fields) and count_at + 1 + int(fields[count_at]) != len(fields):
            lines.append(int(fields[count_at]))
            count_at += 1
    figures = [float(field) for field in fields[count_at + 1:]]
    if len(figures) != int(fields[count_at]) or not figures:
        raise MeasureError(f"driver's latency answer '{' '.join(fields[:8])} ...' does not add up")
    return figures, lines


def ratio(ours, theirs):
    return f"{ours / theirs:.2f}" if theirs else "—"


def table(rows):
    lines = ["| figure | Tallimer | baseline | ratio |", "|---|---|---|---|"]
    lines += [f"| {' | '.join(row)} |" for row in rows]
    return "\n".join(lines)


# ---------------------------------------------------------------------------------------------------
# tools/bench

def tick_phase(programs, seconds, window):
    """CPU time per 60 s of each program ticking side by side: the median of windows of `window` s, and
    the whole phase both ways (the fine figure must agree with the kernel's ticks)."""
    time.sleep(5)  # past the start-up's own work
    start = time.time()
    fine = all(program.cpu_seconds_fine() is not None for program in programs)
    read_cpu = (lambda program: program.cpu_seconds_fine()) if fine else (lambda program: program.cpu_seconds())
    first = {program: (read_cpu(program), program.cpu_seconds()) for program in programs}
    last = {program: first[program][0] for program in programs}
    windows = {program: [] for program in programs}
    for number in range(seconds // window):
        time.sleep(max(0.0, start + (number + 1) * window - time.time()))
        for program in programs:
            now = read_cpu(program)
            windows[program].append((now - last[program]) * 1000.0 * 60 / window)
            last[program] = now
    end = time.time()
    phase = {program: ((read_cpu(program) - first[program][0]) * 60e3 / (end - start),
                       (program.cpu_seconds() - first[program][1]) * 60e3 / (end - start)) for program in programs}
    return {"median": {program: statistics.median(values) for program, values in windows.items()},
            "windows": len(windows[programs[0]]), "phase": phase, "fine": fine, "start": start, "end": end}


# The clock's start-up under settings a person may have, each pair against the same start without
# the difference: (what, the setting's label, its driver commands, the other's label, its commands,
# the goal in ms more to the last pixel). Rows take the same zones, so only their number differs.
STARTUP_PAIRS = (
    ("12 rows", "12 rows", ["rows 12"], "5 rows", ["rows 5"], 20.0),
    ("German", "German", ["set language 1031"], "English", ["set language 1033"], 5.0),
    ("the tray icon", "tray on", ["set tray 1"], "tray off", ["set tray 0"], 10.0),
)


def alternating_startups(session, starts, runs):
    """Start-up of two starts, each a program and the driver commands run before it starts,
    alternating; one of each first, not counted: it pages the programs and Wine's DLLs in. Median ms
    to the panel shown and to its last pixel, for each start."""
    times = ([], [])
    for run in range(runs + 1):
        for which in (0, 1) if run % 2 == 0 else (1, 0):
            exe, commands = starts[which]
            for command in commands:
                session.driver.ask(command)
            program = session.start(exe)
            if run > 0:
                times[which].append(((program.shown - program.started) * 1000.0,
                                     (program.painted - program.started) * 1000.0))
            time.sleep(0.5)
            session.close(program)
    return [(statistics.median(shown for shown, _ in values), statistics.median(painted for _, painted in values))
            for values in times]


# Where each program ticks: a quarter of tools/bench's 2048 x 1536 display of its own. A window that
# others cover paints less, and at 144 DPI and above the baseline's dialogs, all made at (0, 0), would
# cover each other and the clock. The clock keeps its default place, (300, 100) in the first quarter.
APART = {"baseline": ("1024", "0"), "floor-wake": ("0", "768"), "floor-face": ("1024", "768")}
# The baseline with a tooltip stands where the floor's first program stood.
TIP_PLACE = (*APART["floor-wake"], "tip")


def startup_pairs(args):
    """The start-up pairs alone (tools/bench --startup-pairs): each pair's medians and whether its goal is met."""
    pair_runs = 9 if args.quick else 15
    session = Session(args)
    try:
        print(f"== start-up with a person's settings against without, {pair_runs} runs each, alternating", flush=True)
        pairs = {what: alternating_startups(session, ((args.tallimer, ["reset", *with_it]),
                                                      (args.tallimer, ["reset", *without])), pair_runs)
                 for what, _, with_it, _, without, _ in STARTUP_PAIRS}
    finally:
        session.end()
    rows = [[f"Start-up with {what} / {label_b}: to the panel shown, and to the last pixel, ms (median of {pair_runs} "
             f"runs each, alternating; goal: the last pixel ≤ {label_b} + {goal:.0f})",
             f"{pairs[what][0][0]:.0f} / {pairs[what][1][0]:.0f}; {pairs[what][0][1]:.0f} / {pairs[what][1][1]:.0f}",
             "—", f"{pairs[what][0][0] - pairs[what][1][0]:+.0f} ms; {pairs[what][0][1] - pairs[what][1][1]:+.0f} ms"]
            for what, _, _, label_b, _, goal in STARTUP_PAIRS]
    goals = [f"start-up with {what} {pairs[what][0][1] - pairs[what][1][1]:+.0f} ms to the last pixel over {label_b}"
             for what, _, _, label_b, _, goal in STARTUP_PAIRS if pairs[what][0][1] > pairs[what][1][1] + goal]
    report = table(rows) + "\n\n" + (
        f"Start-up pairs alone; Xvfb 2048x1536x24 at {args.dpi} DPI, {os.cpu_count()} CPUs, "
        f"{time.strftime('%Y-%m-%d %H:%M')}, load average {os.getloadavg()[0]:.1f}. "
        + ("Goals: all met." if not goals else "Goals missed: " + "; ".join(goals) + ".") + "\n")
    print()
    print(report)
    Path(args.out).write_text(report)
    print(f"written to {args.out}")
    return 1 if goals else 0


def bench(args):
    full = not args.quick
    startup_runs = 7 if full else 3
    tick_seconds = 600 if full else 45
    seconds_run = 300 if full else 30
    cpu_window = 60 if full else 15
    repaints = 100_000
    growth_limit_kib = 64
    cpu_goal, cpu_goal_seconds = 0.6, 1.0
    rest_seconds = 60 if full else 30
    # Short windows: the tip's showing and hiding, and the rows' minute, are single events that
    # the median leaves out alike with the pointer away and resting; the whole phase is given too.
    rest_window = 5
    rounds = 50
    rest_margin = 1.1
    frame_ms, cities_goal_ms = 16.0, 50.0
    # Start-up moves by tens of ms from one start to the next on a shared machine: more runs
    # than the baseline's, for goals of 5 to 20 ms.
    pair_runs = 15 if full else 9
    rows_seconds = 300 if full else 45

    print("== native micro-benchmarks (median of 5 repetitions)", flush=True)
    update = run_native_benchmarks(args.worldtime_bench, ["BM_PanelFullUpdate"])["BM_PanelFullUpdate"]
    per_second = run_native_benchmarks(args.persecond_bench, ["BM_PanelSecondTick", "BM_FacePicture"])

    session = Session(args)
    goals = []
    try:
        session.driver.ask("reset")
        print(f"== start-up, {startup_runs} runs each, alternating", flush=True)
        clock_start, base_start = alternating_startups(session, ((args.tallimer, ()), (args.baseline, ())), startup_runs)
        start_ms = {args.tallimer: clock_start[0], args.baseline: base_start[0]}
        painted_ms = {args.tallimer: clock_start[1], args.baseline: base_start[1]}

        print(f"== start-up with a person's settings against without, {pair_runs} runs each, alternating", flush=True)
        # Each start from a reset prefix and its own settings alone.
        pairs = {what: alternating_startups(session, ((args.tallimer, ["reset", *with_it]),
                                                      (args.tallimer, ["reset", *without])), pair_runs)
                 for what, _, with_it, _, without, _ in STARTUP_PAIRS}

        print(f"== ticking side by side with the floor: {tick_seconds} s, CPU per {cpu_window} s window", flush=True)
        session.driver.ask("reset")
        clock = session.start(args.tallimer)
        base = session.start(args.baseline, arguments=APART["baseline"])
        wake = session.start(args.floor_wake, arguments=APART["floor-wake"])
        faced = session.start(args.floor_face, arguments=APART["floor-face"])
        ticking = tick_phase([clock, base, wake, faced], tick_seconds, cpu_window)
        cpu_ms = ticking["median"]
        ticks = {program: tick_figures(program.ticks, ticking["start"], ticking["end"]) for program in (clock, base)}
        peak = {program: program.memory_kib("VmHWM") for program in (clock, base)}
        memory = {program: program.memory_map() for program in (clock, base)}
        for program in (wake, faced):
            session.close(program)

        print(f"== {repaints} forced repaints of each face", flush=True)
        growth = {}
        repaint_us = {}
        face = {}
        batch = 10_000
        for program in (clock, base):
            session.driver.ask(f"repaint {program.name} 2000", 120)  # warm: heaps and caches settle
            # Anonymous resident pages (heaps, bitmaps, copied pages): what a leak takes. The image's
            # own pages are file pages, resident as its code is first run, and come and go.
            rss = [program.memory_kib("RssAnon")]
            costs = []
            for _ in range(repaints // batch):
                costs.append(float(session.driver.ask(f"repaint {program.name} {batch}", 300)[1].split()[2]))
                rss.append(program.memory_kib("RssAnon"))
            half = len(rss) // 2
            # The whole run, and its second half: a leak keeps growing, a cache that fills stops.
            growth[program] = (rss[-1] - rss[0], rss[-1] - rss[half])
            repaint_us[program] = statistics.median(costs)
            face[program] = session.face(program)
        for program in (clock, base):
            if session.close(program) != 0:
                goals.append(f"{program.name} ended with a non-zero status")

        print(f"== a person at the clock: the pointer away, then resting on a row field, {rest_seconds} s each; "
              f"{rounds} rounds of each answer", flush=True)
        session.driver.ask("reset")
        clock_p = session.start(args.tallimer)
        base_p = session.start(args.baseline, arguments=APART["baseline"])
        base_tip = session.start(args.baseline_tip, arguments=TIP_PLACE)
        session.driver.ask(f"point {clock_p.name} away")
        away = tick_phase([clock_p, base_p], rest_seconds, rest_window)
        session.driver.ask(f"point {clock_p.name} field")
        time.sleep(2)  # the tip shows after a double click's time
        tip_shown = session.driver.ask(f"tip {clock_p.name}")[1] == "tip shown"
        resting = tick_phase([clock_p, base_p], rest_seconds, rest_window)
        session.driver.ask(f"point {clock_p.name} away")
        time.sleep(2)
        cities_ms, _ = latencies(session, args.tallimer, "cities", rounds)
        find_ms, find_lines = latencies(session, args.tallimer, "find", rounds)
        format_ms, _ = latencies(session, args.tallimer, "format", rounds)
        floor_ms, _ = latencies(session, args.baseline, "floor", rounds)
        session.driver.ask(f"shift {clock_p.name} 10", 120)
        # Once more on a field, the tip shown, and away: then the memory a person leaves it with.
        session.driver.ask(f"point {clock_p.name} field")
        time.sleep(2)
        session.driver.ask(f"point {clock_p.name} away")
        time.sleep(3)
        memory_after = {program: program.memory_map() for program in (clock_p, base_tip)}
        for program in (clock_p, base_p, base_tip):
            if session.close(program) != 0:
                goals.append(f"{program.name} (a person at the clock) ended with a non-zero status")

        print(f"== with the second hand: {seconds_run} s side by side", flush=True)
        session.driver.ask("reset")
        session.driver.ask(f"set show {MODE_SHOW_SECONDS}")
        clock_s = session.start(args.tallimer)
        base_s = session.start(args.baseline, arguments=APART["baseline"])
        with_seconds = tick_phase([clock_s, base_s], seconds_run, cpu_window)
        ticks_s = tick_figures(clock_s.ticks, with_seconds["start"], with_seconds["end"])
        for program in (clock_s, base_s):
            if session.close(program) != 0:
                goals.append(f"{program.name} (show seconds) ended with a non-zero status")

        print(f"== twelve rows: {rows_seconds} s side by side, then {rounds} rounds of a format change", flush=True)
        session.driver.ask("reset")
        session.driver.ask("rows 12")
        clock_r = session.start(args.tallimer)
        base_r = session.start(args.baseline, arguments=APART["baseline"])
        with_rows = tick_phase([clock_r, base_r], rows_seconds, cpu_window)
        ticks_r = tick_figures(clock_r.ticks, with_rows["start"], with_rows["end"])
        format_rows_ms, _ = latencies(session, args.tallimer, "format", rounds)
        for program in (clock_r, base_r):
            if session.close(program) != 0:
                goals.append(f"{program.name} (twelve rows) ended with a non-zero status")
        session.driver.ask("reset")
    finally:
        session.end()

    c_ticks, b_ticks = ticks[clock], ticks[base]
    c_dlls, b_dlls = imported_dlls(args.tallimer), imported_dlls(args.baseline)
    c_size, b_size = Path(args.tallimer).stat().st_size / 1024, Path(args.baseline).stat().st_size / 1024
    cpu_s = with_seconds["median"]
    c_mem, b_mem = memory[clock], memory[base]
    c_away, b_away = away["median"][clock_p], away["median"][base_p]
    c_rest, b_rest = resting["median"][clock_p], resting["median"][base_p]
    a_mem, t_mem = memory_after[clock_p], memory_after[base_tip]
    rows = [
        [f"CPU time per 60 s of ticking, ms (median of {ticking['windows']} windows of {cpu_window} s; "
         f"goal ≤ {cpu_goal} × baseline)",
         f"{cpu_ms[clock]:.0f}", f"{cpu_ms[base]:.0f}", ratio(cpu_ms[clock], cpu_ms[base])],
        [f"The same with the second hand (median of {with_seconds['windows']} windows; goal ≤ {cpu_goal_seconds} × baseline)",
         f"{cpu_s[clock_s]:.0f}", f"{cpu_s[base_s]:.0f}", ratio(cpu_s[clock_s], cpu_s[base_s])],
        [f"CPU time per 60 s with the pointer away / resting on a row field, its tip shown for the first "
         f"23 s (median of {resting['windows']} windows of {rest_window} s; the whole "
         f"phase in brackets; goal resting ≤ away + 10 % and ≤ {cpu_goal} × baseline)",
         f"{c_away:.1f} / {c_rest:.1f} ({away['phase'][clock_p][0]:.1f} / {resting['phase'][clock_p][0]:.1f})",
         f"{b_away:.1f} / {b_rest:.1f} ({away['phase'][base_p][0]:.1f} / {resting['phase'][base_p][0]:.1f})",
         f"{ratio(c_rest, c_away)} of away, {ratio(c_rest, b_rest)} of the baseline"],
        ["The tip on the screen 2 s after the pointer came to rest", "yes" if tip_shown else "no", "—", "—"],
        [f"Opening the Cities dialog until it is visible, ms (median / p95 of openings 2 to {rounds}; goal ≤ "
         f"{cities_goal_ms:.0f}); the baseline's column: a posted and a sent message answered, the floor of any answer",
         "{:.1f} / {:.1f}".format(*spread(cities_ms[1:])), "{:.2f} / {:.2f}".format(*spread(floor_ms)),
         f"first opening {cities_ms[0]:.1f}"],
        [f"Type to find: each key of \"lo\" and two Backspaces until the list is painted (lines "
         f"{' → '.join(str(n) for n in find_lines)}), ms (median / p95 of {len(find_ms)}; goal ≤ {frame_ms:.0f}); "
         "the first letter, which drops the list down",
         "{:.1f} / {:.1f}; {:.1f} / {:.1f}".format(*spread(find_ms), *spread(find_ms[0::4])),
         "{:.2f} / {:.2f}".format(*spread(floor_ms)), "—"],
        [f"A format change (12-hour and back) until the first row shows it and the panel has painted, ms "
         f"(median / p95 of {len(format_ms)}; goal ≤ {frame_ms:.0f})",
         "{:.1f} / {:.1f}".format(*spread(format_ms)), "{:.2f} / {:.2f}".format(*spread(floor_ms)), "—"],
        ["Private memory after tooltips, the Cities dialog, the answers above and shifts, KiB, against the baseline "
         "that loaded comctl32 and showed a tooltip (goal ≤ that baseline + 1024)",
         f"{a_mem['private']:,}", f"{t_mem['private']:,}",
         f"{ratio(a_mem['private'], t_mem['private'])} ({a_mem['private'] - t_mem['private']:+,} KiB)"],
        ["Floor: a dialog that only wakes once a second / that also paints ten times a minute, ms per 60 s",
         "—", f"{cpu_ms[wake]:.0f} / {cpu_ms[faced]:.0f}", "—"],
        ["Private memory (anonymous pages, /proc/PID/smaps) after the ticks, KiB (goal ≤ baseline + 1024)",
         f"{c_mem['private']:,}", f"{b_mem['private']:,}",
         f"{ratio(c_mem['private'], b_mem['private'])} ({c_mem['private'] - b_mem['private']:+,} KiB)"],
        ["Proportional set size (Pss) after the ticks, KiB", f"{c_mem['pss']:,}", f"{b_mem['pss']:,}",
         f"{c_mem['pss'] - b_mem['pss']:+,} KiB"],
        ["Peak resident memory (VmHWM), KiB / of it Wine's shared theme file",
         f"{peak[clock]:,} / {c_mem['theme']:,}", f"{peak[base]:,} / {b_mem['theme']:,}",
         f"{peak[clock] - peak[base]:+,} KiB"],
        [f"Start-up to the panel shown with its title, ms (median of {startup_runs} runs; goal ≤ baseline + 50)",
         f"{start_ms[args.tallimer]:.0f}", f"{start_ms[args.baseline]:.0f}",
         f"{ratio(start_ms[args.tallimer], start_ms[args.baseline])} "
         f"({start_ms[args.tallimer] - start_ms[args.baseline]:+.0f} ms)"],
        [f"Start-up to the last pixel: every control and the face painted, ms (median of {startup_runs} runs)",
         f"{painted_ms[args.tallimer]:.0f}", f"{painted_ms[args.baseline]:.0f}",
         f"{ratio(painted_ms[args.tallimer], painted_ms[args.baseline])} "
         f"({painted_ms[args.tallimer] - painted_ms[args.baseline]:+.0f} ms)"],
        *[[f"Start-up with {what} / {label_b}: to the panel shown, and to the last pixel, ms (median of {pair_runs} "
           f"runs each, alternating; goal: the last pixel ≤ {label_b} + {goal:.0f})",
           f"{pairs[what][0][0]:.0f} / {pairs[what][1][0]:.0f}; {pairs[what][0][1]:.0f} / {pairs[what][1][1]:.0f}",
           "—", f"{pairs[what][0][0] - pairs[what][1][0]:+.0f} ms; {pairs[what][0][1] - pairs[what][1][1]:+.0f} ms"]
          for what, _, _, label_b, _, goal in STARTUP_PAIRS],
        [f"CPU time per 60 s of ticking with twelve rows, ms (median of {with_rows['windows']} windows of "
         f"{cpu_window} s; goal ≤ {cpu_goal} × baseline)",
         f"{with_rows['median'][clock_r]:.0f}", f"{with_rows['median'][base_r]:.0f}",
         ratio(with_rows['median'][clock_r], with_rows['median'][base_r])],
        [f"A format change with twelve rows (12-hour and back) until the panel has painted, ms (median / p95 of "
         f"{len(format_rows_ms)}; goal ≤ {frame_ms:.0f})",
         "{:.1f} / {:.1f}".format(*spread(format_rows_ms)), "{:.2f} / {:.2f}".format(*spread(floor_ms)), "—"],
        [f"Anonymous resident memory (RssAnon) growth over {repaints:,} forced repaints / over their second half, KiB "
         f"(goal ≤ {growth_limit_kib})",
         f"{growth[clock][0]:+,} / {growth[clock][1]:+,}", f"{growth[base][0]:+,} / {growth[base][1]:+,}", "—"],
        ["Face paints right after the repaints",
         "yes" if face[clock].startswith("face ok") else "no", "yes" if face[base].startswith("face ok") else "no", "—"],
        [f"Forced repaint, µs each (median of {repaints // batch} batches of {batch:,})",
         f"{repaint_us[clock]:.0f}", f"{repaint_us[base]:.0f}", ratio(repaint_us[clock], repaint_us[base])],
        [f"Seconds skipped / repeated in {tick_seconds / 60:g} min of ticks, {seconds_run / 60:g} min "
         f"with the second hand and {rows_seconds / 60:g} min with twelve rows (goal 0 / 0)",
         f"{c_ticks['skipped']} / {c_ticks['repeated']}, {ticks_s['skipped']} / {ticks_s['repeated']}, "
         f"{ticks_r['skipped']} / {ticks_r['repeated']}",
         f"{b_ticks['skipped']} / {b_ticks['repeated']}", "—"],
        ["Tick arrival after its second began, median / max, ms (goal ≤ 30 / ≤ 100)",
         f"{c_ticks['median_ms']:.0f} / {c_ticks['max_ms']:.0f}",
         f"{b_ticks['median_ms']:.0f} / {b_ticks['max_ms']:.0f}", "—"],
        ["Full update's computation, ns (native, median of 5)", f"{update:.0f}", "—", "—"],
        ["Per-second path: time text and minute gate, ns (native, median of 5)",
         f"{per_second['BM_PanelSecondTick']:.0f}", "—", "—"],
        ["Face picture of one paint, ns (native, median of 5)", f"{per_second['BM_FacePicture']:.0f}", "—", "—"],
        ["Size of the .exe, KiB", f"{c_size:.0f}", f"{b_size:.0f}", ratio(c_size, b_size)],
        ["Imported DLLs (goal: system DLLs only)", ", ".join(c_dlls), ", ".join(b_dlls), "—"],
    ]

    if cpu_ms[clock] > cpu_goal * cpu_ms[base]:
        goals.append(f"CPU time {cpu_ms[clock]:.0f} ms > {cpu_goal} × {cpu_ms[base]:.0f} ms")
    if cpu_s[clock_s] > cpu_goal_seconds * cpu_s[base_s]:
        goals.append(f"CPU time with the second hand {cpu_s[clock_s]:.0f} ms > {cpu_goal_seconds} × "
                     f"{cpu_s[base_s]:.0f} ms")
    for what, _, _, label_b, _, goal in STARTUP_PAIRS:
        if pairs[what][0][1] > pairs[what][1][1] + goal:
            goals.append(f"start-up with {what} {pairs[what][0][1] - pairs[what][1][1]:+.0f} ms to the last pixel "
                         f"over {label_b}")
    if with_rows["median"][clock_r] > cpu_goal * with_rows["median"][base_r]:
        goals.append(f"CPU time with twelve rows {with_rows['median'][clock_r]:.0f} ms > {cpu_goal} × "
                     f"{with_rows['median'][base_r]:.0f} ms")
    if ticks_r["skipped"] or ticks_r["repeated"]:
        goals.append(f"ticks with twelve rows: {ticks_r['skipped']} skipped, {ticks_r['repeated']} repeated")
    if spread(format_rows_ms)[0] > frame_ms:
        goals.append(f"a format change with twelve rows {spread(format_rows_ms)[0]:.1f} ms (median) > {frame_ms:.0f}")
    if c_rest > rest_margin * c_away or c_rest > cpu_goal * b_rest:
        goals.append(f"CPU time with the pointer resting {c_rest:.0f} ms against {c_away:.0f} away and "
                     f"{b_rest:.0f} for the baseline")
    if not tip_shown:
        goals.append("no tip showed over the resting pointer")
    for name, values, goal in (("opening the Cities dialog", cities_ms[1:], cities_goal_ms),
                               ("type to find", find_ms, frame_ms), ("a format change", format_ms, frame_ms)):
        if spread(values)[0] > goal:
            goals.append(f"{name} {spread(values)[0]:.1f} ms (median) > {goal:.0f}")
    if a_mem["private"] > t_mem["private"] + 1024:
        goals.append(f"private memory after tooltips {a_mem['private'] - t_mem['private']:+} KiB over the baseline "
                     "with a tooltip")
    if c_mem["private"] > b_mem["private"] + 1024:
        goals.append(f"private memory {c_mem['private'] - b_mem['private']:+} KiB over the baseline")
    if start_ms[args.tallimer] > start_ms[args.baseline] + 50:
        goals.append(f"start-up {start_ms[args.tallimer] - start_ms[args.baseline]:+.0f} ms over the baseline")
    if growth[clock][0] > growth_limit_kib:
        goals.append(f"anonymous resident memory grew {growth[clock][0]} KiB over the repaints")
    if not face[clock].startswith("face ok"):
        goals.append(f"face after the repaints: {face[clock]}")
    if c_ticks["lines"] < tick_seconds - 2 or c_ticks["skipped"] or c_ticks["repeated"]:
        goals.append(f"ticks: {c_ticks['lines']} lines, {c_ticks['skipped']} skipped, {c_ticks['repeated']} repeated")
    if ticks_s["skipped"] or ticks_s["repeated"]:
        goals.append(f"ticks with the second hand: {ticks_s['skipped']} skipped, {ticks_s['repeated']} repeated")
    if not c_ticks["median_ms"] <= 30 or not c_ticks["max_ms"] <= 100:
        goals.append(f"tick arrival {c_ticks['median_ms']:.0f} / {c_ticks['max_ms']:.0f} ms")
    foreign = [dll for dll in c_dlls if dll.lower() not in SYSTEM_DLLS]
    if foreign:
        goals.append("non-system DLLs: " + ", ".join(foreign))

    phase = ticking["phase"]
    mode = "quick run (--quick): shortened phases" if args.quick else "full run"
    report = table(rows) + "\n\n" + (
        f"{mode}; Wine {subprocess.run(['wine', '--version'], capture_output=True, text=True).stdout.strip()}, "
        f"Xvfb 2048x1536x24 at {args.dpi} DPI, {os.cpu_count()} CPUs, {time.strftime('%Y-%m-%d')}, load average "
        f"{os.getloadavg()[0]:.1f}. The programs ran side by side on one Wine server: Tallimer, the baseline and "
        "the two floor programs; Tallimer with a person's pointer and answers beside the baseline and the "
        "baseline with a tooltip; then Tallimer with the second hand, and with twelve rows, beside the baseline. "
        "The start-ups with a person's settings (twelve rows, German, the tray icon) alternate with the start "
        "without each. Every program's "
        "standard output is a pipe, as a console would be. CPU time "
        + ("from the threads' schedstat (ns); over the whole phase "
           f"{phase[clock][0]:.0f} and {phase[base][0]:.0f} ms per 60 s, utime + stime "
           f"{phase[clock][1]:.0f} and {phase[base][1]:.0f}. " if ticking["fine"] else "from utime + stime. ")
        + ("Goals: all met." if not goals else "Goals missed: " + "; ".join(goals) + ".") + "\n")
    print()
    print(report)
    for program, answer in face.items():
        print(f"{program.name}: {answer}")
    Path(args.out).write_text(report)
    print(f"written to {args.out}")
    return 1 if goals else 0


# ---------------------------------------------------------------------------------------------------
# tools/soak

def soak(args):
    total = args.minutes * 60
    rounds = 100
    repaints_per_round = 1000
    settle = total / 6  # the fifth minute of thirty
    flat_limit_kib = 128  # memory moves in pages; the heap takes one now and then

    session = Session(args)
    samples = []  # (seconds since start, RssAnon KiB)
    snapshots = {}
    missed = []
    try:
        session.driver.ask("reset")
        clock = session.start(args.tallimer)
        time.sleep(2)  # the first paints reach the screen
        began = time.time()
        options_done = cities_done = shifts_done = repaints_done = resizes_done = pointed = trays_done = 0
        second_starts = []  # per second start: what went wrong, or "" when it handed over

        def second_start():
            """Another tallimer.exe against the running clock: it must hand over and end with status 0,
            leaving the clock running and no process of its own."""
            # Its output to a pipe too, as every program's here.
            second = subprocess.Popen(["wine", str(args.tallimer)], stdin=subprocess.DEVNULL,
                                      stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=wine_env())
            try:
                second.communicate(timeout=20)
                status = second.returncode
            except subprocess.TimeoutExpired:
                second.kill()
                second.communicate(timeout=10)
                return "a second process still ran after 20 s"
            if clock.process.poll() is not None:
                return "no clock left"
            return "" if status == 0 else f"the second start ended with status {status}"

        def snapshot(label):
            figures = tick_figures(clock.ticks, began, time.time())
            snapshots[label] = {
                "minute": f"{(time.time() - began) / 60:.1f}",
                "resident memory (VmRSS), KiB": f"{clock.memory_kib('VmRSS'):,}",
                "anonymous resident memory (RssAnon), KiB": f"{clock.memory_kib('RssAnon'):,}",
                "peak resident memory (VmHWM), KiB": f"{clock.memory_kib('VmHWM'):,}",
                "CPU time, s": f"{clock.cpu_seconds():.2f}",
                "options dialog opened and closed": str(options_done),
                "Cities dialog opened and closed": str(cities_done),
                "notification-area icon shown, its menu opened and closed, and removed": str(trays_done),
                "shifted and returned to now": str(shifts_done),
                "forced repaints": f"{repaints_done:,}",
                "face size changes (a pixel larger and back)": str(resizes_done),
                "second starts / faults": f"{len(second_starts)} / {sum(1 for fault in second_starts if fault)}",
                "rounds with the pointer resting on a row field": str(pointed),
                "ticks / skipped / repeated": f"{figures['lines']} / {figures['skipped']} / {figures['repeated']}",
                "face paints right": "yes" if session.face(clock).startswith("face ok") else "no",
            }
            print(f"-- {label}: " + "; ".join(f"{k} {v}" for k, v in snapshots[label].items()), flush=True)

        snapshot("start")
        for done in range(rounds):
            time.sleep(max(0.0, began + (done + 1) * total / rounds - time.time()))
            session.driver.ask(f"options {clock.name} 1")
            options_done += 1
            session.driver.ask(f"cities {clock.name} 1")
            cities_done += 1
            session.driver.ask(f"tray {clock.name} 1", 60)
            trays_done += 1
            session.driver.ask(f"shift {clock.name} 10", 120)
            shifts_done += 10
            session.driver.ask(f"repaint {clock.name} {repaints_per_round}", 120)
            repaints_done += repaints_per_round
            # The face draws its kept dial anew at each size, as at a DPI change.
            session.driver.ask(f"resize {clock.name} 1", 60)
            resizes_done += 2
            second_starts.append(second_start())
            # From the middle on the pointer rests on a row field between the rounds, as a person
            # leaves it where they last looked: it comes anew each round, so the tip shows again.
            # It first comes in the first round, before memory is judged: the first tip loads
            # comctl32 (some 1.7 MiB of private pages, once).
            if done == 0 or done + 1 >= rounds // 2:
                session.driver.ask(f"point {clock.name} away")
                session.driver.ask(f"point {clock.name} field")
                pointed += 1
                if done == 0:
                    time.sleep(2)  # the tip shows after a double click's time
                    session.driver.ask(f"point {clock.name} away")
            # Flatness is judged on the anonymous pages, where a leak shows; the image's file pages
            # are resident as its code paths first run.
            samples.append((time.time() - began, clock.memory_kib("RssAnon")))
            if done + 1 == rounds // 2:
                snapshot("middle")
        face_end = session.face(clock)
        snapshot("end")
        figures = tick_figures(clock.ticks, began, time.time())
        if session.close(clock) != 0:
            missed.append("tallimer.exe ended with a non-zero status")
    finally:
        session.end()

    settled = [rss for at, rss in samples if at >= settle]
    growth = max(settled) - settled[0]
    labels = list(snapshots)
    rows = ["| figure | " + " | ".join(labels) + " |", "|---|" + "---|" * len(labels)]
    for key in snapshots["start"]:
        rows.append(f"| {key} | " + " | ".join(snapshots[label][key] for label in labels) + " |")
    print()
    print("\n".join(rows))
    print(f"\nanonymous resident memory from minute {settle / 60:.1f} on: {settled[0]:,} KiB, at most {max(settled):,} KiB "
          f"(+{growth} KiB; goal ≤ {flat_limit_kib}); {len(samples)} samples")
    print(f"face at the end: {face_end}")
    if growth > flat_limit_kib:
        missed.append(f"anonymous resident memory grew {growth} KiB after minute {settle / 60:.1f}")
    if not face_end.startswith("face ok"):
        missed.append("the face paints wrong at the end")
    faults = sorted({fault for fault in second_starts if fault})
    if faults:
        missed.append(f"{sum(1 for fault in second_starts if fault)} of {len(second_starts)} second starts: "
                      + ", ".join(faults))
    if figures["skipped"] or figures["repeated"]:
        missed.append(f"{figures['skipped']} seconds skipped, {figures['repeated']} repeated")
    print("Goals: all met." if not missed else "Goals missed: " + "; ".join(missed) + ".")
    return 1 if missed else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("mode", choices=["bench", "soak"])
    parser.add_argument("--tallimer", required=True, type=Path)
    parser.add_argument("--baseline", type=Path)
    parser.add_argument("--baseline-tip", type=Path)
    parser.add_argument("--floor-wake", type=Path)
    parser.add_argument("--floor-face", type=Path)
    parser.add_argument("--driver", required=True, type=Path)
    parser.add_argument("--worldtime-bench", type=Path)
    parser.add_argument("--persecond-bench", type=Path)
    parser.add_argument("--log-dir", required=True, type=Path)
    parser.add_argument("--out", type=Path)
    parser.add_argument("--quick", action="store_true")
    parser.add_argument("--startup-pairs", action="store_true", help="bench: only the start-up pairs")
    parser.add_argument("--minutes", type=float, default=30)
    parser.add_argument("--dpi", type=int, default=96, help="the DPI the programs were started at, for the report")
    args = parser.parse_args()
    # A time limit ends the run with SIGTERM: still end every program on the way out.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(2))
    args.log_dir.mkdir(parents=True, exist_ok=True)
    try:
        if args.mode == "soak":
            return soak(args)
        return startup_pairs(args) if args.startup_pairs else bench(args)
    except (MeasureError, subprocess.SubprocessError, OSError) as error:
        print(f"measurement failed: {error}", file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main())
