// Marks drawn with a dark and a light edge, so that they show on light and dark pictures alike and
// do not rely on colour: the found entry's tick and strike line, the found difference's ring, the
// hint halo's outline.
#include "play/TwoToneMarks.h"

#include <algorithm>
#include <cmath>

#include "platform/Graphics.h"

namespace {

constexpr int DARK = 24, LIGHT = 250;

// Draws with plain alpha blending, unscaled and unturned, at the alpha the caller has set (a mark
// fades with what it marks), and then gives back whatever state it found.
class PlainPen {
 public:
  PlainPen() {
    plat::GetColor(r_, g_, b_);
    alpha_ = plat::GetAlpha();
    blend_ = plat::GetBlend();
    width_ = plat::GetLineWidth();
    plat::GetScale(sx_, sy_);
    rotation_ = plat::GetRotation();
    plat::GetHandle(hx_, hy_);
    plat::SetBlend(plat::ALPHABLEND);
    plat::SetScale(1, 1);
    plat::SetRotation(0);
    plat::SetHandle(0, 0);
  }
  ~PlainPen() {
    plat::SetColor(r_, g_, b_);
    plat::SetAlpha(alpha_);
    plat::SetBlend(blend_);
    plat::SetLineWidth(width_);
    plat::SetScale(sx_, sy_);
    plat::SetRotation(rotation_);
    plat::SetHandle(hx_, hy_);
  }
  PlainPen(const PlainPen&) = delete;
  PlainPen& operator=(const PlainPen&) = delete;
  static void Use(int grey, float width) {
    plat::SetColor(grey, grey, grey);
    plat::SetLineWidth(width);
  }

 private:
  int r_ = 255, g_ = 255, b_ = 255, blend_ = 0;
  float alpha_ = 1, width_ = 1, sx_ = 1, sy_ = 1, rotation_ = 0, hx_ = 0, hy_ = 0;
};

void Polyline(const float* xy, int points) {
  for (int i = 0; i + 1 < points; ++i)
    plat::DrawLine(xy[2 * i], xy[2 * i + 1], xy[2 * i + 2], xy[2 * i + 3]);
  // Round the joints so that the dark edge has no gaps at the corners.
  const float w = plat::GetLineWidth();
  for (int i = 1; i + 1 < points; ++i)
    plat::DrawOval(xy[2 * i] - w / 2, xy[2 * i + 1] - w / 2, w, w);
}

void TwoTonePolyline(const float* xy, int points, float width) {
  PlainPen pen;
  PlainPen::Use(DARK, width);
  Polyline(xy, points);
  PlainPen::Use(LIGHT, std::max(1.0f, width / 2));
  Polyline(xy, points);
}

}  // namespace

void DrawTwoToneLine(float x0, float y0, float x1, float y1, float width) {
  const float xy[] = {x0, y0, x1, y1};
  TwoTonePolyline(xy, 2, width);
}

void DrawTwoToneTick(float x, float y, float size) {
  const float xy[] = {x + size * 0.1f,  y + size * 0.55f, x + size * 0.4f,
                      y + size * 0.85f, x + size * 0.9f,  y + size * 0.15f};
  TwoTonePolyline(xy, 3, std::max(4.0f, size * 0.3f));
}

void DrawTwoToneRing(float cx, float cy, float r, float width) {
  PlainPen pen;
  const int segments = std::clamp(int(r), 24, 96);
  auto circle = [&](float radius) {
    for (int i = 0; i < segments; ++i) {
      const double a0 = 2 * M_PI * i / segments, a1 = 2 * M_PI * (i + 1) / segments;
      plat::DrawLine(cx + radius * float(std::cos(a0)), cy + radius * float(std::sin(a0)),
                     cx + radius * float(std::cos(a1)), cy + radius * float(std::sin(a1)));
    }
  };
  // Outer half dark, inner half light: whichever the picture is, one of them stands out.
  PlainPen::Use(DARK, width / 2 + 1);
  circle(r + width / 4);
  PlainPen::Use(LIGHT, width / 2 + 1);
  circle(r - width / 4);
}
