// Set pieces that only the places of the last three episodes are made of.
#include "scenes/places/late/LatePieces.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace content::scenes::places::late {

// Paints a rectangle whose single colour changes only in opacity, from aTop at y to aBottom at y +
// h. With 0.85 and 0.0 the middle row comes out at 0.425. The rectangle is added to the current
// path, so a path the caller left pending would be filled too.
void Veil(cairo_t* cr, double x, double y, double w, double h, Rgb c, double aTop, double aBottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, aTop);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, aBottom);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // cairo_set_source holds its own reference to the pattern, so this drops just the one made here.
  // Without it each call would leak a pattern.
  cairo_pattern_destroy(p);
}

// Fills a four-sided beam with its top edge from x0 to x1 at y0 and its bottom edge from x2 to x3
// at y1. Opacity falls from a to nothing on the way, so the beam has no visible lower end.
void LightShaft(cairo_t* cr, double x0, double x1, double y0, double x2, double x3, double y1,
                Rgb c, double a) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, a);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y0);
  // x3 comes before x2 to walk around the outline; swapping them would cross the sides into a bow
  // tie.
  cairo_line_to(cr, x3, y1);
  cairo_line_to(cr, x2, y1);
  cairo_close_path(cr);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Builds a conical flask standing on bottom, with all proportions taken from h. nw and bw are
// half-widths: at h = 100 the neck is 18 wide, the base 72, and the slope starts 62 above the
// base.
void Flask(cairo_t* cr, double cx, double bottom, double h, Rgb liquid) {
  double nw = h * 0.09, bw = h * 0.36;
  auto path = [&] {
    cairo_move_to(cr, cx - nw, bottom - h);
    cairo_line_to(cr, cx - nw, bottom - h * 0.62);
    cairo_line_to(cr, cx - bw, bottom);
    cairo_line_to(cr, cx + bw, bottom);
    cairo_line_to(cr, cx + nw, bottom - h * 0.62);
    cairo_line_to(cr, cx + nw, bottom - h);
    cairo_close_path(cr);
  };
  path();
  cairo_set_source_rgba(cr, 0.85, 0.93, 1.0, 0.35);
  cairo_fill_preserve(cr);
  // cairo_clip uses up the outline, which is why path() runs again before the stroke. The save and
  // restore pair keeps the clip from cutting off what is painted next.
  cairo_save(cr);
  cairo_clip(cr);
  // The liquid is a plain rectangle as wide as the base; the clip gives it the slanted sides.
  FillRect(cr, cx - bw, bottom - h * 0.32, 2 * bw, h * 0.32, liquid, 1.0, 0.85);
  cairo_restore(cr);
  path();
  cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
  cairo_set_line_width(cr, std::max(1.0, h * 0.025));
  cairo_stroke(cr);
}

// Draws a globe with a straight neck. At h = 100 the radius is 30, so the centre lies 30 above
// bottom and the globe's top 60 above it.
void RoundFlask(cairo_t* cr, double cx, double bottom, double h, Rgb liquid) {
  double r = h * 0.3;
  double cy = bottom - r;
  // The neck has height h - r and so ends at the globe's centre, well inside the circle, leaving
  // no gap where they meet.
  FillRect(cr, cx - h * 0.06, bottom - h, h * 0.12, h - r, Rgb{0.85, 0.93, 1.0}, 1.0, 0.35);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.85, 0.93, 1.0, 0.35);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_clip(cr);
  // The liquid starts a tenth of a radius above the centre and runs past the bottom of the globe,
  // where the clip trims it to the curve.
  FillRect(cr, cx - r, cy - r * 0.1, 2 * r, r * 1.2, liquid, 1.0, 0.85);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
  cairo_set_line_width(cr, std::max(1.0, h * 0.025));
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_stroke(cr);
  FillEllipse(cr, cx - r * 0.35, cy - r * 0.35, r * 0.18, r * 0.12, Rgb{1, 1, 1}, 1.0, 0.6);
}

// Layers a jar from back to front: glass, contents, lid, label, highlight. For h = 40 the glass is
// 34 high and the contents 24, which leaves a clear band under the lid. The insets of 1 and 2 are
// not scaled, so w must be well above 2.
void GlassJar(cairo_t* cr, double cx, double bottom, double w, double h, Rgb contents, Rgb lid) {
  FillRect(cr, cx - w / 2, bottom - h * 0.85, w, h * 0.85, Rgb{0.8, 0.88, 0.92}, 1.0, 0.3);
  FillRect(cr, cx - w / 2 + 1, bottom - h * 0.6, w - 2, h * 0.6, contents, 1.0, 0.9);
  // The lid reaches down 0.16 of h while the glass starts at 0.85, so the two overlap by a hair
  // and no seam shows.
  FillRect(cr, cx - w * 0.55, bottom - h, w * 1.1, h * 0.16, lid);
  FillRect(cr, cx - w * 0.3, bottom - h * 0.45, w * 0.6, h * 0.22, Rgb{0.95, 0.92, 0.82});
  FillRect(cr, cx - w / 2 + 2, bottom - h * 0.8, w * 0.12, h * 0.6, Rgb{1, 1, 1}, 1.0, 0.35);
}

// Traces the outline as one path: up the left side, across the mouth and down the right. Both
// shoulder curves run between 0.6 and 0.8 of h and narrow the half-width from 0.5 to 0.18 of w.
void Bottle(cairo_t* cr, double cx, double bottom, double w, double h, Rgb glass) {
  cairo_move_to(cr, cx - w / 2, bottom);
  cairo_line_to(cr, cx - w / 2, bottom - h * 0.6);
  cairo_curve_to(cr, cx - w / 2, bottom - h * 0.72, cx - w * 0.18, bottom - h * 0.72, cx - w * 0.18,
                 bottom - h * 0.8);
  cairo_line_to(cr, cx - w * 0.18, bottom - h);
  cairo_line_to(cr, cx + w * 0.18, bottom - h);
  cairo_line_to(cr, cx + w * 0.18, bottom - h * 0.8);
  cairo_curve_to(cr, cx + w * 0.18, bottom - h * 0.72, cx + w / 2, bottom - h * 0.72, cx + w / 2,
                 bottom - h * 0.6);
  cairo_line_to(cr, cx + w / 2, bottom);
  cairo_close_path(cr);
  SetRgb(cr, glass, 1.0, 0.9);
  cairo_fill(cr);
  FillRect(cr, cx - w * 0.3, bottom - h * 0.5, w * 0.6, h * 0.25, Rgb{0.93, 0.9, 0.8});
  FillRect(cr, cx - w * 0.4, bottom - h * 0.62, w * 0.1, h * 0.55, Rgb{1, 1, 1}, 1.0, 0.3);
}

// Paints a dark backing, then a grid of drawers inset by gap so the backing shows as seams. With
// no columns or no rows only the backing appears. The random draws run row by row, so adding or
// removing one changes the drawers after it and whatever later uses the same rng.
void DrawerWall(cairo_t* cr, double x, double y, double w, double h, int cols, int rows, Rgb wood,
                Rgb label, SceneRandom& rng) {
  FillRect(cr, x, y, w, h, wood, 0.45);
  // The inset is 7% of the shorter cell side but at least 1.5. Cells of 60 by 40 get 2.8, so
  // neighbouring drawers stand 5.6 apart.
  double dw = w / cols, dh = h / rows, gap = std::max(1.5, std::min(dw, dh) * 0.07);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      double dx = x + c * dw + gap, dy = y + r * dh + gap;
      // One factor scales both ends of the gradient, so drawers differ in tone but keep the same
      // kind of shading.
      double k = rng.Real(0.88, 1.08);
      VerticalGradient(cr, dx, dy, dw - 2 * gap, dh - 2 * gap, Shade(wood, 1.15 * k),
                       Shade(wood, 0.85 * k));
      FillRect(cr, dx + dw * 0.25, dy + dh * 0.16, dw * 0.5 - 2 * gap, dh * 0.3, label,
               rng.Real(0.9, 1.0));
      SetRgb(cr, Rgb{0.3, 0.25, 0.2}, 1.0, 0.7);
      cairo_set_line_width(cr, std::max(0.8, dh * 0.03));
      cairo_move_to(cr, dx + dw * 0.32, dy + dh * 0.31);
      cairo_line_to(cr, dx + dw * (0.32 + rng.Real(0.08, 0.3)), dy + dh * 0.31);
      cairo_stroke(cr);
      // dx already includes the gap, so taking it off again puts the knob on the middle of the
      // cell, in line with the label.
      FillEllipse(cr, dx + dw / 2 - gap, dy + dh * 0.68, std::max(1.2, dw * 0.07),
                  std::max(1.2, dw * 0.07), Rgb{0.85, 0.7, 0.35});
    }
}

// Hangs a bundle from top: a string for the first 0.3 of len, then nine stems fanning out from its
// end. The longest stem is 0.7 of len, so the bundle stays within len.
void HerbBundle(cairo_t* cr, double cx, double top, double len, Rgb leaf, SceneRandom& rng) {
  cairo_set_source_rgb(cr, 0.45, 0.38, 0.28);
  cairo_set_line_width(cr, std::max(1.0, len * 0.02));
  cairo_move_to(cr, cx, top);
  cairo_line_to(cr, cx, top + len * 0.3);
  cairo_stroke(cr);
  double by = top + len * 0.3;
  for (int i = 0; i < 9; ++i) {
    // The angle is measured from straight down, hence sine for x and cosine for y below. It runs
    // from -0.36 to 0.36 radians.
    double a = (i - 4) * 0.09;
    double l = len * rng.Real(0.55, 0.7);
    SetRgb(cr, leaf, rng.Real(0.75, 1.15));
    cairo_set_line_width(cr, std::max(1.5, len * 0.07));
    cairo_move_to(cr, cx, by);
    cairo_line_to(cr, cx + std::sin(a) * l, by + std::cos(a) * l);
    cairo_stroke(cr);
  }
  // The tie goes on last to cover the point where the stems meet.
  FillRect(cr, cx - len * 0.06, by - len * 0.02, len * 0.12, len * 0.06, Rgb{0.7, 0.3, 0.2});
}

// Hangs triangles along y from x0 towards x1. Each is 0.24 of maxLen wide and the smallest step is
// 0.25, so neighbours do not overlap. maxLen must be positive, or x would not advance and the loop
// would not end.
void Icicles(cairo_t* cr, double x0, double x1, double y, double maxLen, SceneRandom& rng) {
  for (double x = x0; x < x1; x += maxLen * rng.Real(0.25, 0.6)) {
    double l = maxLen * rng.Real(0.3, 1.0), w = maxLen * 0.12;
    cairo_move_to(cr, x - w, y);
    cairo_line_to(cr, x + w, y);
    cairo_line_to(cr, x, y + l);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.9, 0.96, 1.0, 0.85);
    cairo_fill(cr);
  }
}

// Scatters count dots over the rectangle. The count ignores the area, so a larger rectangle needs
// a larger count for the same density, and dot radii do not follow the canvas scale.
void Frost(cairo_t* cr, double x, double y, double w, double h, int count, SceneRandom& rng) {
  for (int i = 0; i < count; ++i) {
    // The square root pushes the dots downwards: a draw of 0.25 lands at 0.5, so about three
    // quarters of them fall in the lower half.
    double fx = rng.Real(), fy = std::sqrt(rng.Real());
    cairo_set_source_rgba(cr, 0.95, 0.98, 1.0, rng.Real(0.25, 0.7));
    cairo_arc(cr, x + fx * w, y + fy * h, rng.Real(0.8, 2.6), 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

// Paints a mountain in layers: the full triangle, a darker right face, the snow cap, then the
// shaded side of the snow. The order matters because each layer covers part of the one before.
// baseY must lie below apexY.
void Peak(cairo_t* cr, double apexX, double apexY, double baseY, double halfW, Rgb rock,
          double snow, SceneRandom& rng) {
  double h = baseY - apexY;
  cairo_move_to(cr, apexX - halfW, baseY);
  cairo_line_to(cr, apexX, apexY);
  cairo_line_to(cr, apexX + halfW, baseY);
  cairo_close_path(cr);
  SetRgb(cr, rock);
  cairo_fill(cr);
  cairo_move_to(cr, apexX, apexY);
  cairo_line_to(cr, apexX + halfW, baseY);
  cairo_line_to(cr, apexX + halfW * 0.15, baseY);
  cairo_close_path(cr);
  SetRgb(cr, rock, 0.7);
  cairo_fill(cr);
  // The cap: down to `snow` of the height, its lower edge jagged.
  double sy = apexY + h * snow, sx = halfW * snow;
  // Scaling height and half-width by the same snow factor puts the cap's corners exactly on the
  // flanks. With h = 200, halfW = 150 and snow = 0.4 they lie 80 below the apex and 60 to either
  // side.
  cairo_move_to(cr, apexX, apexY);
  cairo_line_to(cr, apexX + sx, sy);
  int n = 7;
  for (int i = 1; i < n; ++i) {
    // The cast avoids integer division, which would give 0 for each i. t falls from 6/7 to 1/7, so
    // the edge is traced from right to left, carrying on from the right corner.
    double t = 1.0 - static_cast<double>(i) / n;
    double px = apexX - sx + 2 * sx * t;
    // Odd points cut up to 0.12 of h into the snow and even ones less than a third of that, which
    // makes the teeth.
    double py = sy - h * rng.Real(0.02, 0.12) * (i % 2 ? 1.0 : 0.3);
    cairo_line_to(cr, px, py);
  }
  cairo_line_to(cr, apexX - sx, sy);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.95, 0.97, 1.0);
  cairo_fill(cr);
  cairo_move_to(cr, apexX, apexY);
  cairo_line_to(cr, apexX + sx, sy);
  cairo_line_to(cr, apexX + sx * 0.2, sy - h * 0.05);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.7, 0.78, 0.9);
  cairo_fill(cr);
}

// Piles flattened stones from bottom upwards, each narrower than the last, until they get thinner
// than a tenth of h or the pile reaches h. A zero h draws nothing.
void Cairn(cairo_t* cr, double cx, double bottom, double h, SceneRandom& rng) {
  double y = bottom, w = h * 0.55;
  while (w > h * 0.1 && y > bottom - h) {
    double sh = w * rng.Real(0.3, 0.42);
    double ox = rng.Real(-0.06, 0.06) * w;
    double k = rng.Real(0.8, 1.1);
    EllipsePath(cr, cx + ox, y - sh / 2, w / 2, sh / 2);
    SetRgb(cr, Rgb{0.42 * k, 0.4 * k, 0.38 * k});
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.08, 0.08, 0.1, 0.7);
    cairo_set_line_width(cr, std::max(1.0, h * 0.01));
    cairo_stroke(cr);
    FillEllipse(cr, cx + ox - w * 0.08, y - sh * 0.68, w * 0.3, sh * 0.16, Rgb{1, 1, 1}, 1.0, 0.25);
    // Rising by only 0.85 of the stone's height sinks the next one into it, so no background shows
    // between them.
    y -= sh * 0.85;
    w *= rng.Real(0.72, 0.86);
  }
}

// Strings a sagging rope between two points and hangs n - 1 flags from it, none at the ends. With
// n of 1 or less there is just the rope.
void FlagLine(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int n,
              double size) {
  const Rgb colours[] = {
      {0.2, 0.4, 0.85}, {0.95, 0.95, 0.95}, {0.85, 0.2, 0.2}, {0.2, 0.65, 0.3}, {0.95, 0.8, 0.2}};
  // Gives the point at fraction t along the rope. The factor 4t(1 - t) is 0 at both ends and 1 in
  // the middle, so sag is the drop at mid-span; at t = 0.25 it is three quarters of that.
  auto at = [&](double t, double* x, double* y) {
    *x = x0 + (x1 - x0) * t;
    *y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t);
  };
  cairo_set_source_rgb(cr, 0.25, 0.2, 0.15);
  cairo_set_line_width(cr, std::max(1.0, size * 0.05));
  // The curve is drawn as 20 short straight pieces, while the flags take their positions from the
  // same function and so hang on the rope.
  for (int i = 0; i <= 20; ++i) {
    double x, y;
    at(i / 20.0, &x, &y);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_stroke(cr);
  for (int i = 1; i < n; ++i) {
    double x, y;
    at(static_cast<double>(i) / n, &x, &y);
    SetRgb(cr, colours[i % 5]);
    cairo_move_to(cr, x - size * 0.4, y);
    cairo_line_to(cr, x + size * 0.4, y);
    cairo_line_to(cr, x + size * 0.35, y + size);
    cairo_line_to(cr, x - size * 0.45, y + size * 0.95);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

// Fans nine leaves out from the middle of the pot's rim, then paints the pot over their lower
// ends.
void PottedPlant(cairo_t* cr, double cx, double bottom, double size, Rgb pot, Rgb leaf,
                 SceneRandom& rng) {
  double pw = size * 0.45, ph = size * 0.35;
  int leaves = 9;
  for (int i = 0; i < leaves; ++i) {
    // -M_PI / 2 points straight up. The fan spreads 1.12 radians to either side, plus a small
    // random tilt.
    double a = -M_PI / 2 + (i - (leaves - 1) / 2.0) * 0.28 + rng.Real(-0.1, 0.1);
    double l = size * rng.Real(0.4, 0.7);
    double lx = cx + std::cos(a) * l * 0.55, ly = bottom - ph + std::sin(a) * l * 0.55;
    cairo_save(cr);
    cairo_translate(cr, lx, ly);
    cairo_rotate(cr, a);
    EllipsePath(cr, 0, 0, l * 0.5, size * 0.08);
    // Cairo's restore undoes the rotation but keeps the path, so the tilted leaf is still there to
    // be filled.
    cairo_restore(cr);
    SetRgb(cr, leaf, rng.Real(0.75, 1.2));
    cairo_fill(cr);
  }
  cairo_move_to(cr, cx - pw / 2, bottom - ph);
  cairo_line_to(cr, cx + pw / 2, bottom - ph);
  cairo_line_to(cr, cx + pw * 0.38, bottom);
  cairo_line_to(cr, cx - pw * 0.38, bottom);
  cairo_close_path(cr);
  SetRgb(cr, pot);
  cairo_fill(cr);
  FillRect(cr, cx - pw * 0.55, bottom - ph, pw * 1.1, ph * 0.18, pot, 1.15);
}

// Draws the glow, legs and flames first and the bowl last, so its rim hides the flame bases and
// the leg tops. The flames reach 1.35 of size above bottom, so leave room for more than size.
void Brazier(cairo_t* cr, double cx, double bottom, double size) {
  Glow(cr, cx, bottom - size * 0.9, size * 1.6, Rgb{1.0, 0.6, 0.2}, 0.5);
  cairo_set_source_rgb(cr, 0.18, 0.12, 0.08);
  cairo_set_line_width(cr, std::max(1.5, size * 0.05));
  for (double d : {-0.3, 0.0, 0.3}) {
    cairo_move_to(cr, cx + d * size * 0.4, bottom - size * 0.5);
    cairo_line_to(cr, cx + d * size, bottom);
  }
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    // Each flame is smaller and paler than the one behind it, from orange to light yellow, and all
    // share one base.
    double fw = size * (0.3 - i * 0.07), fh = size * (0.75 - i * 0.15);
    cairo_move_to(cr, cx - fw, bottom - size * 0.6);
    cairo_curve_to(cr, cx - fw, bottom - size * 0.6 - fh * 0.6, cx - fw * 0.2,
                   bottom - size * 0.6 - fh * 0.7, cx, bottom - size * 0.6 - fh);
    cairo_curve_to(cr, cx + fw * 0.2, bottom - size * 0.6 - fh * 0.7, cx + fw,
                   bottom - size * 0.6 - fh * 0.6, cx + fw, bottom - size * 0.6);
    cairo_close_path(cr);
    const double g[] = {0.45, 0.7, 0.95};
    cairo_set_source_rgb(cr, 1.0, g[i], 0.2 + 0.25 * i);
    cairo_fill(cr);
  }
  cairo_move_to(cr, cx - size * 0.42, bottom - size * 0.66);
  cairo_line_to(cr, cx + size * 0.42, bottom - size * 0.66);
  cairo_curve_to(cr, cx + size * 0.38, bottom - size * 0.42, cx - size * 0.38, bottom - size * 0.42,
                 cx - size * 0.42, bottom - size * 0.66);
  cairo_set_source_rgb(cr, 0.35, 0.24, 0.12);
  cairo_fill(cr);
}

// Stacks the lantern in units of a tenth of h, each part beginning where the one below ends or
// slightly overlapping it. The finial ends at exactly 10 units, so the whole is h tall.
void StoneLantern(cairo_t* cr, double cx, double bottom, double h, Rgb stone) {
  double u = h / 10;
  FillRect(cr, cx - u * 2.2, bottom - u * 0.8, u * 4.4, u * 0.8, stone, 0.85);
  FillRect(cr, cx - u * 0.7, bottom - u * 4.6, u * 1.4, u * 3.8, stone, 1.0);
  FillRect(cr, cx - u * 1.8, bottom - u * 5.2, u * 3.6, u * 0.6, stone, 0.9);
  FillRect(cr, cx - u * 1.4, bottom - u * 7.2, u * 2.8, u * 2.0, stone, 1.05);
  // The glow goes over the stone housing but under the bright pane, which keeps the pane's edges
  // sharp.
  Glow(cr, cx, bottom - u * 6.2, u * 3, Rgb{1.0, 0.8, 0.45}, 0.35);
  FillRect(cr, cx - u * 0.7, bottom - u * 6.9, u * 1.4, u * 1.4, Rgb{1.0, 0.82, 0.45});
  cairo_move_to(cr, cx - u * 2.6, bottom - u * 7.1);
  cairo_line_to(cr, cx + u * 2.6, bottom - u * 7.1);
  cairo_line_to(cr, cx + u * 1.1, bottom - u * 8.8);
  cairo_line_to(cr, cx - u * 1.1, bottom - u * 8.8);
  cairo_close_path(cr);
  SetRgb(cr, stone, 0.8);
  cairo_fill(cr);
  FillEllipse(cr, cx, bottom - u * 9.3, u * 0.6, u * 0.7, stone, 0.9);
}

// Sets a figure on a plinth, again in tenths of h. The knot of hair tops out at 9.35 units, a
// little short of h.
void SeatedStatue(cairo_t* cr, double cx, double bottom, double h, Rgb stone) {
  double u = h / 10;
  FillRect(cr, cx - u * 3.2, bottom - u * 1.6, u * 6.4, u * 1.6, stone, 0.8);
  FillRect(cr, cx - u * 3.4, bottom - u * 1.9, u * 6.8, u * 0.4, stone, 0.95);
  cairo_pattern_t* lit = cairo_pattern_create_linear(cx - u * 3, 0, cx + u * 3, 0);
  cairo_pattern_add_color_stop_rgb(lit, 0, stone.r * 1.15, stone.g * 1.15, stone.b * 1.15);
  cairo_pattern_add_color_stop_rgb(lit, 1, stone.r * 0.6, stone.g * 0.6, stone.b * 0.6);
  // Crossed legs, body, head and its knot of hair.
  EllipsePath(cr, cx, bottom - u * 2.6, u * 2.9, u * 0.9);
  cairo_move_to(cr, cx - u * 1.9, bottom - u * 2.6);
  cairo_curve_to(cr, cx - u * 2.1, bottom - u * 5.0, cx - u * 1.4, bottom - u * 6.4, cx,
                 bottom - u * 6.5);
  cairo_curve_to(cr, cx + u * 1.4, bottom - u * 6.4, cx + u * 2.1, bottom - u * 5.0, cx + u * 1.9,
                 bottom - u * 2.6);
  cairo_close_path(cr);
  // Starting a new subpath stops cairo from joining the body to the head with a line.
  cairo_new_sub_path(cr);
  EllipsePath(cr, cx, bottom - u * 7.6, u * 1.05, u * 1.25);
  cairo_new_sub_path(cr);
  EllipsePath(cr, cx, bottom - u * 8.9, u * 0.5, u * 0.45);
  // Legs, body, head and hair overlap in one path. An even-odd rule would leave holes in the
  // overlaps, and filling them together lets a single gradient run from the lit left to the dark
  // right without seams.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_set_source(cr, lit);
  cairo_fill(cr);
  cairo_pattern_destroy(lit);
  FillEllipse(cr, cx, bottom - u * 3.2, u * 0.9, u * 0.45, stone, 0.75);
  SetRgb(cr, stone, 0.55);
  cairo_set_line_width(cr, std::max(1.0, u * 0.12));
  cairo_move_to(cr, cx - u * 0.4, bottom - u * 7.5);
  cairo_line_to(cr, cx - u * 0.15, bottom - u * 7.5);
  cairo_move_to(cr, cx + u * 0.15, bottom - u * 7.5);
  cairo_line_to(cr, cx + u * 0.4, bottom - u * 7.5);
  cairo_stroke(cr);
}

}  // namespace content::scenes::places::late
