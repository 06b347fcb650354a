// Paints Greenhouse (scene 8).
#include <algorithm>
#include <cmath>
#include <string>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/early/EarlyPieces.h"

namespace content::scenes::places {

using namespace early;  // NOLINT: the set pieces of this part of the story

void PaintGreenhouse(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb white{0.95, 0.96, 0.94}, leaf{0.25, 0.55, 0.28};
  const double floorY = pc.Y(0.8), eave = pc.Y(0.12);

  // The garden seen through the glass.
  VerticalGradient(cr, 0, 0, W, floorY, Rgb{0.78, 0.92, 0.96}, Rgb{0.82, 0.92, 0.8});
  Hills(cr, 0, pc.Y(0.55), W, pc.S(120), Rgb{0.55, 0.72, 0.5}, rng);
  for (double x = 0; x < W; x += pc.S(rng.Real(60, 110)))
    LeafyTree(cr, x, pc.Y(0.6), pc.S(rng.Real(150, 220)), Rgb{0.45, 0.65, 0.42});
  // Starts at 0.58, slightly above the tree bases at 0.6, so the grass covers the feet of the
  // trunks.
  FillRect(cr, 0, pc.Y(0.58), W, floorY - pc.Y(0.58), Rgb{0.55, 0.7, 0.48});
  // The quarter-strength green wash tints everything painted so far; it comes before the bars so
  // that they stay white.
  FillRect(cr, 0, 0, W, floorY, Rgb{0.85, 1.0, 0.9}, 1.0, 0.25);

  // Glazing bars: the pitched roof and the upright panes.
  const double bar = std::max(3.0, pc.S(10));
  // The floor of 3 keeps the bars visible when S(10) gets smaller than that.
  SetRgb(cr, white);
  cairo_set_line_width(cr, bar);
  cairo_move_to(cr, 0, eave);
  cairo_line_to(cr, W / 2, pc.Y(-0.1));
  cairo_line_to(cr, W, eave);
  cairo_stroke(cr);
  // Cairo reads the line width when it strokes, so the thick roof line has to be stroked before
  // the width is halved for the panes.
  cairo_set_line_width(cr, bar * 0.5);
  for (int i = 1; i < 8; ++i) {
    double f = i / 8.0, x = W * f;
    // Each upright starts on the roof slope: f = 0.25 gives a point halfway from eave to ridge, f
    // = 0.5 the ridge itself, and f = 0.75 halfway down again.
    double ry =
        f < 0.5 ? eave + (pc.Y(-0.1) - eave) * f * 2 : eave + (pc.Y(-0.1) - eave) * (1 - f) * 2;
    cairo_move_to(cr, x, ry);
    cairo_line_to(cr, x, floorY);
  }
  cairo_stroke(cr);
  // Subtracting Y(0) turns a position into a plain distance, here the height of one row of panes.
  for (double y = eave; y < floorY; y += pc.Y(0.17) - pc.Y(0)) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, W, y);
  }
  cairo_stroke(cr);
  FillRect(cr, 0, eave - bar / 2, W, bar, white);
  FillRect(cr, 0, 0, bar * 1.5, floorY, white);
  FillRect(cr, W - bar * 1.5, 0, bar * 1.5, floorY, white);
  FillRect(cr, 0, pc.Y(0.04), W, pc.Y(0.12) - pc.Y(0.04), Rgb{1, 1, 1}, 1.0, 0.15);

  // Hanging baskets.
  HangingPlant(cr, pc.X(0.25), pc.Y(0.02), pc.S(80), pc.S(70), rng);
  HangingPlant(cr, pc.X(0.75), pc.Y(0.02), pc.S(60), pc.S(70), rng);

  // Upper staging with a row of pots.
  const double shelfY = pc.Y(0.38);
  Board(cr, 0, shelfY, W, pc.S(14), Rgb{0.6, 0.45, 0.3});
  for (double x : {pc.X(0.1), pc.X(0.9)})
    FillRect(cr, x, shelfY, pc.S(10), pc.Y(0.6) - shelfY, Rgb{0.5, 0.36, 0.22});
  // The step is drawn anew after each pot, and about four places in ten stay empty.
  for (double x = pc.S(40); x < W; x += pc.S(rng.Real(110, 150)))
    if (rng.Chance(0.6)) PotPlant(cr, x, shelfY + 1, pc.S(90), leaf, rng);
  pc.Stand(pc.X(0.02), pc.X(0.98), shelfY + 1);

  // Potting bench.
  const double benchY = pc.Y(0.6);
  Board(cr, 0, benchY, W, pc.S(22), Rgb{0.62, 0.46, 0.3});
  // Planks 21 high at a pitch of 23 leave a gap of 2. They start 22, 45 and 68 below the bench
  // top, and the next, at 91, is past the limit.
  for (double y = benchY + pc.S(22); y < benchY + pc.S(90); y += pc.S(23))
    Board(cr, 0, y, W, pc.S(21), Rgb{0.55, 0.4, 0.26});
  // The legs run S(22) past floorY; the path painted later cuts them off at the floor.
  for (double x : {pc.X(0.05), pc.X(0.5), pc.X(0.93)})
    FillRect(cr, x, benchY + pc.S(22), pc.S(16), floorY - benchY, Rgb{0.48, 0.34, 0.2});
  Board(cr, 0, pc.Y(0.74), W, pc.S(12), Rgb{0.55, 0.4, 0.26});
  // Empty pots stacked upside down under the bench.
  for (double x = pc.X(0.1); x < pc.X(0.42); x += pc.S(70))
    for (int k = 0; k < 3; ++k) {
      // Each pot sits 12 higher than the last and is 36 tall, so it leaves a strip of 12 of the
      // one below in view. The shade falls from 1.0 to 0.92 to 0.84.
      double by = pc.Y(0.74) - k * pc.S(12);
      Quad(cr, x - pc.S(20), by, x + pc.S(20), by, x + pc.S(14), by - pc.S(36), x - pc.S(14),
           by - pc.S(36), Rgb{0.72, 0.38, 0.22}, 1.0 - 0.08 * k);
    }
  pc.Stand(pc.X(0.02), pc.X(0.7), benchY + 1);
  WateringCan(cr, pc.X(0.8), pc.Y(0.74), pc.S(110));
  // This stretch of the lower shelf lies between the stacked pots, which end near 0.42, and the
  // watering can at 0.8.
  pc.Stand(pc.X(0.48), pc.X(0.68), pc.Y(0.74) + 1);
  // A heap of potting soil and a trowel at the bench's end.
  SetRgb(cr, Rgb{0.3, 0.2, 0.12});
  cairo_move_to(cr, pc.X(0.72), benchY + 1);
  // A cubic curve stays below its control points: with these at 40 and 44, the heap rises only
  // about 31 above the bench.
  cairo_curve_to(cr, pc.X(0.76), benchY - pc.S(40), pc.X(0.88), benchY - pc.S(44), pc.X(0.96),
                 benchY + 1);
  cairo_close_path(cr);
  cairo_fill(cr);
  StrokeLine(cr, pc.X(0.8), benchY - pc.S(20), pc.X(0.9), benchY - pc.S(70), pc.S(8),
             Rgb{0.55, 0.35, 0.2});
  Quad(cr, pc.X(0.76), benchY - pc.S(2), pc.X(0.79), benchY - pc.S(30), pc.X(0.82),
       benchY - pc.S(24), pc.X(0.8), benchY - pc.S(2), Rgb{0.7, 0.72, 0.74});

  // Brick path.
  FillRect(cr, 0, floorY, W, H - floorY, Rgb{0.6, 0.32, 0.24});
  // Bricks of 58 by 20 in cells of 60 by 22 let the darker fill show as joints, and odd rows shift
  // by 30, half a brick.
  for (double y = floorY, row = 0; y < H; y += pc.S(22), ++row)
    for (double x = (static_cast<int>(row) % 2) * pc.S(30); x < W; x += pc.S(60))
      Board(cr, x + 1, y + 1, pc.S(58), pc.S(20), Rgb{0.72, 0.4, 0.3});
  PotPlant(cr, pc.X(0.08), pc.Y(1.05), pc.S(150), Rgb{0.2, 0.5, 0.25}, rng);
  PotPlant(cr, pc.X(0.92), pc.Y(1.05), pc.S(130), Rgb{0.3, 0.55, 0.2}, rng);
  pc.Lie(pc.X(0.16), pc.X(0.84), pc.Y(1.0), pc.Y(1.0) - pc.Y(0.84));
}

}  // namespace content::scenes::places
