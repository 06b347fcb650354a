// The shell's state that every screen reads: which loop runs, the shared flags, the game's name.
#pragma once

#include <string>

// Names the data folders, the window and the single-instance lock.
inline const std::string GameName = "Kessa Drevlin 2";

// The loop that runs. The values are the game's own numbers for its states.
enum class GameStateId : int {
  STARTUP = 0,
  MAIN_MENU = 1,
  PLAY = 2,
  PLACEMENT_EDITOR = 5,
  PROFILE_SCREEN = 6,
  OPTIONS_SCREEN = 7,
  CLUE_BOOK = 11,
};

extern GameStateId GameState;
extern int DeveloperMode;
extern int Paused;
extern int MenuActive;
extern int StartLevelPending;
extern int LevelFinished;
extern int SceneLoaded;
extern int AppSuspended;
// The window is hidden or minimised: frames are not drawn.
extern int AppHidden;
extern int ShowMouseCoords;
