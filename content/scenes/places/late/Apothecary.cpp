// Paints Apothecary (scene 33).
#include <algorithm>
#include <cmath>
#include <vector>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/late/LatePieces.h"

namespace content::scenes::places {

using namespace late;  // NOLINT: the set pieces of this part of the story

void PaintApothecary(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb wood{0.4, 0.24, 0.13}, paint{0.2, 0.33, 0.28}, brass{0.8, 0.64, 0.3};
  const Rgb label{0.93, 0.88, 0.74};
  // Old green paint and a tiled floor by the door; most of the picture is drawers and counter,
  // so the shop reads at a glance.
  FillRect(cr, 0, 0, W, H, paint);
  Veil(cr, 0, 0, W, pc.Y(0.6), Rgb{0, 0, 0}, 0.35, 0.0);
  Checker(cr, 0, pc.Y(0.66), pc.X(0.3), H - pc.Y(0.66), Rgb{0.85, 0.8, 0.68}, Rgb{0.3, 0.22, 0.16},
          pc.S(38));
  Veil(cr, 0, pc.Y(0.66), pc.X(0.3), pc.S(40), Rgb{0, 0, 0}, 0.35, 0.0);
  // The shop window, arched, with the street beyond in afternoon sun.
  {
    double x = pc.X(0.025), y = pc.Y(0.02), w = pc.X(0.22), h = pc.Y(0.53) - y;
    double r = w / 2;
    auto arch = [&] {
      cairo_move_to(cr, x, y + h);
      cairo_line_to(cr, x, y + r);
      cairo_arc(cr, x + r, y + r, r, M_PI, 2 * M_PI);
      cairo_line_to(cr, x + w, y + h);
      cairo_close_path(cr);
    };
    cairo_save(cr);
    arch();
    cairo_clip(cr);
    VerticalGradient(cr, x, y, w, h, Rgb{0.98, 0.88, 0.62}, Rgb{0.98, 0.95, 0.85});
    // Houses across the street.
    FillRect(cr, x, y + h * 0.45, w * 0.45, h * 0.55, Rgb{0.86, 0.7, 0.55});
    FillRect(cr, x + w * 0.45, y + h * 0.35, w * 0.55, h * 0.65, Rgb{0.75, 0.56, 0.45});
    for (int i = 0; i < 3; ++i) {
      FillRect(cr, x + w * 0.1, y + h * (0.55 + i * 0.14), w * 0.12, h * 0.08, Rgb{0.4, 0.35, 0.4});
      FillRect(cr, x + w * (0.6 + 0.15 * (i % 2)), y + h * (0.45 + i * 0.16), w * 0.1, h * 0.09,
               Rgb{0.35, 0.3, 0.35});
    }
    cairo_restore(cr);
    SetRgb(cr, wood, 0.8);
    cairo_set_line_width(cr, pc.S(12));
    arch();
    cairo_stroke(cr);
    cairo_set_line_width(cr, pc.S(5));
    for (int i = 1; i < 3; ++i) {
      cairo_move_to(cr, x + w * i / 3, y + pc.S(6));
      cairo_line_to(cr, x + w * i / 3, y + h);
    }
    for (int i = 1; i < 4; ++i) {
      cairo_move_to(cr, x, y + r + (h - r) * i / 4);
      cairo_line_to(cr, x + w, y + r + (h - r) * i / 4);
    }
    cairo_stroke(cr);
    Board(cr, x - pc.S(14), y + h, w + pc.S(28), pc.S(14), Shade(wood, 1.2));
    pc.Stand(x - pc.S(6), x + w + pc.S(6), y + h + 1);
    Glow(cr, x + w / 2, y + h * 0.6, w * 1.3, Rgb{1.0, 0.9, 0.6}, 0.35);
  }
  // The wall of drawers, with two open rows of jars where the listed things can hide among them.
  const double cx0 = pc.X(0.29), cx1 = pc.X(0.995);
  const double shelf1 = pc.Y(0.27), shelf2 = pc.Y(0.55);
  Board(cr, cx0 - pc.S(12), pc.Y(-0.08), cx1 - cx0 + pc.S(24), pc.Y(0.72) - pc.Y(-0.08), wood);
  DrawerWall(cr, cx0, pc.Y(-0.06), cx1 - cx0, pc.Y(0.115) - pc.Y(-0.06), 14, 3, wood, label, rng);
  DrawerWall(cr, cx0, pc.Y(0.29), cx1 - cx0, pc.Y(0.405) - pc.Y(0.29), 14, 2, wood, label, rng);
  DrawerWall(cr, cx0, pc.Y(0.57), cx1 - cx0, pc.Y(0.68) - pc.Y(0.57), 14, 2, wood, label, rng);
  for (double sy : {shelf1, shelf2}) {
    double back = sy - (sy == shelf1 ? pc.Y(0.27) - pc.Y(0.115) : pc.Y(0.55) - pc.Y(0.405));
    FillRect(cr, cx0, back, cx1 - cx0, sy - back, wood, 0.35);
    Veil(cr, cx0, back, cx1 - cx0, pc.S(30), Rgb{0, 0, 0}, 0.5, 0.0);
    // Jars stand in runs, with gaps for whatever else is kept up here.
    for (double jx = cx0 + pc.S(20); jx < cx1 - pc.S(20);) {
      if (rng.Chance(0.45)) {
        jx += pc.S(rng.Real(70, 120));
        continue;
      }
      double jw = pc.S(rng.Real(22, 30)), jh = pc.S(rng.Real(36, 58));
      const Rgb stock[] = {{0.55, 0.35, 0.2}, {0.75, 0.7, 0.4}, {0.35, 0.5, 0.25},
                           {0.7, 0.25, 0.2},  {0.85, 0.8, 0.7}, {0.3, 0.3, 0.45}};
      if (rng.Chance(0.7))
        GlassJar(cr, jx + jw / 2, sy, jw, jh, stock[rng.Int(0, 5)], Rgb{0.2, 0.15, 0.1});
      else
        Bottle(cr, jx + jw / 2, sy, jw, jh * 1.2,
               rng.Chance(0.5) ? Rgb{0.25, 0.35, 0.6} : Rgb{0.45, 0.3, 0.15});
      jx += jw + pc.S(4);
    }
    Board(cr, cx0 - pc.S(6), sy, cx1 - cx0 + pc.S(12), pc.S(10), Shade(wood, 1.2));
    pc.Stand(cx0 + 4, cx1 - 4, sy + 1);
  }
  // Herbs drying from the beam over the window side.
  Board(cr, 0, pc.Y(-0.09), W, pc.S(18), Shade(wood, 0.8));
  for (double hx = pc.X(0.03); hx < pc.X(0.28); hx += pc.X(0.045))
    HerbBundle(cr, hx, pc.Y(-0.09) + pc.S(16), pc.S(rng.Real(70, 100)),
               rng.Chance(0.5) ? Rgb{0.4, 0.5, 0.25} : Rgb{0.55, 0.5, 0.3}, rng);
  // A brass lamp over the counter.
  Lantern(cr, pc.X(0.62), pc.Y(-0.09) + pc.S(16), pc.S(44), true);
  // The counter: a thick top, panelled front, an open bay for baskets.
  {
    double x = pc.X(0.22), top = pc.Y(0.72);
    VerticalGradient(cr, x, top, W - x, H - top, Shade(wood, 1.1), Shade(wood, 0.6));
    for (double px = x + pc.S(30); px < W - pc.S(60); px += pc.X(0.13)) {
      double pw = pc.X(0.11);
      SetRgb(cr, brass, 0.6);
      cairo_set_line_width(cr, pc.S(3));
      cairo_rectangle(cr, px, top + pc.S(40), pw, H - top - pc.S(60));
      cairo_stroke(cr);
    }
    double bx0 = pc.X(0.56), bx1 = pc.X(0.84), by = pc.Y(0.96);
    FillRect(cr, bx0, top + pc.S(34), bx1 - bx0, by - top - pc.S(34), wood, 0.3);
    Board(cr, bx0, by, bx1 - bx0, pc.S(10), Shade(wood, 1.1));
    pc.Stand(bx0 + 4, bx1 - 4, by + 1);
    Board(cr, x - pc.S(16), top - pc.S(6), W - x + pc.S(16), pc.S(22), Shade(wood, 1.45));
    FillRect(cr, x - pc.S(16), top + pc.S(16), W - x + pc.S(16), pc.S(4), brass);
    pc.Lie(x, W - 4, top + pc.S(4), pc.S(60));
  }
  // On the counter: a stone mortar and a great show bottle of coloured water.
  {
    double y = pc.Y(0.72) - pc.S(2);
    double mx = pc.X(0.9);
    cairo_move_to(cr, mx - pc.S(34), y - pc.S(36));
    cairo_line_to(cr, mx + pc.S(34), y - pc.S(36));
    cairo_curve_to(cr, mx + pc.S(32), y, mx - pc.S(32), y, mx - pc.S(34), y - pc.S(36));
    cairo_set_source_rgb(cr, 0.72, 0.7, 0.66);
    cairo_fill(cr);
    FillEllipse(cr, mx, y - pc.S(36), pc.S(34), pc.S(7), Rgb{0.4, 0.38, 0.35});
    SetRgb(cr, Rgb{0.6, 0.45, 0.3});
    cairo_set_line_width(cr, pc.S(9));
    cairo_move_to(cr, mx - pc.S(4), y - pc.S(38));
    cairo_line_to(cr, mx + pc.S(26), y - pc.S(82));
    cairo_stroke(cr);
    double gx = pc.X(0.27);
    RoundFlask(cr, gx, y, pc.S(150), Rgb{0.2, 0.65, 0.45});
  }
  pc.Lie(0, pc.X(0.2), pc.Y(0.995), pc.Y(0.995) - pc.Y(0.76));
  Glow(cr, pc.X(0.1), pc.Y(0.8), pc.S(300), Rgb{1.0, 0.85, 0.55}, 0.18);
  Vignette(cr, W, H, 0.4);
}

}  // namespace content::scenes::places
