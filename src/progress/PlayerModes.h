// The play mode of each player, kept by name in the PlayModes file beside the profiles: the
// profile file stays as it is, and a player the file does not name plays Standard.
#pragma once

#include <string>

#include "progress/PlayMode.h"

// The file's name in the players' data folder.
inline constexpr const char* PLAY_MODES_FILE = "PlayModes";

// Start-up: the modes in the file; a missing file is everyone Standard. A damaged file is told
// about and kept under another name, its readable lines kept; one this account may not read is
// left alone and never saved over.
void LoadPlayModes();

// The mode of the current player, and a change of it that holds from the next frame on and is
// saved at once.
PlayMode CurrentPlayMode();
void SetCurrentPlayMode(PlayMode mode);

// The mode of a player by name; a name never given one plays Standard.
PlayMode PlayModeOf(const std::string& player);
// Gives the named player that mode and saves the file when that changed anything: a player added
// under the name of one removed long ago starts with the mode chosen now, never the old one.
void SetPlayModeOf(const std::string& player, PlayMode mode);
// A removed player's line goes with them.
void ForgetPlayMode(const std::string& player);

// The text the file is saved with.
std::string FormatPlayModesFile();
// Forgets every mode without touching the file (a fresh start of the game's globals).
void ResetPlayModes();
