// The shell's globals: the game state, shared flags and interface texts (others: their owners).
#pragma once

#include <array>
#include <string>

// Gives every global of the game, whoever owns it, its initial value. Start-up begins with it, so
// a second start in one process (a test's) begins from the same state as the first.
void ResetGlobals();

// Names and sizes.
inline const std::string GameName = "Kessa Drevlin 2";
constexpr int PLAYER_MESSAGE_COUNT = 57;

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

// Top-level state and shared flags.
extern GameStateId GameState;
extern int DeveloperMode;
extern int Paused;
extern int MenuActive;
extern int StartLevelPending;
extern int LevelFinished;
extern int SceneLoaded;
extern int AppSuspended;
extern int ShowMouseCoords;
extern int LightningOn;

// Interface texts and where the centred ones start.
extern std::array<std::string, PLAYER_MESSAGE_COUNT> PlayerMessages;
extern std::array<int, PLAYER_MESSAGE_COUNT> MessageX;
extern int TitleX;
extern float SubtitleMarkX;
extern std::string UpSellText;
struct WelcomeLine {
  std::string Text;
  int X = 0;
};
extern std::array<WelcomeLine, 3> WelcomeLines;
