// The pointer moved and clicked by a controller or by the keyboard alone: a stick, the D-pad and
// the arrow keys steer it over the virtual screen, and the bound buttons click where it is drawn.
#pragma once

#include "app/base/Controls.h"

class PointerSteering {
 public:
  // Once per frame, after the frame's input arrived: moves the pointer, turns the bound buttons
  // into clicks and Escape, walks the buttons on Tab, and counts the actions pressed.
  static void Step();
  // The action was pressed in the frame that just ended.
  static bool Pressed(ControlAction a);
  // For this frame the open screen reads typed text: Enter, Space and the arrow keys are its own.
  static void ClaimTyping();
  // For this frame the open screen steps through a list with the arrow keys.
  static void ClaimArrows();
  // For this frame the open screen walks keys of its own with the controller: the stick and the
  // D-pad step through them instead of moving the pointer, and Click presses the one chosen.
  static void ClaimPad();
  // For this frame the open screen takes every key and button as it comes (to bind one to an
  // action): nothing moves the pointer, clicks or goes back.
  static void ClaimEverything();
  // The first key and the first controller button pressed in the frame that just ended (0 and -1
  // for none).
  static int KeyPressedLast();
  static int PadButtonPressedLast();
  // The step the controller asked of such a screen in the frame that just ended (-1, 0 or 1 each).
  static void PadStep(int& dx, int& dy);
  static void Reset();
};
