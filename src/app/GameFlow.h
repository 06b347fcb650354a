// The state loop, the main menu and play loops, and the start and end of a level.
#pragma once

#include "platform/Image.h"

void StateLoop();
void MainMenuLoop();
void PlayLoop();
// Starts the current player's level. False when the level's scene cannot be played: the player
// is back in the main menu, told why, and the level is still theirs to start later.
bool StartLevel();
// After a finished level: the next one is pending, or (false) the game is over
// and the menu has taken over.
bool MoveToNextLevel();
int MenuTitleSlide(int target, int y, int current);
void LightningFlash(const plat::ImagePtr& image);
