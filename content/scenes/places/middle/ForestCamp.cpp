// Paints Forest Camp (scene 20).
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/middle/MiddlePieces.h"

namespace content::scenes::places {

using namespace middle;  // NOLINT: the set pieces of this part of the story

// A camp by a lake at dusk: the tent, the campfire with logs to sit on, a clothes line between
// two trees, and the last light on the water.
void PaintForestCamp(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const double horizon = pc.Y(0.44);
  VerticalGradient(cr, 0, 0, W, horizon, Rgb{0.2, 0.18, 0.4}, Rgb{0.98, 0.6, 0.35});
  Stars(cr, 0, 0, W, pc.Y(0.12), 25, rng);
  // Long thin clouds lit from below.
  for (int i = 0; i < 5; ++i)
    FillEllipse(cr, rng.Real(0.1, 0.9) * W, pc.Y(rng.Real(0.08, 0.32)), pc.S(rng.Real(80, 160)),
                pc.S(rng.Real(5, 9)), Rgb{1.0, 0.7, 0.6}, 1.0, 0.35);
  Glow(cr, pc.X(0.3), horizon, pc.S(260), Rgb{1.0, 0.8, 0.5}, 0.6);
  Hills(cr, 0, horizon + 2, W, pc.S(60), Rgb{0.3, 0.22, 0.35}, rng);
  for (double x = 0; x < W; x += pc.S(rng.Real(12, 22)))
    Pine(cr, x, horizon + pc.S(4), pc.S(rng.Real(40, 80)), 0.35);
  // The lake on the left, reflecting the sky.
  const double shore = pc.Y(0.64);
  VerticalGradient(cr, 0, horizon, W, shore - horizon, Rgb{0.95, 0.62, 0.4}, Rgb{0.3, 0.25, 0.45});
  cairo_set_source_rgba(cr, 1, 0.9, 0.7, 0.5);
  for (int i = 0; i < 26; ++i) {
    double y = horizon + rng.Real(0.05, 0.95) * (shore - horizon);
    double rw = pc.S(rng.Real(20, 60));
    cairo_rectangle(cr, rng.Real(0, W * 0.6), y, rw, 1.5);
    cairo_fill(cr);
  }
  // The ground, rising to the right.
  cairo_move_to(cr, 0, shore);
  cairo_curve_to(cr, W * 0.3, shore + pc.S(10), W * 0.5, horizon + pc.S(10), W * 0.66,
                 horizon + pc.S(4));
  cairo_line_to(cr, W, horizon + pc.S(4));
  cairo_line_to(cr, W, H);
  cairo_line_to(cr, 0, H);
  cairo_close_path(cr);
  FillPathVertically(cr, horizon, H, Rgb{0.3, 0.3, 0.2}, Rgb{0.14, 0.13, 0.1});

  // Two trees with the clothes line between them.
  const Rgb bark{0.28, 0.2, 0.14};
  const double t1 = pc.X(0.07), t2 = pc.X(0.44);
  Trunk(cr, t1, pc.Y(0.86), pc.S(44), bark);
  Trunk(cr, t2, pc.Y(0.62), pc.S(30), bark);
  for (double t : {t1, t2}) {
    double s = t == t1 ? 1.0 : 0.75;
    // Tiers of drooping boughs, ragged along their lower edges.
    for (int i = 0; i < 4; ++i) {
      double top = pc.S(-60 + 55 * i) * s, low = pc.S(40 + 62 * i) * s;
      double half = pc.S(70 + 32 * i) * s;
      cairo_move_to(cr, t, top);
      const int teeth = 7;
      for (int k = 0; k <= teeth; ++k) {
        double x = t + half - 2 * half * k / teeth;
        double droop = (k % 2 ? 0.0 : pc.S(14) * s) + std::abs(x - t) / half * pc.S(10) * s;
        cairo_line_to(cr, x, low + droop - (k % 2) * pc.S(8) * s);
      }
      cairo_close_path(cr);
      SetRgb(cr, Rgb{0.1, 0.17, 0.14}, 1.0 + 0.12 * i);
      cairo_fill(cr);
    }
  }
  const double l0 = pc.Y(0.3), l1 = pc.Y(0.34), sag = pc.S(40);
  Cord(cr, t1, l0, t2, l1, sag, pc.S(2), Rgb{0.85, 0.8, 0.7});
  const Rgb wash[] = {{0.85, 0.3, 0.25}, {0.3, 0.5, 0.8}, {0.9, 0.85, 0.7}, {0.4, 0.6, 0.35}};
  for (int i = 0; i < 4; ++i) {
    auto [x, y] = Sag(t1, l0, t2, l1, sag, 0.2 + 0.2 * i);
    double cw = pc.S(i % 2 ? 46 : 60), ch = pc.S(i % 2 ? 60 : 80);
    if (i == 0)
      Poly(cr,
           {{x - cw / 2, y},
            {x + cw / 2, y},
            {x + cw * 0.7, y + ch * 0.25},
            {x + cw * 0.35, y + ch * 0.35},
            {x + cw * 0.35, y + ch},
            {x - cw * 0.35, y + ch},
            {x - cw * 0.35, y + ch * 0.35},
            {x - cw * 0.7, y + ch * 0.25}},
           wash[i]);
    else
      FillRect(cr, x - cw / 2, y, cw, ch, wash[i]);
    FillRect(cr, x - pc.S(3), y - pc.S(4), pc.S(6), pc.S(10), Rgb{0.75, 0.65, 0.45});
  }

  // The tent, lit from inside.
  const double tx = pc.X(0.63), tBase = pc.Y(0.68), tTop = pc.Y(0.4), tw = pc.X(0.14);
  Poly(cr, {{tx - tw, tBase}, {tx, tTop}, {tx + tw, tBase}}, Rgb{0.78, 0.5, 0.25});
  Poly(cr,
       {{tx, tTop},
        {tx + tw, tBase},
        {tx + tw * 1.25, tBase - pc.S(10)},
        {tx + tw * 0.35, tTop + pc.S(4)}},
       Rgb{0.55, 0.34, 0.18});
  Poly(cr, {{tx - tw * 0.42, tBase}, {tx, tTop + pc.S(30)}, {tx + tw * 0.42, tBase}},
       Rgb{1.0, 0.8, 0.45});
  Poly(cr, {{tx - tw * 0.42, tBase}, {tx, tTop + pc.S(30)}, {tx - tw * 0.1, tBase}},
       Rgb{0.65, 0.4, 0.2});
  StrokeLine(cr, tx, tTop, tx - tw * 1.5, tBase + pc.S(6), pc.S(1.5), Rgb{0.8, 0.75, 0.65});
  StrokeLine(cr, tx + tw * 0.35, tTop + pc.S(4), tx + tw * 1.6, tBase - pc.S(4), pc.S(1.5),
             Rgb{0.8, 0.75, 0.65});

  // Campfire with stones and logs round it.
  const double fx = pc.X(0.4), fy = pc.Y(0.84);
  Glow(cr, fx, fy - pc.S(30), pc.S(260), Rgb{1.0, 0.6, 0.25}, 0.5);
  for (int i = 0; i < 11; ++i) {
    double a = M_PI * 2 * i / 11;
    FillEllipse(cr, fx + std::cos(a) * pc.S(70), fy + std::sin(a) * pc.S(18), pc.S(16), pc.S(10),
                Rgb{0.45, 0.42, 0.4}, rng.Real(0.8, 1.1));
  }
  StrokeLine(cr, fx - pc.S(50), fy + pc.S(6), fx + pc.S(40), fy - pc.S(14), pc.S(14),
             Rgb{0.3, 0.2, 0.12});
  StrokeLine(cr, fx + pc.S(50), fy + pc.S(6), fx - pc.S(40), fy - pc.S(14), pc.S(14),
             Rgb{0.35, 0.24, 0.14});
  Flames(cr, fx, fy, pc.S(70), pc.S(90), rng);
  // Sitting logs.
  LyingLog(cr, pc.X(0.14), pc.Y(0.76), pc.X(0.14), pc.S(42), Rgb{0.4, 0.28, 0.16});
  pc.Stand(pc.X(0.15), pc.X(0.27), pc.Y(0.76) + pc.S(4));
  LyingLog(cr, pc.X(0.5), pc.Y(0.9), pc.X(0.16), pc.S(46), Rgb{0.42, 0.3, 0.18});
  pc.Stand(pc.X(0.51), pc.X(0.65), pc.Y(0.9) + pc.S(4));
  // A flat rock on the shore.
  Boulder(cr, pc.X(0.07), pc.Y(0.66) + pc.S(40), pc.X(0.14), pc.S(42), Rgb{0.45, 0.42, 0.44},
          false);
  pc.Stand(pc.X(0.02), pc.X(0.12), pc.Y(0.66));
  // A stump between the lake and the fire.
  FillRect(cr, pc.X(0.3), pc.Y(0.66), pc.X(0.05), pc.S(40), Rgb{0.4, 0.28, 0.16});
  FillEllipse(cr, pc.X(0.325), pc.Y(0.66), pc.X(0.025), pc.S(7), Rgb{0.78, 0.62, 0.4});
  pc.Stand(pc.X(0.3), pc.X(0.35), pc.Y(0.66) + 1);

  // The ground, round the fire but not in it; the woodpile stands at the right.
  pc.Lie(pc.X(0.02), pc.X(0.3), pc.bottom() - 2, pc.bottom() - pc.Y(0.66));
  pc.Lie(pc.X(0.5), pc.X(0.75), pc.bottom() - 2, pc.bottom() - pc.Y(0.69));
  pc.Lie(pc.X(0.3), pc.X(0.5), pc.bottom() - 2, pc.bottom() - pc.Y(0.89));
  pc.Lie(pc.X(0.79), pc.X(0.98), pc.Y(0.66), pc.Y(0.66) - pc.Y(0.46));
  Vignette(cr, W, H, 0.45);
}

}  // namespace content::scenes::places
