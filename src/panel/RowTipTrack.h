#pragma once

// When the rows' tooltip shows and hides, decided from the pointer's moves over the panel, two
// one-shot delays and the panel's own tick. The tooltip itself is a tracking one that runs no
// timer of its own: Wine's automatic tooltip asks where the pointer is ten times a second for as
// long as it rests on a tool, even after the tip has hidden itself.
class RowTipTrack {
public:
    static constexpr int kNoTool = -1;

    // What the window does after an event; the timer is the one delay that may be pending.
    struct Action {
        bool bHide = false;     // take the tip off the screen
        int nShow = kNoTool;    // show the tip of this tool (after any hide)
        bool bStartDelay = false;  // start the delay before a tip shows
        bool bStartPop = false;    // start the time a shown tip stays
        bool bStopTimer = false;   // no delay is pending any more
    };

    // The pointer moved over tool nTool of the panel, or over a part of it that is none (kNoTool);
    // bMoved: to another point than the last move's (the system also sends a move where the
    // pointer stands, when windows change under it).
    Action OnMove(int nTool, bool bMoved = true);
    // The delay before showing ran out; bStillOver: the pointer is still over that tool's window.
    Action OnDelay(bool bStillOver);
    // The shown tip's time ran out.
    Action OnPop();
    // A click on the panel: the tip goes and stays away until the pointer moves to another tool.
    Action OnClick();
    // The panel's tick; bStillOver: the pointer is still over the current tool. The pointer may
    // leave the panel without any message to it, so the tick is when a shown tip learns of it.
    Action OnTick(bool bStillOver);

    // Whether a tick must ask where the pointer is: only while a tip shows. Once it has hidden
    // itself a resting pointer costs nothing; a move to another point of the same tool (the
    // pointer may have left the panel and come back) lets it show again.
    bool IsWatching() const { return m_state == State::Shown; }
    bool IsShown() const { return m_state == State::Shown; }
    int Tool() const { return m_nTool; }

private:
    enum class State { Idle, Waiting, Shown, Done };
    Action Leave();

    State m_state = State::Idle;
    int m_nTool = kNoTool;
};
