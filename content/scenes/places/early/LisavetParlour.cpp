// Paints Lisavet Parlour (scene 16).
#include <algorithm>
#include <cmath>
#include <string>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/early/EarlyPieces.h"

namespace content::scenes::places {

using namespace early;  // NOLINT: the set pieces of this part of the story

// Paints the wall and carpet first, then the fireplace and mirror against them, and finally the
// sofa and tea table in front. Within each piece the larger or deeper shape comes first and
// smaller ones cover its middle or its joints, so swapping calls changes what is visible. Only the
// flames use the random generator; the rest is fixed by the size of the canvas. The mantel, the
// sofa seat and the open carpet are reported to pc as places for objects, the seat at the height
// that Armchair returns.
void PaintLisavetParlour(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb pink{0.95, 0.8, 0.82}, mint{0.72, 0.88, 0.8}, marble{0.96, 0.94, 0.92},
      gilt{0.85, 0.7, 0.4};
  const double dado = pc.Y(0.56), floorY = pc.Y(0.8);

  // Striped wallpaper with little sprigs.
  FillRect(cr, 0, 0, W, dado, pink);
  for (double x = 0; x < W; x += pc.S(56)) FillRect(cr, x, 0, pc.S(22), dado, Rgb{0.98, 0.9, 0.9});
  // Stripes cover the first 22 of each 56, so sprigs starting at 40 fall near the middle of the
  // plain pink bands.
  for (double y = pc.S(20); y < dado; y += pc.S(50))
    for (double x = pc.S(40); x < W; x += pc.S(56))
      FillEllipse(cr, x, y, pc.S(4), pc.S(4), Rgb{0.85, 0.55, 0.62});
  FillRect(cr, 0, dado, W, floorY - dado, mint);
  for (double x = pc.S(20); x < W; x += pc.S(110))
    Board(cr, x, dado + pc.S(20), pc.S(90), floorY - dado - pc.S(36), mint, 1.05);
  // Straddles the line where paper meets panelling, 6 above and 6 below, and so hides the joint.
  Board(cr, 0, dado - pc.S(6), W, pc.S(12), Rgb{0.98, 0.97, 0.95});

  // Carpet.
  FillRect(cr, 0, floorY, W, H - floorY, Rgb{0.7, 0.78, 0.88});
  int row = 0;
  // Odd rows shift by 20, half the spacing of 40, to stagger the dots.
  for (double y = floorY + pc.S(14); y < H; y += pc.S(30), ++row)
    for (double x = pc.S(10) + (row % 2) * pc.S(20); x < W; x += pc.S(40))
      FillEllipse(cr, x, y, pc.S(6), pc.S(4), Rgb{0.95, 0.85, 0.88});
  // The shadow under the wall ends in the carpet's own colour, so it fades out without a visible
  // edge.
  VerticalGradient(cr, 0, floorY, W, pc.S(20), Rgb{0.5, 0.55, 0.65}, Rgb{0.7, 0.78, 0.88});

  // Fireplace with a mantel and the mirror above.
  const double fx0 = pc.X(0.22), fx1 = pc.X(0.78), mantel = pc.Y(0.44);
  Board(cr, fx0, mantel, fx1 - fx0, floorY - mantel, marble);
  // The right pillar starts 44 from the edge and is 30 wide, leaving the same margin of 14 as the
  // left one.
  for (double x : {fx0 + pc.S(14), fx1 - pc.S(44)})
    Board(cr, x, mantel + pc.S(20), pc.S(30), floorY - mantel - pc.S(20), marble, 0.93);
  Board(cr, fx0 - pc.S(24), mantel - pc.S(18), fx1 - fx0 + pc.S(48), pc.S(22), marble, 0.97);
  const double ox0 = pc.X(0.36), ox1 = pc.X(0.64), oy0 = pc.Y(0.56);
  SetRgb(cr, Rgb{0.12, 0.1, 0.1});
  cairo_move_to(cr, ox0, floorY);
  // The arch is a half circle whose radius is half the opening. Its centre lies one radius below
  // oy0, so the crown touches oy0: an opening 200 wide has its centre 100 below. With y growing
  // downward, the arc from pi to 2 pi passes over the top.
  cairo_line_to(cr, ox0, oy0 + (ox1 - ox0) / 2);
  cairo_arc(cr, (ox0 + ox1) / 2, oy0 + (ox1 - ox0) / 2, (ox1 - ox0) / 2, M_PI, 2 * M_PI);
  cairo_line_to(cr, ox1, floorY);
  cairo_close_path(cr);
  cairo_fill(cr);
  const double fcx = (ox0 + ox1) / 2;
  // The glow precedes the flames so that it lies behind them.
  Glow(cr, fcx, floorY - pc.S(30), pc.S(110), Rgb{1, 0.6, 0.3}, 0.8);
  for (int i = 0; i < 5; ++i) {
    // A flame of height 60 has its tip 78 above the floor, because all flames rise from 18. The
    // logs drawn afterwards span 22 to 8 and cover that flat base.
    double fx = fcx + pc.S(rng.Real(-40, 40)), fh = pc.S(rng.Real(30, 60));
    SetRgb(cr, i % 2 ? Rgb{1.0, 0.55, 0.2} : Rgb{1.0, 0.8, 0.35});
    cairo_move_to(cr, fx - pc.S(12), floorY - pc.S(18));
    cairo_curve_to(cr, fx - pc.S(10), floorY - fh * 0.6, fx, floorY - fh * 0.8, fx,
                   floorY - pc.S(18) - fh);
    cairo_curve_to(cr, fx + pc.S(4), floorY - fh * 0.7, fx + pc.S(12), floorY - fh * 0.5,
                   fx + pc.S(12), floorY - pc.S(18));
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  Board(cr, fcx - pc.S(60), floorY - pc.S(22), pc.S(120), pc.S(14), Rgb{0.4, 0.26, 0.16});
  Board(cr, fcx - pc.S(50), floorY - pc.S(12), pc.S(100), pc.S(12), Rgb{0.35, 0.22, 0.14});
  // The span stops S(10) short of each end of the shelf, which overhangs by 24.
  pc.Stand(fx0 - pc.S(14), fx1 + pc.S(14), mantel - pc.S(16));
  const double mcx = (fx0 + fx1) / 2, mcy = pc.Y(0.19), mrx = pc.X(0.17),
               mry = pc.Y(0.17) - pc.Y(0);
  // Three ellipses, largest first, leave two gilt rings of S(8) around the glass.
  FillEllipse(cr, mcx, mcy, mrx + pc.S(16), mry + pc.S(16), gilt);
  FillEllipse(cr, mcx, mcy, mrx + pc.S(8), mry + pc.S(8), gilt, 0.8);
  FillEllipse(cr, mcx, mcy, mrx, mry, Rgb{0.8, 0.87, 0.9});
  FillEllipse(cr, mcx - mrx * 0.3, mcy - mry * 0.2, mrx * 0.22, mry * 0.6, Rgb{1, 1, 1}, 1.0, 0.35);
  for (int side : {-1, 1})
    FillEllipse(cr, mcx + side * (mrx + pc.S(10)), mcy + mry * 0.5, pc.S(12), pc.S(18), gilt, 1.1);
  FillEllipse(cr, mcx, mcy - mry - pc.S(14), pc.S(26), pc.S(16), gilt, 1.1);

  // A sofa at the left, a tea table with a cake stand at the right.
  const double sx = pc.X(-0.16), sw = pc.X(0.44);
  FillEllipse(cr, sx + sw / 2, pc.Y(1.04), sw * 0.5, pc.S(14), Rgb{0, 0, 0}, 1.0, 0.2);
  double seat = Armchair(cr, sx, pc.Y(1.04), sw, pc.S(300), Rgb{0.62, 0.8, 0.74});
  pc.Stand(pc.X(0.0) + pc.S(10), sx + sw * 0.8, seat);
  const double tx = pc.X(0.84), tTop = pc.Y(0.9);
  CafeTable(pc, tx, tTop, pc.S(120), pc.Y(1.12), Rgb{0.96, 0.95, 0.93});
  const double cs = tx + pc.S(40);
  // The rod comes before the plates and cakes, which then cover it where they cross.
  StrokeLine(cr, cs, tTop - pc.S(170), cs, tTop, pc.S(6), gilt);
  FillEllipse(cr, cs, tTop - pc.S(176), pc.S(10), pc.S(10), gilt);
  for (int i = 0; i < 3; ++i) {
    // Going up, the plates sit 8, 66 and 124 above the table with radii of 70, 56 and 42.
    double py = tTop - pc.S(8) - i * pc.S(58), pr = pc.S(70 - i * 14);
    for (int k = -2; k <= 2; ++k) {
      // Leaves out cakes too near the rim: the two lower plates hold five, while the top one, with
      // a limit of 32, keeps only the three at -22, 0 and 22.
      if (std::abs(k) * pc.S(22) > pr - pc.S(10)) continue;
      // In C++ the remainder of a negative number is not positive, so k + i of -2 or -1 takes the
      // last colour. The bottom plate thus reads yellow, yellow, pink, green, yellow.
      Rgb cake = (k + i) % 3 == 0
                     ? Rgb{0.95, 0.65, 0.75}
                     : ((k + i) % 3 == 1 ? Rgb{0.75, 0.9, 0.72} : Rgb{0.98, 0.92, 0.7});
      FillEllipse(cr, cs + k * pc.S(22), py - pc.S(12), pc.S(12), pc.S(11), cake);
      FillEllipse(cr, cs + k * pc.S(22), py - pc.S(20), pc.S(5), pc.S(5), Rgb{0.9, 0.2, 0.3});
    }
    // The plate is painted after its cakes and overlaps their lower edges, which makes them sit in
    // it.
    FillEllipse(cr, cs, py, pr, pc.S(9), Rgb{0.98, 0.97, 0.96});
    FillEllipse(cr, cs, py + pc.S(3), pr, pc.S(5), gilt, 0.9);
  }

  // The clear carpet starts at 0.3, just past the sofa's end at 0.28, and stops before the tea
  // table.
  pc.Lie(pc.X(0.3), pc.X(0.7), pc.Y(1.0), pc.Y(1.0) - pc.Y(0.86));
}

}  // namespace content::scenes::places
