// Paints Field Laboratory (scene 31).
#include <algorithm>
#include <cmath>
#include <vector>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/late/LatePieces.h"

namespace content::scenes::places {

using namespace late;  // NOLINT: the set pieces of this part of the story

void PaintFieldLaboratory(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb boards{0.86, 0.91, 0.95}, steel{0.38, 0.46, 0.56}, worktop{0.13, 0.15, 0.19};
  const double floorLine = pc.Y(0.7), benchTop = pc.Y(0.56), benchBase = pc.Y(0.83);
  // A hut's boards painted white: the light in here is hard and cold.
  PlankWall(cr, 0, 0, W, floorLine, boards, pc.S(46), rng);
  FillRect(cr, 0, 0, W, pc.Y(-0.03), Rgb{0.5, 0.56, 0.64});
  FillRect(cr, 0, pc.Y(-0.03), W, pc.S(8), Rgb{0.36, 0.42, 0.5});
  PerspectiveFloor(cr, 0, floorLine, W, H - floorLine, Rgb{0.8, 0.85, 0.9}, W * 0.45, pc.S(80),
                   true);
  // Tube lights along the ridge.
  for (double fx : {0.14, 0.47, 0.8}) {
    Glow(cr, pc.X(fx), pc.Y(0.0), pc.S(200), Rgb{0.85, 0.95, 1.0}, 0.55);
    FillRect(cr, pc.X(fx) - pc.S(90), pc.Y(-0.03) + pc.S(8), pc.S(180), pc.S(9),
             Rgb{0.4, 0.45, 0.5});
    FillRect(cr, pc.X(fx) - pc.S(84), pc.Y(-0.03) + pc.S(17), pc.S(168), pc.S(8),
             Rgb{0.97, 1.0, 1.0});
  }
  // The fuse box is hung here when the lights are out: it needs bare boards around it, so only
  // its conduit runs up to the ridge.
  const double fuseX = pc.X(277.0 / 1024), fuseTop = pc.Y((222.0 - 40) / 585);
  Pipe(cr, fuseX, pc.Y(-0.03) + pc.S(8), fuseX, fuseTop, pc.S(12), Rgb{0.62, 0.64, 0.66});
  // Charts pinned up beside it: a growth curve and a table of readings.
  {
    double x = pc.X(0.365), y = pc.Y(0.03), w = pc.X(0.085), h = pc.Y(0.3) - y;
    FillRect(cr, x + 3, y + 4, w, h, Rgb{0, 0, 0}, 1.0, 0.15);
    FillRect(cr, x, y, w, h, Rgb{0.97, 0.97, 0.93});
    cairo_set_source_rgba(cr, 0.5, 0.6, 0.75, 0.5);
    cairo_set_line_width(cr, 1);
    for (int i = 1; i < 6; ++i) {
      cairo_move_to(cr, x + 6, y + h * i / 6);
      cairo_line_to(cr, x + w - 6, y + h * i / 6);
    }
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.8, 0.15, 0.15);
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, x + 6, y + h * 0.85);
    for (int i = 1; i <= 6; ++i)
      cairo_line_to(cr, x + 6 + (w - 12) * i / 6,
                    y + h * (0.85 - 0.12 * i + rng.Real(-0.05, 0.05)));
    cairo_stroke(cr);
    FillEllipse(cr, x + w / 2, y + 5, 4, 4, Rgb{0.2, 0.4, 0.9});
    double x2 = pc.X(0.46), y2 = pc.Y(0.07), w2 = pc.X(0.08), h2 = pc.Y(0.28) - y2;
    FillRect(cr, x2 + 3, y2 + 4, w2, h2, Rgb{0, 0, 0}, 1.0, 0.15);
    FillRect(cr, x2, y2, w2, h2, Rgb{0.92, 0.96, 1.0});
    for (int r = 0; r < 7; ++r)
      for (int c = 0; c < 4; ++c)
        if (rng.Chance(0.8))
          FillRect(cr, x2 + 6 + c * (w2 - 12) / 4, y2 + 8 + r * (h2 - 14) / 7, (w2 - 12) / 4 - 4, 3,
                   Rgb{0.3, 0.35, 0.45});
    FillEllipse(cr, x2 + w2 / 2, y2 + 5, 4, 4, Rgb{0.9, 0.2, 0.2});
  }
  Shelf(pc, pc.X(0.355), pc.X(0.545), pc.Y(0.42), Rgb{0.62, 0.68, 0.76});
  Bottle(cr, pc.X(0.37), pc.Y(0.42), pc.S(18), pc.S(44), Rgb{0.35, 0.55, 0.45});
  // Up right lies in the dark until the fuse is in, so nothing here holds objects: a window onto
  // the snow and a rack of clean glassware, pale enough to show through the shade.
  Window(cr, pc.X(0.6), pc.Y(0.04), pc.X(0.2), pc.Y(0.3) - pc.Y(0.04), Rgb{0.9, 0.93, 0.96},
         Outlook::Snow, 3, 2);
  Board(cr, pc.X(0.83), pc.Y(0.24), pc.X(0.16), pc.S(10), Rgb{0.62, 0.68, 0.76});
  for (int i = 0; i < 5; ++i)
    Flask(cr, pc.X(0.85 + i * 0.03), pc.Y(0.24), pc.S(rng.Real(36, 50)), Rgb{0.8, 0.9, 1.0});
  // The sample fridge: white enamel and a glass door lit from inside, so the jars read from afar.
  {
    double x = pc.X(0.015), y = pc.Y(0.1), w = pc.X(0.16), h = pc.Y(0.9) - y;
    HorizontalGradient(cr, x, y, w, h, Rgb{0.96, 0.97, 0.98}, Rgb{0.78, 0.82, 0.86});
    double gx = x + w * 0.1, gy = y + h * 0.06, gw = w * 0.8, gh = h * 0.62;
    VerticalGradient(cr, gx, gy, gw, gh, Rgb{0.55, 0.8, 0.95}, Rgb{0.35, 0.6, 0.85});
    for (int s = 1; s <= 4; ++s) {
      double sy = gy + gh * s / 4.6;
      for (double jx = gx + gw * 0.12; jx < gx + gw * 0.9; jx += gw * rng.Real(0.14, 0.22))
        GlassJar(cr, jx, sy, gw * 0.11, gh * rng.Real(0.1, 0.15),
                 Rgb{rng.Real(0.4, 0.9), rng.Real(0.5, 0.9), rng.Real(0.3, 0.6)},
                 Rgb{0.9, 0.3, 0.3});
      FillRect(cr, gx, sy, gw, pc.S(3), Rgb{0.85, 0.92, 0.98});
    }
    FillRect(cr, gx, gy, gw, gh, Rgb{1, 1, 1}, 1.0, 0.12);
    FillRect(cr, x + w * 0.82, gy + gh * 0.3, pc.S(6), gh * 0.3, Rgb{0.55, 0.6, 0.65});
    for (int i = 0; i < 3; ++i)
      FillRect(cr, x + w * 0.15, y + h * (0.75 + i * 0.05), w * 0.7, pc.S(3), Rgb{0.6, 0.65, 0.7});
    FillRect(cr, x, y, w, pc.S(6), Rgb{0.7, 0.75, 0.8});
    pc.Stand(x + 4, x + w - 4, y + 1);
  }
  // The long bench: a dark band across the middle keeps this room from reading as bright wall
  // over dark floor like the others; its open bay is a second place to hide things.
  {
    double x = pc.X(0.2);
    VerticalGradient(cr, x, benchTop, W - x, benchBase - benchTop, steel, Shade(steel, 0.75));
    double bayX0 = pc.X(0.215), bayX1 = pc.X(0.46), bayY = pc.Y(0.745);
    FillRect(cr, bayX0, benchTop + pc.S(22), bayX1 - bayX0, bayY - benchTop - pc.S(22),
             Rgb{0.12, 0.14, 0.18});
    Veil(cr, bayX0, benchTop + pc.S(22), bayX1 - bayX0, pc.S(40), Rgb{0, 0, 0}, 0.5, 0.0);
    Board(cr, bayX0, bayY, bayX1 - bayX0, pc.S(10), Shade(steel, 1.2));
    pc.Stand(bayX0 + 6, bayX1 - 6, bayY + 1);
    for (double dx = pc.X(0.48); dx < W - pc.S(40); dx += pc.X(0.13)) {
      double dw = pc.X(0.12);
      FillRect(cr, dx, benchTop + pc.S(26), dw, benchBase - benchTop - pc.S(40), steel, 1.12);
      FillRect(cr, dx, benchTop + pc.S(26) + (benchBase - benchTop - pc.S(40)) * 0.33, dw, pc.S(3),
               steel, 0.7);
      FillRect(cr, dx + dw * 0.35, benchTop + pc.S(36), dw * 0.3, pc.S(5), Rgb{0.8, 0.82, 0.85});
      FillRect(cr, dx + dw * 0.35, benchTop + pc.S(100), dw * 0.3, pc.S(5), Rgb{0.8, 0.82, 0.85});
    }
    FillRect(cr, x, benchBase - pc.S(12), W - x, pc.S(12), Rgb{0.08, 0.09, 0.12});
    Board(cr, x - pc.S(8), benchTop, W - x + pc.S(8), pc.S(18), worktop);
    pc.Stand(x + 4, W - 6, benchTop + 2);
  }
  // What is at work on the bench.
  {
    double y = benchTop + 1;
    double bx = pc.X(0.6);
    FillRect(cr, bx - pc.S(12), y - pc.S(34), pc.S(24), pc.S(34), Rgb{0.3, 0.32, 0.36});
    FillRect(cr, bx - pc.S(20), y - pc.S(6), pc.S(40), pc.S(6), Rgb{0.2, 0.22, 0.25});
    Glow(cr, bx, y - pc.S(52), pc.S(26), Rgb{0.4, 0.6, 1.0}, 0.7);
    cairo_move_to(cr, bx - pc.S(7), y - pc.S(34));
    cairo_curve_to(cr, bx - pc.S(7), y - pc.S(50), bx, y - pc.S(60), bx, y - pc.S(70));
    cairo_curve_to(cr, bx, y - pc.S(60), bx + pc.S(7), y - pc.S(50), bx + pc.S(7), y - pc.S(34));
    cairo_set_source_rgb(cr, 0.35, 0.55, 1.0);
    cairo_fill(cr);
    FillRect(cr, bx - pc.S(40), y - pc.S(78), pc.S(3), pc.S(78), Rgb{0.25, 0.25, 0.28});
    FillRect(cr, bx - pc.S(40), y - pc.S(80), pc.S(58), pc.S(3), Rgb{0.25, 0.25, 0.28});
    RoundFlask(cr, bx, y - pc.S(80), pc.S(56), Rgb{0.55, 0.85, 0.5});
    Flask(cr, pc.X(0.68), y, pc.S(62), Rgb{0.3, 0.5, 0.95});
    Flask(cr, pc.X(0.72), y, pc.S(44), Rgb{0.95, 0.55, 0.2});
    // A reading instrument with a green trace.
    double ix = pc.X(0.86), iw = pc.X(0.11), ih = pc.S(70);
    FillRect(cr, ix, y - ih, iw, ih, Rgb{0.55, 0.58, 0.62});
    FillRect(cr, ix + iw * 0.08, y - ih * 0.85, iw * 0.55, ih * 0.6, Rgb{0.05, 0.15, 0.08});
    cairo_set_source_rgb(cr, 0.3, 1.0, 0.4);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, ix + iw * 0.1, y - ih * 0.55);
    for (int i = 1; i <= 10; ++i)
      cairo_line_to(cr, ix + iw * (0.1 + 0.05 * i), y - ih * (0.55 + 0.15 * std::sin(i * 1.3)));
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i)
      FillEllipse(cr, ix + iw * 0.8, y - ih * (0.78 - i * 0.25), pc.S(5), pc.S(5),
                  Rgb{0.2, 0.2, 0.22});
  }
  // A gas bottle by the bench breaks the long line of cupboards.
  {
    double cx = pc.X(0.19), b = pc.Y(0.93), w = pc.S(36), h = pc.S(170);
    HorizontalGradient(cr, cx - w / 2, b - h, w, h, Rgb{0.2, 0.35, 0.6}, Rgb{0.1, 0.18, 0.35});
    FillEllipse(cr, cx, b - h, w / 2, w * 0.4, Rgb{0.2, 0.35, 0.6});
    FillRect(cr, cx - pc.S(5), b - h - pc.S(22), pc.S(10), pc.S(18), Rgb{0.6, 0.62, 0.6});
    FillRect(cr, cx - w / 2, b - h * 0.6, w, pc.S(14), Rgb{0.95, 0.95, 0.95});
  }
  pc.Lie(0, W, pc.Y(0.995), pc.Y(0.995) - pc.Y(0.84));
  Vignette(cr, W, H, 0.3);
}

}  // namespace content::scenes::places
