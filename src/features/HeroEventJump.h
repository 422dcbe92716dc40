// The hero's leap into an event that clears the stack (the boss coming in, a continued run's
// recall): locked, it jumps to the middle and lands on a fresh landing row.
#pragma once

class PlayCore;

void heroEventJump(PlayCore& core);
