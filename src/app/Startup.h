// Program start-up in its fixed order, the player messages, and the orderly end of the program.
#pragma once

#include <string>

// Runs start-up and the state loop; returns only by an exit (QuitGame or fatal).
void RunGame(int argc, char** argv);
// Start-up, from the reset of every global to the logo screens, without entering the state loop.
void StartUp(int argc, char** argv);
[[noreturn]] void QuitGame();
void LayoutMessages();
std::string ReadUpSell();
// The window size for a desktop: 1024 x 768, smaller on small desktops.
void PickWindowSize(int desktopWidth, int desktopHeight, int& width, int& height);
