// Paints Marigold Diner (scene 2).
#include <algorithm>
#include <cmath>
#include <string>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/early/EarlyPieces.h"

namespace content::scenes::places {

using namespace early;  // NOLINT: the set pieces of this part of the story

// Builds the diner from back to front on one cairo context, so a later shape hides whatever it
// overlaps: wall and windows first, then booth, menu boards, kitchen hatch and pie case, and last
// the floor, counter and stools. Wall, floor and table all take their position from floorY. Along
// the way pc.Stand and pc.Lie are given the same coordinates that were just painted, so moving a
// shelf or counter means moving its call too. The random generator is used only for the lengths of
// the menu lines.
void PaintMarigoldDiner(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb marigold{0.96, 0.7, 0.22}, teal{0.16, 0.56, 0.56}, chrome{0.82, 0.84, 0.86},
      red{0.82, 0.18, 0.16};
  const double floorY = pc.Y(0.72);

  // Back wall: marigold above a teal dado.
  FillRect(cr, 0, 0, W, floorY, marigold);
  // Heights are passed as the difference of two pc.Y results, which stays right even if pc.Y(0) is
  // not zero.
  FillRect(cr, 0, pc.Y(0.5), W, floorY - pc.Y(0.5), teal);
  FillRect(cr, 0, pc.Y(0.5), W, pc.S(6), chrome);

  // Wide windows along the left: the street in full daylight.
  const double wx1 = pc.X(0.36);
  Window(cr, pc.X(0.0) + pc.S(8), pc.Y(0.0), wx1 - pc.S(16), pc.Y(0.46) - pc.Y(0.0),
         Rgb{0.85, 0.86, 0.88}, Outlook::Day, 3, 1);
  Glow(cr, pc.X(0.18), pc.Y(0.3), pc.S(380), Rgb{1, 1, 0.9}, 0.35);
  // Gingham cafe curtains over the lower panes.
  const double cy0 = pc.Y(0.27), cy1 = pc.Y(0.46) - pc.S(4);
  // The stripes below start at x = 0 and overrun the curtain, so the clip trims them. A cairo clip
  // can only shrink, so without the matching restore the rest of the room would be cut to the
  // curtain too.
  cairo_save(cr);
  cairo_rectangle(cr, pc.S(8), cy0, wx1 - pc.S(16), cy1 - cy0);
  cairo_clip(cr);
  FillRect(cr, 0, cy0, wx1, cy1 - cy0, Rgb{0.97, 0.97, 0.95});
  const double check = pc.S(14);
  // Bands one check wide repeat every two checks, first upright and then level. Both are half
  // opaque, so a crossing gets two coats and ends up about three quarters teal, which makes the
  // gingham.
  for (double x = 0; x < wx1; x += check * 2)
    FillRect(cr, x, cy0, check, cy1 - cy0, teal, 1.2, 0.5);
  for (double y = cy0; y < cy1; y += check * 2) FillRect(cr, 0, y, wx1, check, teal, 1.2, 0.5);
  for (double x = pc.S(30); x < wx1; x += pc.S(60))
    FillRect(cr, x, cy0, pc.S(3), cy1 - cy0, Rgb{0, 0, 0}, 1.0, 0.12);
  cairo_restore(cr);
  // Drawn after the restore because the line is centred on cy0, the top of the clip, which would
  // have cut off its upper half.
  StrokeLine(cr, 0, cy0, wx1, cy0, pc.S(5), Rgb{0.8, 0.8, 0.82});

  // Booth under the windows.
  Board(cr, 0, pc.Y(0.47), wx1 - pc.S(10), pc.Y(0.66) - pc.Y(0.47), red);
  for (double x = pc.S(30); x < wx1 - pc.S(20); x += pc.S(40))
    FillRect(cr, x, pc.Y(0.49), pc.S(3), pc.Y(0.64) - pc.Y(0.49), red, 0.8);
  Table(pc, pc.X(0.03), pc.Y(0.6), pc.X(0.3) - pc.X(0.03), floorY - pc.Y(0.6) + pc.S(30),
        Rgb{0.9, 0.9, 0.88});

  // Menu boards over the counter.
  for (int i = 0; i < 3; ++i) {
    // Boards start at 0.41, 0.605 and 0.8 and are 0.18 wide, leaving gaps of 0.015 and ending at
    // 0.98.
    double bx = pc.X(0.41 + i * 0.195), by = pc.Y(-0.03), bw = pc.X(0.18), bh = pc.Y(0.13) - by;
    Board(cr, bx, by, bw, bh, Rgb{0.14, 0.16, 0.16});
    Letters(cr, i == 0 ? "PIES" : (i == 1 ? "MENU" : "DRINKS"), bx + bw / 2, by + bh * 0.42,
            pc.S(20), Rgb{0.98, 0.8, 0.35});
    for (int l = 0; l < 3; ++l) {
      double ly = by + bh * (0.58 + l * 0.14);
      // The item line starts at 0.1 of the board and is at most 0.6 long, so it ends by 0.7 and
      // cannot touch the price mark at 0.78.
      FillRect(cr, bx + bw * 0.1, ly, bw * rng.Real(0.4, 0.6), pc.S(3), Rgb{0.9, 0.9, 0.85});
      FillRect(cr, bx + bw * 0.78, ly, bw * 0.1, pc.S(3), Rgb{0.9, 0.9, 0.85});
    }
  }

  // Pass-through to the kitchen.
  const double hx0 = pc.X(0.44), hx1 = pc.X(0.74), hy0 = pc.Y(0.19), hy1 = pc.Y(0.4);
  // The surround sticks out at the left, right and top only; its lower edge is hy1, where the
  // serving ledge is laid over it later.
  Board(cr, hx0 - pc.S(10), hy0 - pc.S(10), hx1 - hx0 + pc.S(20), hy1 - hy0 + pc.S(10), chrome);
  VerticalGradient(cr, hx0, hy0, hx1 - hx0, hy1 - hy0, Rgb{0.3, 0.3, 0.3}, Rgb{0.12, 0.12, 0.12});
  Quad(cr, hx0 + pc.S(30), hy0, hx1 - pc.S(30), hy0, hx1 - pc.S(70), hy0 + pc.S(40), hx0 + pc.S(70),
       hy0 + pc.S(40), Rgb{0.55, 0.56, 0.58});
  Glow(cr, (hx0 + hx1) / 2, hy0 + pc.S(50), pc.S(100), Rgb{1, 0.9, 0.6}, 0.3);
  StrokeLine(cr, hx0, hy0 + pc.S(6), hx1, hy0 + pc.S(6), pc.S(3), chrome);
  // The slips start just under the rail, and four steps of pc.S(60) put the last one at pc.S(220)
  // from the left edge.
  for (int i = 0; i < 4; ++i)
    FillRect(cr, hx0 + pc.S(40) + i * pc.S(60), hy0 + pc.S(8), pc.S(24), pc.S(30),
             Rgb{0.98, 0.97, 0.9});
  Board(cr, hx0 - pc.S(16), hy1 - pc.S(2), hx1 - hx0 + pc.S(32), pc.S(12), chrome);
  pc.Stand(hx0 - pc.S(10), hx1 + pc.S(10), hy1);

  // Back counter and the glass pie case.
  Board(cr, pc.X(0.38), pc.Y(0.47), W - pc.X(0.38), pc.S(12), chrome);
  // Ends at 0.79 so that the range stops short of the pie case, which begins at 0.8.
  pc.Stand(pc.X(0.39), pc.X(0.79), pc.Y(0.47) + 1);
  const double gx0 = pc.X(0.8), gx1 = pc.X(0.98), gy0 = pc.Y(0.12), gy1 = pc.Y(0.47);
  Board(cr, gx0 - pc.S(6), gy0 - pc.S(8), gx1 - gx0 + pc.S(12), pc.S(10), chrome);
  FillRect(cr, gx0, gy0, gx1 - gx0, gy1 - gy0, Rgb{0.75, 0.9, 0.92}, 1.0, 0.55);
  // Shelf heights as fractions of the case. They are painted after the tinted glass, so the tint
  // does not dull them.
  for (double f : {0.36, 0.68}) {
    double sy = gy0 + (gy1 - gy0) * f;
    Board(cr, gx0, sy, gx1 - gx0, pc.S(6), chrome);
    pc.Stand(gx0 + pc.S(4), gx1 - pc.S(4), sy + 1);
  }
  StrokeLine(cr, gx0, gy0, gx0, gy1, pc.S(4), chrome);
  StrokeLine(cr, gx1, gy0, gx1, gy1, pc.S(4), chrome);
  // A slanted reflection pc.S(20) wide, painted last so that it crosses the shelves as well.
  Quad(cr, gx0 + pc.S(10), gy1, gx0 + pc.S(50), gy0, gx0 + pc.S(70), gy0, gx0 + pc.S(30), gy1,
       Rgb{1, 1, 1}, 1.0, 0.25);

  // Chequered floor.
  TileFloor(cr, 0, floorY, W, H - floorY, Rgb{0.95, 0.94, 0.9}, Rgb{0.12, 0.13, 0.14}, pc.X(0.6),
            pc.S(70));
  VerticalGradient(cr, 0, floorY, W, pc.S(16), Rgb{0.3, 0.25, 0.2}, Rgb{0.6, 0.55, 0.5});

  // The long counter with its stools.
  const double cx0 = pc.X(0.38), ctop = pc.Y(0.64), cbot = pc.Y(0.86);
  VerticalGradient(cr, cx0, ctop, W - cx0, cbot - ctop, teal, Shade(teal, 0.7));
  for (double f : {0.25, 0.6})
    FillRect(cr, cx0, ctop + (cbot - ctop) * f, W - cx0, pc.S(5), chrome);
  FillRect(cr, cx0, cbot - pc.S(10), W - cx0, pc.S(10), Rgb{0.1, 0.1, 0.1});
  Board(cr, cx0 - pc.S(12), ctop - pc.S(16), W - cx0 + pc.S(24), pc.S(18), Rgb{0.95, 0.93, 0.88});
  pc.Stand(cx0, W - pc.S(6), ctop - pc.S(14));
  // The post goes first so that the foot and seat cover its ends. The darker ellipse pc.S(8) below
  // the seat shows as the cushion's thickness.
  for (double x = cx0 + pc.S(60); x < W - pc.S(20); x += pc.S(120)) {
    double seat = pc.Y(0.85), base = pc.Y(1.02);
    FillRect(cr, x - pc.S(5), seat, pc.S(10), base - seat, chrome);
    FillEllipse(cr, x, base, pc.S(28), pc.S(7), chrome, 0.8);
    FillEllipse(cr, x, seat + pc.S(8), pc.S(36), pc.S(10), red, 0.6);
    FillEllipse(cr, x, seat, pc.S(36), pc.S(11), red);
  }

  pc.Lie(pc.X(0.02), pc.X(0.36), pc.Y(1.0), pc.Y(1.0) - pc.Y(0.78));
  // The right-hand strip reaches back only to 0.9 because the counter's foot is at 0.86; the left
  // one has open floor and goes back to 0.78.
  pc.Lie(pc.X(0.36), pc.X(0.98), pc.Y(1.0), pc.Y(1.0) - pc.Y(0.9));
}

}  // namespace content::scenes::places
