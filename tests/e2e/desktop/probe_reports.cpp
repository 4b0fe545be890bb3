/*
 * Turns the probe's output lines into reports and drives its process through them. Start launches
 * the program and takes the window handle from the first "ready" line. The queries parse the whole
 * output again on each call, so they keep no position between calls and pass over lines that are
 * not reports.
 */
#include "probe_reports.h"

#include <cstdio>

namespace e2e {

std::optional<ProbeReport> ParseProbeReport(const Line& line)
{
    ProbeReport report;
    report.ms = line.ms;
    char message[64] = {};
    int consumed = 0;
    // All 11 fields must convert. %n is not counted among them; the offset it stores must equal
    // the line's length, so trailing text makes the line no report.
    if (std::sscanf(line.text.c_str(), "%63s %lu %ld screen=%dx%d virtual=%d,%d,%dx%d monitors=%d dpi=%d%n", message,
                    &report.wParam, &report.lParam, &report.screen.width, &report.screen.height, &report.virtualLeft,
                    &report.virtualTop, &report.virtualScreen.width, &report.virtualScreen.height, &report.monitors,
                    &report.dpi, &consumed) != 11 ||
        static_cast<size_t>(consumed) != line.text.size()) {
        return std::nullopt;
    }
    report.message = message;
    return report;
}

bool DesktopProbe::Start(int timeoutMs)
{
    StartOptions options;
    options.commandLine = "\"" + ToWindowsPath(TALLIMER_DESKTOP_PROBE) + "\"";
    if (!m_program.Start(options)) {
        return false;
    }
    std::optional<ProbeReport> ready = WaitFor("ready", 1, timeoutMs);
    if (!ready) {
        return false;
    }
    m_ready = *ready;
    m_window = reinterpret_cast<HWND>(static_cast<LONG_PTR>(ready->lParam));
    return ::IsWindow(m_window) != FALSE;
}

std::vector<ProbeReport> DesktopProbe::Reports() const
{
    std::vector<ProbeReport> reports;
    for (const Line& line : m_program.Stdout()) {
        if (std::optional<ProbeReport> report = ParseProbeReport(line)) {
            reports.push_back(*report);
        }
    }
    return reports;
}

std::vector<ProbeReport> DesktopProbe::Reports(const std::string& message) const
{
    std::vector<ProbeReport> reports;
    for (const ProbeReport& report : Reports()) {
        if (report.message == message) {
            reports.push_back(report);
        }
    }
    return reports;
}

std::optional<ProbeReport> DesktopProbe::WaitFor(const std::string& message, size_t count, int timeoutMs) const
{
    std::vector<ProbeReport> reports;
    // The wait also stops when the program ends, so a probe that has exited does not use up the
    // whole timeout.
    WaitUntil([&] { return (reports = Reports(message)).size() >= count || !m_program.Running(); }, timeoutMs);
    reports = Reports(message);  // lines read just before the program ended
    if (reports.size() < count) {
        return std::nullopt;
    }
    // The count is one-based: 2 gives the second report, even when more have come.
    return reports[count - 1];
}

}  // namespace e2e
