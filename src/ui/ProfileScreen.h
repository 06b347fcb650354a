// The profile screen and its two dialogs: entering a new player's name and confirming a removal.
#pragma once

// Runs while GameState is 6; sets it to 1 and saves the profiles when it closes.
void ProfileScreen();
// 1 when a new profile was added.
int PlayerNameScreen();
// 1 when the player confirmed the removal.
int ConfirmRemoveScreen();
