// Small pictures packed into shared sheets: one texture for a font's thousands of glyphs.
#include <algorithm>

#include "platform/ImageAccess.h"

namespace plat {

namespace {

// A sheet no renderer refuses (OpenGL guarantees far more), and wide enough that a font's glyphs
// fill a few shelves rather than hundreds.
constexpr int kSheetWidth = 1024;
constexpr int kSheetMaxHeight = 2048;
// Pictures beyond this in either direction keep a texture of their own: packing them would waste
// a sheet's width for little gain.
constexpr int kLargest = 256;
// A clear pixel between neighbours: a filtered draw samples one texel beyond the picture's edge,
// which must be transparent, never the next picture.
constexpr int kGutter = 1;

struct Placement {
  size_t index;
  int sheet, x, y;
};

}  // namespace

std::vector<ImagePtr> CreateImagesInSheets(std::vector<formats::RgbaImage> pictures, int flags) {
  std::vector<ImagePtr> images(pictures.size());
  std::vector<size_t> order;
  for (size_t i = 0; i < pictures.size(); ++i) {
    formats::RgbaImage& p = pictures[i];
    if (!p.Whole()) continue;
    if (p.width > kLargest || p.height > kLargest) {
      images[i] = CreateImageFromPixels(std::move(p), flags);
      continue;
    }
    detail::ApplyMask(p, flags);
    order.push_back(i);
  }
  // Tallest first, on shelves: rows of similar height waste little.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return pictures[a].height > pictures[b].height; });
  std::vector<Placement> placed;
  std::vector<int> sheetHeights;
  int x = kGutter, y = kGutter, shelf = 0;
  for (size_t i : order) {
    const formats::RgbaImage& p = pictures[i];
    if (sheetHeights.empty()) sheetHeights.push_back(0);
    if (x + p.width + kGutter > kSheetWidth) {
      x = kGutter;
      y += shelf + kGutter;
      shelf = 0;
    }
    if (y + p.height + kGutter > kSheetMaxHeight) {
      sheetHeights.push_back(0);
      x = y = kGutter;
      shelf = 0;
    }
    placed.push_back({i, static_cast<int>(sheetHeights.size()) - 1, x, y});
    sheetHeights.back() = std::max(sheetHeights.back(), y + p.height + kGutter);
    shelf = std::max(shelf, p.height);
    x += p.width + kGutter;
  }
  std::vector<std::shared_ptr<ImageImpl>> sheets;
  for (int h : sheetHeights) {
    // Only as wide as a single shelf needs, for a font of few glyphs.
    int w = kGutter;
    for (const Placement& pl : placed)
      if (pl.sheet == static_cast<int>(sheets.size()))
        w = std::max(w, pl.x + pictures[pl.index].width + kGutter);
    sheets.push_back(std::make_shared<ImageImpl>(formats::RgbaImage(w, h), w, h, 0, 1, flags));
  }
  for (const Placement& pl : placed) {
    const formats::RgbaImage& p = pictures[pl.index];
    formats::RgbaImage& sheet = ImageAccess::Impl(*sheets[pl.sheet]).MutablePixels();
    for (int row = 0; row < p.height; ++row)
      std::copy_n(p.At(0, row), static_cast<size_t>(p.width) * 4, sheet.At(pl.x, pl.y + row));
    images[pl.index] =
        std::make_shared<ImageImpl>(sheets[pl.sheet], pl.x, pl.y, p.width, p.height, flags);
  }
  return images;
}

}  // namespace plat
