// Paints Ranger Station (scene 18).
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/middle/MiddlePieces.h"

namespace content::scenes::places {

using namespace middle;  // NOLINT: the set pieces of this part of the story

// A log-walled ranger station: forest window on the left over the radio desk, a boarded-up
// cupboard high on the wall, the stove, and the notice board and hat pegs on the right.
void PaintRangerStation(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb logs{0.5, 0.32, 0.17}, trim{0.3, 0.19, 0.1};
  const double floorY = pc.Y(0.78);
  LogWall(cr, 0, 0, W, floorY, logs, pc.S(36));
  // Log ends at the corner.
  for (double y = pc.S(18); y < floorY; y += pc.S(36)) {
    FillEllipse(cr, pc.S(16), y, pc.S(20), pc.S(17), Rgb{0.72, 0.55, 0.35});
    SetRgb(cr, Rgb{0.45, 0.3, 0.16});
    cairo_set_line_width(cr, 1);
    EllipsePath(cr, pc.S(16), y, pc.S(10), pc.S(8));
    cairo_stroke(cr);
  }
  FillRect(cr, 0, 0, W, pc.Y(0.0) + pc.S(6), trim, 0.7);
  PerspectiveFloor(cr, 0, floorY, W, H - floorY, Rgb{0.42, 0.28, 0.15}, W * 0.5, pc.S(80), false);
  Board(cr, 0, floorY - pc.S(10), W, pc.S(12), trim);

  // Window onto the forest.
  const double wx = pc.X(0.06), wy = pc.Y(0.08), ww = pc.X(0.24), wh = pc.Y(0.4) - wy;
  Board(cr, wx - pc.S(14), wy - pc.S(14), ww + pc.S(28), wh + pc.S(28), trim);
  VerticalGradient(cr, wx, wy, ww, wh, Rgb{0.5, 0.72, 0.92}, Rgb{0.86, 0.92, 0.95});
  cairo_save(cr);
  cairo_rectangle(cr, wx, wy, ww, wh);
  cairo_clip(cr);
  PineRows(cr, wx, wy, ww, wh, pc.S(1), rng);
  cairo_restore(cr);
  Board(cr, wx + ww / 2 - pc.S(5), wy, pc.S(10), wh, trim);
  Board(cr, wx, wy + wh * 0.45 - pc.S(5), ww, pc.S(10), trim);
  const double sill = wy + wh + pc.S(14);
  Board(cr, wx - pc.S(22), sill, ww + pc.S(44), pc.S(12), trim);
  pc.Stand(wx - pc.S(16), wx + ww + pc.S(16), sill + 1);

  // The supply cupboard high on the wall (boarded up until the hammer is found).
  Board(cr, pc.X(0.375), pc.Y(0.1) - pc.S(20), pc.X(0.265), pc.S(86), trim);
  FillRect(cr, pc.X(0.39), pc.Y(0.1) - pc.S(8), pc.X(0.235), pc.S(62), Rgb{0.1, 0.06, 0.04});
  Board(cr, pc.X(0.36), pc.Y(0.1) + pc.S(66), pc.X(0.295), pc.S(10), trim);
  // The shelf below it.
  Shelf(pc, pc.X(0.37), pc.X(0.64), pc.Y(0.36), Rgb{0.45, 0.3, 0.16});

  // Notice board.
  NoticeBoard(cr, pc.X(0.69), pc.Y(0.08), pc.X(0.26), Dy(pc, 0.3), pc.S(1), rng);
  // Hat pegs.
  const double pegY = pc.Y(0.5);
  Board(cr, pc.X(0.68), pegY, pc.X(0.28), pc.S(14), trim);
  for (int i = 0; i < 5; ++i)
    FillRect(cr, pc.X(0.7 + 0.06 * i), pegY + pc.S(3), pc.S(8), pc.S(18), trim, 0.6);
  BrimHat(cr, pc.X(0.7) + pc.S(4), pegY + pc.S(22), pc.S(96), Rgb{0.6, 0.5, 0.3});
  BrimHat(cr, pc.X(0.82) + pc.S(4), pegY + pc.S(22), pc.S(96), Rgb{0.35, 0.42, 0.28});
  // A boot bench under the pegs.
  const double seat = pc.Y(0.7);
  for (double f : {0.7, 0.86})
    FillRect(cr, pc.X(f), seat, pc.S(12), floorY + pc.S(16) - seat, Rgb{0.3, 0.19, 0.1});
  Board(cr, pc.X(0.68), seat, pc.X(0.21), pc.S(14), Rgb{0.58, 0.4, 0.22});
  pc.Stand(pc.X(0.685), pc.X(0.885), seat + 1);
  // A coat on the last peg.
  Poly(cr,
       {{pc.X(0.94), pegY + pc.S(10)},
        {pc.X(0.96), pegY + pc.S(20)},
        {pc.X(0.97), pegY + pc.S(150)},
        {pc.X(0.91), pegY + pc.S(150)},
        {pc.X(0.92), pegY + pc.S(20)}},
       Rgb{0.25, 0.35, 0.22});

  // The stove with its pipe into the wall.
  Stove(cr, pc.X(0.52), floorY + pc.S(24), pc.S(120), pc.S(150), pc.Y(0.36) + pc.S(34), pc.S(1));
  // A wood box beside it.
  Crate(cr, pc.X(0.6), floorY - pc.S(30), pc.S(90), pc.S(70), Rgb{0.55, 0.38, 0.2});
  pc.Stand(pc.X(0.6) + pc.S(6), pc.X(0.6) + pc.S(84), floorY - pc.S(30) + 1);

  // The radio desk.
  const double deskY = pc.Y(0.6);
  FillRect(cr, pc.X(0.04), deskY + pc.S(16), pc.X(0.12), floorY + pc.S(10) - deskY - pc.S(16),
           Rgb{0.4, 0.26, 0.13});
  for (int i = 0; i < 3; ++i) {
    double dy = deskY + pc.S(22) + i * (floorY - deskY) * 0.3;
    Board(cr, pc.X(0.045), dy, pc.X(0.11), (floorY - deskY) * 0.27, Rgb{0.5, 0.33, 0.18});
    FillRect(cr, pc.X(0.09), dy + pc.S(12), pc.S(20), pc.S(5), Rgb{0.75, 0.65, 0.4});
  }
  FillRect(cr, pc.X(0.34), deskY + pc.S(16), pc.S(14), floorY + pc.S(10) - deskY - pc.S(16),
           Rgb{0.4, 0.26, 0.13});
  Board(cr, pc.X(0.03), deskY, pc.X(0.33), pc.S(16), Rgb{0.55, 0.37, 0.2});
  // The radio set.
  const double rsx = pc.X(0.045), rsw = pc.X(0.13), rsh = pc.S(80);
  Board(cr, rsx, deskY - rsh, rsw, rsh, Rgb{0.32, 0.36, 0.3});
  FillRect(cr, rsx + pc.S(8), deskY - rsh + pc.S(10), rsw - pc.S(16), pc.S(26),
           Rgb{0.1, 0.12, 0.1});
  FillRect(cr, rsx + pc.S(14), deskY - rsh + pc.S(18), rsw * 0.5, pc.S(8), Rgb{0.7, 0.9, 0.5});
  Gauge(cr, rsx + rsw * 0.25, deskY - pc.S(32), pc.S(16), 0.3);
  Gauge(cr, rsx + rsw * 0.62, deskY - pc.S(32), pc.S(16), 0.7);
  for (int i = 0; i < 3; ++i)
    FillEllipse(cr, rsx + rsw * (0.2 + 0.3 * i), deskY - pc.S(8), pc.S(5), pc.S(5),
                Rgb{0.12, 0.12, 0.12});
  StrokeLine(cr, rsx + rsw * 0.8, deskY - rsh, rsx + rsw * 0.95, deskY - rsh - pc.S(90), pc.S(3),
             Rgb{0.2, 0.2, 0.2});
  pc.Stand(rsx + rsw + pc.S(10), pc.X(0.35), deskY + pc.S(2));

  pc.Lie(pc.X(0.02), pc.X(0.98), pc.bottom() - 2, pc.bottom() - floorY - pc.S(40));
  Vignette(cr, W, H, 0.3);
}

}  // namespace content::scenes::places
