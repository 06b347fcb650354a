// The state loop, the main menu and play loops, the start of a level and the end of every frame.
#pragma once

#include <string>

#include "platform/Image.h"

void StateLoop();
void MainMenuLoop();
void PlayLoop();
void StartLevel();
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
void DrawWelcomeLines();
int MenuTitleSlide(int target, int y, int current);
void LightningFlash(const plat::ImagePtr& image);
