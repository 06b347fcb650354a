// Paints Bookbinder Workshop (scene 17).
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/middle/MiddlePieces.h"

namespace content::scenes::places {

using namespace middle;  // NOLINT: the set pieces of this part of the story

// A bookbinder's attic shop: light pours from a roof skylight onto the big bench; hides hang on
// the left, thread racks and paper rolls on the right.
void PaintBookbinderWorkshop(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb plaster{0.8, 0.62, 0.4}, oak{0.52, 0.33, 0.17}, beam{0.3, 0.18, 0.1};
  VerticalGradient(cr, 0, 0, W, H, Shade(plaster, 1.05), Shade(plaster, 0.7));
  const double eave = pc.Y(0.22), floorY = pc.Y(0.8);
  // The sloping roof, boarded, with the skylight let into it.
  Poly(cr, {{0, 0}, {W, 0}, {W, eave}, {0, eave}}, beam, 1.3);
  SetRgb(cr, beam, 0.8);
  cairo_set_line_width(cr, 2);
  for (int i = -8; i <= 8; ++i) {
    cairo_move_to(cr, W / 2 + i * W * 0.04, eave);
    cairo_line_to(cr, W / 2 + i * W * 0.1, 0);
  }
  cairo_stroke(cr);
  Board(cr, 0, eave - pc.S(4), W, pc.S(18), beam);
  const double sx0 = pc.X(0.1), sx1 = pc.X(0.48), bx0 = pc.X(0.15), bx1 = pc.X(0.44);
  const double sBot = eave - pc.S(18);
  Poly(cr,
       {{sx0 - pc.S(14), 0},
        {sx1 + pc.S(14), 0},
        {bx1 + pc.S(12), sBot + pc.S(10)},
        {bx0 - pc.S(12), sBot + pc.S(10)}},
       beam, 0.7);
  cairo_move_to(cr, sx0, 0);
  cairo_line_to(cr, sx1, 0);
  cairo_line_to(cr, bx1, sBot);
  cairo_line_to(cr, bx0, sBot);
  cairo_close_path(cr);
  FillPathVertically(cr, 0, sBot, Rgb{0.55, 0.75, 0.95}, Rgb{0.92, 0.95, 1.0});
  for (int i = 1; i < 4; ++i) {
    double t = i / 4.0;
    StrokeLine(cr, sx0 + (sx1 - sx0) * t, 0, bx0 + (bx1 - bx0) * t, sBot, pc.S(7), beam);
  }
  // Sunlight falling on the bench.
  const double benchTop = pc.Y(0.63);
  Shaft(cr, {bx0, sBot}, {bx1, sBot}, {pc.X(0.64), benchTop + pc.S(40)},
        {pc.X(0.3), benchTop + pc.S(40)}, Rgb{1.0, 0.93, 0.7}, 0.42);

  // Floor.
  PerspectiveFloor(cr, 0, floorY, W, H - floorY, Rgb{0.5, 0.33, 0.19}, W * 0.55, pc.S(70), false);
  Board(cr, 0, floorY - pc.S(12), W, pc.S(14), beam);

  // Hides hung on a rail along the left wall.
  const double rail = eave + pc.S(34);
  StrokeLine(cr, pc.X(0.01), rail, pc.X(0.27), rail, pc.S(6), beam);
  const Rgb hides[] = {{0.72, 0.5, 0.3}, {0.48, 0.2, 0.14}, {0.6, 0.4, 0.22}, {0.36, 0.24, 0.15}};
  for (int i = 0; i < 3; ++i)
    Hide(cr, pc.X(0.06 + 0.085 * i), rail + pc.S(2), pc.X(0.1), Dy(pc, 0.3) - pc.S(30) * (i % 2),
         hides[i], rng);
  // Paper rolls leaning in the left corner.
  for (int i = 0; i < 5; ++i) {
    double x = pc.X(0.015 + 0.022 * i), r = pc.S(11);
    Poly(cr,
         {{x, floorY + pc.S(10)},
          {x + 2 * r, floorY + pc.S(10)},
          {x + 2 * r + pc.S(20), floorY - Dy(pc, 0.24)},
          {x + pc.S(20), floorY - Dy(pc, 0.24)}},
         Rgb{0.9, 0.85, 0.74}, rng.Real(0.85, 1.0));
    FillEllipse(cr, x + r + pc.S(20), floorY - Dy(pc, 0.24), r, r * 0.45, Rgb{0.96, 0.93, 0.86});
  }

  // A wall shelf of finished books under the skylight.
  const double shelfY = pc.Y(0.42);
  Board(cr, pc.X(0.33), shelfY, pc.X(0.38), pc.S(12), oak);
  for (double f : {0.36, 0.66})
    FillRect(cr, pc.X(f), shelfY + pc.S(12), pc.S(8), pc.S(22), oak, 0.6);
  double bx = pc.X(0.34);
  while (bx < pc.X(0.45)) {
    double bw = pc.S(rng.Real(10, 16)), bh = pc.S(rng.Real(48, 70));
    cairo_set_source_rgb(cr, rng.Real(0.3, 0.7), rng.Real(0.15, 0.35), rng.Real(0.1, 0.3));
    cairo_rectangle(cr, bx, shelfY - bh, bw, bh);
    cairo_fill(cr);
    bx += bw + 1;
  }
  pc.Stand(pc.X(0.46), pc.X(0.7), shelfY + 1);

  // The thread rack on the right.
  const double rx = pc.X(0.79), rw = pc.X(0.19), rTop = eave + pc.S(30);
  Board(cr, rx, rTop, rw, floorY - pc.S(80) - rTop, Shade(oak, 0.8));
  FillRect(cr, rx + pc.S(10), rTop + pc.S(10), rw - pc.S(20), floorY - pc.S(100) - rTop, oak, 0.45);
  const Rgb threads[] = {{0.8, 0.15, 0.15}, {0.2, 0.4, 0.75},  {0.95, 0.8, 0.2}, {0.2, 0.6, 0.3},
                         {0.9, 0.9, 0.85},  {0.55, 0.25, 0.6}, {0.95, 0.5, 0.15}};
  for (int r = 0; r < 3; ++r) {
    double sy = rTop + pc.S(10) + (floorY - pc.S(100) - rTop) * (r + 1) / 3.0;
    double end = rx + rw * (r == 1 ? 0.55 : 0.45);
    for (double x = rx + pc.S(20); x < end; x += pc.S(20))
      Spool(cr, x, sy - pc.S(6), pc.S(16), pc.S(28), threads[rng.Int(0, 6)]);
    Board(cr, rx + pc.S(6), sy - pc.S(6), rw - pc.S(12), pc.S(10), oak);
    pc.Stand(end + pc.S(4), rx + rw - pc.S(12), sy - pc.S(5));
  }
  // Paper rolls stacked under the rack.
  for (int i = 0; i < 3; ++i)
    PaperRoll(cr, rx + pc.S(40) + i * pc.S(62), floorY + pc.S(4) - pc.S(30), pc.S(30));
  for (int i = 0; i < 2; ++i)
    PaperRoll(cr, rx + pc.S(71) + i * pc.S(62), floorY + pc.S(4) - pc.S(84), pc.S(30));

  // The workbench with the press and the guillotine.
  const double wb0 = pc.X(0.13), wb1 = pc.X(0.76);
  Workbench(pc, wb0, wb1, benchTop, floorY + pc.S(20), oak);
  BookPress(cr, pc.X(0.15), benchTop, pc.X(0.1), pc.S(150));
  Guillotine(cr, pc.X(0.58), benchTop, pc.X(0.11), pc.S(120));
  pc.Stand(pc.X(0.27), pc.X(0.57), benchTop + pc.S(4));
  // Loose sheets on the bench.
  for (int i = 0; i < 3; ++i)
    FillRect(cr, pc.X(0.3 + 0.09 * i), benchTop - pc.S(3), pc.S(50), pc.S(4),
             Rgb{0.95, 0.92, 0.85});

  pc.Lie(pc.X(0.02), pc.X(0.98), pc.bottom() - 2, pc.bottom() - floorY - pc.S(26));
  Vignette(cr, W, H, 0.35);
}

}  // namespace content::scenes::places
