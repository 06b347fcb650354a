// Paints Lantern Bridge (scene 29).
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/middle/MiddlePieces.h"

namespace content::scenes::places {

using namespace middle;  // NOLINT: the set pieces of this part of the story

// An arched stone bridge at dusk with strings of paper lanterns, mirrored in the dark water.
void PaintLanternBridge(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  // The waterline: the far shore and the bridge end on it, and reflections are measured down from
  // it.
  const double water = pc.Y(0.56);
  VerticalGradient(cr, 0, 0, W, water, Rgb{0.1, 0.1, 0.3}, Rgb{0.95, 0.55, 0.42});
  Stars(cr, 0, 0, W, pc.Y(0.12), 30, rng);
  FillEllipse(cr, pc.X(0.8), pc.Y(0.06), pc.S(22), pc.S(22), Rgb{0.98, 0.95, 0.82});
  // Far roofs and trees.
  const Rgb far{0.28, 0.2, 0.32};
  Hills(cr, 0, water, W, Dy(pc, 0.18), Shade(far, 1.2), rng);
  for (int i = 0; i < 6; ++i) {
    // Houses stand at 0.05, 0.22 and so on up to 0.90 of the width. The walls start 0.08 of the
    // height above their own size and run down to the water, so they rise clear of the bank.
    double x = W * (0.05 + 0.17 * i), hw = pc.S(rng.Real(30, 50)), hh = pc.S(rng.Real(30, 60));
    FillRect(cr, x - hw, water - hh - Dy(pc, 0.08), hw * 2, hh + Dy(pc, 0.08), far);
    Poly(cr,
         {{x - hw - pc.S(6), water - hh - Dy(pc, 0.08)},
          {x, water - hh - Dy(pc, 0.08) - hw * 0.7},
          {x + hw + pc.S(6), water - hh - Dy(pc, 0.08)}},
         far, 0.8);
    FillRect(cr, x - pc.S(6), water - hh * 0.6 - Dy(pc, 0.08), pc.S(10), pc.S(12),
             Rgb{1.0, 0.8, 0.4});
  }
  // Water below, darker towards us.
  VerticalGradient(cr, 0, water, W, H - water, Rgb{0.55, 0.35, 0.4}, Rgb{0.08, 0.08, 0.2});

  // The bridge: a humped deck over one big arch.
  const double crown = pc.Y(0.2), ends = pc.Y(0.3), archTop = pc.Y(0.34), archL = pc.X(0.12),
               archR = pc.X(0.88);
  const Rgb stone{0.42, 0.34, 0.38};
  // Height of the deck at x, a parabola with t from -1 to 1 across the picture: crown in the
  // middle, ends at both sides, and a quarter of the way down at x = W / 4. Parapet, posts and
  // standing places all use it, so a change here moves them together.
  auto deck = [&](double x) {
    double t = (x - W / 2) / (W / 2);
    return crown + (ends - crown) * t * t;
  };
  // One outline follows the deck to the right, drops to the water and comes back round the arch,
  // which leaves the opening unfilled.
  cairo_move_to(cr, 0, deck(0));
  for (int i = 1; i <= 20; ++i) cairo_line_to(cr, W * i / 20, deck(W * i / 20));
  cairo_line_to(cr, W, water);
  cairo_line_to(cr, archR, water);
  cairo_curve_to(cr, archR, archTop - pc.S(20), W / 2 + pc.X(0.2), archTop, W / 2, archTop);
  cairo_curve_to(cr, W / 2 - pc.X(0.2), archTop, archL, archTop - pc.S(20), archL, water);
  cairo_line_to(cr, 0, water);
  cairo_close_path(cr);
  SetRgb(cr, stone);
  // The path has to survive the fill, because the clip below is made from it.
  cairo_fill_preserve(cr);
  // Courses of dressed stone, lit warmer from the lanterns above.
  cairo_save(cr);
  cairo_clip(cr);
  VerticalGradient(cr, 0, crown, W, water - crown, Rgb{0.55, 0.4, 0.4}, Rgb{0.3, 0.26, 0.32});
  SetRgb(cr, stone, 0.6);
  cairo_set_line_width(cr, std::max(1.0, pc.S(2)));
  int course = 0;
  // The lines run right across the arch and above the deck, and the clip trims them to the
  // stonework. Odd courses start 30 units in, half a 60 unit block, so upright joints do not line
  // up.
  for (double y = crown; y < water; y += pc.S(26), ++course) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, W, y);
    for (double x = (course % 2) * pc.S(30); x < W; x += pc.S(60)) {
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x, y + pc.S(26));
    }
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  // Voussoirs round the arch.
  SetRgb(cr, stone, 0.7);
  cairo_set_line_width(cr, pc.S(3));
  // Joints start on a half ellipse with the arch's span and height: i = 0 is the left foot, 6 the
  // top, 12 the right foot. They point 30 units outwards.
  for (int i = 0; i <= 12; ++i) {
    double a = M_PI * i / 12;
    double x = W / 2 - std::cos(a) * (archR - archL) / 2,
           y = water - std::sin(a) * (water - archTop);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x - std::cos(a) * pc.S(30), y - std::sin(a) * pc.S(30));
  }
  cairo_stroke(cr);
  // Parapet.
  for (int i = 0; i < 20; ++i) {
    // Uses the same 20 steps as the deck outline, so the parapet's lower edge meets it without
    // gaps.
    double x0 = W * i / 20, x1 = W * (i + 1) / 20;
    Poly(cr, {{x0, deck(x0) - pc.S(34)}, {x1, deck(x1) - pc.S(34)}, {x1, deck(x1)}, {x0, deck(x0)}},
         stone, 1.25);
  }
  cairo_move_to(cr, 0, deck(0) - pc.S(34));
  for (int i = 1; i <= 20; ++i) cairo_line_to(cr, W * i / 20, deck(W * i / 20) - pc.S(34));
  SetRgb(cr, stone, 1.6);
  cairo_set_line_width(cr, pc.S(6));
  cairo_stroke(cr);
  // Reflection of the bridge.
  cairo_move_to(cr, 0, water);
  // Heights are mirrored as water + (water - y). The outline goes round the arch first and then
  // along the straight lower edge, so the opening still shows plain water.
  cairo_line_to(cr, archL, water);
  cairo_curve_to(cr, archL, water + (water - archTop) - pc.S(20), W / 2 - pc.X(0.2),
                 water + (water - archTop), W / 2, water + (water - archTop));
  cairo_curve_to(cr, W / 2 + pc.X(0.2), water + (water - archTop), archR,
                 water + (water - archTop) - pc.S(20), archR, water);
  cairo_line_to(cr, W, water);
  cairo_line_to(cr, W, water + (water - ends));
  cairo_line_to(cr, 0, water + (water - ends));
  cairo_close_path(cr);
  SetRgb(cr, Rgb{0.12, 0.1, 0.2}, 1.0, 0.75);
  cairo_fill(cr);
  cairo_set_source_rgba(cr, 1.0, 0.8, 0.7, 0.25);
  for (int i = 0; i < 40; ++i) {
    double y = water + rng.Real(0.02, 1.0) * (H - water);
    cairo_rectangle(cr, rng.Real(0, W), y, pc.S(rng.Real(30, 90)), std::max(1.0, pc.S(2)));
    cairo_fill(cr);
  }

  // Lantern strings from posts on the parapet.
  const double postH = Dy(pc, 0.14);
  const double posts[] = {pc.X(0.04), pc.X(0.5), pc.X(0.96)};
  for (double px : posts)
    FillRect(cr, px - pc.S(6), deck(px) - pc.S(34) - postH, pc.S(12), postH, Rgb{0.2, 0.14, 0.12});
  const Rgb colours[] = {{0.95, 0.35, 0.2}, {1.0, 0.65, 0.25}, {0.95, 0.85, 0.4}};
  // Filled while the lanterns are hung, then read once they are all painted, so the reflections
  // match their positions.
  std::vector<Pt> reflections;
  for (int s = 0; s < 2; ++s) {
    double x0 = posts[s], x1 = posts[s + 1];
    double y0 = deck(x0) - pc.S(34) - postH, y1 = deck(x1) - pc.S(34) - postH;
    for (int row = 0; row < 2; ++row) {
      // The second string starts 24 units lower and sags twice as far, which keeps it under the
      // first.
      double sag = pc.S(row == 0 ? 60 : 120), off = row * pc.S(24);
      Cord(cr, x0, y0 + off, x1, y1 + off, sag, pc.S(2), Rgb{0.15, 0.1, 0.1});
      // Steps 1 to 5 of 6 leave out the string's ends, so no lantern hangs on a post.
      for (int i = 1; i < 6; ++i) {
        auto [lx, ly] = Sag(x0, y0 + off, x1, y1 + off, sag, i / 6.0);
        // The lantern centre is 18 units below the cord. With a radius of 14 its top cap starts
        // 15.4 units higher, just under the cord.
        PaperLantern(cr, lx, ly + pc.S(18), pc.S(14), colours[(i + row + s) % 3]);
        reflections.push_back({lx, ly});
      }
    }
  }
  // Their reflections in the water.
  for (auto [x, y] : reflections) {
    // Reflections are squeezed to 0.9: a point 200 above the water shows 180 below it. Those
    // starting beneath the picture are skipped.
    double ry = water + (water - y) * 0.9;
    if (ry > H) continue;
    // Four dashes going down, each narrower and fainter: alpha falls from 0.5 to 0.2.
    for (int k = 0; k < 4; ++k)
      FillRect(cr, x - pc.S(14) + rng.Real(-4, 4), ry + k * pc.S(8), pc.S(28) * (1 - 0.15 * k),
               pc.S(3), Rgb{1.0, 0.7, 0.35}, 1.0, 0.5 - 0.1 * k);
  }
  // Lotus pads and the near embankment.
  for (int i = 0; i < 10; ++i)
    FillEllipse(cr, rng.Real(0.05, 0.95) * W, pc.Y(rng.Real(0.64, 0.84)), pc.S(34), pc.S(9),
                Rgb{0.2, 0.38, 0.25}, rng.Real(0.8, 1.1));
  // A little moored boat with its own lantern at the stern.
  const double by = pc.Y(0.7), bx0 = pc.X(0.1), bx1 = pc.X(0.46);
  FillRect(cr, bx0, by + pc.S(14), bx1 - bx0, pc.S(12), Rgb{1.0, 0.6, 0.3}, 1.0, 0.2);
  Poly(cr,
       {{bx0 - pc.S(24), by - pc.S(20)},
        {bx1 + pc.S(20), by - pc.S(16)},
        {bx1 - pc.S(10), by + pc.S(12)},
        {bx0 + pc.S(14), by + pc.S(12)}},
       Rgb{0.3, 0.2, 0.14});
  FillRect(cr, bx0 - pc.S(10), by - pc.S(22), bx1 - bx0 + pc.S(24), pc.S(6), Rgb{0.55, 0.38, 0.24});
  StrokeLine(cr, bx1 - pc.S(6), by - pc.S(18), bx1 + pc.S(6), by - pc.S(110), pc.S(4),
             Rgb{0.25, 0.18, 0.12});
  // Hangs 20 units below the tip of the pole drawn just before.
  PaperLantern(cr, bx1 + pc.S(6), by - pc.S(90), pc.S(16), Rgb{0.95, 0.4, 0.2});
  for (int k = 0; k < 4; ++k)
    FillRect(cr, bx1 - pc.S(10) + rng.Real(-3, 3), by + pc.S(30) + k * pc.S(12),
             pc.S(30) * (1 - 0.15 * k), pc.S(3), Rgb{1.0, 0.7, 0.35}, 1.0, 0.5 - 0.1 * k);
  pc.Stand(bx0 + pc.S(10), bx1 - pc.S(20), by - pc.S(20));
  const double bank = pc.Y(0.88);
  StoneWall(cr, 0, bank, W, H - bank, Rgb{0.38, 0.32, 0.34}, pc.S(70), pc.S(30), rng);
  FillRect(cr, 0, bank - pc.S(6), W, pc.S(10), Rgb{0.5, 0.42, 0.44});

  // Places to set things: the parapet, the abutments, the water's lotus pads and the bank.
  for (int i = 0; i < 6; ++i) {
    double x0 = W * (0.02 + i * 0.16), x1 = x0 + W * 0.15;
    // y grows downwards, so max takes the lower end of the stretch. The deck is nowhere lower
    // between the ends, so an item there does not float above the parapet. The 36 falls within the
    // top rail, 6 units thick and centred at 34.
    double y = std::max(deck(x0), deck(x1)) - pc.S(36);
    pc.Stand(x0 + pc.S(10), x1 - pc.S(10), y);
  }
  pc.Lie(pc.X(0.05), pc.X(0.95), pc.Y(0.85), pc.Y(0.85) - pc.Y(0.6));
  // Stone footings at either end of the arch.
  for (double x0 : {pc.X(0.0), pc.X(0.86)}) {
    // Each footing is 0.14 wide and reaches 0.02 past the arch's foot, covering the joint at the
    // waterline.
    Board(cr, x0, water - pc.S(4), pc.X(0.14), pc.S(16), Rgb{0.5, 0.42, 0.44});
    pc.Stand(x0 + pc.S(4), x0 + pc.X(0.14) - pc.S(4), water - pc.S(3));
  }
  pc.Lie(pc.X(0.02), pc.X(0.98), pc.bottom() - 2, pc.bottom() - bank);
}

}  // namespace content::scenes::places
