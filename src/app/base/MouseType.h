// The game's own cursor: reads the pointer into virtual coordinates once per frame and draws the
// cursor images.
#pragma once

#include "platform/Image.h"

class MouseType {
 public:
  plat::ImagePtr Image;
  plat::ImagePtr TipImage;
  plat::ImagePtr ItemImage;
  plat::ImagePtr SpotDiffMouse2;
  float X = 0;
  float Y = 0;

  // Loads the cursor images (a missing one is a fatal error naming the file).
  void Load();
  bool InArea(int x, int width, int y, int height) const;
  // Reads the pointer, then draws the cursor there.
  void Draw();
  // The two halves of Draw, for what goes between them (the zoom lens, under the cursor).
  void ReadPointer();
  void DrawAtPointer();
  void Move(float x, float y);

  // Where a virtual point lies on the surface, and back: the letterboxed
  // picture is what the pointer maps onto, so the cursor stays under the
  // system pointer on screens of any aspect.
  static void VirtualToSurface(float vx, float vy, int& px, int& py);
  static void SurfaceToVirtual(int px, int py, float& vx, float& vy);
};

// The game's cursor.
extern MouseType Mouse;
