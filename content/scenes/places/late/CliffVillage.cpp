// Paints Cliff Village (scene 38).
#include <algorithm>
#include <cmath>
#include <vector>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/late/LatePieces.h"

namespace content::scenes::places {

using namespace late;  // NOLINT: the set pieces of this part of the story

void PaintCliffVillage(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb rock{0.72, 0.55, 0.38}, lime{0.95, 0.92, 0.84};
  // Sky and, far below on the right, the valley with its river and fields.
  VerticalGradient(cr, 0, 0, W, pc.Y(0.45), Rgb{0.45, 0.65, 0.9}, Rgb{0.85, 0.88, 0.9});
  Clouds(cr, pc.X(0.3), pc.Y(0.02), pc.X(0.6), pc.S(60), 3, rng, 0.8);
  Hills(cr, 0, pc.Y(0.45), W, pc.S(120), Rgb{0.55, 0.62, 0.72}, rng);
  VerticalGradient(cr, 0, pc.Y(0.45), W, H - pc.Y(0.45), Rgb{0.55, 0.7, 0.45},
                   Rgb{0.35, 0.55, 0.3});
  for (int i = 0; i < 14; ++i)
    FillRect(cr, pc.X(rng.Real(0.3, 0.95)), pc.Y(rng.Real(0.47, 0.95)), pc.S(rng.Real(50, 120)),
             pc.S(rng.Real(16, 30)), rng.Chance(0.5) ? Rgb{0.75, 0.7, 0.35} : Rgb{0.45, 0.62, 0.3},
             1.0, 0.8);
  cairo_move_to(cr, pc.X(0.55), pc.Y(0.46));
  cairo_curve_to(cr, pc.X(0.9), pc.Y(0.6), pc.X(0.5), pc.Y(0.8), pc.X(1.0), pc.Y(1.05));
  cairo_set_source_rgba(cr, 0.7, 0.85, 0.95, 0.9);
  cairo_set_line_width(cr, pc.S(22));
  cairo_stroke(cr);
  Veil(cr, 0, pc.Y(0.4), W, H - pc.Y(0.4), Rgb{0.85, 0.9, 1.0}, 0.4, 0.1);
  // The cliff face, from the top of the picture down the left side.
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, pc.X(0.62), 0);
  cairo_curve_to(cr, pc.X(0.7), pc.Y(0.3), pc.X(0.6), pc.Y(0.5), pc.X(0.74), pc.Y(0.62));
  cairo_curve_to(cr, pc.X(0.72), pc.Y(0.72), pc.X(0.5), pc.Y(0.8), pc.X(0.35), H);
  cairo_line_to(cr, 0, H);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, pc.X(0.75), 0);
  cairo_pattern_add_color_stop_rgb(g, 0, rock.r * 0.75, rock.g * 0.75, rock.b * 0.75);
  cairo_pattern_add_color_stop_rgb(g, 1, rock.r * 1.1, rock.g * 1.1, rock.b * 1.1);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  for (int i = 0; i < 40; ++i) {
    double x = pc.X(rng.Real(0, 0.65)), y = pc.Y(rng.Real(-0.05, 1.05));
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + pc.S(rng.Real(-30, 30)), y + pc.S(rng.Real(20, 60)));
    SetRgb(cr, rock, 0.6, 0.5);
    cairo_set_line_width(cr, pc.S(3));
    cairo_stroke(cr);
  }
  // Four ledges, each with its houses; the flat roofs and the ledges hold the village's things,
  // which keeps the differences spread up the whole height of the narrow picture.
  struct Level {
    double y, x0, x1;
  };
  const Level levels[] = {
      {0.16, 0.04, 0.6}, {0.36, 0.02, 0.62}, {0.56, 0.06, 0.72}, {0.76, 0.0, 0.62}};
  const Rgb doors[] = {{0.2, 0.4, 0.7}, {0.6, 0.25, 0.2}, {0.25, 0.5, 0.45}};
  for (int li = 0; li < 4; ++li) {
    const Level& L = levels[li];
    double ly = pc.Y(L.y);
    FillRect(cr, pc.X(L.x0), ly - pc.S(60), pc.X(L.x1) - pc.X(L.x0), pc.S(60),
             Rgb{0.82, 0.7, 0.55});
    Board(cr, pc.X(L.x0), ly, pc.X(L.x1) - pc.X(L.x0), pc.S(22), Shade(rock, 0.85));
    pc.Stand(pc.X(L.x0) + 4, pc.X(L.x1) - 4, ly + 1);
    // Houses stand at the back of the ledge, cut into the rock.
    double hx = pc.X(L.x0) + pc.S(20);
    int houses = li == 3 ? 2 : 2;
    for (int h = 0; h < houses; ++h) {
      double hw = pc.S(rng.Real(150, 190)), hh = pc.S(rng.Real(120, 150));
      double hy = ly - pc.S(60) - hh;
      if (hx + hw > pc.X(L.x1) - pc.S(10)) break;
      FillRect(cr, hx + pc.S(8), hy + pc.S(8), hw, hh, Rgb{0, 0, 0}, 1.0, 0.15);
      VerticalGradient(cr, hx, hy, hw, hh, lime, Shade(lime, 0.85));
      FillRect(cr, hx - pc.S(6), hy - pc.S(8), hw + pc.S(12), pc.S(10), Shade(lime, 0.75));
      pc.Stand(hx, hx + hw, hy - pc.S(7));
      FillRect(cr, hx + hw * 0.15, hy + hh * 0.4, hw * 0.22, hh * 0.6, doors[(li + h) % 3]);
      FillRect(cr, hx + hw * 0.55, hy + hh * 0.3, hw * 0.25, hh * 0.25, Rgb{0.2, 0.25, 0.35});
      FillRect(cr, hx + hw * 0.52, hy + hh * 0.55, hw * 0.31, pc.S(6), doors[(li + h + 1) % 3]);
      hx += hw + pc.S(rng.Real(120, 170));
    }
    // A washing line from the house to a post at the ledge's end.
    if (li < 3) {
      double x0 = pc.X(L.x1) - pc.S(150), x1 = pc.X(L.x1) - pc.S(10), y = ly - pc.S(130);
      FillRect(cr, x1 - pc.S(3), y, pc.S(6), ly - y, Rgb{0.4, 0.28, 0.16});
      FillRect(cr, x0 - pc.S(3), y, pc.S(6), ly - y, Rgb{0.4, 0.28, 0.16});
      cairo_move_to(cr, x0, y);
      cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, y + pc.S(14), x0 + (x1 - x0) * 0.7, y + pc.S(14), x1,
                     y);
      cairo_set_source_rgb(cr, 0.3, 0.25, 0.2);
      cairo_set_line_width(cr, pc.S(2));
      cairo_stroke(cr);
      const Rgb cloth[] = {{0.9, 0.3, 0.3}, {0.95, 0.95, 0.9}, {0.3, 0.5, 0.85}, {0.95, 0.8, 0.3}};
      for (int k = 0; k < 4; ++k)
        FillRect(cr, x0 + (x1 - x0) * (0.08 + 0.22 * k), y + pc.S(8), pc.S(24),
                 pc.S(rng.Real(28, 40)), cloth[(k + li) % 4]);
    }
  }
  // Stairs from ledge to ledge, zigzagging down the face.
  for (int li = 0; li < 3; ++li) {
    double ya = pc.Y(levels[li].y) + pc.S(22), yb = pc.Y(levels[li + 1].y);
    double xa = li % 2 ? pc.X(0.06) : pc.X(0.48), dir = li % 2 ? 1 : -1;
    int n = 8;
    for (int s = 0; s < n; ++s) {
      double sy = ya + (yb - ya) * s / n, sx = xa + dir * pc.S(18) * s;
      FillRect(cr, sx, sy, pc.S(70), (yb - ya) / n + 1, Shade(rock, 1.15 - 0.03 * (s % 2)));
      FillRect(cr, sx, sy, pc.S(70), pc.S(3), Shade(rock, 1.35));
    }
  }
  // The lookout terrace in front, its parapet over the drop: the one wide place to lay things.
  {
    double ty = pc.Y(0.86);
    VerticalGradient(cr, 0, ty, W, H - ty, Rgb{0.8, 0.68, 0.52}, Rgb{0.68, 0.55, 0.4});
    for (double x = 0; x < W; x += pc.S(70)) FillRect(cr, x, ty, pc.S(2), H - ty, rock, 0.8);
    StoneWall(cr, 0, ty - pc.S(40), W, pc.S(40), Rgb{0.85, 0.75, 0.6}, pc.S(70), pc.S(20), rng);
    FillRect(cr, 0, ty - pc.S(46), W, pc.S(8), Rgb{0.9, 0.82, 0.68});
    pc.Stand(pc.X(0.02), pc.X(0.98), ty - pc.S(45));
    pc.Lie(0, W, pc.Y(0.995), pc.Y(0.995) - pc.Y(0.88));
  }
  Vignette(cr, W, H, 0.2);
}

}  // namespace content::scenes::places
