// Paints Ferry House (scene 25).
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/middle/MiddlePieces.h"

namespace content::scenes::places {

using namespace middle;  // NOLINT: the set pieces of this part of the story

// The ferry waiting room: a wall of glass onto the water with the ferry at the pier, the ticket
// window with its timetable, benches, and the luggage locker on the left.
void PaintFerryHouse(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb wall{0.9, 0.9, 0.85}, panel{0.28, 0.48, 0.58}, trim{0.95, 0.95, 0.92};
  // These two heights divide the room: plain wall above the rail, panelling down to floorY, tiles
  // below. The trim boards are centred near the joins and painted afterwards to cover them.
  const double rail = pc.Y(0.48), floorY = pc.Y(0.74);
  VerticalGradient(cr, 0, 0, W, rail, Shade(wall, 0.9), wall);
  FillRect(cr, 0, rail, W, floorY - rail, panel);
  for (double x = 0; x < W; x += pc.S(22)) FillRect(cr, x, rail, 1.5, floorY - rail, panel, 0.7);
  Board(cr, 0, rail - pc.S(6), W, pc.S(12), trim);
  Checker(cr, 0, floorY, W, H - floorY, Rgb{0.78, 0.76, 0.7}, Rgb{0.42, 0.45, 0.48}, pc.S(48));
  Board(cr, 0, floorY - pc.S(10), W, pc.S(12), Rgb{0.2, 0.32, 0.4});

  // The big window onto the water and the ferry.
  const double wx = pc.X(0.52), wy = pc.Y(0.05), ww = pc.X(0.45), wh = pc.Y(0.56) - wy;
  // The frame is a solid board S(14) larger on each side; the view is painted over its middle, and
  // what remains visible is the border.
  Board(cr, wx - pc.S(14), wy - pc.S(14), ww + pc.S(28), wh + pc.S(28), trim);
  VerticalGradient(cr, wx, wy, ww, wh * 0.45, Rgb{0.5, 0.72, 0.95}, Rgb{0.88, 0.94, 1.0});
  // The hills are based at 0.47 of the window height, slightly below the waterline at 0.45, so the
  // water painted next hides their foot and leaves no gap.
  Hills(cr, wx, wy + wh * 0.47, ww, wh * 0.12, Rgb{0.45, 0.58, 0.5}, rng);
  Water(cr, wx, wy + wh * 0.45, ww, wh * 0.55, Rgb{0.3, 0.52, 0.7}, rng);
  // The ferry.
  const double fcx = wx + ww * 0.45, fw = ww * 0.5, fwl = wy + wh * 0.7;
  Poly(cr,
       {{fcx - fw / 2, fwl - wh * 0.1},
        {fcx + fw / 2 + pc.S(20), fwl - wh * 0.1},
        {fcx + fw / 2, fwl},
        {fcx - fw / 2 + pc.S(10), fwl}},
       Rgb{0.92, 0.92, 0.9});
  FillRect(cr, fcx - fw / 2, fwl - wh * 0.03, fw + pc.S(10), wh * 0.03, Rgb{0.2, 0.25, 0.35});
  // The ferry is stacked upwards from its waterline fwl in parts of wh: the hull reaches 0.1, this
  // cabin runs from 0.1 to 0.2 and the funnel from 0.2 to 0.32. Changing one height means moving
  // what rests on it.
  FillRect(cr, fcx - fw * 0.32, fwl - wh * 0.2, fw * 0.6, wh * 0.1, Rgb{0.95, 0.95, 0.93});
  for (int i = 0; i < 6; ++i)
    FillRect(cr, fcx - fw * 0.28 + i * fw * 0.09, fwl - wh * 0.17, fw * 0.05, wh * 0.04,
             Rgb{0.2, 0.3, 0.4});
  FillRect(cr, fcx + fw * 0.05, fwl - wh * 0.32, fw * 0.1, wh * 0.12, Rgb{0.8, 0.2, 0.15});
  FillRect(cr, fcx + fw * 0.05, fwl - wh * 0.32, fw * 0.1, wh * 0.03, Rgb{0.15, 0.15, 0.15});
  // Each puff is further right, higher and larger than the last, with half-widths of S(8), S(11),
  // S(14) and S(17). The first is centred 0.04 wh above the funnel, and the highest still lies
  // within the window.
  for (int i = 0; i < 4; ++i)
    FillEllipse(cr, fcx + fw * (0.12 + 0.06 * i), fwl - wh * (0.36 + 0.05 * i), pc.S(8 + 3 * i),
                pc.S(6 + 2 * i), Rgb{0.9, 0.9, 0.92}, 1.0, 0.6);
  // The pier it lies at.
  FillRect(cr, wx, fwl + wh * 0.02, ww * 0.3, wh * 0.05, Rgb{0.45, 0.35, 0.25});
  for (int i = 0; i < 3; ++i)
    FillRect(cr, wx + ww * (0.03 + 0.1 * i), fwl + wh * 0.07, pc.S(6), wh * 0.12,
             Rgb{0.3, 0.22, 0.15});
  // The glazing bars must follow the whole outdoor scene, or the ferry would seem to be inside the
  // room. They stand at one and two thirds of the width, shifted by half their own thickness.
  for (int i = 1; i < 3; ++i) Board(cr, wx + ww * i / 3 - pc.S(5), wy, pc.S(10), wh, trim);
  Board(cr, wx, wy + wh * 0.3, ww, pc.S(8), trim);
  Board(cr, wx - pc.S(24), wy + wh + pc.S(10), ww + pc.S(48), pc.S(14), trim);
  // The line lies S(1) below the sill's upper edge, so objects touch the board instead of floating
  // above it.
  pc.Stand(wx - pc.S(16), wx + ww + pc.S(16), wy + wh + pc.S(11));

  // The ticket window with its timetable board.
  const double tx = pc.X(0.27), tw = pc.X(0.2);
  Board(cr, tx, pc.Y(0.2), tw, floorY - pc.Y(0.2), Rgb{0.5, 0.33, 0.2});
  FillRect(cr, tx + pc.S(16), pc.Y(0.26), tw - pc.S(32), pc.Y(0.49) - pc.Y(0.26),
           Rgb{0.22, 0.2, 0.18});
  // The lamp's glow goes on before the centre bar and the grille, which therefore stand in front
  // of the light.
  Glow(cr, tx + tw * 0.5, pc.Y(0.3), tw * 0.4, Rgb{1.0, 0.85, 0.55}, 0.5);
  FillRect(cr, tx + tw * 0.5 - pc.S(3), pc.Y(0.26), pc.S(6), pc.Y(0.49) - pc.Y(0.26),
           Rgb{0.5, 0.33, 0.2});
  FillRect(cr, tx + tw * 0.35, pc.Y(0.45), tw * 0.3, pc.Y(0.49) - pc.Y(0.45), Rgb{0.1, 0.08, 0.07});
  // The brass speaking grille in the glass, and a lamp inside the booth.
  FillEllipse(cr, tx + tw * 0.5, pc.Y(0.37), pc.S(18), pc.S(18), Rgb{0.8, 0.65, 0.3});
  SetRgb(cr, Rgb{0.45, 0.35, 0.15});
  cairo_set_line_width(cr, pc.S(2));
  // The slots shorten away from the middle to fit the round grille: half-lengths are S(8), S(10),
  // S(12), S(10) and S(8). The outermost corners lie about S(14.4) from the centre, inside the
  // radius of S(18).
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, tx + tw * 0.5 + i * pc.S(6), pc.Y(0.37) - pc.S(12) + std::abs(i) * pc.S(2));
    cairo_line_to(cr, tx + tw * 0.5 + i * pc.S(6), pc.Y(0.37) + pc.S(12) - std::abs(i) * pc.S(2));
  }
  cairo_stroke(cr);
  const double ledge = pc.Y(0.5);
  Board(cr, tx - pc.S(14), ledge, tw + pc.S(28), pc.S(14), Rgb{0.62, 0.44, 0.26});
  pc.Stand(tx - pc.S(8), tx + tw + pc.S(8), ledge + 1);
  // Each door panel takes half the width left between the S(14) margins, less S(6) for a gap.
  for (int i = 0; i < 2; ++i)
    Board(cr, tx + pc.S(14) + i * (tw - pc.S(28)) / 2, pc.Y(0.56), (tw - pc.S(28)) / 2 - pc.S(6),
          floorY - pc.Y(0.56) - pc.S(12), Rgb{0.56, 0.38, 0.22});
  const double bx = tx - pc.S(20), by = pc.Y(0.01), bw = tw + pc.S(40), bh = pc.Y(0.17) - by;
  Board(cr, bx, by, bw, bh, Rgb{0.35, 0.25, 0.15});
  FillRect(cr, bx + pc.S(8), by + pc.S(8), bw - pc.S(16), bh - pc.S(16), Rgb{0.12, 0.2, 0.18});
  cairo_set_source_rgb(cr, 0.92, 0.92, 0.82);
  // Each row has a fixed short entry and one of random length. The second starts at 0.32 of the
  // width and is at most 0.5 long, so it ends by 0.82, inside the board. Rows start at S(20) to
  // leave space for the yellow heading line at S(10).
  for (double y = by + pc.S(20); y < by + bh - pc.S(12); y += pc.S(14)) {
    cairo_rectangle(cr, bx + pc.S(16), y, bw * 0.18, pc.S(4));
    cairo_rectangle(cr, bx + bw * 0.32, y, bw * rng.Real(0.3, 0.5), pc.S(4));
    cairo_fill(cr);
  }
  cairo_set_source_rgb(cr, 0.95, 0.75, 0.2);
  cairo_rectangle(cr, bx + pc.S(16), by + pc.S(10), bw * 0.5, pc.S(3));
  cairo_fill(cr);

  // A ship's wheel above the locker.
  const double wcx = 155, wcy = 115, wr = pc.S(48);
  SetRgb(cr, Rgb{0.5, 0.32, 0.16});
  cairo_set_line_width(cr, pc.S(5));
  // The spokes run to 1.25 wr while the ring sits at 0.85 wr, so their outer parts stick out as
  // handles. They are stroked before the width changes, since cairo applies the width current at
  // the time of the stroke.
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4;
    cairo_move_to(cr, wcx, wcy);
    cairo_line_to(cr, wcx + std::cos(a) * wr * 1.25, wcy + std::sin(a) * wr * 1.25);
  }
  cairo_stroke(cr);
  cairo_set_line_width(cr, pc.S(8));
  cairo_arc(cr, wcx, wcy, wr * 0.85, 0, 2 * M_PI);
  cairo_stroke(cr);
  FillEllipse(cr, wcx, wcy, pc.S(10), pc.S(10), Rgb{0.75, 0.6, 0.3});
  // The locker stands here on the floor; its shadow.
  FillEllipse(cr, 155, 512, pc.S(100), pc.S(10), Rgb{0, 0, 0}, 1.0, 0.3);

  // Benches: one under the window, one in front.
  const double seat1 = pc.Y(0.74);
  FillRect(cr, pc.X(0.55), seat1 - pc.S(90), pc.X(0.4), pc.S(14), Rgb{0.6, 0.42, 0.24});
  FillRect(cr, pc.X(0.55), seat1 - pc.S(60), pc.X(0.4), pc.S(14), Rgb{0.6, 0.42, 0.24});
  // The uprights run from the top of the backrest to S(40) below the seat line, serving as back
  // supports and legs at once. The seat board comes later and covers them where they cross.
  for (double f : {0.57, 0.93})
    FillRect(cr, pc.X(f), seat1 - pc.S(90), pc.S(10), pc.S(130), Rgb{0.2, 0.2, 0.22});
  Board(cr, pc.X(0.54), seat1, pc.X(0.42), pc.S(16), Rgb{0.66, 0.47, 0.27});
  pc.Stand(pc.X(0.55), pc.X(0.95), seat1 + 1);
  // The front bench sits lower on the canvas, with a thicker seat and legs running to the bottom
  // edge, which makes it look closer.
  const double seat2 = pc.Y(0.9);
  for (double f : {0.3, 0.6})
    FillRect(cr, pc.X(f), seat2, pc.S(12), H - seat2, Rgb{0.2, 0.2, 0.22});
  Board(cr, pc.X(0.27), seat2, pc.X(0.38), pc.S(18), Rgb{0.62, 0.44, 0.25});
  Board(cr, pc.X(0.27), seat2 + pc.S(18), pc.X(0.38), pc.S(10), Rgb{0.5, 0.35, 0.2});
  pc.Stand(pc.X(0.28), pc.X(0.64), seat2 + 1);

  // Three floor areas fit around the front bench: one behind it, ending at 0.87 above the seat at
  // 0.9, and one on either side, clear of its ends at 0.27 and 0.65.
  pc.Lie(pc.X(0.25), pc.X(0.98), pc.Y(0.87), pc.Y(0.87) - floorY - pc.S(20));
  // The upper limit of 520 is a plain canvas coordinate, tied to the locker's shadow at 155, 512
  // and not to the scaled fractions, so it has to move with the locker.
  pc.Lie(pc.X(0.02), pc.X(0.25), pc.bottom() - 2, pc.bottom() - 520);
  pc.Lie(pc.X(0.68), pc.X(0.98), pc.bottom() - 2, pc.bottom() - pc.Y(0.9));
}

}  // namespace content::scenes::places
