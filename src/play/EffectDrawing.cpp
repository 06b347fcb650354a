// How the sprite effects load their strips and draw a cell additively.
#include "play/EffectDrawing.h"

#include "platform/Graphics.h"

// Draws strip cells as added light and loads the strips. Blend and scale are global drawing state,
// so both are set before the draw and put back after it; a null image or a frame outside the strip
// returns before either is touched.
void DrawAdditiveFrame(const plat::ImagePtr& image, float x, float y, int frame, float scale) {
  if (!image || frame < 0 || frame >= image->Frames()) return;
  plat::SetBlend(plat::LIGHTBLEND);
  plat::SetScale(scale, scale);
  plat::DrawImage(image, x, y, frame);
  plat::SetBlend(plat::ALPHABLEND);
  plat::SetScale(1, 1);
}

plat::ImagePtr LoadEffectStrip(const char* path, int cellW, int cellH, int frames, bool midHandle,
                               int flags) {
  plat::ImagePtr image = plat::LoadAnimImage(path, cellW, cellH, 0, frames, flags);
  if (image && midHandle) image->MidHandle();
  return image;
}
