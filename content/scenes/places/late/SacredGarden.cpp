// Paints Sacred Garden (scene 44).
#include <algorithm>
#include <cmath>
#include <vector>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/late/LatePieces.h"

namespace content::scenes::places {

using namespace late;  // NOLINT: the set pieces of this part of the story

void PaintSacredGarden(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb stone{0.68, 0.66, 0.6}, moss{0.35, 0.5, 0.28}, blossom{0.98, 0.7, 0.8};
  const double wallTop = pc.Y(0.2), wallBase = pc.Y(0.36);
  // A soft morning sky over the garden wall.
  VerticalGradient(cr, 0, 0, W, wallBase, Rgb{0.7, 0.82, 0.95}, Rgb{0.98, 0.92, 0.88});
  // Flowering trees behind the wall, their crowns spilling over.
  auto blossomTree = [&](double cx, double base, double h) {
    cairo_set_source_rgb(cr, 0.35, 0.22, 0.18);
    cairo_set_line_width(cr, h * 0.06);
    cairo_move_to(cr, cx, base);
    cairo_curve_to(cr, cx - h * 0.05, base - h * 0.4, cx + h * 0.1, base - h * 0.5, cx,
                   base - h * 0.7);
    cairo_stroke(cr);
    for (int i = 0; i < 26; ++i) {
      double a = rng.Real(0, 2 * M_PI), d = rng.Real(0, 1);
      double bx = cx + std::cos(a) * d * h * 0.45,
             by = base - h * 0.72 + std::sin(a) * d * h * 0.28;
      FillEllipse(cr, bx, by, h * rng.Real(0.08, 0.14), h * rng.Real(0.07, 0.11), blossom,
                  rng.Real(0.85, 1.05));
    }
  };
  blossomTree(pc.X(0.14), wallBase, pc.S(520));
  blossomTree(pc.X(0.86), wallBase, pc.S(480));
  blossomTree(pc.X(0.5), wallBase, pc.S(360));
  // The wall: dressed stone with a tiled coping that holds small offerings.
  StoneWall(cr, 0, wallTop, W, wallBase - wallTop, stone, pc.S(90), pc.S(40), rng);
  FillRect(cr, -pc.S(4), wallTop - pc.S(16), W + pc.S(8), pc.S(18), Rgb{0.3, 0.35, 0.32});
  pc.Stand(pc.X(0.02), pc.X(0.98), wallTop - pc.S(15));
  Veil(cr, 0, wallTop, W, wallBase - wallTop, moss, 0.0, 0.35);
  // The lawn, with a raked gravel path and the pond.
  VerticalGradient(cr, 0, wallBase, W, H - wallBase, Rgb{0.45, 0.62, 0.32}, Rgb{0.3, 0.5, 0.22});
  cairo_move_to(cr, pc.X(0.4), wallBase);
  cairo_line_to(cr, pc.X(0.6), wallBase);
  cairo_line_to(cr, pc.X(0.75), pc.Y(0.62));
  cairo_line_to(cr, pc.X(0.25), pc.Y(0.62));
  cairo_close_path(cr);
  SetRgb(cr, Rgb{0.85, 0.82, 0.74});
  cairo_fill(cr);
  // The statue sits on its plinth at the head of the path; a dark niche behind it lets the grey
  // stone stand clear of the grey wall.
  {
    double nx = pc.X(0.5), nw = pc.S(130), ny = wallTop + pc.S(20);
    cairo_move_to(cr, nx - nw, wallBase);
    cairo_line_to(cr, nx - nw, ny + nw);
    cairo_arc(cr, nx, ny + nw, nw, M_PI, 2 * M_PI);
    cairo_line_to(cr, nx + nw, wallBase);
    cairo_close_path(cr);
    SetRgb(cr, stone, 0.45);
    cairo_fill(cr);
  }
  SeatedStatue(cr, pc.X(0.5), pc.Y(0.5), pc.S(330), stone);
  pc.Stand(pc.X(0.5) - pc.S(105), pc.X(0.5) + pc.S(105), pc.Y(0.5) - pc.S(62));
  // Flower beds along the lawn's edges.
  for (int i = 0; i < 40; ++i) {
    double fx = rng.Chance(0.5) ? rng.Real(0.0, 0.22) : rng.Real(0.78, 1.0);
    FillEllipse(cr, pc.X(fx), pc.Y(rng.Real(0.36, 0.46)), pc.S(7), pc.S(7),
                rng.Chance(0.5) ? Rgb{0.95, 0.4, 0.5} : Rgb{0.98, 0.85, 0.3});
  }
  // Stone lanterns either side.
  StoneLantern(cr, pc.X(0.14), pc.Y(0.6), pc.S(300), stone);
  StoneLantern(cr, pc.X(0.86), pc.Y(0.6), pc.S(300), stone);
  // The pond, its stone rim and its lotus.
  {
    double cx = pc.X(0.5), cy = pc.Y(0.8), rx = pc.X(0.42), ry = pc.Y(0.8) - pc.Y(0.66);
    FillEllipse(cr, cx, cy, rx + pc.S(16), ry + pc.S(14), stone, 0.9);
    cairo_save(cr);
    EllipsePath(cr, cx, cy, rx, ry);
    cairo_clip(cr);
    Water(cr, cx - rx, cy - ry, 2 * rx, 2 * ry, Rgb{0.3, 0.5, 0.6}, rng);
    for (int i = 0; i < 9; ++i) {
      double px = cx + rx * rng.Real(-0.8, 0.8), py = cy + ry * rng.Real(-0.6, 0.7);
      FillEllipse(cr, px, py, pc.S(30), pc.S(12), Rgb{0.25, 0.55, 0.3});
      if (i % 3 == 0)
        for (int k = 0; k < 5; ++k) {
          double a = -M_PI / 2 + (k - 2) * 0.4;
          cairo_save(cr);
          cairo_translate(cr, px, py - pc.S(6));
          cairo_rotate(cr, a + M_PI / 2);
          EllipsePath(cr, 0, -pc.S(10), pc.S(5), pc.S(11));
          cairo_restore(cr);
          SetRgb(cr, Rgb{0.98, 0.65, 0.78});
          cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    pc.Stand(cx - rx * 0.7, cx + rx * 0.7, cy - ry - pc.S(4));
  }
  pc.Lie(pc.X(0.02), pc.X(0.3), pc.Y(0.66), pc.Y(0.66) - pc.Y(0.48));
  pc.Lie(pc.X(0.7), pc.X(0.98), pc.Y(0.66), pc.Y(0.66) - pc.Y(0.48));
  for (double bx : {0.0, 1.0})
    for (int i = 0; i < 5; ++i)
      FillEllipse(cr, pc.X(bx) + (bx > 0.5 ? -1 : 1) * pc.S(i * 40), pc.Y(0.95) - pc.S(i % 2 * 30),
                  pc.S(70), pc.S(50), Rgb{0.2, 0.42, 0.2}, 0.9 + 0.05 * i);
  pc.Lie(pc.X(0.1), pc.X(0.9), pc.Y(0.995), pc.Y(0.995) - pc.Y(0.88));
  Vignette(cr, W, H, 0.25);
}

}  // namespace content::scenes::places
