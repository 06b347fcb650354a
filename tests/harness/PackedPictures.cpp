// Drawing pictures packed into sheets, checked pixel by pixel for their neighbours' colours.
#include "harness/PackedPictures.h"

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

}  // namespace kessa2test
