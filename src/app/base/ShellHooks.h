// What the shell's lower floor must call in the game above it: handed down once by start-up, so
// that nothing below includes the game.
#pragma once

#include <functional>

struct ShellHooks {
  // The level clock stops while the game is paused or in the background.
  std::function<void()> SuspendLevelClock;
  std::function<void()> ResumeLevelClock;
  // The orderly end: every save, then the exit. Never returns.
  std::function<void()> Quit;
  // Starts the current player's level (the placement editor's way back to play); false when it
  // cannot be played.
  std::function<bool()> StartLevel;
};

void SetShellHooks(ShellHooks hooks);
const ShellHooks& Hooks();
// The orderly end through the hook, or a plain exit when start-up handed none down.
[[noreturn]] void QuitThroughHook();
