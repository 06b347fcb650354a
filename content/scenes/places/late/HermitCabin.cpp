// Paints Hermit Cabin (scene 37).
#include <algorithm>
#include <cmath>
#include <vector>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/late/LatePieces.h"

namespace content::scenes::places {

using namespace late;  // NOLINT: the set pieces of this part of the story

void PaintHermitCabin(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb logs{0.3, 0.19, 0.11}, plank{0.26, 0.17, 0.1};
  const double floorLine = pc.Y(0.62);
  // Logs all round, smoke-dark; the only daylight comes through one small window, the fire is
  // the other light.
  LogWall(cr, 0, 0, W, floorLine, logs, pc.S(44));
  for (double x = 0; x < W; x += pc.S(110) * rng.Real(0.8, 1.2))
    FillEllipse(cr, x, floorLine - pc.S(22) - pc.S(44) * rng.Int(0, 8), pc.S(14), pc.S(5),
                Rgb{0.12, 0.07, 0.04}, 1.0, 0.5);
  PerspectiveFloor(cr, 0, floorLine, W, H - floorLine, plank, W * 0.55, pc.S(70), false);
  // Roof beams with herbs and roots drying.
  for (double by : {pc.Y(-0.06), pc.Y(0.02)}) Board(cr, 0, by, W, pc.S(20), Shade(logs, 0.7));
  for (double hx = pc.X(0.36); hx < pc.X(0.98); hx += pc.X(rng.Real(0.04, 0.07)))
    HerbBundle(cr, hx, pc.Y(0.02) + pc.S(18), pc.S(rng.Real(60, 95)),
               rng.Chance(0.6) ? Rgb{0.42, 0.48, 0.25} : Rgb{0.6, 0.45, 0.25}, rng);
  // The window, small and deep set.
  double wx = pc.X(0.47), wy = pc.Y(0.16), ww = pc.X(0.11), wh = pc.Y(0.34) - wy;
  Glow(cr, wx + ww / 2, wy + wh / 2, pc.S(200), Rgb{0.75, 0.85, 1.0}, 0.25);
  Window(cr, wx, wy, ww, wh, Shade(logs, 0.8), Outlook::Snow, 2, 2);
  Board(cr, wx - pc.S(14), wy + wh + pc.S(6), ww + pc.S(28), pc.S(12), Shade(logs, 1.3));
  pc.Stand(wx - pc.S(10), wx + ww + pc.S(10), wy + wh + pc.S(7));
  // The iron stove on the left, with the stone chimney breast behind: the rocks fall in front
  // of it, where stones from the chimney would land.
  {
    double x = pc.X(0.07), w = pc.X(0.26);
    StoneWall(cr, x, pc.Y(-0.1), w, floorLine - pc.Y(-0.1) + pc.S(10), Rgb{0.42, 0.38, 0.34},
              pc.S(54), pc.S(30), rng);
    Veil(cr, x, pc.Y(-0.1), w, pc.Y(0.3), Rgb{0, 0, 0}, 0.55, 0.0);
    double sx = pc.X(0.12), sw = pc.X(0.16), sy = pc.Y(0.3), sb = pc.Y(0.56);
    FillRect(cr, sx + sw * 0.4, pc.Y(-0.1), sw * 0.2, sy - pc.Y(-0.1), Rgb{0.1, 0.09, 0.09});
    Glow(cr, sx + sw / 2, sy + (sb - sy) * 0.6, pc.S(260), Rgb{1.0, 0.55, 0.2}, 0.55);
    FillRect(cr, sx, sy, sw, sb - sy, Rgb{0.13, 0.12, 0.12});
    FillRect(cr, sx - pc.S(8), sy - pc.S(10), sw + pc.S(16), pc.S(12), Rgb{0.2, 0.19, 0.19});
    double fx = sx + sw * 0.2, fy = sy + (sb - sy) * 0.3, fw = sw * 0.6, fh = (sb - sy) * 0.45;
    VerticalGradient(cr, fx, fy, fw, fh, Rgb{1.0, 0.85, 0.35}, Rgb{0.9, 0.3, 0.05});
    SetRgb(cr, Rgb{0.13, 0.12, 0.12});
    cairo_set_line_width(cr, pc.S(4));
    for (int i = 1; i < 4; ++i) {
      cairo_move_to(cr, fx + fw * i / 4, fy);
      cairo_line_to(cr, fx + fw * i / 4, fy + fh);
    }
    cairo_stroke(cr);
    FillRect(cr, sx + pc.S(8), sb, pc.S(10), pc.S(16), Rgb{0.1, 0.1, 0.1});
    FillRect(cr, sx + sw - pc.S(18), sb, pc.S(10), pc.S(16), Rgb{0.1, 0.1, 0.1});
    // The stove top holds a kettle's worth of things.
    pc.Stand(sx - pc.S(4), sx + sw + pc.S(4), sy - pc.S(9));
  }
  // A plank shelf over the cot, and the cot itself under a patched blanket.
  Shelf(pc, pc.X(0.66), pc.X(0.97), pc.Y(0.24), Shade(plank, 1.5));
  for (double jx : {0.69, 0.73, 0.93})
    GlassJar(cr, pc.X(jx), pc.Y(0.24), pc.S(24), pc.S(38), Rgb{0.55, 0.4, 0.2}, Rgb{0.3, 0.2, 0.1});
  Shelf(pc, pc.X(0.36), pc.X(0.44), pc.Y(0.42), Shade(plank, 1.5));
  {
    double x = pc.X(0.64), w = W - x + pc.S(10), top = pc.Y(0.6);
    FillRect(cr, x, top + pc.S(34), w, pc.S(70), Shade(plank, 1.2));
    FillRect(cr, x + pc.S(8), top + pc.S(100), pc.S(14), pc.S(60), Shade(plank, 0.9));
    VerticalGradient(cr, x, top, w, pc.S(40), Rgb{0.5, 0.22, 0.15}, Rgb{0.35, 0.15, 0.1});
    for (int i = 0; i < 6; ++i)
      FillRect(cr, x + i * w / 6 + pc.S(4), top + pc.S(6), w / 6 - pc.S(8), pc.S(28),
               i % 2 ? Rgb{0.55, 0.45, 0.25} : Rgb{0.45, 0.25, 0.18}, 0.9);
    FillEllipse(cr, x + pc.S(70), top, pc.S(56), pc.S(18), Rgb{0.82, 0.78, 0.68});
    pc.Lie(x + pc.S(130), W - 6, top + pc.S(20), pc.S(70));
  }
  // A rough table and a barrel by the window.
  Table(pc, pc.X(0.38), pc.Y(0.62), pc.X(0.22), pc.S(110), Shade(plank, 1.6));
  Barrel(cr, pc.X(0.35), pc.Y(0.95), pc.S(90), pc.S(110), Rgb{0.45, 0.3, 0.16});
  pc.Stand(pc.X(0.35) - pc.S(36), pc.X(0.35) + pc.S(36), pc.Y(0.95) - pc.S(110));
  Sack(cr, pc.X(0.61), pc.Y(0.88), pc.S(80), pc.S(80), Rgb{0.5, 0.42, 0.3});
  // A coat on its peg and snowshoes by the window: he goes out in all weathers.
  {
    double px = pc.X(0.615), py = pc.Y(0.3);
    FillEllipse(cr, px, py, pc.S(5), pc.S(5), Shade(plank, 1.6));
    cairo_move_to(cr, px - pc.S(14), py + pc.S(4));
    cairo_line_to(cr, px + pc.S(14), py + pc.S(4));
    cairo_line_to(cr, px + pc.S(34), py + pc.S(170));
    cairo_line_to(cr, px - pc.S(30), py + pc.S(170));
    cairo_close_path(cr);
    SetRgb(cr, Rgb{0.36, 0.3, 0.22});
    cairo_fill(cr);
    FillRect(cr, px - pc.S(2), py + pc.S(10), pc.S(4), pc.S(150), Rgb{0.2, 0.16, 0.12});
    for (int i = 0; i < 2; ++i) {
      double sx = pc.X(0.69) + i * pc.S(34), sy = pc.Y(0.44);
      EllipsePath(cr, sx, sy, pc.S(15), pc.S(42));
      SetRgb(cr, Rgb{0.5, 0.36, 0.2});
      cairo_set_line_width(cr, pc.S(4));
      cairo_stroke(cr);
      cairo_save(cr);
      EllipsePath(cr, sx, sy, pc.S(14), pc.S(41));
      cairo_clip(cr);
      cairo_set_source_rgba(cr, 0.75, 0.65, 0.45, 0.7);
      cairo_set_line_width(cr, pc.S(1.5));
      for (double d = -pc.S(50); d < pc.S(50); d += pc.S(8)) {
        cairo_move_to(cr, sx - pc.S(20), sy + d);
        cairo_line_to(cr, sx + pc.S(20), sy + d + pc.S(14));
        cairo_move_to(cr, sx - pc.S(20), sy + d + pc.S(14));
        cairo_line_to(cr, sx + pc.S(20), sy + d);
      }
      cairo_stroke(cr);
      cairo_restore(cr);
    }
  }
  pc.Lie(0, W, pc.Y(0.995), pc.Y(0.995) - pc.Y(0.8));
  Vignette(cr, W, H, 0.6);
}

}  // namespace content::scenes::places
