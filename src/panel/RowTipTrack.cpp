/*
 * Turns moves, clicks, delay ends and ticks into a new state and an Action for the caller to carry
 * out; no window or timer is touched here. A hovered tool passes from Idle through Waiting and
 * Shown to Done. A delay end or tick that does not fit the state changes nothing.
 */
#include "RowTipTrack.h"

RowTipTrack::Action RowTipTrack::Leave()
{
    Action action;
    action.bHide = m_state == State::Shown;
    // Done has no delay left to stop: it ran out before OnPop, or OnClick stopped it.
    action.bStopTimer = m_state == State::Waiting || m_state == State::Shown;
    m_state = State::Idle;
    m_nTool = kNoTool;
    return action;
}

RowTipTrack::Action RowTipTrack::OnMove(int nTool, bool bMoved)
{
    if (nTool != kNoTool && nTool == m_nTool && (m_state != State::Done || !bMoved)) {
        return {};  // moving within the tool: a tip that shows or is about to keeps its course
    }
    Action action = Leave();
    if (nTool != kNoTool) {
        m_state = State::Waiting;
        m_nTool = nTool;
        action.bStartDelay = true;
        action.bStopTimer = false;
    }
    return action;
}

RowTipTrack::Action RowTipTrack::OnDelay(bool bStillOver)
{
    if (m_state != State::Waiting) {
        return {};
    }
    if (!bStillOver) {
        return Leave();
    }
    m_state = State::Shown;
    Action action;
    action.nShow = m_nTool;
    action.bStartPop = true;
    return action;
}

RowTipTrack::Action RowTipTrack::OnPop()
{
    if (m_state != State::Shown) {
        return {};
    }
    // m_nTool stays set, so that a repeated move at the same point starts no new delay.
    m_state = State::Done;
    Action action;
    action.bHide = true;
    return action;
}

RowTipTrack::Action RowTipTrack::OnClick()
{
    if (m_state == State::Idle || m_state == State::Done) {
        return {};
    }
    Action action;
    action.bHide = m_state == State::Shown;
    action.bStopTimer = true;
    m_state = State::Done;
    return action;
}

RowTipTrack::Action RowTipTrack::OnTick(bool bStillOver)
{
    if (m_state != State::Shown || bStillOver) {
        return {};
    }
    return Leave();
}
