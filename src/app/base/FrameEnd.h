// The end of every frame of every loop: the screen mode key, the background wait, the developer
// overlay, the letterbox, the flip and the 60 Hz wait; and the developer's screen shots.
#pragma once

#include <string>

void EndFrame();
void PollAppEvents();
void DrawDeveloperOverlay();
void TakeScreenShot(const std::string& name);
