// The pause of play: the clock, the sounds and the menus stop and start again.
#pragma once

// Escape in play: pauses (timer, music, menus) or resumes.
void TogglePause(bool menuBackOnResume);
