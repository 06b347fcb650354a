// The zoom lens: while the player holds it up, a round glass at the pointer shows the scene under
// it magnified, made of the frame's own pixels.
#include "app/base/ZoomLens.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/base/Comfort.h"
#include "app/base/Controls.h"
#include "app/base/MouseType.h"
#include "formats/RgbaImage.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/Input.h"

namespace {

struct LensState {
  bool offered = false, rightButtonHolds = false, shown = false;
};

LensState& L() {
  static auto* s = new LensState;
  return *s;
}

struct Rgb {
  float r, g, b;
};

// The ring: a dark edge either side of a band of gold, so the glass stands out on a pale scene as
// on a dark one.
constexpr Rgb kDark{20, 46, 54};
constexpr Rgb kGold{214, 172, 88};
constexpr Rgb kGoldLight{250, 220, 150};

Rgb Mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The ring's colour at `d` pixels out from the glass's edge, across a ring `w` pixels wide.
Rgb RingAt(float d, float w) {
  const float edge = std::max(1.0f, w * 0.22f);
  if (d < edge || d > w - edge) return kDark;
  // The gold is lightest along its middle, as on a turned rim.
  const float across = (d - edge) / std::max(1.0f, w - 2 * edge);
  return Mix(kGold, kGoldLight, 1 - std::fabs(across * 2 - 1));
}

// Whole division rounded down, for offsets either side of the centre.
int FloorDiv(int a, int b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

uint8_t Byte(float v) {
  return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

void ZoomLens::Offer(bool rightButtonHolds) {
  L().offered = true;
  L().rightButtonHolds = rightButtonHolds;
}

bool ZoomLens::Shown() {
  return L().shown;
}

void ZoomLens::Reset() {
  L() = LensState{};
}

void ZoomLens::DrawIfHeld() {
  LensState& s = L();
  const bool held =
      s.offered && (ControlHeld(ControlAction::Lens) || (s.rightButtonHolds && plat::MouseDown(2)));
  s.offered = false;
  s.shown = false;
  if (!held) return;
  const int sw = plat::SurfaceWidth(), sh = plat::SurfaceHeight();
  if (sw <= 0 || sh <= 0) return;
  float pw = 0, ph = 0, ox = 0, oy = 0;
  plat::GetProjection(pw, ph);
  plat::GetOrigin(ox, oy);
  // Surface pixels per virtual pixel: the glass keeps its size on any screen.
  const float kx = pw > 0 ? float(sw) / pw : 1, ky = ph > 0 ? float(sh) / ph : 1;
  const float k = std::min(kx, ky);
  const int zoom = std::clamp(Comfort.LensZoom, 2, 3);
  const int cx = int(std::floor((ox + Mouse.X) * kx)), cy = int(std::floor((oy + Mouse.Y) * ky));
  const float radius = kRadius * k, ring = kRing * k, outer = radius + ring;
  const int half = int(std::ceil(outer));
  const int size = 2 * half + 1;

  // Pixel (cx + dx, cy + dy) of the glass shows pixel (cx + dx / zoom, cy + dy / zoom) of the
  // frame, each rounded down, so the pointer's own pixel stays where it is.
  const int from = FloorDiv(-half, zoom), to = FloorDiv(half, zoom);
  const formats::RgbaImage under =
      plat::GrabPixels(cx + from, cy + from, to - from + 1, to - from + 1);
  formats::RgbaImage glass;
  glass.width = glass.height = size;
  glass.rgba.assign(size_t(size) * size * 4, 0);
  for (int j = 0; j < size; ++j) {
    for (int i = 0; i < size; ++i) {
      const int dx = i - half, dy = j - half;
      const float dist = std::hypot(float(dx), float(dy));
      if (dist > outer + 0.5f) continue;
      Rgb colour = kDark;
      if (dist < radius + 0.5f) {
        const uint8_t* p = &under.rgba[(size_t(FloorDiv(dy, zoom) - from) * under.width +
                                        size_t(FloorDiv(dx, zoom) - from)) *
                                       4];
        // Off the surface there is nothing to magnify: the glass is dark there.
        const Rgb seen = p[3] ? Rgb{float(p[0]), float(p[1]), float(p[2])} : kDark;
        const float intoRing = std::clamp(dist - radius + 0.5f, 0.0f, 1.0f);
        colour = Mix(seen, RingAt(0, ring), intoRing);
      } else {
        colour = RingAt(dist - radius, ring);
      }
      uint8_t* out = &glass.rgba[(size_t(j) * size + size_t(i)) * 4];
      out[0] = Byte(colour.r);
      out[1] = Byte(colour.g);
      out[2] = Byte(colour.b);
      out[3] = Byte(255 * std::clamp(outer + 0.5f - dist, 0.0f, 1.0f));
    }
  }
  const plat::ImagePtr image = plat::CreateImageFromPixels(std::move(glass), 0);
  if (!image) return;

  int r, g, b;
  plat::GetColor(r, g, b);
  const float alpha = plat::GetAlpha(), rotation = plat::GetRotation();
  const int blend = plat::GetBlend();
  float scaleX, scaleY;
  plat::GetScale(scaleX, scaleY);
  plat::SetColor(255, 255, 255);
  plat::SetAlpha(1);
  plat::SetRotation(0);
  plat::SetBlend(plat::ALPHABLEND);
  // Pixel for pixel on the surface; a quarter pixel in, so no rounding moves it a pixel out.
  plat::SetScale(1 / kx, 1 / ky);
  plat::DrawImage(image, (float(cx - half) + 0.25f) / kx - ox,
                  (float(cy - half) + 0.25f) / ky - oy);
  plat::SetScale(scaleX, scaleY);
  plat::SetBlend(blend);
  plat::SetRotation(rotation);
  plat::SetAlpha(alpha);
  plat::SetColor(r, g, b);
  s.shown = true;
}
