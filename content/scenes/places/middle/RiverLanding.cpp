// Paints River Landing (scene 24).
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/middle/MiddlePieces.h"

namespace content::scenes::places {

using namespace middle;  // NOLINT: the set pieces of this part of the story

// A wooden jetty running out into a slow river: mooring posts, a rowing boat, reeds, and the
// far bank under a summer sky.
void PaintRiverLanding(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const double bank = pc.Y(0.2), shore = pc.Y(0.3);
  VerticalGradient(cr, 0, 0, W, bank, Rgb{0.45, 0.68, 0.93}, Rgb{0.85, 0.92, 0.98});
  Clouds(cr, 0, pc.Y(0.0), W, pc.Y(0.06), 3, rng, 0.8);
  Hills(cr, 0, bank, W, pc.S(90), Rgb{0.38, 0.55, 0.32}, rng);
  for (int i = 0; i < 6; ++i)
    LeafyTree(cr, W * (0.05 + 0.18 * i) + rng.Real(-0.04, 0.04) * W, bank + pc.S(4),
              pc.S(rng.Real(110, 170)), Rgb{0.25, 0.45, 0.22});
  // A shingle beach on the far side.
  VerticalGradient(cr, 0, bank, W, shore - bank, Rgb{0.72, 0.66, 0.5}, Rgb{0.6, 0.55, 0.42});
  for (int i = 0; i < 40; ++i)
    FillEllipse(cr, rng.Real(0, W), rng.Real(bank, shore), pc.S(rng.Real(3, 7)),
                pc.S(rng.Real(2, 4)), Rgb{0.5, 0.47, 0.42}, rng.Real(0.8, 1.2), 0.8);
  // The river.
  Water(cr, 0, shore, W, H - shore, Rgb{0.3, 0.5, 0.55}, rng);
  FillRect(cr, 0, shore, W, pc.S(40), Rgb{0.18, 0.32, 0.2}, 1.0, 0.3);

  // The jetty, running from the near bank out into the water.
  const double jy0 = pc.Y(0.46), jy1 = H;
  const double a0 = pc.X(0.24), a1 = pc.X(0.5), b0 = pc.X(0.0), b1 = pc.X(0.62);
  auto edge = [&](double y, bool right) {
    double t = (y - jy0) / (jy1 - jy0);
    return right ? a1 + (b1 - a1) * t : a0 + (b0 - a0) * t;
  };
  // Posts under the far end.
  for (double x : {a0 + pc.S(6), a1 - pc.S(6)})
    FillRect(cr, x - pc.S(8), jy0, pc.S(16), pc.S(70), Rgb{0.25, 0.18, 0.12});
  Poly(cr, {{a0, jy0}, {a1, jy0}, {b1, jy1}, {b0, jy1}}, Rgb{0.62, 0.46, 0.3});
  for (double y = jy0, step = pc.S(10); y < jy1; y += step, step *= 1.09) {
    SetRgb(cr, Rgb{0.4, 0.28, 0.17});
    cairo_set_line_width(cr, std::max(1.0, step * 0.12));
    cairo_move_to(cr, edge(y, false), y);
    cairo_line_to(cr, edge(y, true), y);
    cairo_stroke(cr);
  }
  Poly(cr, {{a1, jy0}, {a1, jy0 + pc.S(10)}, {b1, jy1 + pc.S(20)}, {b1, jy1}},
       Rgb{0.35, 0.25, 0.15});
  // Mooring posts.
  for (double t : {0.05, 0.45}) {
    double y = jy0 + (jy1 - jy0) * t, x = edge(y, true);
    double pw = pc.S(34 + 30 * t), ph = pc.S(110 + 80 * t);
    FillRect(cr, x - pw / 2, y - ph, pw, ph + pc.S(8), Rgb{0.35, 0.25, 0.16});
    FillRect(cr, x - pw / 2, y - ph, pw * 0.35, ph + pc.S(8), Rgb{0.5, 0.38, 0.24});
    FillEllipse(cr, x, y - ph, pw / 2, pw * 0.18, Rgb{0.55, 0.42, 0.28});
  }
  double post2y = jy0 + (jy1 - jy0) * 0.45;
  double post2x = edge(post2y, true);
  FillEllipse(cr, edge(jy0 + (jy1 - jy0) * 0.05, false) + pc.S(30), jy0 + pc.S(4), pc.S(16),
              pc.S(6), Rgb{0.3, 0.22, 0.14});

  // The rowing boat alongside.
  const double bcx = pc.X(0.8), bcy = pc.Y(0.64), bl = pc.X(0.2), bw = pc.S(70);
  cairo_move_to(cr, bcx - bl, bcy - bw * 0.2);
  cairo_curve_to(cr, bcx - bl * 0.5, bcy - bw, bcx + bl * 0.5, bcy - bw, bcx + bl, bcy - bw * 0.1);
  cairo_curve_to(cr, bcx + bl * 0.6, bcy + bw * 0.9, bcx - bl * 0.6, bcy + bw * 0.9, bcx - bl,
                 bcy - bw * 0.2);
  cairo_close_path(cr);
  SetRgb(cr, Rgb{0.75, 0.3, 0.2});
  cairo_fill(cr);
  FillEllipse(cr, bcx, bcy - bw * 0.25, bl * 0.85, bw * 0.5, Rgb{0.55, 0.4, 0.25});
  for (double f : {-0.45, 0.0, 0.45})
    FillRect(cr, bcx + f * bl - pc.S(12), bcy - bw * 0.7, pc.S(24), bw * 0.9, Rgb{0.7, 0.55, 0.35});
  StrokeLine(cr, bcx - bl * 0.3, bcy - bw * 0.3, bcx - bl * 1.2, bcy + bw * 1.2, pc.S(6),
             Rgb{0.8, 0.65, 0.4});
  Cord(cr, bcx - bl * 0.95, bcy - bw * 0.2, post2x, post2y - pc.S(120), pc.S(30), pc.S(3),
       Rgb{0.85, 0.8, 0.65});
  for (double f : {-0.45, 0.45})
    pc.Stand(bcx + f * bl - pc.S(30), bcx + f * bl + pc.S(30), bcy - bw * 0.35);

  // Reeds along the edges.
  Reeds(cr, 0, pc.X(0.16), pc.Y(0.5), pc.S(180), pc.S(1), rng);
  Reeds(cr, pc.X(0.84), W, H, pc.S(220), pc.S(1), rng);
  Reeds(cr, pc.X(0.6), pc.X(0.75), pc.Y(0.36), pc.S(90), pc.S(0.8), rng);

  // The jetty deck, from far to near.
  for (double t0 : {0.05, 0.3, 0.55}) {
    double y0 = jy0 + (jy1 - jy0) * t0, y1 = jy0 + (jy1 - jy0) * (t0 + 0.25);
    pc.Lie(edge(y0, false) + pc.S(8), edge(y0, true) - pc.S(40), y1, y1 - y0);
  }
  // Open water for what floats, the far bank for what walks.
  pc.Lie(pc.X(0.66), pc.X(0.98), pc.Y(0.5), pc.Y(0.5) - pc.Y(0.33));
  pc.Lie(pc.X(0.02), pc.X(0.6), pc.Y(0.45), pc.Y(0.45) - pc.Y(0.33));
  pc.Lie(pc.X(0.62), pc.X(0.98), pc.bottom() - 2, pc.bottom() - pc.Y(0.76));
  pc.Lie(pc.X(0.02), pc.X(0.98), shore, shore - bank);
  pc.Lie(bcx - bl * 0.7, bcx + bl * 0.7, bcy, bw * 0.5);
}

}  // namespace content::scenes::places
