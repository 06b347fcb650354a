// Paints Temple Steps (scene 42).
#include <algorithm>
#include <cmath>
#include <vector>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/late/LatePieces.h"

namespace content::scenes::places {

using namespace late;  // NOLINT: the set pieces of this part of the story

void PaintTempleSteps(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb stone{0.78, 0.64, 0.46}, jungle{0.1, 0.22, 0.12};
  // Late sun: a burning sky over dark jungle on either side.
  VerticalGradient(cr, 0, 0, W, pc.Y(0.7), Rgb{0.95, 0.55, 0.3}, Rgb{1.0, 0.85, 0.5});
  Glow(cr, pc.X(0.5), pc.Y(0.1), pc.S(420), Rgb{1.0, 0.95, 0.7}, 0.5);
  Hills(cr, 0, pc.Y(0.5), W, pc.S(160), Rgb{0.55, 0.35, 0.35}, rng);
  // The temple front: a platform, a stepped roof, pillars and a dark porch, so the pale door slab
  // with its key slot stands out between the middle pillars.
  const double platform = pc.Y(0.7), tx0 = pc.X(0.24), tx1 = pc.X(0.76);
  FillRect(cr, tx0, pc.Y(0.04), tx1 - tx0, platform - pc.Y(0.04), Rgb{0.22, 0.14, 0.1});
  Veil(cr, tx0, pc.Y(0.04), tx1 - tx0, platform - pc.Y(0.04), Rgb{0.5, 0.3, 0.15}, 0.0, 0.5);
  for (int i = 0; i < 4; ++i) {
    double inset = pc.S(30) * i, y = pc.Y(0.04) - pc.S(34) * (i + 1);
    VerticalGradient(cr, tx0 - pc.S(30) + inset, y, tx1 - tx0 + pc.S(60) - 2 * inset, pc.S(34),
                     Shade(stone, 1.15), Shade(stone, 0.75));
  }
  for (int i = 0; i < 14; ++i)
    FillEllipse(cr, tx0 + (tx1 - tx0) * (i + 0.5) / 14, pc.Y(0.04) - pc.S(18), pc.S(8), pc.S(8),
                stone, 0.55);
  // The slab itself is laid over this later, between the middle pillars.
  const double px[] = {0.25, 0.33, 0.63, 0.71};
  for (double f : px) Pillar(cr, pc.X(f), pc.Y(0.07), pc.X(0.045), platform - pc.Y(0.1), stone);
  FillRect(cr, pc.X(0.385), pc.Y(0.1), pc.X(0.23), pc.S(16), stone, 0.9);
  // Carved figures on the wall between the outer pillars.
  for (double f : {0.295, 0.675})
    for (int i = 0; i < 3; ++i) {
      double cx = pc.X(f) + pc.X(0.0), cy = pc.Y(0.2 + i * 0.16);
      FillEllipse(cr, cx + pc.X(0.004), cy, pc.S(14), pc.S(14), stone, 0.6);
      FillRect(cr, cx - pc.S(10) + pc.X(0.004), cy + pc.S(14), pc.S(20), pc.S(30), stone, 0.6);
    }
  // The terrace in front of the door.
  VerticalGradient(cr, pc.X(0.16), platform - pc.S(10), pc.X(0.68), pc.S(22), Shade(stone, 1.25),
                   Shade(stone, 0.9));
  pc.Stand(pc.X(0.24), pc.X(0.38), platform - pc.S(8));
  pc.Stand(pc.X(0.62), pc.X(0.76), platform - pc.S(8));
  // Broad steps falling away to the jungle floor, each lit along its edge: each edge is a line
  // where offerings stand.
  {
    int n = 5;
    double y0 = platform + pc.S(12), y1 = pc.Y(1.0);
    double sh = (y1 - y0) / n;
    for (int i = 0; i < n; ++i) {
      double sy = y0 + sh * i;
      double half = pc.X(0.34) + pc.X(0.04) * i;
      VerticalGradient(cr, pc.X(0.5) - half, sy, 2 * half, sh, Shade(stone, 1.2),
                       Shade(stone, 0.7));
      FillRect(cr, pc.X(0.5) - half, sy, 2 * half, pc.S(5), Rgb{1.0, 0.9, 0.65});
      if (i > 0) pc.Stand(pc.X(0.5) - half + pc.S(10), pc.X(0.5) + half - pc.S(10), sy + 2);
    }
    VerticalGradient(cr, 0, y1, W, H - y1, Shade(stone, 0.9), Shade(stone, 0.5));
    pc.Lie(pc.X(0.14), pc.X(0.86), pc.Y(0.995), pc.Y(0.995) - pc.Y(0.8));
  }
  // Jungle pressing in from both sides.
  auto frond = [&](double x, double y, double len, double ang, Rgb c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, ang);
    for (int k = 0; k < 10; ++k) {
      double t = k / 10.0;
      for (int side : {-1, 1}) {
        cairo_move_to(cr, len * t, 0);
        cairo_line_to(cr, len * (t + 0.12), side * len * 0.25 * (1 - t));
        cairo_line_to(cr, len * (t + 0.1), 0);
      }
    }
    SetRgb(cr, c);
    cairo_fill(cr);
    cairo_restore(cr);
  };
  for (int side = 0; side < 2; ++side) {
    double edge = side ? W : 0, dir = side ? -1 : 1;
    cairo_move_to(cr, edge, 0);
    cairo_curve_to(cr, edge + dir * pc.X(0.28), pc.Y(0.1), edge + dir * pc.X(0.16), pc.Y(0.5),
                   edge + dir * pc.X(0.2), pc.Y(0.75));
    cairo_curve_to(cr, edge + dir * pc.X(0.2), pc.Y(0.9), edge + dir * pc.X(0.1), pc.Y(1.0),
                   edge + dir * pc.X(0.12), H);
    cairo_line_to(cr, edge, H);
    cairo_close_path(cr);
    SetRgb(cr, jungle);
    cairo_fill(cr);
    for (int i = 0; i < 12; ++i) {
      double fy = pc.Y(rng.Real(-0.05, 0.95));
      frond(edge + dir * pc.X(rng.Real(0.05, 0.18)), fy, pc.S(rng.Real(90, 150)),
            side ? M_PI + rng.Real(-0.6, 0.5) : rng.Real(-0.5, 0.6),
            Rgb{0.12 + rng.Real(0, 0.1), 0.3 + rng.Real(0, 0.15), 0.12});
    }
    // A carved stone post at the jungle's edge: its top holds offerings.
    double sx = side ? pc.X(0.87) : pc.X(0.06), sb = pc.Y(0.9), sw = pc.X(0.07);
    VerticalGradient(cr, sx, sb - pc.S(120), sw, pc.S(120), Shade(stone, 1.0), Shade(stone, 0.6));
    FillRect(cr, sx - pc.S(6), sb - pc.S(128), sw + pc.S(12), pc.S(12), stone, 1.2);
    pc.Stand(sx - pc.S(2), sx + sw + pc.S(2), sb - pc.S(127));
  }
  // Braziers burning at both ends of the terrace.
  Brazier(cr, pc.X(0.2), platform - pc.S(8), pc.S(70));
  Brazier(cr, pc.X(0.8), platform - pc.S(8), pc.S(70));
  Glow(cr, pc.X(0.5), pc.Y(0.9), pc.S(380), Rgb{1.0, 0.75, 0.4}, 0.2);
  Vignette(cr, W, H, 0.3);
}

}  // namespace content::scenes::places
