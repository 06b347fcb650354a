// The end of every frame of every loop: the screen mode key, the background wait, the developer
// overlay, the letterbox, the flip and the 60 Hz wait; and the developer's screen shots.
#pragma once

#include <string>

// The end of a frame of any loop, after it has drawn the frame: the cursor, drawn where the
// pointer is (unless the screen shows none), then EndFrame.
void FinishFrame(bool drawCursor = true);
void EndFrame();
void PollAppEvents();
void DrawDeveloperOverlay();
void TakeScreenShot(const std::string& name);
