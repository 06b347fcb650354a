// How the sprite effects load their strips and draw a cell additively.
#pragma once

#include "platform/Image.h"

// Draws one cell additively at (x, y) with the given scale, then restores
// alpha blending and scale 1 as every effect expects to leave them.
void DrawAdditiveFrame(const plat::ImagePtr& image, float x, float y, int frame, float scale);

// Loads an effect strip of equal cells with its handle in the middle of a cell.
plat::ImagePtr LoadEffectStrip(const char* path, int cellW, int cellH, int frames, bool midHandle,
                               int flags = plat::DEFAULT_IMAGE_FLAGS);
