// Paints the effect strips (sparkles, halos, bursts, smoke, fireworks), the alert glow and the
// mist.
#include <algorithm>
#include <cmath>
#include <functional>

#include "art/ArtParts.h"
#include "art/ArtStyle.h"
#include "common/Random.h"

namespace content::art {

namespace {

using namespace palette;

// Every strip is made for additive blending: light on transparent black.
using CellPainter = std::function<void(cairo_t*, int frame, double t)>;

// Paints animation strips frame by frame and two single pictures, and saves them as PNGs. An
// effect passes a callback to this function, which lays the frames out in rows from left to right
// and gives the callback a context moved and clipped to its cell, so it draws from (0, 0) and
// cannot touch its neighbours. One-shot effects follow t, which runs from 0 on the first frame to
// 1 on the last. Looping ones use the frame number instead, so that the last frame does not repeat
// the first.
void SaveStrip(const std::string& dir, const std::string& path, int cellW, int cellH, int frames,
               int cols, const CellPainter& paint) {
  // Rounds up so that a partly filled last row still gets space: 33 frames in 8 columns need 5
  // rows.
  int rows = (frames + cols - 1) / cols;
  Canvas c(cellW * cols, cellH * rows);
  cairo_t* cr = c.Cr();
  for (int f = 0; f < frames; ++f) {
    cairo_save(cr);
    // With 8 columns of 64 by 64 cells, frame 10 goes to column 2, row 1, at (128, 64).
    cairo_translate(cr, (f % cols) * cellW, (f / cols) * cellH);
    cairo_rectangle(cr, 0, 0, cellW, cellH);
    cairo_clip(cr);
    paint(cr, f, frames > 1 ? static_cast<double>(f) / (frames - 1) : 0.0);
    cairo_restore(cr);
  }
  SavePng(dir, path, c);
}

// Fast at first, then slowing: half the time already covers 0.75 of the way.
double EaseOut(double t) {
  return 1 - (1 - t) * (1 - t);
}

// A four-pointed glint with a soft halo.
void Sparkle(cairo_t* cr, double x, double y, double size, const Rgba& c, double rotation = 0) {
  // Skips sparks too small or too faint to see, which also ends them cleanly when an effect fades
  // to zero.
  if (size <= 0.05 || c.a <= 0.01) return;
  GlowSpot(cr, x, y, size * 1.6, {c.r, c.g, c.b, c.a * 0.6});
  StarPath(cr, x, y, size, size * 0.22, 4, rotation);
  SetColor(cr, Mix(c, {1, 1, 1, c.a}, 0.6));
  cairo_fill(cr);
}

// The colour peaks midway between the inner and outer radius and is clear at both. When width
// exceeds r the inner radius stops at 0 and the peak moves outward: r = 2 and width = 4 peak at 3.
void Ring(cairo_t* cr, double cx, double cy, double r, double width, const Rgba& c) {
  if (r <= 0 || c.a <= 0.01) return;
  cairo_pattern_t* p = RadialGradient(cx, cy, std::max(0.0, r - width), r + width,
                                      {{0, {c.r, c.g, c.b, 0}}, {0.5, c}, {1, {c.r, c.g, c.b, 0}}});
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, r + width, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// The flash falls from 0.9 to nothing by t = 0.3, while ring and sparks fade to zero at t = 1, so
// the last frame is empty.
void ItemFound(const std::string& dir) {
  SaveStrip(dir, "media\\FX\\ItemFoundFX.png", 64, 64, 32, 8, [](cairo_t* cr, int, double t) {
    double fade = std::pow(1 - t, 1.3);
    if (t < 0.3) GlowSpot(cr, 32, 32, 10 + 30 * t, {1, 0.95, 0.75, (0.3 - t) * 3});
    // Stays inside the cell: the ring's outer edge ends at radius 29.
    double r = 4 + 22 * EaseOut(t);
    Ring(cr, 32, 32, r, 2 + 1.5 * t, {1.0, 0.85, 0.45, 0.9 * fade});
    for (int i = 0; i < 10; ++i) {
      double a = i * 2 * M_PI / 10 + t * 1.2;
      double rr = r * (i % 2 ? 0.82 : 1.0);
      Sparkle(cr, 32 + rr * std::cos(a), 32 + rr * std::sin(a), 4.2 * (1 - t * 0.7),
              i % 3 == 0 ? Rgba{0.6, 1.0, 0.95, fade} : Rgba{1.0, 0.9, 0.6, fade}, t * 2);
    }
  });
}

void ItemAtLocket(const std::string& dir) {
  SaveStrip(dir, "media\\FX\\ItemAtLocketFX.png", 64, 64, 64, 8, [](cairo_t* cr, int, double t) {
    // Splits the strip into two phases, each with its own u from 0 towards 1. As t is f / 63,
    // frames 0 to 40 draw the sparks inward and frames 41 to 63 show the burst.
    const double gather = 0.65;
    if (t < gather) {
      double u = t / gather;
      for (int i = 0; i < 12; ++i) {
        double a = i * 2 * M_PI / 12 + u * 3.2;
        // The spiral tightens from radius 29 to about 1, so the sparks meet where the burst
        // begins.
        double r = 28 * (1 - EaseOut(u)) + 1;
        double bright = std::min(1.0, 0.3 + u * 4) * 0.9;
        Sparkle(cr, 32 + r * std::cos(a), 32 + r * std::sin(a), 2.6 + 1.5 * u,
                i % 2 ? Rgba{0.65, 1.0, 0.95, bright} : Rgba{1.0, 0.88, 0.55, bright}, u * 3);
      }
      GlowSpot(cr, 32, 32, 6 + 8 * u, {1, 0.9, 0.6, 0.15 + 0.4 * u});
    } else {
      double u = (t - gather) / (1 - gather);
      double fade = 1 - u;
      GlowSpot(cr, 32, 32, 12 + 18 * u, {1, 0.97, 0.85, fade});
      Ring(cr, 32, 32, 6 + 22 * EaseOut(u), 3, {0.7, 1.0, 0.95, 0.8 * fade});
      Sparkle(cr, 32, 32, 14 * fade + 2, {1, 1, 0.9, fade}, u);
    }
  });
}

void HintScene(const std::string& dir) {
  // Loops: every motion is a whole number of turns over the 64 frames.
  SaveStrip(dir, "media\\FX\\HintSceneFX.png", 32, 32, 64, 8, [](cairo_t* cr, int f, double) {
    // Dividing by 64 rather than 63 leaves the full turn to the next round's frame 0, so the loop
    // has no doubled frame.
    double p = f / 64.0;
    double pulse = 0.5 + 0.5 * std::sin(2 * M_PI * p);
    Ring(cr, 16, 16, 10.5 + 2 * pulse, 1.6 + 0.6 * pulse, {0.6, 1.0, 0.9, 0.55 + 0.4 * pulse});
    GlowSpot(cr, 16, 16, 15, {0.5, 1.0, 0.85, 0.12 + 0.1 * pulse});
    for (int i = 0; i < 3; ++i) {
      double a = 2 * M_PI * (p + i / 3.0);
      double r = 10.5 + 2 * pulse;
      Sparkle(cr, 16 + r * std::cos(a), 16 + r * std::sin(a), 2.2, {1, 0.95, 0.7, 0.9});
    }
  });
}

void ToolDropped(const std::string& dir) {
  SaveStrip(dir, "media\\FX\\ToolDroppedFX.png", 32, 32, 64, 8, [](cairo_t* cr, int, double t) {
    double fade = std::pow(1 - t, 1.5);
    if (t < 0.25) GlowSpot(cr, 16, 16, 6 + 24 * t, {1, 0.95, 0.8, (0.25 - t) * 4});
    double r = 2 + 13 * EaseOut(t);
    for (int i = 0; i < 12; ++i) {
      double a = i * 2 * M_PI / 12;
      // Rays shorten as they travel, which keeps them in the cell: at t = 0.8 r is 14.48 and a
      // long ray ends at 15.48, within the half width of 16.
      double len = (i % 2 ? 3.0 : 5.0) * (1 - t);
      cairo_move_to(cr, 16 + r * std::cos(a), 16 + r * std::sin(a));
      cairo_line_to(cr, 16 + (r + len) * std::cos(a), 16 + (r + len) * std::sin(a));
      cairo_set_line_width(cr, 1.3);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_source_rgba(cr, 1, 0.85, 0.5, fade);
      cairo_stroke(cr);
    }
    Ring(cr, 16, 16, r * 0.8, 1.4, {0.65, 1.0, 0.95, 0.7 * fade});
  });
}

void ToolMouseOver(const std::string& dir) {
  // Played forth and back, so it need not loop.
  SaveStrip(dir, "media\\FX\\ToolMouseOverFX.png", 32, 32, 64, 8, [](cairo_t* cr, int, double t) {
    double s = 0.55 + 0.45 * std::sin(M_PI * t);
    GlowSpot(cr, 16, 16, 14, {1.0, 0.85, 0.5, 0.25 + 0.25 * s});
    // The star makes a quarter turn over the strip. With four points it then looks as it did at
    // the start.
    Sparkle(cr, 16, 16, 6 + 7 * s, {1.0, 0.92, 0.65, 0.7 + 0.3 * s}, t * M_PI / 2);
    for (int i = 0; i < 4; ++i) {
      double a = i * M_PI / 2 + M_PI / 4 + t * 2;
      double tw = 0.5 + 0.5 * std::sin(t * 10 + i * 1.7);
      Sparkle(cr, 16 + 10 * std::cos(a), 16 + 10 * std::sin(a), 1.8 * tw + 0.4,
              {0.7, 1.0, 0.95, tw});
    }
  });
}

void TitleSmoke(const std::string& dir) {
  SaveStrip(dir, "media\\FX\\TitleSmoke.png", 64, 48, 64, 8, [](cairo_t* cr, int f, double) {
    double p = 2 * M_PI * f / 64.0;
    // Pixels are written directly here, which ignores the strip's offset and clip, so the frame is
    // built on its own canvas and then painted through cr.
    Canvas cell(64, 48);
    cairo_surface_t* s = cell.Surface();
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    // Noise sampled along a circle in time, so the wisps loop.
    for (int y = 0; y < 48; ++y) {
      uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
      for (int x = 0; x < 64; ++x) {
        double n = Fbm(x / 18.0 + 1.3 * std::cos(p), y / 12.0 + 1.3 * std::sin(p), 3, 333);
        // Falls to nearly zero at all four borders, so no wisp is cut off by the cell's edge.
        double edge = std::sin(M_PI * (x + 0.5) / 64.0) * std::sin(M_PI * (y + 0.5) / 48.0);
        // Noise below 0.45 stays clear, and the final factor caps the alpha at 0.5.
        double a = std::clamp((n - 0.45) * 2.2, 0.0, 1.0) * edge * 0.5;
        uint32_t A = static_cast<uint32_t>(a * 255 + 0.5);
        // Colours are premultiplied, so each is a fraction of A: an A of 100 gives 69, 85 and 90.
        row[x] = (A << 24) | ((A * 178 / 255) << 16) | ((A * 217 / 255) << 8) | (A * 230 / 255);
      }
    }
    cairo_surface_mark_dirty(s);
    cell.Blur(2);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
  });
}

void AlertGlow(const std::string& dir) {
  Canvas c(700, 60);
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  cairo_translate(cr, 350, 30);
  // Stretches a unit circle to the whole 700 by 60 canvas, so the round gradient becomes a flat
  // ellipse.
  cairo_scale(cr, 350, 30);
  cairo_pattern_t* p = RadialGradient(
      0, 0, 0, 1, {{0, Hex(0xFFD27A, 0.7)}, {0.5, Hex(0xE8A84A, 0.35)}, {1, Hex(0xE8A84A, 0)}});
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  SavePng(dir, "media\\FX\\AlertMessageFX.png", c);
}

void BestTimeBurst(const std::string& dir) {
  struct Particle {
    double angle, speed, size;
    Rgba colour;
  };
  std::vector<Particle> parts;
  // The fixed seed gives the same burst on every run. The particles are drawn up once before the
  // strip, because each frame must move the same set.
  ArtRandom rng(1234);
  const Rgba colours[] = {Hex(0xFFD27A), Hex(0x9AF2EA), Hex(0xFF8AB4), Hex(0xFFF4C8)};
  for (int i = 0; i < 48; ++i)
    parts.push_back({i * 2 * M_PI / 48 + rng.Real(-0.08, 0.08), rng.Real(22, 56),
                     rng.Real(1.6, 2.8), colours[i % 4]});
  SaveStrip(dir, "media\\FX\\BestTimeBurstFX.png", 128, 128, 96, 12,
            [&](cairo_t* cr, int, double t) {
              if (t < 0.12) GlowSpot(cr, 64, 50, 12 + 200 * t, {1, 0.97, 0.85, 1 - t / 0.12});
              double fade = t < 0.6 ? 1.0 : std::max(0.0, 1 - (t - 0.6) / 0.4);
              auto pos = [](const Particle& q, double tt, double& x, double& y) {
                // Drag: the distance levels off near speed, reaching about 0.97 of it at t = 1.
                // The 28 * tt * tt term below adds the fall, slight at first and 28 at the end.
                double d = q.speed * (1 - std::exp(-3.5 * tt));
                x = 64 + d * std::cos(q.angle);
                y = 50 + d * std::sin(q.angle) + 28 * tt * tt;
              };
              for (size_t i = 0; i < parts.size(); ++i) {
                const Particle& q = parts[i];
                double x, y, px, py;
                pos(q, t, x, y);
                // The tail starts where the particle was 0.08 earlier. The clamp keeps it at the
                // origin during the first frames.
                pos(q, std::max(0.0, t - 0.08), px, py);
                // Twinkling begins in the second half, and adding i puts the particles out of step
                // with each other.
                double tw = t > 0.5 ? 0.6 + 0.4 * std::sin(t * 60 + i) : 1.0;
                Rgba c = q.colour;
                c.a = fade * tw;
                cairo_move_to(cr, px, py);
                cairo_line_to(cr, x, y);
                cairo_set_line_width(cr, q.size * 0.8);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                SetColor(cr, c, 0.55);
                cairo_stroke(cr);
                Sparkle(cr, x, y, q.size * (1.2 - 0.5 * t), c, t * 4);
              }
            });
}

// The mist: pale cloud with alpha, repeating seamlessly left to right.
void Mist(const std::string& dir) {
  Canvas c(256, 96);
  cairo_surface_t* s = c.Surface();
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < 96; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < 256; ++x) {
      // The width of 256 spans 8 noise units, matching the final argument of 8, so the right edge
      // runs on into the left. Changing the width or the scale means changing that argument too.
      double n = Fbm(x / 32.0, y / 24.0, 5, 515, 8);
      // Average noise of 0.5 gives an alpha of 0.55. The floor of 0.3 means the mist has no holes.
      double a = std::clamp(0.55 + (n - 0.5) * 1.6, 0.3, 1.0);
      double light = 0.72 + 0.25 * n;
      uint32_t A = static_cast<uint32_t>(a * 255 + 0.5);
      // Multiplies by A to premultiply. The clamp keeps a channel from exceeding its alpha.
      auto ch = [&](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * A + 0.5); };
      row[x] = (A << 24) | (ch(light * 0.86) << 16) | (ch(light * 0.93) << 8) | ch(light);
    }
  }
  cairo_surface_mark_dirty(s);
  SavePng(dir, "media\\Mist.png", c);
}

}  // namespace

// The order is free, since each painter writes its own file and shares no state with the others.
void PaintEffects(const std::string& gameDir) {
  ItemFound(gameDir);
  ItemAtLocket(gameDir);
  HintScene(gameDir);
  ToolDropped(gameDir);
  ToolMouseOver(gameDir);
  TitleSmoke(gameDir);
  AlertGlow(gameDir);
  BestTimeBurst(gameDir);
  Mist(gameDir);
}

}  // namespace content::art
