// Input for tests: events pushed into the test machine's queue, read by the game as in play.
#pragma once

namespace headless {

// Pointer motion to a surface pixel.
void PushMouseMove(int x, int y);
// A press or release where the pointer will be once the events before it are applied.
void PushMouseButton(int button, bool down);
void PushKey(int key, bool down);
// A typed character (Latin-1), as a text-input event; Enter, Escape and Backspace come as keys.
void PushChar(int c);
// A controller plugged in (style: a plat::PadStyle) or pulled out, and its buttons and sticks, as
// SDL's game-controller events bring them.
void PushPadAdded(int pad, int style = 0);
void PushPadRemoved(int pad);
void PushPadButton(int pad, int button, bool down);
void PushPadAxis(int pad, int axis, float value);
void PushWindowClose();
void PushFocus(bool gained);
// The window hidden or minimised (out of sight), or shown again.
void PushWindowHidden(bool hidden);

}  // namespace headless
