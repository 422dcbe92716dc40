// The states and steps of the play's state machines, which the asserts of the debug builds hold
// them to: the row cycle (generateState) and the hero (heroState).
#pragma once

#include "play/Hero.h"
#include "play/PlayCore.h"

inline bool isRowCycleState(int state)
{
    return state >= gneGSStopped && state <= gneGSFalling;
}

inline bool isHeroState(int state)
{
    return state == gneHSCreated || state == gneHSIdle || state == gneHSRun || state == gneHSJump ||
           state == gneHSPrepareEvent || state == gneHSEvent;
}

// The hero runs and hops only on foot, never in an event (a spring or boost jump); nothing goes
// back to the state of a hero not yet placed.
inline bool heroStepAllowed(int from, int to)
{
    if (!isHeroState(from) || !isHeroState(to) || to == gneHSCreated) return false;
    return !((to == gneHSRun || to == gneHSJump) && isEventState(from));
}
