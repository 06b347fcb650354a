// Paints Cold Storage (scene 35).
#include <algorithm>
#include <cmath>
#include <vector>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/late/LatePieces.h"

namespace content::scenes::places {

using namespace late;  // NOLINT: the set pieces of this part of the story

void PaintColdStorage(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb panel{0.55, 0.68, 0.8}, steel{0.62, 0.7, 0.78};
  const double floorLine = pc.Y(0.63);
  // Ribbed metal panels, dark under the low ceiling; the floor white with old frost. The light
  // sits low here, the reverse of a lit wall over a dark floor.
  for (double x = 0; x < W; x += pc.S(26))
    HorizontalGradient(cr, x, 0, pc.S(26), floorLine, Shade(panel, 1.1), Shade(panel, 0.8));
  Veil(cr, 0, 0, W, pc.Y(0.35), Rgb{0.02, 0.06, 0.14}, 0.85, 0.0);
  VerticalGradient(cr, 0, floorLine, W, H - floorLine, Rgb{0.72, 0.8, 0.88}, Rgb{0.95, 0.97, 1.0});
  // Wet duckboards down the middle, where the frost is trodden off: a dark wedge that sets this
  // store apart from the other pale rooms.
  {
    cairo_move_to(cr, pc.X(0.36), floorLine);
    cairo_line_to(cr, pc.X(0.64), floorLine);
    cairo_line_to(cr, pc.X(0.86), H);
    cairo_line_to(cr, pc.X(0.14), H);
    cairo_close_path(cr);
    SetRgb(cr, Rgb{0.27, 0.33, 0.41});
    cairo_fill(cr);
    for (double y = floorLine + pc.S(10), step = pc.S(10); y < H; y += step, step *= 1.12) {
      double t = (y - floorLine) / (H - floorLine);
      FillRect(cr, pc.X(0.36 - 0.22 * t), y, pc.X(0.28 + 0.44 * t), std::max(2.0, step * 0.35),
               Rgb{0.38, 0.44, 0.52});
    }
  }
  Frost(cr, 0, floorLine, W, H - floorLine, 700, rng);
  FillRect(cr, 0, floorLine - pc.S(6), W, pc.S(8), Rgb{0.35, 0.42, 0.5});
  // A pipe along the ceiling, hung with icicles, and one caged lamp.
  Pipe(cr, -pc.S(10), pc.Y(-0.04), W + pc.S(10), pc.Y(-0.04), pc.S(22), Rgb{0.5, 0.58, 0.66});
  Icicles(cr, 0, W, pc.Y(-0.04) + pc.S(10), pc.S(40), rng);
  {
    double lx = pc.X(0.5), ly = pc.Y(-0.01);
    Glow(cr, lx, ly + pc.S(20), pc.S(320), Rgb{0.6, 0.85, 1.0}, 0.45);
    FillEllipse(cr, lx, ly + pc.S(18), pc.S(26), pc.S(16), Rgb{0.85, 0.95, 1.0});
    SetRgb(cr, Rgb{0.2, 0.25, 0.3});
    cairo_set_line_width(cr, pc.S(2));
    for (int i = -2; i <= 2; ++i) {
      cairo_move_to(cr, lx + i * pc.S(10), ly + pc.S(2));
      cairo_line_to(cr, lx + i * pc.S(12), ly + pc.S(34));
    }
    cairo_stroke(cr);
  }
  // Steel racks: crates of roots, jars of samples, boxes under frost.
  auto rack = [&](double x0, double x1, std::vector<double> shelves, double foot) {
    for (double ux : {x0, x1 - pc.S(10)})
      HorizontalGradient(cr, ux, shelves.front() - pc.S(60), pc.S(10),
                         foot - shelves.front() + pc.S(60), Shade(steel, 1.1), Shade(steel, 0.6));
    for (double sy : shelves) {
      for (double jx = x0 + pc.S(22); jx < x1 - pc.S(40);) {
        if (rng.Chance(0.5)) {
          jx += pc.S(rng.Real(60, 110));
          continue;
        }
        if (rng.Chance(0.5)) {
          double cw = pc.S(rng.Real(60, 80)), ch = pc.S(rng.Real(30, 40));
          if (jx + cw > x1 - pc.S(14)) break;
          Crate(cr, jx, sy - ch, cw, ch, Rgb{0.62, 0.5, 0.36});
          jx += cw + pc.S(6);
        } else {
          double jw = pc.S(24);
          GlassJar(cr, jx + jw / 2, sy, jw, pc.S(rng.Real(34, 44)),
                   Rgb{rng.Real(0.5, 0.9), rng.Real(0.3, 0.7), rng.Real(0.2, 0.5)},
                   Rgb{0.85, 0.88, 0.9});
          jx += jw + pc.S(8);
        }
      }
      Board(cr, x0, sy, x1 - x0, pc.S(9), steel);
      Frost(cr, x0, sy - pc.S(4), x1 - x0, pc.S(6), 30, rng);
      Icicles(cr, x0 + pc.S(8), x1 - pc.S(8), sy + pc.S(9), pc.S(16), rng);
      pc.Stand(x0 + 6, x1 - 6, sy + 1);
    }
  };
  rack(pc.X(0.03), pc.X(0.45), {pc.Y(0.12), pc.Y(0.33), pc.Y(0.54)}, pc.Y(0.7));
  rack(pc.X(0.55), pc.X(0.97), {pc.Y(0.25), pc.Y(0.47)}, pc.Y(0.66));
  // Sacks under the second rack: the net hangs over this rack, and the sacks keep its lower
  // half from being a blank wall once the net is cut away.
  for (double sx : {0.62, 0.72, 0.83})
    Sack(cr, pc.X(sx), pc.Y(0.66), pc.S(80), pc.S(70), Rgb{0.62, 0.55, 0.42});
  // Blocks of lake ice stacked by the door, and crates of produce on the floor.
  auto iceBlock = [&](double x, double y, double w, double h) {
    VerticalGradient(cr, x, y, w, h, Rgb{0.75, 0.9, 1.0}, Rgb{0.45, 0.7, 0.9});
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_set_line_width(cr, pc.S(2));
    cairo_rectangle(cr, x + 1, y + 1, w - 2, h - 2);
    cairo_stroke(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_move_to(cr, x + w * 0.15, y + h * 0.8);
    cairo_line_to(cr, x + w * 0.45, y + h * 0.2);
    cairo_stroke(cr);
  };
  double iy = pc.Y(0.9);
  iceBlock(pc.X(0.8), iy - pc.S(70), pc.X(0.09), pc.S(70));
  iceBlock(pc.X(0.89), iy - pc.S(70), pc.X(0.09), pc.S(70));
  iceBlock(pc.X(0.84), iy - pc.S(140), pc.X(0.09), pc.S(70));
  pc.Stand(pc.X(0.84) + 4, pc.X(0.93) - 4, iy - pc.S(140) + 1);
  pc.Stand(pc.X(0.93) + 4, pc.X(0.98) - 4, iy - pc.S(70) + 1);
  auto produce = [&](double x, double y, double w, double h, Rgb fruit) {
    for (int i = 0; i < 7; ++i)
      FillEllipse(cr, x + w * (0.12 + 0.13 * i), y + pc.S(2), pc.S(11), pc.S(9), fruit,
                  rng.Real(0.8, 1.15));
    Crate(cr, x, y, w, h, Rgb{0.66, 0.52, 0.34});
  };
  produce(pc.X(0.02), pc.Y(0.92) - pc.S(64), pc.X(0.13), pc.S(64), Rgb{0.85, 0.45, 0.2});
  produce(pc.X(0.05), pc.Y(0.92) - pc.S(128), pc.X(0.13), pc.S(64), Rgb{0.8, 0.15, 0.15});
  pc.Stand(pc.X(0.05) + 4, pc.X(0.18) - 4, pc.Y(0.92) - pc.S(128) - pc.S(4));
  pc.Lie(pc.X(0.19), pc.X(0.79), pc.Y(0.995), pc.Y(0.995) - pc.Y(0.7));
  pc.Lie(0, W, pc.Y(0.995), pc.S(40));
  // Frost grows in from the corners.
  Glow(cr, 0, 0, pc.S(260), Rgb{0.9, 0.96, 1.0}, 0.35);
  Glow(cr, W, 0, pc.S(260), Rgb{0.9, 0.96, 1.0}, 0.35);
  Frost(cr, 0, pc.Y(0.0), W, floorLine - pc.Y(0.0), 500, rng);
  Vignette(cr, W, H, 0.35);
}

}  // namespace content::scenes::places
