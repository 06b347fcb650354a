// The canvas a place is painted on: its size, the band where objects may lie, and the lines and
// areas on which objects can be laid.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/Random.h"
#include "scenes/EmojiSource.h"
#include "scenes/ScenePainter.h"
#include "scenes/Sprite.h"

namespace content::scenes::places {

// Places are laid out in fractions of the picture, so that one painter serves the full screen
// and the narrow or flat copies of a spot-the-difference picture alike.
class PlaceCanvas {
 public:
  PlaceCanvas(CairoCanvas& canvas, int top, int bottom, SceneRandom& rng, EmojiSource& emoji);

  cairo_t* cr() { return canvas_.cr(); }
  CairoCanvas& canvas() { return canvas_; }
  SceneRandom& rng() { return rng_; }
  int w() const { return canvas_.width(); }
  int h() const { return canvas_.height(); }
  int top() const { return top_; }
  int bottom() const { return bottom_; }
  // Size of a set piece designed for the full screen, in this picture's pixels.
  double S(double px) const { return px * s_; }
  // Horizontal fraction of the width; vertical fraction of the object band [top, bottom).
  double X(double f) const { return f * w(); }
  double Y(double f) const { return top_ + f * (bottom_ - top_); }

  // Objects can stand on the line y between x0 and x1.
  void Stand(double x0, double x1, double y);
  // Objects can lie anywhere from y - depth to y between x0 and x1 (floors, ground, tables).
  void Lie(double x0, double x1, double y, double depth);
  // Pictures that must not appear as landmarks (they are things to find in this scene).
  void Avoid(std::set<uint32_t> glyphs) { avoid_ = std::move(glyphs); }
  // A large emoji painted into the picture (a landmark or a piece of furniture), standing on
  // `bottomY`, centred on cx; its larger side is `size` full-screen pixels. Skipped when the
  // picture is one the player is looking for here.
  void Landmark(const std::string& name, double cx, double bottomY, double size);

  const std::vector<Surface>& surfaces() const { return surfaces_; }

 private:
  CairoCanvas& canvas_;
  int top_, bottom_;
  double s_;
  SceneRandom& rng_;
  EmojiSource& emoji_;
  std::vector<Surface> surfaces_;
  std::set<uint32_t> avoid_;
};

}  // namespace content::scenes::places
