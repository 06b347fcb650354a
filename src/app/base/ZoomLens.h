// The zoom lens: while the player holds it up, a round glass at the pointer shows the scene under
// it magnified, made of the frame's own pixels.
#pragma once

class ZoomLens {
 public:
  // Radius of the magnified circle and width of the ring around it, in virtual pixels.
  static constexpr float kRadius = 90;
  static constexpr float kRing = 7;

  // A screen that shows a scene offers the lens for the frame it is drawing. Where the right
  // mouse button has no work of its own it holds the lens up too.
  static void Offer(bool rightButtonHolds);
  // At the frame's end, before the cursor: the lens over what the frame drew, when it was offered
  // and is held.
  static void DrawIfHeld();
  // Whether the frame that just ended showed the lens.
  static bool Shown();
  static void Reset();
};
