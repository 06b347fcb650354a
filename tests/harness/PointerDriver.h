// A player's hands on a controller or on the keyboard alone: steering the pointer to a point with
// the stick, the D-pad or the arrow keys, clicking with the bound button, typing on the on-screen
// keyboard.
#pragma once

#include <string>

namespace harness {

class GameSession;

// Steers the pointer to a virtual point as a player would: the stick (or held arrows) while far,
// then single steps, then precise steps; true once the pointer is on the point's pixel.
bool SteerPointer(GameSession& s, float x, float y);
// Presses and releases the button that clicks (1) or turns (2) where the pointer is.
void PressClickButton(GameSession& s, int button);
// Types on the on-screen keyboard of the open name dialog with the D-pad and A; "\r" presses its
// Done key. True when every character had a key.
bool TypeOnScreenKeyboard(GameSession& s, const std::string& text);

}  // namespace harness
