// Paints Town Library (scene 12).
#include <algorithm>
#include <cmath>
#include <string>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/early/EarlyPieces.h"

namespace content::scenes::places {

using namespace early;  // NOLINT: the set pieces of this part of the story

// Paints a two-storey hall from the back forward and roughly from the top down: windows and books
// above, the gallery edge and railing over them, bookcases and columns below, then floor, reading
// table and card catalogue. gallery and floorY separate the storeys, and most heights are measured
// from them. Upper books and floor boards share one random generator, so a change to the book
// loops also alters the floor. pc.Stand and pc.Lie receive the table, catalogue and floor areas.
void PaintTownLibrary(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb stone{0.84, 0.78, 0.66}, oak{0.42, 0.26, 0.14}, parquet{0.62, 0.44, 0.26};
  const double gallery = pc.Y(0.38), floorY = pc.Y(0.72);

  FillRect(cr, 0, 0, W, floorY, stone);
  // High arched windows above the gallery.
  for (double f : {0.2, 0.5, 0.8}) {
    double cx = pc.X(f), ww = pc.X(0.1), top = pc.Y(-0.02), bot = gallery - pc.S(40);
    // The stone surround starts at the height where the arch begins; the ellipse after it supplies
    // the round head, pc.S(10) larger than the glass.
    Board(cr, cx - ww / 2 - pc.S(10), top + ww / 2, ww + pc.S(20), bot - top - ww / 2 + pc.S(10),
          Rgb{0.72, 0.66, 0.54});
    FillEllipse(cr, cx, top + ww / 2, ww / 2 + pc.S(10), ww / 2 + pc.S(10), Rgb{0.72, 0.66, 0.54});
    cairo_save(cr);
    // With y pointing down, the angles from pi to two pi trace the upper half of the circle from
    // left to right, and the two lines then add the straight sides.
    cairo_arc(cr, cx, top + ww / 2, ww / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + ww / 2, bot);
    cairo_line_to(cr, cx - ww / 2, bot);
    cairo_close_path(cr);
    cairo_clip(cr);
    VerticalGradient(cr, cx - ww / 2, top, ww, bot - top, Rgb{0.7, 0.85, 1.0}, Rgb{1, 1, 0.95});
    for (double y = top + ww * 0.5; y < bot; y += pc.S(26))
      StrokeLine(cr, cx - ww / 2, y, cx + ww / 2, y, 1.5, Rgb{0.4, 0.38, 0.34});
    StrokeLine(cr, cx, top, cx, bot, pc.S(4), Rgb{0.4, 0.38, 0.34});
    // Sky and bars are plain rectangles and lines trimmed by the arch. The clip ends here because
    // the glow has to spread beyond the glass.
    cairo_restore(cr);
    Glow(cr, cx, (top + bot) / 2, pc.S(160), Rgb{1, 1, 0.9}, 0.25);
  }
  // Bookcases on the gallery between the windows.
  for (double f : {0.0, 0.3, 0.6, 0.9}) {
    // The inner cases start 0.03 in to clear the windows: the one at 0.3 runs from 0.33 to 0.4,
    // between glass ending at 0.25 and glass starting at 0.45. Comparing f exactly works because
    // it takes the very literals in the list.
    double x0 = pc.X(f) + (f == 0.0 ? 0 : pc.X(0.03)),
           x1 = pc.X(f + 0.1) + (f == 0.9 ? pc.S(20) : 0);
    for (double y = pc.Y(-0.06); y < gallery - pc.S(20); y += pc.S(46)) {
      for (double x = x0; x < x1 - pc.S(8);) {
        // The width is kept because it both sizes the book and moves x on. The loop tests only
        // where a book starts, so the last one may pass x1 by up to pc.S(6).
        double bw = pc.S(rng.Real(8, 14));
        FillRect(cr, x, y + pc.S(rng.Real(4, 12)), bw, pc.S(36), Rgb{rng.Real(0.3, 0.7), 0.2, 0.15},
                 rng.Real(0.6, 1.0));
        x += bw + 1;
      }
      FillRect(cr, x0, y + pc.S(42), x1 - x0, pc.S(5), oak);
    }
  }
  // Gallery floor and railing.
  Board(cr, 0, gallery, W, pc.S(26), oak, 1.1);
  FillRect(cr, 0, gallery + pc.S(26), W, pc.S(10), oak, 0.5);
  // The rail's lower edge is pc.S(52) above the gallery, exactly where the balusters begin.
  Board(cr, 0, gallery - pc.S(62), W, pc.S(10), oak, 1.2);
  for (double x = pc.S(10); x < W; x += pc.S(24))
    FillRect(cr, x, gallery - pc.S(52), pc.S(7), pc.S(52), oak, 0.9);

  // Bookcases under the gallery.
  for (int i = 0; i < 4; ++i) {
    // Four cases, each a quarter wide with pc.S(4) trimmed off both sides. The columns painted
    // afterwards are centred on 0.25, 0.5 and 0.75 and cover the gaps.
    double bx = pc.X(0.0) + i * pc.X(0.25);
    Bookcase(pc, bx + pc.S(4), gallery + pc.S(36), pc.X(0.25) - pc.S(8),
             floorY - gallery - pc.S(36), oak);
  }
  // Columns holding the gallery.
  for (double f : {0.25, 0.5, 0.75})
    Pillar(cr, pc.X(f) - pc.S(14), gallery + pc.S(36), pc.S(28), floorY - gallery - pc.S(36),
           Rgb{0.7, 0.64, 0.52});

  // Parquet floor.
  BoardFloor(cr, 0, floorY, W, H - floorY, parquet, pc.X(0.5), pc.S(50), rng);

  // Long reading table with green lamps.
  const double tTop = pc.Y(0.76), tEdge = pc.Y(0.9);
  Quad(cr, pc.X(0.06), tTop, pc.X(0.62), tTop, pc.X(0.64), tEdge, pc.X(0.04), tEdge, oak, 1.2);
  Board(cr, pc.X(0.04), tEdge, pc.X(0.6), pc.S(16), oak, 1.0);
  for (double x : {pc.X(0.06), pc.X(0.6)}) FillRect(cr, x, tEdge + pc.S(16), pc.S(16), H, oak, 0.7);
  GreenLamp(cr, pc.X(0.14), tTop + pc.S(14), pc.S(56), true);
  GreenLamp(cr, pc.X(0.54), tTop + pc.S(14), pc.S(56), true);
  // Kept between 0.22 and 0.46 because the lamps stand at 0.14 and 0.54.
  pc.Lie(pc.X(0.22), pc.X(0.46), tEdge, tEdge - tTop);
  pc.Stand(pc.X(0.06), pc.X(0.62), tTop + pc.S(4));

  // The card catalogue.
  const double kx = pc.X(0.72), kTop = pc.Y(0.7), kw = pc.X(0.24);
  Drawers(cr, kx, kTop, kw, pc.Y(0.98) - kTop, 6, 5, Rgb{0.5, 0.32, 0.16}, Rgb{0.95, 0.93, 0.85},
          pc.S(3));
  Board(cr, kx - pc.S(8), kTop - pc.S(14), kw + pc.S(16), pc.S(16), oak, 1.2);
  pc.Stand(kx, kx + kw, kTop - pc.S(12));

  // Ends at 0.7, before the catalogue at 0.72, and reaches back to 0.91, just in front of the
  // table's edge at 0.9.
  pc.Lie(pc.X(0.02), pc.X(0.7), pc.Y(1.0), pc.Y(1.0) - pc.Y(0.91));
}

}  // namespace content::scenes::places
