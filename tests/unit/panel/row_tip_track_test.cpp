#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RowTipTrack.h"

namespace {

// One event of a pointer's story, and what the window is told to do after it, written out as
// "hide", "show N", "delay", "pop" and "stop" in that order ("" for nothing).
struct Step {
    const char* event;  // "move N", "move N still", "move none", "delay over", "delay gone", "pop", "click",
                        // "tick over", "tick gone"
    const char* expect;
};

std::string Happen(RowTipTrack& track, const std::string& event)
{
    RowTipTrack::Action a;
    if (event.rfind("move ", 0) == 0) {
        std::string tool = event.substr(5);
        // "move N still": a move the system sends where the pointer already stands.
        const bool bStill = tool.size() > 6 && tool.substr(tool.size() - 6) == " still";
        if (bStill) {
            tool.resize(tool.size() - 6);
        }
        a = track.OnMove(tool == "none" ? RowTipTrack::kNoTool : std::stoi(tool), !bStill);
    } else if (event == "delay over" || event == "delay gone") {
        a = track.OnDelay(event == "delay over");
    } else if (event == "pop") {
        a = track.OnPop();
    } else if (event == "click") {
        a = track.OnClick();
    } else if (event == "tick over" || event == "tick gone") {
        a = track.OnTick(event == "tick over");
    } else {
        ADD_FAILURE() << "unknown event " << event;
    }
    std::vector<std::string> parts;
    if (a.bHide) parts.push_back("hide");
    if (a.nShow != RowTipTrack::kNoTool) parts.push_back("show " + std::to_string(a.nShow));
    if (a.bStartDelay) parts.push_back("delay");
    if (a.bStartPop) parts.push_back("pop");
    if (a.bStopTimer) parts.push_back("stop");
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : " ") + part;
    }
    return text;
}

TEST(RowTipTrack, ShowsAfterTheDelayAndHidesWhenThePointerGoes)
{
    const std::vector<std::vector<Step>> stories = {
        // Rest on a field: the tip shows after the delay and stays its time; a move the system
        // sends where the pointer stands brings it back no more than the ticks do, a move of
        // the pointer over the same field (it may have left the panel and come back) does.
        {{"move 3", "delay"}, {"move 3", ""}, {"delay over", "show 3 pop"}, {"tick over", ""}, {"pop", "hide"},
         {"tick over", ""}, {"move 3 still", ""}, {"tick gone", ""}, {"move 3", "delay"}},
        // From field to field, and off the fields onto the face.
        {{"move 1", "delay"}, {"delay over", "show 1 pop"}, {"move 2", "hide delay"}, {"move none", "stop"},
         {"delay over", ""}},
        // Out of the panel while the tip shows: no message comes, the tick finds it gone.
        {{"move 0", "delay"}, {"delay over", "show 0 pop"}, {"tick gone", "hide stop"}, {"pop", ""},
         {"tick gone", ""}},
        // Out of the panel before the delay ran out: the tip never shows.
        {{"move 4", "delay"}, {"delay gone", "stop"}, {"tick over", ""}, {"move 4", "delay"}},
        // A click takes the tip away until the pointer moves again.
        {{"move 5", "delay"}, {"delay over", "show 5 pop"}, {"click", "hide stop"}, {"pop", ""}, {"move 5 still", ""},
         {"click", ""}, {"move 6", "delay"}, {"click", "stop"}, {"delay over", ""}, {"move 6", "delay"}},
        // Nothing is current before the first move: events of stale timers do nothing.
        {{"delay over", ""}, {"pop", ""}, {"tick gone", ""}, {"click", ""}, {"move none", ""}},
    };
    for (size_t n = 0; n < stories.size(); ++n) {
        SCOPED_TRACE("story " + std::to_string(n));
        RowTipTrack track;
        for (const Step& step : stories[n]) {
            EXPECT_EQ(Happen(track, step.event), step.expect) << step.event;
        }
    }
}

TEST(RowTipTrack, TicksAskOnlyWhileATipShows)
{
    RowTipTrack track;
    EXPECT_FALSE(track.IsWatching());
    track.OnMove(2);
    EXPECT_FALSE(track.IsWatching());
    track.OnDelay(true);
    EXPECT_TRUE(track.IsShown());
    EXPECT_TRUE(track.IsWatching());
    track.OnPop();
    EXPECT_FALSE(track.IsWatching());
    EXPECT_FALSE(track.IsShown());
}

}  // namespace
