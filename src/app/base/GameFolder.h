// The folder of the game's own files (pictures, sounds, fonts, texts), wherever the game is
// started from.
#pragma once

#include <string>

// The game reads its files by paths relative to their folder: that folder becomes the working one.
// It is the working folder when that holds the game (the build tree, the tests), else the one
// beside the executable (a build), else the one an installation puts under share/games. Fatal
// when none holds it.
void ChangeToGameFolder();
// True when the folder holds the game's files ("" is the working folder).
bool HoldsGame(const std::string& folder);
