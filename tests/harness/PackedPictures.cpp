// Drawing pictures packed into sheets or drawn by their visible parts, checked pixel by pixel.
#include "harness/PackedPictures.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "platform/Graphics.h"
#include "platform/Image.h"

namespace kessa2test {

namespace {

const uint8_t kColours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
const int kSizes[4][2] = {{7, 5}, {3, 9}, {12, 4}, {5, 5}};

}  // namespace

std::vector<formats::RgbaImage> OneColourPictures() {
  std::vector<formats::RgbaImage> pictures;
  for (int i = 0; i < 4; ++i) {
    formats::RgbaImage pm(kSizes[i][0], kSizes[i][1]);
    for (size_t p = 0; p < pm.rgba.size(); p += 4) {
      for (int c = 0; c < 3; ++c) pm.rgba[p + c] = kColours[i][c];
      pm.rgba[p + 3] = 255;
    }
    pictures.push_back(std::move(pm));
  }
  pictures[1].At(1, 4)[3] = 0;
  return pictures;
}

::testing::AssertionResult PackedPicturesShowOnlyThemselves() {
  std::vector<plat::ImagePtr> images =
      plat::CreateImagesInSheets(OneColourPictures(), plat::FILTEREDIMAGE);
  struct Way {
    const char* what;
    float x, y, scale, rotation;
  } ways[] = {{"pixel for pixel", 100, 100, 1, 0},
              {"magnified between pixels", 100.5f, 99.25f, 7.5f, 0},
              {"turned", 150, 150, 5, 30},
              {"shrunk", 100.3f, 100.6f, 0.6f, 0}};
  std::ostringstream faults;
  for (int i = 0; i < 4; ++i) {
    if (!images[i] || images[i]->Width() != kSizes[i][0] || images[i]->Height() != kSizes[i][1]) {
      faults << "picture " << i << " was not made whole; ";
      continue;
    }
    for (const Way& w : ways) {
      plat::SetClsColor(0, 0, 0);
      plat::Cls();
      plat::SetScale(w.scale, w.scale);
      plat::SetRotation(w.rotation);
      plat::DrawImage(images[i], w.x, w.y);
      plat::SetScale(1, 1);
      plat::SetRotation(0);
      const formats::RgbaImage pm = plat::GrabPixels();
      // On black, a picture of one colour can only darken that colour.
      int strays = 0, lit = 0;
      for (size_t p = 0; p < pm.rgba.size(); p += 4) {
        for (int c = 0; c < 3; ++c) {
          if (kColours[i][c] == 0 && pm.rgba[p + c] > 0) ++strays;
          if (kColours[i][c] > 0 && pm.rgba[p + c] > 100) ++lit;
        }
      }
      if (strays > 0) faults << "picture " << i << " " << w.what << ": " << strays << " strays; ";
      if (lit == 0) faults << "picture " << i << " " << w.what << ": not drawn; ";
    }
  }
  if (faults.str().empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << faults.str();
}

::testing::AssertionResult ClearPartsChangeNothing(int tolerance) {
  formats::RgbaImage pm(300, 200);
  for (int y = 0; y < pm.height; ++y)
    for (int x = 0; x < pm.width; ++x) {
      // Edges of visible pixels on both sides of the 32-pixel squares the visible part is traced
      // in, where a filtered draw reads one pixel beyond.
      const bool border = x < 5 || y < 32 || x >= pm.width - 3 || y >= pm.height - 40;
      const bool dot = (x == 159 || x == 160) && (y == 95 || y == 96);
      if (!border && !dot) continue;
      uint8_t* p = pm.At(x, y);
      p[0] = static_cast<uint8_t>(x);
      p[1] = static_cast<uint8_t>(y);
      p[2] = dot ? 255 : 40;
      p[3] = static_cast<uint8_t>(dot ? 255 : 120 + (x + y) % 136);
    }
  // The same picture with its clear pixels all but clear: nothing to leave out, and no pixel it
  // draws differs by more than one step.
  formats::RgbaImage veiled = pm;
  for (size_t i = 3; i < veiled.rgba.size(); i += 4)
    if (veiled.rgba[i] == 0) veiled.rgba[i] = 1;
  plat::ImagePtr frame = plat::CreateImageFromPixels(std::move(pm), plat::FILTEREDIMAGE);
  plat::ImagePtr solid = plat::CreateImageFromPixels(std::move(veiled), plat::FILTEREDIMAGE);
  auto drawn = [&](const plat::ImagePtr& picture, float x, float y, float sx, float sy) {
    plat::SetClsColor(0, 0, 0);
    plat::Cls();
    // A background that changes from pixel to pixel: a part drawn in the wrong place shows.
    for (int i = 0; i < 40; ++i) {
      plat::SetColor(60 + i * 4, 200 - i * 3, (i * 37) % 256);
      plat::DrawRect(static_cast<float>(i * 13), 0, 13, 700);
    }
    plat::SetColor(255, 255, 255);
    plat::SetScale(sx, sy);
    plat::DrawImage(picture, x, y);
    plat::SetScale(1, 1);
    return plat::GrabPixels();
  };
  struct Way {
    const char* what;
    float x, y, sx, sy;
  } ways[] = {{"pixel for pixel", 40, 30, 1, 1},
              {"magnified between pixels", 20.5f, 10.25f, 1.7f, 2.3f},
              {"mirrored", 360, 30, -1, 1},
              {"upside down, magnified", 40, 480, 1.5f, -2},
              {"shrunk", 40.3f, 30.6f, 0.7f, 0.6f}};
  std::ostringstream faults;
  for (const Way& w : ways) {
    const formats::RgbaImage parts = drawn(frame, w.x, w.y, w.sx, w.sy);
    const formats::RgbaImage whole = drawn(solid, w.x, w.y, w.sx, w.sy);
    int differ = 0, worst = 0;
    for (size_t i = 0; i < parts.rgba.size(); ++i) {
      const int d = std::abs(parts.rgba[i] - whole.rgba[i]);
      worst = std::max(worst, d);
      if (d > tolerance) ++differ;
    }
    if (differ)
      faults << w.what << ": " << differ << " channels differ, by up to " << worst << "; ";
  }
  if (faults.str().empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << faults.str();
}

}  // namespace kessa2test
