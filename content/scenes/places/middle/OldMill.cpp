// Paints Old Mill (scene 26).
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/middle/MiddlePieces.h"

namespace content::scenes::places {

using namespace middle;  // NOLINT: the set pieces of this part of the story

// A stone water mill: the big wheel turned by the race from the flume above, flour sacks at the
// door and old millstones leaning by the wall.
void PaintOldMill(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const double ground = pc.Y(0.74);
  VerticalGradient(cr, 0, 0, W, ground, Rgb{0.5, 0.72, 0.92}, Rgb{0.88, 0.92, 0.9});
  Clouds(cr, 0, pc.Y(0.02), W * 0.5, pc.Y(0.15), 3, rng, 0.8);
  Hills(cr, 0, ground, W, Dy(pc, 0.3), Rgb{0.5, 0.65, 0.45}, rng);
  for (int i = 0; i < 4; ++i)
    LeafyTree(cr, W * (0.03 + 0.1 * i), ground, Dy(pc, 0.5) * rng.Real(0.8, 1.1),
              Rgb{0.3, 0.5, 0.25});
  // Ground and the stream.
  FillRect(cr, 0, ground, W, H - ground, Rgb{0.62, 0.55, 0.4});
  FillRect(cr, 0, ground, pc.X(0.18), H - ground, Rgb{0.42, 0.55, 0.3});
  Water(cr, pc.X(0.18), ground + pc.S(16), pc.X(0.32), H - ground, Rgb{0.32, 0.52, 0.6}, rng);
  FillRect(cr, pc.X(0.18), ground, pc.X(0.32), pc.S(16), Rgb{0.4, 0.5, 0.3});

  // The mill house.
  const double mx = pc.X(0.5), eaves = pc.Y(0.22);
  StoneWall(cr, mx, eaves, W - mx, ground - eaves + pc.S(6), Rgb{0.7, 0.66, 0.58}, pc.S(60),
            pc.S(32), rng);
  Poly(cr,
       {{mx - pc.S(30), eaves + pc.S(6)},
        {pc.X(0.6), pc.Y(-0.02)},
        {pc.X(0.94), pc.Y(-0.02)},
        {W + pc.S(30), eaves + pc.S(6)}},
       Rgb{0.35, 0.25, 0.2});
  SetRgb(cr, Rgb{0.25, 0.17, 0.13});
  cairo_set_line_width(cr, 1.5);
  for (double y = pc.Y(0.02); y < eaves; y += pc.S(14)) {
    cairo_move_to(cr, mx, y);
    cairo_line_to(cr, W, y);
  }
  cairo_stroke(cr);
  // Door and window.
  const double dx = pc.X(0.7), dw = pc.X(0.08), dTop = pc.Y(0.38);
  FillRect(cr, dx - pc.S(10), dTop - pc.S(10), dw + pc.S(20), ground - dTop + pc.S(10),
           Rgb{0.55, 0.52, 0.46});
  PlankWall(cr, dx, dTop, dw, ground - dTop, Rgb{0.45, 0.3, 0.18}, dw / 3, rng);
  const double winX = pc.X(0.84), winY = pc.Y(0.34);
  Board(cr, winX - pc.S(12), winY - pc.S(12), pc.X(0.1) + pc.S(24), Dy(pc, 0.2) + pc.S(24),
        Rgb{0.4, 0.28, 0.18});
  VerticalGradient(cr, winX, winY, pc.X(0.1), Dy(pc, 0.2), Rgb{0.12, 0.1, 0.08},
                   Rgb{0.25, 0.2, 0.15});
  Board(cr, winX + pc.X(0.05) - pc.S(4), winY, pc.S(8), Dy(pc, 0.2), Rgb{0.4, 0.28, 0.18});
  Board(cr, winX, winY + Dy(pc, 0.1) - pc.S(4), pc.X(0.1), pc.S(8), Rgb{0.4, 0.28, 0.18});
  Board(cr, winX - pc.S(16), winY + Dy(pc, 0.2) + pc.S(10), pc.X(0.1) + pc.S(32), pc.S(14),
        Rgb{0.6, 0.56, 0.5});
  pc.Stand(winX - pc.S(10), winX + pc.X(0.1) + pc.S(10), winY + Dy(pc, 0.2) + pc.S(11));
  // The axle beam into the wall.
  const double wcx = pc.X(0.34), wcy = pc.Y(0.5), wr = Dy(pc, 0.42);
  FillRect(cr, wcx, wcy - pc.S(10), mx - wcx + pc.S(10), pc.S(20), Rgb{0.3, 0.22, 0.15});
  WaterWheel(cr, wcx, wcy, wr, 0.2);
  // The flume bringing the race onto the top of the wheel.
  const double fy = wcy - wr - pc.S(30);
  for (double f : {0.04, 0.14})
    FillRect(cr, W * f, fy, pc.S(14), ground - fy, Rgb{0.35, 0.25, 0.16});
  FillRect(cr, 0, fy - pc.S(26), wcx, pc.S(30), Rgb{0.45, 0.32, 0.2});
  FillRect(cr, 0, fy - pc.S(30), wcx, pc.S(8), Rgb{0.4, 0.65, 0.8});
  Shaft(cr, {wcx - pc.S(10), fy - pc.S(10)}, {wcx + pc.S(30), fy - pc.S(10)}, {wcx + wr * 0.6, wcy},
        {wcx + wr * 0.35, wcy}, Rgb{0.85, 0.95, 1.0}, 0.8);
  // White water where the wheel meets the stream.
  for (int i = 0; i < 12; ++i)
    FillEllipse(cr, wcx + rng.Real(-1.0, 1.0) * wr, ground + pc.S(rng.Real(10, 30)), pc.S(20),
                pc.S(6), Rgb{0.95, 0.97, 1.0}, 1.0, 0.7);

  // Sacks of flour by the door.
  const Rgb sack{0.86, 0.78, 0.6};
  for (int i = 0; i < 3; ++i)
    Sack(cr, pc.X(0.55 + 0.05 * i), ground + pc.S(20), pc.S(104), pc.S(84), sack);
  Sack(cr, pc.X(0.575), ground + pc.S(20) - pc.S(66), pc.S(100), pc.S(80), sack);
  for (int i = 0; i < 3; ++i)  // the miller's mark on each sack
    FillEllipse(cr, pc.X(0.55 + 0.05 * i), ground + pc.S(20) - pc.S(36), pc.S(12), pc.S(12),
                Rgb{0.55, 0.3, 0.2}, 1.0, 0.7);
  // Millstones leaning against the wall.
  Millstone(cr, pc.X(0.8), ground + pc.S(20) - Dy(pc, 0.13), Dy(pc, 0.13));
  Millstone(cr, pc.X(0.93), ground + pc.S(20) - Dy(pc, 0.11), Dy(pc, 0.11));
  // A bench against the wall.
  const double seat = ground - pc.S(30);
  Board(cr, pc.X(0.62), seat, pc.X(0.07), pc.S(12), Rgb{0.5, 0.35, 0.2});
  pc.Stand(pc.X(0.62), pc.X(0.69), seat + 1);
  // A low stone wall by the stream.
  const double sw = pc.Y(0.66);
  StoneWall(cr, 0, sw, pc.X(0.17), ground - sw + pc.S(10), Rgb{0.6, 0.58, 0.52}, pc.S(40), pc.S(20),
            rng);
  pc.Stand(pc.X(0.01), pc.X(0.16), sw + 1);

  // A plank footbridge over the race in front of the wheel.
  const double fb = pc.Y(0.9);
  for (double f : {0.2, 0.48}) FillRect(cr, pc.X(f), fb, pc.S(14), H - fb, Rgb{0.3, 0.22, 0.15});
  Poly(cr,
       {{pc.X(0.16), fb + pc.S(12)},
        {pc.X(0.53), fb + pc.S(12)},
        {pc.X(0.53), fb + Dy(pc, 0.1)},
        {pc.X(0.16), fb + Dy(pc, 0.1)}},
       Rgb{0.58, 0.44, 0.28});
  for (double x = pc.X(0.16); x < pc.X(0.53); x += pc.S(34))
    FillRect(cr, x, fb + pc.S(12), 1.5, Dy(pc, 0.1) - pc.S(12), Rgb{0.35, 0.25, 0.15});
  Board(cr, pc.X(0.16), fb, pc.X(0.37), pc.S(12), Rgb{0.45, 0.32, 0.2});
  pc.Lie(pc.X(0.17), pc.X(0.52), pc.bottom() - 2, pc.bottom() - fb - pc.S(16));
  // The top of the sack pile.
  pc.Stand(pc.X(0.55), pc.X(0.6), ground + pc.S(20) - pc.S(138));
  pc.Lie(pc.X(0.5), pc.X(0.99), pc.bottom() - 2, pc.bottom() - ground - pc.S(24));
  pc.Lie(pc.X(0.01), pc.X(0.17), pc.bottom() - 2, pc.bottom() - ground - pc.S(24));
}

}  // namespace content::scenes::places
