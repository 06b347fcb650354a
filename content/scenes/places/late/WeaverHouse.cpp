// Paints Weaver House (scene 40).
#include <algorithm>
#include <cmath>
#include <vector>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/late/LatePieces.h"

namespace content::scenes::places {

using namespace late;  // NOLINT: the set pieces of this part of the story

// Paints a weaver's room in layers, from the wall and floor through the hanging, skeins and loom
// to the spinning wheel and chest, with a light shaft and vignette laid over the finished
// furniture. Many shapes are gathered into one cairo path and then stroked together, so colour and
// line width must be set before that stroke, and a stray path left open would be drawn with the
// next one. Stand and Lie calls follow the painted surfaces and give pc the places for objects.
void PaintWeaverHouse(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb plaster{0.88, 0.62, 0.38}, timber{0.36, 0.2, 0.1}, floorC{0.5, 0.3, 0.18};
  // The colour picks below wrap with % 8, the number of entries here, so a change in length must
  // reach them too. Entry 5, the cream, is also used directly for the fringe and the wheel's wool.
  const Rgb yarns[] = {{0.85, 0.2, 0.2},  {0.95, 0.65, 0.15}, {0.25, 0.45, 0.75}, {0.3, 0.6, 0.35},
                       {0.6, 0.25, 0.55}, {0.95, 0.9, 0.75},  {0.15, 0.55, 0.6},  {0.8, 0.4, 0.15}};
  const double floorLine = pc.Y(0.74);
  // Warm plaster between dark timbers; sun comes in low from the left.
  FillRect(cr, 0, 0, W, floorLine, plaster);
  HorizontalGradient(cr, 0, 0, W, floorLine, Rgb{0.95, 0.72, 0.45}, Rgb{0.62, 0.38, 0.22});
  for (double tx : {0.0, 0.34, 0.995})
    FillRect(cr, pc.X(tx) - pc.S(6), 0, pc.S(20), floorLine, timber);
  FillRect(cr, 0, pc.Y(-0.07), W, pc.S(22), timber);
  PerspectiveFloor(cr, 0, floorLine, W, H - floorLine, floorC, W * 0.6, pc.S(60), false);
  // Woven hangings high on the wall, each from its rod.
  auto hanging = [&](double x, double y, double w, double h) {
    FillRect(cr, x - pc.S(8), y - pc.S(6), w + pc.S(16), pc.S(8), timber, 1.3);
    int bands = 9;
    // The index steps by 3, give or take 1 from the random draw, so neighbouring bands never share
    // a colour: band 0 takes 0 or 1, band 1 takes 3 or 4. The extra unit of height overlaps the
    // next band and hides the seam.
    for (int i = 0; i < bands; ++i)
      FillRect(cr, x, y + h * i / bands, w, h / bands + 1, yarns[(i * 3 + rng.Int(0, 1)) % 8]);
    // Zigzags go on every second band, rising from 0.8 to 0.2 of its height so that they stay
    // inside it. The single stroke after the loop draws them all.
    for (int i = 0; i < bands; i += 2)
      for (double zx = x; zx < x + w - pc.S(10); zx += pc.S(16)) {
        cairo_move_to(cr, zx, y + h * (i + 0.8) / bands);
        cairo_line_to(cr, zx + pc.S(8), y + h * (i + 0.2) / bands);
        cairo_line_to(cr, zx + pc.S(16), y + h * (i + 0.8) / bands);
      }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_set_line_width(cr, pc.S(2));
    cairo_stroke(cr);
    for (double fx = x + pc.S(3); fx < x + w; fx += pc.S(7))
      FillRect(cr, fx, y + h, pc.S(2), pc.S(14), yarns[5], 0.85);
  };
  hanging(pc.X(0.86), pc.Y(0.02), pc.X(0.11), pc.Y(0.42) - pc.Y(0.02));
  // Pegs of skeins on the left wall, a shelf of baskets under them.
  for (int row = 0; row < 2; ++row) {
    double py = pc.Y(0.04 + row * 0.22);
    Board(cr, pc.X(0.03), py - pc.S(6), pc.X(0.28), pc.S(12), timber);
    for (int i = 0; i < 6; ++i) {
      // The second row is shifted by 0.02, a little under half the 0.045 spacing, so its skeins
      // hang between those above. Its last peg falls at 0.305, just inside the board's end at
      // 0.31.
      double cx = pc.X(0.06 + i * 0.045 + row * 0.02);
      Rgb c = yarns[(i + row * 3) % 8];
      double len = pc.S(rng.Real(70, 95)), sw = pc.S(13);
      // A skein: a long loop of yarn twisted on itself, hung over its peg.
      for (int k = 0; k < 6; ++k) {
        double t = k / 5.0;
        // Each pass adds a strand and its mirror image, which cross on the way down because the
        // control points swap sides. As t goes from 0 to 1, the left strand's start moves from 1.0
        // to 0.6 sw left of the peg and its end from 0.1 to 0.3 sw right, giving the loop its
        // thickness.
        cairo_move_to(cr, cx - sw * (1 - t * 0.4), py);
        cairo_curve_to(cr, cx - sw * 1.1, py + len * 0.4, cx + sw * 0.9, py + len * 0.6,
                       cx + sw * (0.1 + 0.2 * t), py + len);
        cairo_move_to(cr, cx + sw * (1 - t * 0.4), py);
        cairo_curve_to(cr, cx + sw * 1.1, py + len * 0.4, cx - sw * 0.9, py + len * 0.6,
                       cx - sw * (0.1 + 0.2 * t), py + len);
      }
      SetRgb(cr, c, 0.85);
      cairo_set_line_width(cr, pc.S(4));
      cairo_stroke(cr);
      FillEllipse(cr, cx, py + len, sw * 0.5, pc.S(6), c, 0.7);
      FillEllipse(cr, cx, py, pc.S(5), pc.S(5), timber, 1.5);
    }
  }
  Shelf(pc, pc.X(0.02), pc.X(0.31), pc.Y(0.5), Shade(timber, 1.4));
  // The loom fills the middle: two tall posts, the warp drawn tight, the cloth growing at the
  // front. Its breast beam and the bench are where a weaver puts things down.
  {
    double x0 = pc.X(0.4), x1 = pc.X(0.8), top = pc.Y(0.0), breast = pc.Y(0.62);
    double foot = pc.Y(0.96);
    double post = pc.S(26);
    FillRect(cr, x0 + post, top + pc.S(30), x1 - x0 - 2 * post, breast - top - pc.S(30),
             Rgb{0.35, 0.2, 0.12}, 1.0, 0.35);
    // Warp threads from the top beam to the heddles, then the cloth already woven.
    double clothTop = pc.Y(0.36);
    cairo_set_line_width(cr, pc.S(1.6));
    cairo_set_source_rgb(cr, 0.96, 0.92, 0.8);
    // The threads start S(2) above the lower edge of the top beam, which is painted later and
    // hides their ends.
    for (double wx = x0 + post + pc.S(8); wx < x1 - post - pc.S(6); wx += pc.S(7)) {
      cairo_move_to(cr, wx, top + pc.S(28));
      cairo_line_to(cr, wx, clothTop);
    }
    cairo_stroke(cr);
    // This bar has to follow the warp so that it crosses in front of the threads, between the top
    // beam and the start of the cloth.
    Board(cr, x0 + post, pc.Y(0.22), x1 - x0 - 2 * post, pc.S(12), Shade(timber, 1.3));
    // Even bands walk through the colours from 0 and odd ones from 4, giving 0, 4, 1, 5, 2, 6 and
    // so on, so no two neighbours match.
    for (int i = 0; i < 12; ++i) {
      double by = clothTop + (breast - clothTop) * i / 12;
      FillRect(cr, x0 + post + pc.S(6), by, x1 - x0 - 2 * post - pc.S(12),
               (breast - clothTop) / 12 + 1, yarns[(i / 2 + (i % 2) * 4) % 8]);
    }
    // The diamonds are S(28) wide at a pitch of S(44), leaving gaps of S(16). Each is filled on
    // its own at 0.8 opacity, so the bands show through faintly.
    for (double dx = x0 + post + pc.S(20); dx < x1 - post - pc.S(30); dx += pc.S(44)) {
      double cy = clothTop + (breast - clothTop) * 0.5;
      cairo_move_to(cr, dx, cy);
      cairo_line_to(cr, dx + pc.S(14), cy - pc.S(28));
      cairo_line_to(cr, dx + pc.S(28), cy);
      cairo_line_to(cr, dx + pc.S(14), cy + pc.S(28));
      cairo_close_path(cr);
      cairo_set_source_rgba(cr, 0.98, 0.95, 0.85, 0.8);
      cairo_fill(cr);
    }
    // Posts come after the warp and cloth to cover their side edges, and the two beams come after
    // the posts so that they lie across them.
    HorizontalGradient(cr, x0, top, post, foot - top, Shade(timber, 1.3), Shade(timber, 0.8));
    HorizontalGradient(cr, x1 - post, top, post, foot - top, Shade(timber, 1.3),
                       Shade(timber, 0.8));
    Board(cr, x0 - pc.S(16), top, x1 - x0 + pc.S(32), pc.S(30), Shade(timber, 1.2));
    pc.Stand(x0 - pc.S(10), x1 + pc.S(10), top + 1);
    Board(cr, x0 - pc.S(10), breast, x1 - x0 + pc.S(20), pc.S(22), Shade(timber, 1.35));
    pc.Stand(x0, x1, breast + 1);
    // The weaver's bench in front.
    Board(cr, x0 + pc.S(40), pc.Y(0.8), x1 - x0 - pc.S(80), pc.S(18), Shade(timber, 1.2));
    // The legs start under the seat board and end S(18) below the loom's foot, which sets the
    // bench nearer the viewer.
    FillRect(cr, x0 + pc.S(56), pc.Y(0.8) + pc.S(18), pc.S(14), foot - pc.Y(0.8), timber);
    FillRect(cr, x1 - pc.S(70), pc.Y(0.8) + pc.S(18), pc.S(14), foot - pc.Y(0.8), timber);
    pc.Stand(x0 + pc.S(46), x1 - pc.S(46), pc.Y(0.8) + 1);
    // Treadles.
    for (int i = 0; i < 3; ++i)
      FillRect(cr, x0 + pc.S(70) + i * pc.S(40), foot - pc.S(8), pc.S(24), pc.S(8), timber, 0.8);
  }
  // A spinning wheel by the right wall.
  {
    double cx = pc.X(0.9), b = pc.Y(0.95), r = pc.S(80);
    // The rim's lowest point is S(60) above the ground line b, so it clears the crossbar at S(40)
    // by S(20), less half of each line's width.
    double cy = b - r - pc.S(60);
    SetRgb(cr, timber, 1.2);
    cairo_set_line_width(cr, pc.S(8));
    cairo_move_to(cr, cx - pc.S(70), b);
    cairo_line_to(cr, cx - pc.S(20), cy + r * 0.6);
    cairo_move_to(cr, cx + pc.S(60), b);
    cairo_line_to(cr, cx, cy);
    cairo_move_to(cr, cx - pc.S(90), b - pc.S(40));
    cairo_line_to(cr, cx + pc.S(80), b - pc.S(40));
    cairo_stroke(cr);
    cairo_set_line_width(cr, pc.S(7));
    // The stroke just above emptied the path. With a current point left over, cairo_arc would draw
    // a line from it to the rim.
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_set_line_width(cr, pc.S(3));
    for (int i = 0; i < 8; ++i) {
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, cx + r * std::cos(i * M_PI / 4), cy + r * std::sin(i * M_PI / 4));
    }
    cairo_stroke(cr);
    FillEllipse(cr, cx, cy, pc.S(10), pc.S(10), timber, 0.8);
    FillEllipse(cr, cx - pc.S(70), cy - pc.S(40), pc.S(16), pc.S(22), yarns[5]);
  }
  // A low chest of wool by the loom.
  Counter(pc, pc.X(0.05), pc.Y(0.8), pc.X(0.25), pc.Y(0.98) - pc.Y(0.8), Shade(timber, 1.2),
          Shade(timber, 1.5));
  LightShaft(cr, pc.X(0.0), pc.X(0.2), pc.Y(-0.05), pc.X(0.25), pc.X(0.7), pc.Y(1.1),
             Rgb{1.0, 0.9, 0.6}, 0.25);
  // The free floor starts at 0.3, where the chest ends.
  pc.Lie(pc.X(0.3), pc.X(0.84), pc.Y(0.995), pc.Y(0.995) - pc.Y(0.78));
  Vignette(cr, W, H, 0.35);
}

}  // namespace content::scenes::places
