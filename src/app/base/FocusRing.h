// The buttons of the screen that is open, in the order they were drawn, so that Tab and Shift+Tab
// can walk them.
#pragma once

#include <vector>

class FocusRing {
 public:
  struct Target {
    int X = 0, Y = 0, Width = 0, Height = 0;
    bool Contains(float x, float y) const;
  };

  // A button that a click can press was drawn in this frame.
  static void Offer(int x, int y, int width, int height);
  // The frame ended: what it offered is what Tab walks until the next frame ends.
  static void EndFrame();
  // The button after (or before) the one under the point, or the first (last) one when the point
  // is over none; false when the screen has no buttons.
  static bool Walk(float x, float y, int direction, Target& to);
  // What Tab walks now.
  static const std::vector<Target>& Shown();
  static void Reset();
};
