// The shell's state and shared flags (their first values are given by ResetGlobals).
#include "app/base/GameState.h"

GameStateId GameState;
int DeveloperMode;
int Paused;
int MenuActive;
int StartLevelPending;
int LevelFinished;
int SceneLoaded;
int AppSuspended;
int AppHidden;
int ShowMouseCoords;
