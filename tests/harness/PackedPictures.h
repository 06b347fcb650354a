// Checks shared by the headless and the real-window tests: pictures packed into a sheet show
// nothing of their neighbours, and a mostly clear picture drawn by its visible parts looks as
// drawn whole, however they are drawn.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "formats/RgbaImage.h"

namespace kessa2test {

// Four opaque pictures of one colour each (red, green, blue, yellow) and of different sizes; the
// second has a transparent pixel at (1, 4).
std::vector<formats::RgbaImage> OneColourPictures();

// Packs OneColourPictures() into sheets and draws each alone on black, pixel for pixel, magnified
// between pixels, turned and shrunk, with the current renderer: a channel that its colour lacks
// is a neighbour bleeding in.
::testing::AssertionResult PackedPicturesShowOnlyThemselves();

// A screen frame (a clear middle, borders and a lone dot in it) over a patterned background,
// drawn upright (by its visible parts) and the same with its clear pixels at the faintest alpha
// (drawn whole): pixel for pixel, magnified between pixels, mirrored and shrunk. No channel may
// differ by more than `tolerance`.
::testing::AssertionResult ClearPartsChangeNothing(int tolerance);

}  // namespace kessa2test
