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

void CopyInto(formats::RgbaImage& sheet, const formats::RgbaImage& p, int x, int y) {
  for (int row = 0; row < p.height; ++row)
    std::copy_n(p.At(0, row), static_cast<size_t>(p.width) * 4, sheet.At(x, y + row));
}

struct Placement {
  size_t index;
  int sheet, x, y;
};

}  // namespace

std::vector<ImagePtr> CreateImagesInSheets(
    std::vector<formats::RgbaImage> pictures, int flags,
    std::function<bool(size_t, formats::RgbaImage&)> readAgain, std::vector<int> groups) {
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
  groups.resize(pictures.size(), 0);
  // A group at a time; in each, tallest first, on shelves: rows of similar height waste little.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (groups[a] != groups[b]) return groups[a] < groups[b];
    return pictures[a].height > pictures[b].height;
  });
  std::vector<Placement> placed;
  std::vector<int> sheetHeights;
  int x = kGutter, y = kGutter, shelf = 0;
  for (size_t i : order) {
    const formats::RgbaImage& p = pictures[i];
    if (!placed.empty() && groups[placed.back().index] != groups[i]) {
      sheetHeights.push_back(0);
      x = y = kGutter;
      shelf = 0;
    }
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
  // Filled before they become images: an image's pixels written through it would be held for good.
  std::vector<formats::RgbaImage> sheetPixels;
  for (int h : sheetHeights) {
    // Only as wide as a single shelf needs, for a font of few glyphs.
    int w = kGutter;
    for (const Placement& pl : placed)
      if (pl.sheet == static_cast<int>(sheetPixels.size()))
        w = std::max(w, pl.x + pictures[pl.index].width + kGutter);
    sheetPixels.emplace_back(w, h);
  }
  // Each picture let go once copied: a font's pictures and its sheets are megabytes each.
  struct Size {
    int w, h;
  };
  std::vector<Size> sizes(pictures.size());
  for (const Placement& pl : placed) {
    formats::RgbaImage& p = pictures[pl.index];
    sizes[pl.index] = {p.width, p.height};
    CopyInto(sheetPixels[static_cast<size_t>(pl.sheet)], p, pl.x, pl.y);
    p = formats::RgbaImage();
  }
  std::vector<std::shared_ptr<ImageImpl>> sheets;
  for (formats::RgbaImage& pm : sheetPixels) {
    const int w = pm.width, h = pm.height;
    sheets.push_back(std::make_shared<ImageImpl>(std::move(pm), w, h, 0, 1, flags));
  }
  for (const Placement& pl : placed) {
    const Size& p = sizes[pl.index];
    images[pl.index] = std::make_shared<ImageImpl>(sheets[pl.sheet], pl.x, pl.y, p.w, p.h, flags);
  }
  if (!readAgain) return images;
  auto again = std::make_shared<const decltype(readAgain)>(std::move(readAgain));
  for (size_t n = 0; n < sheets.size(); ++n) {
    // A sheet made again holds the same pictures at the same places, or is not made.
    struct Spot {
      size_t index;
      int x, y, w, h;
    };
    std::vector<Spot> spots;
    for (const Placement& pl : placed)
      if (pl.sheet == static_cast<int>(n))
        spots.push_back({pl.index, pl.x, pl.y, sizes[pl.index].w, sizes[pl.index].h});
    const formats::RgbaImage& sheet = sheets[n]->Source();
    const bool later = !spots.empty() && groups[spots.front().index] < 0;
    sheets[n]->SetRefetch(
        [again, spots, w = sheet.width, h = sheet.height, flags](formats::RgbaImage& pm) {
          pm = formats::RgbaImage(w, h);
          for (const Spot& spot : spots) {
            formats::RgbaImage p;
            if (!(*again)(spot.index, p) || !p.Whole() || p.width != spot.w || p.height != spot.h)
              return false;
            detail::ApplyMask(p, flags);
            CopyInto(pm, p, spot.x, spot.y);
          }
          return true;
        });
    if (later) sheets[n]->LetPixelsGo();
  }
  return images;
}

}  // namespace plat
