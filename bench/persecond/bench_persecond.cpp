#include <benchmark/benchmark.h>

#include <ctime>

#include "CString.h"
#include "FaceGeometry.h"
#include "MinuteGate.h"
#include "SettingCodes.h"

namespace {

// The HH:MM:SS text of the local time, as the Windows C runtime's _strtime gives it.
void LocalTimeText(time_t now, char (&szTime)[9])
{
    struct tm local {};
    localtime_r(&now, &local);
    std::strftime(szTime, sizeof szTime, "%H:%M:%S", &local);
}

// The pure work of a tick: the time text, the panel's copy and the face's copy of it, and the
// minute gate, which one tick in sixty passes into a full update (measured by the world-time bench).
void BM_PanelSecondTick(benchmark::State& state)
{
    time_t now = 1120219200;  // 2005-07-01 12:00 UTC
    CString strMinuteKey = "  ";
    CString strTime;
    CString strFaceTime;
    int fullUpdates = 0;
    for (auto _ : state) {
        char szTime[9] = {};
        LocalTimeText(now, szTime);
        strTime = szTime;
        strFaceTime = strTime;
        fullUpdates += PassMinuteGate(strTime, strMinuteKey) ? 1 : 0;
        benchmark::DoNotOptimize(strFaceTime);
        ++now;
    }
    benchmark::DoNotOptimize(fullUpdates);
}
BENCHMARK(BM_PanelSecondTick);

// The pure work of a face paint, once a second: colours, the dots and the hands, in the clock's
// default settings on a face of 100 x 80 pixels.
void BM_FacePicture(benchmark::State& state)
{
    const FaceSettings settings{FACE_DARK_BLUE, HANDS_CREME, MODE_SHOW_SECONDS, RgbTriple{255, 255, 238}};
    const CString times[] = {"10:10:30", "23:59:59", "00:00:00", "06:41:17"};
    size_t i = 0;
    for (auto _ : state) {
        FacePicture picture = ComposeFace(100, 80, times[i++ % 4], settings);
        benchmark::DoNotOptimize(picture);
    }
}
BENCHMARK(BM_FacePicture);

}  // namespace
