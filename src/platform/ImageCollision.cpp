// Pixel-exact overlap of two images, each placed at its handle and frame under its own scale and
// rotation.
#include <algorithm>
#include <cmath>

#include "platform/Graphics.h"
#include "platform/ImageAccess.h"

namespace plat {

namespace {

constexpr float kPi = 3.14159265358979f;

// Maps world points into one image's cell pixels: the inverse of
// world = pos + R(rot) * S * (pixel - handle).
struct Placement {
  const ImageImpl* image;
  int frame;
  float x, y, sx, sy, cosR, sinR, hx, hy;

  Placement(const ImagePtr& img, float px, float py, int f, const DrawTransform& t)
      : image(&ImageAccess::Impl(*img)), frame(f), x(px), y(py), sx(t.scaleX), sy(t.scaleY) {
    float rad = t.rotation * kPi / 180.0f;
    cosR = std::cos(rad);
    sinR = std::sin(rad);
    hx = img->HandleX();
    hy = img->HandleY();
  }

  bool Degenerate() const { return sx == 0 || sy == 0; }

  void Bounds(float& minX, float& minY, float& maxX, float& maxY) const {
    const float cw = static_cast<float>(image->Width()), ch = static_cast<float>(image->Height());
    const float corners[4][2] = {{0, 0}, {cw, 0}, {cw, ch}, {0, ch}};
    minX = minY = INFINITY;
    maxX = maxY = -INFINITY;
    for (const auto& c : corners) {
      float lx = (c[0] - hx) * sx, ly = (c[1] - hy) * sy;
      float wx = x + lx * cosR - ly * sinR, wy = y + lx * sinR + ly * cosR;
      minX = std::min(minX, wx);
      maxX = std::max(maxX, wx);
      minY = std::min(minY, wy);
      maxY = std::max(maxY, wy);
    }
  }

  bool SolidAt(float wx, float wy) const {
    float dx = wx - x, dy = wy - y;
    float lx = dx * cosR + dy * sinR, ly = -dx * sinR + dy * cosR;
    float u = lx / sx + hx, v = ly / sy + hy;
    if (u < 0 || v < 0) return false;
    return image->AlphaAtImpl(frame, static_cast<int>(u), static_cast<int>(v)) >= 128;
  }
};

}  // namespace

bool ImagesCollideTransformed(const ImagePtr& a, float x1, float y1, int frame1,
                              const DrawTransform& t1, const ImagePtr& b, float x2, float y2,
                              int frame2, const DrawTransform& t2) {
  if (!a || !b || frame1 < 0 || frame1 >= a->Frames() || frame2 < 0 || frame2 >= b->Frames())
    return false;
  Placement pa(a, x1, y1, frame1, t1), pb(b, x2, y2, frame2, t2);
  if (pa.Degenerate() || pb.Degenerate()) return false;

  float aMinX, aMinY, aMaxX, aMaxY, bMinX, bMinY, bMaxX, bMaxY;
  pa.Bounds(aMinX, aMinY, aMaxX, aMaxY);
  pb.Bounds(bMinX, bMinY, bMaxX, bMaxY);
  float minX = std::max(aMinX, bMinX), maxX = std::min(aMaxX, bMaxX);
  float minY = std::max(aMinY, bMinY), maxY = std::min(aMaxY, bMaxY);
  if (minX >= maxX || minY >= maxY) return false;

  // Sample finely enough that a shrunken image still gets a sample in each of its pixels.
  float finest = std::min({std::fabs(t1.scaleX), std::fabs(t1.scaleY), std::fabs(t2.scaleX),
                           std::fabs(t2.scaleY), 1.0f});
  float step = std::max(finest, 0.125f);
  // Sample centres on a grid anchored at whole world units, so results don't depend on the
  // order of the two images.
  float startX = (std::floor(minX / step) + 0.5f) * step;
  float startY = (std::floor(minY / step) + 0.5f) * step;
  for (float wy = startY; wy < maxY; wy += step) {
    if (wy < minY) continue;
    for (float wx = startX; wx < maxX; wx += step) {
      if (wx < minX) continue;
      if (pa.SolidAt(wx, wy) && pb.SolidAt(wx, wy)) return true;
    }
  }
  return false;
}

bool ImagesCollide(const ImagePtr& a, float x1, float y1, int frame1, const ImagePtr& b, float x2,
                   float y2, int frame2) {
  DrawTransform t;
  GetScale(t.scaleX, t.scaleY);
  t.rotation = GetRotation();
  return ImagesCollideTransformed(a, x1, y1, frame1, t, b, x2, y2, frame2, t);
}

}  // namespace plat
