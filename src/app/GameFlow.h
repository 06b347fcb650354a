// The state loop, the main menu and play loops, the start of a level and the end of every frame.
#pragma once

#include <string>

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
// Escape in play: pauses (timer, music, menus) or resumes.
void TogglePause(bool menuBackOnResume);
void EndFrame();
void PollAppEvents();
void DrawLoadingProgress(int total, int current);
void DrawPausedScreen(const plat::ImagePtr& background);
void DrawDeveloperOverlay();
void TakeScreenShot(const std::string& name);
void BuildWelcomeLines();
// Shows three lines of notice where the welcome lines stand, until these are built again.
void ShowMenuNotice(const std::string& first, const std::string& second, const std::string& third);
void DrawWelcomeLines();
int MenuTitleSlide(int target, int y, int current);
void LightningFlash(const plat::ImagePtr& image);
