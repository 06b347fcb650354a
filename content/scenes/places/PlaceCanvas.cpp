// The canvas a place is painted on: its size, the band where objects may lie, and the lines and
// areas on which objects can be laid.
#include "scenes/places/PlaceCanvas.h"

#include <algorithm>
#include <cmath>

#include "scenes/Vocabulary.h"

namespace content::scenes::places {

// The scale takes the tighter of two fits, against a width of 1024 and a band height of 585, so a
// piece sized through S() fits both ways: a 512-wide canvas with a 585-high band gives 0.5, and
// S(80) is 40 pixels.
PlaceCanvas::PlaceCanvas(CairoCanvas& canvas, int top, int bottom, SceneRandom& rng,
                         EmojiSource& emoji)
    : canvas_(canvas),
      top_(top),
      bottom_(bottom),
      s_(std::min(canvas.width() / 1024.0, (bottom - top) / 585.0)),
      rng_(rng),
      emoji_(emoji) {}

void PlaceCanvas::Stand(double x0, double x1, double y) {
  int a = static_cast<int>(std::max(0.0, x0)), b = static_cast<int>(std::min<double>(w(), x1));
  int line = static_cast<int>(y);
  // Spans under 20 pixels after clipping to the canvas, and lines outside the band, are dropped
  // without an error.
  if (b - a < 20 || line <= top_ || line > bottom_) return;
  surfaces_.push_back({a, b, line});
}

void PlaceCanvas::Lie(double x0, double x1, double y, double depth) {
  int a = static_cast<int>(std::max(0.0, x0)), b = static_cast<int>(std::min<double>(w(), x1));
  int line = static_cast<int>(std::min<double>(y, bottom_));
  // Cutting the depth keeps the area from reaching above top_; with y at or above top_ it becomes
  // zero or negative, and the check below drops the area.
  int d = static_cast<int>(std::min<double>(depth, line - top_));
  if (b - a < 20 || d < 4) return;
  surfaces_.push_back({a, b, line, d});
}

void PlaceCanvas::Landmark(const std::string& name, double cx, double bottomY, double size) {
  uint32_t glyph = GlyphOf(name);
  if (avoid_.count(glyph)) return;
  formats::RgbaImage img = WithShadow(
      emoji_.Render(glyph, std::max(8, static_cast<int>(std::lround(S(size))))), 4, 6, 0.45);
  canvas_.DrawImage(img, cx - img.width / 2.0, bottomY - img.height);
}

}  // namespace content::scenes::places
