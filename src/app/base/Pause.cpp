// The pause of play: the clock, the sounds and the menus stop and start again.
#include "app/base/Pause.h"

#include "app/base/GameSound.h"
#include "app/base/GameState.h"
#include "app/base/ShellHooks.h"

void TogglePause(bool menuBackOnResume) {
  PlayEffect(EscapeKeyHitSound);
  Paused = !Paused;
  if (Paused) {
    if (Hooks().SuspendLevelClock) Hooks().SuspendLevelClock();
    MenuActive = 0;
    PauseAllChannels();
  } else {
    if (Hooks().ResumeLevelClock) Hooks().ResumeLevelClock();
    if (menuBackOnResume) MenuActive = 1;
    RestartMusic();
  }
}
