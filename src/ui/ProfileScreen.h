// The profile screen and its two dialogs: entering a new player's name and confirming a removal.
#pragma once

// Runs while the profile screen is the game state; back to the main menu, saving the profiles.
void ProfileScreen();
// 1 when a new profile was added, 2 when the name typed picked the profile already so named, 0
// when nothing was chosen.
int PlayerNameScreen();
// 1 when the player confirmed the removal.
int ConfirmRemoveScreen();
