// Painters of the places of the fourth and fifth episodes.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/SetPieces.h"

namespace content::scenes::places {

namespace {

using Pt = std::pair<double, double>;

// A height given as a fraction of the object band (pc.Y gives a position, not a size).
double Dy(const PlaceCanvas& pc, double f) {
  // Because this is a plain product with no top offset, its result can be added to or subtracted
  // from a position. With a band 500 high, a fraction of 0.3 gives 150, wherever the band starts.
  return f * (pc.bottom() - pc.top());
}

// The points are joined in the order given and the last is closed back to the first, so callers
// list the corners round the outline. The shape is added to cairo's current path, and the fill
// empties that path. A caller that left an unfinished path behind would have it filled here too.
void Poly(cairo_t* cr, std::initializer_list<Pt> pts, Rgb c, double k = 1.0, double a = 1.0) {
  bool first = true;
  for (const auto& [x, y] : pts) {
    if (first)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
    first = false;
  }
  cairo_close_path(cr);
  SetRgb(cr, c, k, a);
  cairo_fill(cr);
}

// The point a fraction t of the way along a cord hung between two points, sagging by `sag`.
Pt Sag(double x0, double y0, double x1, double y1, double sag, double t) {
  // The factor 4t(1-t) is 0 at both ends and 1 at t = 0.5, so the curve meets both end points and
  // drops by exactly `sag` halfway, y growing downwards. With sag 40, the point at t = 0.2 hangs
  // 0.64 * 40 = 25.6 below the straight line.
  return {x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + sag * 4 * t * (1 - t)};
}

// The whole cord, drawn along that curve.
void Cord(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double width,
          Rgb c) {
  SetRgb(cr, c);
  // The floor of 0.6 keeps a thin cord visible when the picture is drawn at a small scale.
  cairo_set_line_width(cr, std::max(0.6, width));
  // Twenty straight pieces between 21 points stand in for the curve. They come from the same Sag
  // that callers use to hang washing and lanterns, so whatever is placed with equal end points and
  // sag lies on the drawn cord. The divisor 20.0 must stay a double, since an integer division
  // would put the first 20 points at t = 0.
  for (int i = 0; i <= 20; ++i) {
    auto [x, y] = Sag(x0, y0, x1, y1, sag, i / 20.0);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_stroke(cr);
}

// A beam of light falling through a window: brightest where it enters.
void Shaft(cairo_t* cr, Pt a, Pt b, Pt c, Pt d, Rgb col, double alpha) {
  // The fade runs from corner a to corner d, so a and b must be the edge where the light enters
  // and c and d the far edge, listed round the outline. Swapping the order would turn the fade
  // sideways or cross the shape.
  cairo_pattern_t* p = cairo_pattern_create_linear(a.first, a.second, d.first, d.second);
  cairo_pattern_add_color_stop_rgba(p, 0, col.r, col.g, col.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, col.r, col.g, col.b, 0);
  cairo_move_to(cr, a.first, a.second);
  cairo_line_to(cr, b.first, b.second);
  cairo_line_to(cr, c.first, c.second);
  cairo_line_to(cr, d.first, d.second);
  cairo_close_path(cr);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // cairo_set_source took its own reference to the gradient, so this gives up just the one made
  // here. Without it each beam would leak a pattern.
  cairo_pattern_destroy(p);
}

// A cone of lamplight from a shade down to the surface below.
void LampCone(cairo_t* cr, double cx, double y0, double y1, double topW, double botW, Rgb col,
              double alpha) {
  // The corners go top left, top right, bottom right, bottom left. That makes the fade of Shaft
  // run down the left side of the cone, full at y0 and gone at y1.
  Shaft(cr, {cx - topW / 2, y0}, {cx + topW / 2, y0}, {cx + botW / 2, y1}, {cx - botW / 2, y1}, col,
        alpha);
}

// Flames of an open fire standing on `base`.
void Flames(cairo_t* cr, double cx, double base, double w, double h, SceneRandom& rng) {
  // The colours go from the outer flame to its core. The loop paints them in this order, each
  // layer smaller than the last, so the pale core ends up on top.
  const Rgb layers[] = {{0.85, 0.25, 0.08}, {0.98, 0.55, 0.12}, {1.0, 0.85, 0.35}};
  for (int l = 0; l < 3; ++l) {
    // Layer 2 has 1 - 2 * 0.28 = 0.44 of the width and 1 - 2 * 0.3 = 0.4 of the height, with three
    // tongues instead of five.
    double lw = w * (1.0 - l * 0.28), lh = h * (1.0 - l * 0.3);
    int tongues = 5 - l;
    for (int i = 0; i < tongues; ++i) {
      // Each tongue is centred in its own equal slot of the layer and then shifted by up to 5% of
      // the layer width, so the flames look uneven without bunching up on one side.
      double tx = cx - lw / 2 + lw * (i + 0.5) / tongues + rng.Real(-0.05, 0.05) * lw;
      double th = lh * rng.Real(0.55, 1.0);
      // This is the half width of a tongue: 0.9 of a slot to either side makes it 1.8 slots wide.
      // Neighbours therefore overlap, and the foot of the fire shows no gaps.
      double tw = lw / tongues * 0.9;
      cairo_move_to(cr, tx - tw, base);
      cairo_curve_to(cr, tx - tw, base - th * 0.5, tx - tw * 0.2, base - th * 0.6, tx, base - th);
      cairo_curve_to(cr, tx + tw * 0.3, base - th * 0.55, tx + tw, base - th * 0.4, tx + tw, base);
      cairo_close_path(cr);
      SetRgb(cr, layers[l]);
      cairo_fill(cr);
    }
  }
}

// A log seen from the side, lying along the ground; its top is where things sit.
void LyingLog(cairo_t* cr, double x, double top, double w, double h, Rgb bark) {
  VerticalGradient(cr, x, top, w, h, Shade(bark, 1.2), Shade(bark, 0.6));
  SetRgb(cr, bark, 0.5, 0.7);
  cairo_set_line_width(cr, 1.2);
  // The bark marks are one path stroked once after the loop. They start half a height in and stop
  // 0.3 heights short of the end, and their spacing follows the thickness of the log, so a longer
  // log gets more marks rather than stretched ones.
  for (double gx = x + h * 0.5; gx < x + w - h * 0.3; gx += h * 0.9) {
    cairo_move_to(cr, gx, top + h * 0.25);
    cairo_line_to(cr, gx + h * 0.6, top + h * 0.3);
  }
  cairo_stroke(cr);
  // The cut end is centred on the right edge, so the log reaches 0.28 of its height beyond x + w.
  // Leave that room when placing something beside it.
  FillEllipse(cr, x + w, top + h / 2, h * 0.28, h / 2, Rgb{0.82, 0.66, 0.42});
  SetRgb(cr, Rgb{0.55, 0.38, 0.2});
  cairo_set_line_width(cr, 1);
  EllipsePath(cr, x + w, top + h / 2, h * 0.16, h * 0.28);
  cairo_stroke(cr);
}

// A tanned hide hung by its neck edge: the legs splay out at the corners and the tail hangs
// at the bottom, so it never reads as a curtain.
void Hide(cairo_t* cr, double cx, double top, double w, double h, Rgb c, SceneRandom& rng) {
  // Each pair is a horizontal offset in half widths from cx and a depth as a fraction of the
  // height. The list goes down the right side and back up the left. The tail points at 1.04 reach
  // 4% below top + h.
  static const double outline[][2] = {{0.3, 0.0},    {0.5, 0.06},   {0.95, 0.1},   {0.62, 0.24},
                                      {0.55, 0.45},  {0.62, 0.7},   {0.92, 0.88},  {0.5, 0.86},
                                      {0.22, 0.94},  {0.06, 1.04},  {-0.06, 1.04}, {-0.22, 0.94},
                                      {-0.5, 0.86},  {-0.92, 0.88}, {-0.62, 0.7},  {-0.55, 0.45},
                                      {-0.62, 0.24}, {-0.95, 0.1},  {-0.5, 0.06},  {-0.3, 0.0}};
  // The loop below uses line_to alone, and cairo treats the first one on an empty path as a
  // move_to. Clearing the path first is what keeps a leftover point from being joined to the hide.
  cairo_new_path(cr);
  for (const auto& p : outline) {
    // The points at depth 0 are the neck edge and get no jitter, so the hide stays level where it
    // hangs. For the rest a single draw shifts both x and y, at most 2% of the width and 4% of the
    // height.
    double j = (p[1] > 0.01) ? rng.Real(-0.04, 0.04) : 0.0;
    cairo_line_to(cr, cx + (p[0] + j) * w / 2, top + (p[1] + j) * h);
  }
  cairo_close_path(cr);
  cairo_pattern_t* pat =
      cairo_pattern_create_radial(cx, top + h * 0.45, w * 0.1, cx, top + h * 0.45, w * 0.6);
  // Lightening by 1.2 can push a channel over 1, hence the clamp. The darker outer stop multiplies
  // by 0.6 and needs none.
  cairo_pattern_add_color_stop_rgb(pat, 0, std::min(1.0, c.r * 1.2), std::min(1.0, c.g * 1.2),
                                   std::min(1.0, c.b * 1.2));
  cairo_pattern_add_color_stop_rgb(pat, 1, c.r * 0.6, c.g * 0.6, c.b * 0.6);
  cairo_set_source(cr, pat);
  // The path has to survive this fill because the dark outline further down strokes the same
  // jittered shape. Building it again would draw new random offsets.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(pat);
  SetRgb(cr, c, 0.45);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The two pegs sit at the neck points of the outline, 0.3 of a half width to either side of cx,
  // and straddle its top edge.
  for (double f : {-0.3, 0.3}) {
    cairo_set_source_rgb(cr, 0.7, 0.65, 0.55);
    cairo_rectangle(cr, cx + f * w / 2 - 3, top - 4, 6, 8);
    cairo_fill(cr);
  }
}

// A spool of thread standing on a rack.
void Spool(cairo_t* cr, double cx, double base, double w, double h, Rgb thread) {
  // The thread and its lighter strip are painted over the full height first, then the wooden discs
  // cover the top and bottom 14%. The discs are wider than the thread, so w is the overall width
  // of the spool.
  FillRect(cr, cx - w * 0.35, base - h, w * 0.7, h, thread);
  FillRect(cr, cx - w * 0.35, base - h, w * 0.2, h, thread, 1.25);
  FillRect(cr, cx - w / 2, base - h * 0.14, w, h * 0.14, Rgb{0.8, 0.62, 0.4});
  FillRect(cr, cx - w / 2, base - h, w, h * 0.14, Rgb{0.8, 0.62, 0.4});
}

// A roll of paper seen end on.
void PaperRoll(cairo_t* cr, double cx, double cy, double r) {
  // cairo_arc draws a line from the current point if there is one, so this relies on an empty
  // path. The fills and strokes below empty it again before each further circle.
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.93, 0.89, 0.8);
  cairo_fill(cr);
  cairo_set_source_rgba(cr, 0.6, 0.52, 0.4, 0.7);
  cairo_set_line_width(cr, 1);
  // The rings fall at 0.35, 0.5, 0.65, 0.8 and 0.95 of the radius. The innermost lies outside the
  // brown core of 0.22 that is painted last.
  for (double k = 0.35; k < 1.0; k += 0.15) {
    cairo_arc(cr, cx, cy, r * k, 0, 2 * M_PI);
    cairo_stroke(cr);
  }
  cairo_set_source_rgb(cr, 0.45, 0.33, 0.2);
  cairo_arc(cr, cx, cy, r * 0.22, 0, 2 * M_PI);
  cairo_fill(cr);
}

// A standing book press: an iron frame with a screw and a spoked handle.
void BookPress(cairo_t* cr, double x, double base, double w, double h) {
  const Rgb iron{0.2, 0.22, 0.24};
  FillRect(cr, x, base - h * 0.12, w, h * 0.12, iron, 1.1);
  FillRect(cr, x + w * 0.05, base - h * 0.75, w * 0.12, h * 0.65, iron);
  FillRect(cr, x + w * 0.83, base - h * 0.75, w * 0.12, h * 0.65, iron);
  FillRect(cr, x, base - h * 0.82, w, h * 0.1, iron, 1.2);
  FillRect(cr, x + w * 0.15, base - h * 0.42, w * 0.7, h * 0.08, iron, 1.4);
  // Books squeezed in the press.
  const Rgb books[] = {{0.55, 0.2, 0.15}, {0.2, 0.3, 0.45}, {0.3, 0.42, 0.25}};
  for (int i = 0; i < 3; ++i)
    FillRect(cr, x + w * 0.2, base - h * (0.12 + 0.1 * (i + 1)), w * 0.6, h * 0.09, books[i]);
  // The screw runs from 1.02h above the base down to 0.4h, and the handle crosses it at 0.98h. The
  // press is thus slightly taller than h, and the handle sticks out by a tenth of w on either
  // side.
  FillRect(cr, x + w * 0.46, base - h * 1.02, w * 0.08, h * 0.62, Rgb{0.55, 0.5, 0.42});
  StrokeLine(cr, x - w * 0.1, base - h * 0.98, x + w * 1.1, base - h * 0.98, h * 0.05, iron, 1.3);
  for (double f : {-0.1, 1.1})
    FillEllipse(cr, x + w * f, base - h * 0.98, h * 0.05, h * 0.05, iron);
}

// A paper guillotine: a bed, a tall frame and the slanted knife with its lever.
void Guillotine(cairo_t* cr, double x, double base, double w, double h) {
  const Rgb iron{0.28, 0.3, 0.32};
  FillRect(cr, x, base - h * 0.2, w, h * 0.2, Rgb{0.35, 0.24, 0.14});
  FillRect(cr, x, base - h * 0.24, w, h * 0.05, Rgb{0.86, 0.82, 0.72});
  FillRect(cr, x + w * 0.08, base - h, w * 0.07, h * 0.8, iron);
  FillRect(cr, x + w * 0.85, base - h, w * 0.07, h * 0.8, iron);
  FillRect(cr, x + w * 0.05, base - h * 1.04, w * 0.9, h * 0.08, iron, 1.2);
  // The knife drops by 0.28h from left to right on both its upper edge (0.9 to 0.62) and its lower
  // edge (0.78 to 0.5), which keeps the blade 0.12h deep along its length.
  Poly(cr,
       {{x + w * 0.15, base - h * 0.9},
        {x + w * 0.85, base - h * 0.62},
        {x + w * 0.85, base - h * 0.5},
        {x + w * 0.15, base - h * 0.78}},
       Rgb{0.75, 0.78, 0.8});
  // The lever ends at 1.35w, well to the right of the bed, so a caller must leave about a third of
  // the width free on that side.
  StrokeLine(cr, x + w * 0.9, base - h * 0.7, x + w * 1.35, base - h * 1.05, h * 0.06, iron);
  FillEllipse(cr, x + w * 1.35, base - h * 1.05, h * 0.07, h * 0.07, Rgb{0.15, 0.1, 0.08});
}

// A big timber floor-standing bench with a lower shelf.
void Workbench(PlaceCanvas& pc, double x0, double x1, double top, double floor, Rgb c) {
  cairo_t* cr = pc.cr();
  double t = pc.S(24), leg = pc.S(26);
  // Legs first, then the shelf, then the top, so that each later board hides the joints of what it
  // rests on. `floor` is where the legs end, and it may lie in front of the line where wall and
  // floor meet.
  FillRect(cr, x0 + pc.S(16), top + t, leg, floor - top - t, c, 0.6);
  FillRect(cr, x1 - pc.S(16) - leg, top + t, leg, floor - top - t, c, 0.6);
  // The shelf lies 70% of the way from the bench top to the floor: for a top at 400 and a floor at
  // 600 it is at 540.
  double shelf = top + (floor - top) * 0.7;
  Board(cr, x0 + pc.S(10), shelf, x1 - x0 - pc.S(20), pc.S(12), Shade(c, 0.8));
  Board(cr, x0, top, x1 - x0, t, c);
  SetRgb(cr, c, 0.7);
  cairo_rectangle(cr, x0, top + t * 0.55, x1 - x0, 1.5);
  cairo_fill(cr);
  // Just the lower shelf is registered here. The top is left to the caller, who knows which part
  // of it the tools occupy.
  pc.Stand(x0 + pc.S(40), x1 - pc.S(40), shelf + 1);
}

// Wooden notice board with pinned maps and notes.
void NoticeBoard(cairo_t* cr, double x, double y, double w, double h, double s, SceneRandom& rng) {
  Board(cr, x - s * 10, y - s * 10, w + s * 20, h + s * 20, Rgb{0.38, 0.24, 0.12});
  FillRect(cr, x, y, w, h, Rgb{0.74, 0.56, 0.36});
  // A trail map with contour lines and a red route.
  double mx = x + w * 0.06, my = y + h * 0.08, mw = w * 0.5, mh = h * 0.62;
  FillRect(cr, mx, my, mw, mh, Rgb{0.78, 0.86, 0.7});
  cairo_set_source_rgba(cr, 0.35, 0.5, 0.3, 0.8);
  cairo_set_line_width(cr, 1.2);
  // The largest contour, i = 4, has half axes of 0.36mw and 0.32mh about a centre at (0.55, 0.5),
  // so it stays inside the map and no clip is needed.
  for (int i = 1; i < 5; ++i) {
    EllipsePath(cr, mx + mw * 0.55, my + mh * 0.5, mw * 0.09 * i, mh * 0.08 * i);
    cairo_stroke(cr);
  }
  cairo_set_source_rgb(cr, 0.35, 0.55, 0.85);
  cairo_set_line_width(cr, 2.5);
  cairo_move_to(cr, mx, my + mh * 0.8);
  cairo_curve_to(cr, mx + mw * 0.3, my + mh * 0.6, mx + mw * 0.5, my + mh, mx + mw, my + mh * 0.75);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0.8, 0.15, 0.1);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, mx + mw * 0.1, my + mh * 0.2);
  cairo_line_to(cr, mx + mw * 0.35, my + mh * 0.4);
  cairo_line_to(cr, mx + mw * 0.5, my + mh * 0.3);
  cairo_line_to(cr, mx + mw * 0.8, my + mh * 0.55);
  cairo_stroke(cr);
  // Notes.
  for (int i = 0; i < 4; ++i) {
    // Notes 0 and 1 are stacked in the right-hand column beside the map, and notes 2 and 3 lie
    // side by side below it, at 0.1 and 0.38 of the width. The same test on i picks the matching
    // top edge and height.
    double nx = x + w * (i < 2 ? 0.62 : 0.1 + 0.28 * (i - 2));
    double ny = y + h * (i < 2 ? 0.08 + 0.42 * i : 0.74);
    double nw = w * 0.3, nh = h * (i < 2 ? 0.36 : 0.2);
    cairo_save(cr);
    // Moving the origin to the middle of the note makes it turn about its own centre, by up to
    // 0.06 radians or about 3.4 degrees. From here to the restore, coordinates are relative to
    // that centre.
    cairo_translate(cr, nx + nw / 2, ny + nh / 2);
    cairo_rotate(cr, rng.Real(-0.06, 0.06));
    cairo_set_source_rgb(cr, 0.95, 0.93, 0.84);
    cairo_rectangle(cr, -nw / 2, -nh / 2, nw, nh);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 0.3, 0.3, 0.35, 0.6);
    // The lower limit of 4 on the step keeps the ruled lines apart on a tiny board and makes sure
    // the loop moves on whatever the height is.
    for (double ly = -nh / 2 + nh * 0.2; ly < nh / 2 - 3; ly += std::max(4.0, nh * 0.14)) {
      cairo_rectangle(cr, -nw / 2 + nw * 0.1, ly, nw * rng.Real(0.4, 0.8), 1.2);
      cairo_fill(cr);
    }
    cairo_set_source_rgb(cr, 0.8, 0.2, 0.15);
    cairo_arc(cr, 0, -nh / 2 + 3, 2.5, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// A round-bellied iron stove with its pipe; the door glows.
void Stove(cairo_t* cr, double cx, double base, double w, double h, double pipeTop, double s) {
  const Rgb iron{0.16, 0.16, 0.17};
  // The glow goes down before the iron, so the body covers its middle and just a halo shows round
  // the stove.
  Glow(cr, cx, base - h * 0.35, w * 1.6, Rgb{1.0, 0.55, 0.2}, 0.35);
  // The pipe runs two units into the body, which hides the seam between them. pipeTop must lie
  // above base - h, or the height becomes negative.
  FillRect(cr, cx - w * 0.12, pipeTop, w * 0.24, base - h - pipeTop + 2, iron, 1.3);
  for (double f : {0.3, 0.65})
    FillRect(cr, cx - w * 0.15, pipeTop + (base - h - pipeTop) * f, w * 0.3, s * 5, iron, 0.8);
  FillRect(cr, cx - w * 0.45, base - h * 0.12, w * 0.9, h * 0.06, iron);
  for (double f : {-0.38, 0.38})
    FillRect(cr, cx + f * w - s * 4, base - h * 0.08, s * 8, h * 0.08, iron);
  // This path waits in the context while the gradient is built and is used by the fill below, so
  // no other drawing may come in between. The belly spans from 0.81h to 0.09h above the base, and
  // the top plate and the feet are painted separately.
  EllipsePath(cr, cx, base - h * 0.45, w / 2, h * 0.36);
  cairo_pattern_t* p = cairo_pattern_create_linear(cx - w / 2, 0, cx + w / 2, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.1, 0.1, 0.11);
  cairo_pattern_add_color_stop_rgb(p, 0.4, 0.32, 0.32, 0.34);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.08, 0.08, 0.09);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  FillRect(cr, cx - w * 0.42, base - h, w * 0.84, h * 0.14, iron, 1.4);
  FillRect(cr, cx - w * 0.32, base - h * 0.86, w * 0.64, h * 0.06, iron, 1.1);
  FillEllipse(cr, cx, base - h * 0.42, w * 0.2, h * 0.14, Rgb{1.0, 0.6, 0.2});
  FillEllipse(cr, cx, base - h * 0.4, w * 0.12, h * 0.08, Rgb{1.0, 0.85, 0.45});
  // The bars come after the two bright ellipses so that they cross the fire as dark lines.
  SetRgb(cr, iron);
  cairo_set_line_width(cr, std::max(1.0, s * 2));
  for (double f : {-0.1, 0.0, 0.1}) {
    cairo_move_to(cr, cx + f * w, base - h * 0.56);
    cairo_line_to(cr, cx + f * w, base - h * 0.28);
  }
  cairo_stroke(cr);
}

// A wide-brimmed hat hanging on a peg.
void BrimHat(cairo_t* cr, double cx, double cy, double w, Rgb c) {
  // The brim is painted first and the crown over it, so its back edge disappears behind the hat.
  // The measures are fractions of w, and the crown rises 0.2w above cy.
  FillEllipse(cr, cx, cy + w * 0.12, w / 2, w * 0.1, c, 0.8);
  // The middle point of the crown is lower than its two shoulders, 0.12w against 0.2w above cy,
  // which gives the pinched top.
  Poly(cr,
       {{cx - w * 0.25, cy + w * 0.1},
        {cx - w * 0.2, cy - w * 0.2},
        {cx, cy - w * 0.12},
        {cx + w * 0.2, cy - w * 0.2},
        {cx + w * 0.25, cy + w * 0.1}},
       c);
  FillRect(cr, cx - w * 0.25, cy + w * 0.02, w * 0.5, w * 0.06, Rgb{0.3, 0.2, 0.12});
}

// A paper lantern of a festive string, glowing.
void PaperLantern(cairo_t* cr, double cx, double cy, double r, Rgb c) {
  // The halo comes first so that the paper body stays crisp on top of it. With its two caps the
  // lantern spans from 1.1r above cy to 1.12r below, which matters when hanging it under a cord.
  Glow(cr, cx, cy, r * 3.2, Rgb{1.0, 0.7, 0.35}, 0.35);
  FillEllipse(cr, cx, cy, r * 0.8, r, c);
  FillEllipse(cr, cx - r * 0.15, cy - r * 0.1, r * 0.4, r * 0.6, Rgb{1.0, 0.9, 0.6}, 1.0, 0.55);
  FillRect(cr, cx - r * 0.35, cy - r * 1.1, r * 0.7, r * 0.22, Rgb{0.15, 0.1, 0.08});
  FillRect(cr, cx - r * 0.35, cy + r * 0.9, r * 0.7, r * 0.22, Rgb{0.15, 0.1, 0.08});
}

// The big timber water wheel with its buckets, seen face on.
void WaterWheel(cairo_t* cr, double cx, double cy, double r, double turn) {
  const Rgb wood{0.36, 0.26, 0.17};
  int n = 16;
  SetRgb(cr, wood, 0.8);
  cairo_set_line_width(cr, r * 0.05);
  // Eight full diameters give sixteen spokes, spaced pi/8 apart. That is the spacing of the
  // sixteen buckets below, and both add `turn`, so each bucket sits at the end of a spoke. Change
  // the two counts together.
  for (int i = 0; i < 8; ++i) {
    double a = turn + i * M_PI / 8;
    cairo_move_to(cr, cx - r * 0.92 * std::cos(a), cy - r * 0.92 * std::sin(a));
    cairo_line_to(cr, cx + r * 0.92 * std::cos(a), cy + r * 0.92 * std::sin(a));
  }
  cairo_stroke(cr);
  for (double k : {1.0, 0.78}) {
    SetRgb(cr, wood, k > 0.9 ? 1.0 : 0.85);
    cairo_set_line_width(cr, r * 0.07);
    cairo_arc(cr, cx, cy, r * k, 0, 2 * M_PI);
    cairo_stroke(cr);
  }
  for (int i = 0; i < n; ++i) {
    double a = turn + i * 2 * M_PI / n;
    double ca = std::cos(a), sa = std::sin(a);
    // (ca, sa) points outwards and (-sa, ca) along the rim, so each bucket is a slanted plate
    // built from those two directions. The plates reach 1.1r, which makes the wheel a tenth larger
    // than the radius passed in.
    Poly(cr,
         {{cx + ca * r * 0.78, cy + sa * r * 0.78},
          {cx + ca * r * 1.1 - sa * r * 0.08, cy + sa * r * 1.1 + ca * r * 0.08},
          {cx + ca * r * 1.1, cy + sa * r * 1.1},
          {cx + ca * r * 0.8 + sa * r * 0.05, cy + sa * r * 0.8 - ca * r * 0.05}},
         wood, 1.15);
  }
  FillEllipse(cr, cx, cy, r * 0.16, r * 0.16, wood, 0.7);
  FillEllipse(cr, cx, cy, r * 0.07, r * 0.07, Rgb{0.25, 0.25, 0.27});
}

// A millstone seen face on, leaning: grooves cut from the eye outwards.
void Millstone(cairo_t* cr, double cx, double cy, double r) {
  FillEllipse(cr, cx, cy, r, r, Rgb{0.62, 0.6, 0.56});
  FillEllipse(cr, cx - r * 0.1, cy - r * 0.1, r * 0.85, r * 0.85, Rgb{0.7, 0.68, 0.64});
  SetRgb(cr, Rgb{0.42, 0.4, 0.38});
  cairo_set_line_width(cr, std::max(1.0, r * 0.04));
  for (int i = 0; i < 10; ++i) {
    double a = i * 2 * M_PI / 10;
    cairo_move_to(cr, cx + r * 0.22 * std::cos(a), cy + r * 0.22 * std::sin(a));
    // The outer end of a groove lies 0.35 radians, about 20 degrees, further round than its inner
    // end, so the grooves sweep instead of running straight out like spokes.
    cairo_line_to(cr, cx + r * 0.92 * std::cos(a + 0.35), cy + r * 0.92 * std::sin(a + 0.35));
  }
  cairo_stroke(cr);
  FillEllipse(cr, cx, cy, r * 0.18, r * 0.18, Rgb{0.2, 0.18, 0.16});
}

// A vice clamped at the end of a bench.
void Vice(cairo_t* cr, double x, double benchTop, double w, double s) {
  const Rgb iron{0.25, 0.35, 0.32};
  // The parts are measured upwards from benchTop in units of w, and the two jaws leave a gap from
  // 0.3w to 0.42w. `s` sets nothing but the thickness of the handle.
  FillRect(cr, x, benchTop - w * 0.55, w * 0.3, w * 0.55, iron);
  FillRect(cr, x + w * 0.42, benchTop - w * 0.55, w * 0.3, w * 0.55, iron, 1.2);
  FillRect(cr, x - w * 0.05, benchTop - w * 0.62, w * 0.82, w * 0.1, iron, 0.8);
  FillRect(cr, x + w * 0.72, benchTop - w * 0.32, w * 0.4, w * 0.1, Rgb{0.6, 0.6, 0.62});
  StrokeLine(cr, x + w * 1.1, benchTop - w * 0.6, x + w * 1.1, benchTop - w * 0.02, s * 4,
             Rgb{0.65, 0.65, 0.67});
  // This plate hangs below the bench top, so the vice looks clamped round the edge. The bench has
  // to be painted before it.
  FillRect(cr, x - w * 0.02, benchTop, w * 0.74, w * 0.14, iron, 0.7);
}

// Pegboard with pliers, calipers, files, coils of wire and a brace drill hung on it.
void Pegboard(cairo_t* cr, double x, double y, double w, double h, double s) {
  Board(cr, x - s * 6, y - s * 6, w + s * 12, h + s * 12, Rgb{0.35, 0.22, 0.12});
  FillRect(cr, x, y, w, h, Rgb{0.4, 0.32, 0.22});
  cairo_set_source_rgba(cr, 0.25, 0.17, 0.1, 0.8);
  // The holes follow the scale but are never closer than 5 units, which keeps a small board from
  // turning into a solid dot pattern and bounds the number of circles. The loops start half a step
  // in, to leave a margin at the top and left.
  double step = std::max(5.0, s * 16);
  for (double py = y + step / 2; py < y + h; py += step)
    for (double px = x + step / 2; px < x + w; px += step) {
      cairo_arc(cr, px, py, std::max(0.8, s * 2.2), 0, 2 * M_PI);
      cairo_fill(cr);
    }
  const Rgb steel{0.55, 0.57, 0.6}, copper{0.78, 0.45, 0.22}, brass{0.8, 0.66, 0.3};
  // Pliers.
  for (int i = 0; i < 3; ++i) {
    double px = x + w * (0.08 + 0.08 * i), py = y + h * 0.1;
    StrokeLine(cr, px, py, px - s * 8, py + h * 0.34, s * 5, Rgb{0.7, 0.15, 0.1});
    StrokeLine(cr, px + s * 6, py, px + s * 14, py + h * 0.34, s * 5, Rgb{0.7, 0.15, 0.1});
    StrokeLine(cr, px + s * 3, py - s * 4, px + s * 3, py + h * 0.06, s * 7, steel);
  }
  // Calipers and files.
  StrokeLine(cr, x + w * 0.42, y + h * 0.08, x + w * 0.42, y + h * 0.5, s * 6, steel);
  StrokeLine(cr, x + w * 0.42, y + h * 0.08, x + w * 0.52, y + h * 0.08, s * 6, steel);
  StrokeLine(cr, x + w * 0.46, y + h * 0.12, x + w * 0.52, y + h * 0.26, s * 4, steel);
  // Odd files are longer, ending at 0.46h instead of 0.42h, and lighter, so the row reads as four
  // separate tools.
  for (int i = 0; i < 4; ++i)
    StrokeLine(cr, x + w * (0.6 + 0.05 * i), y + h * 0.08, x + w * (0.6 + 0.05 * i),
               y + h * (0.42 + 0.04 * (i % 2)), s * 5, i % 2 ? steel : Rgb{0.35, 0.35, 0.38});
  // Coils of copper wire.
  for (int i = 0; i < 3; ++i) {
    double cx = x + w * (0.15 + 0.2 * i), cy = y + h * 0.74;
    SetRgb(cr, i == 1 ? brass : copper);
    cairo_set_line_width(cr, s * 4);
    for (double k = 0.6; k <= 1.0; k += 0.2) {
      EllipsePath(cr, cx, cy, w * 0.07 * k, h * 0.14 * k);
      cairo_stroke(cr);
    }
  }
  // A brace drill.
  double bx = x + w * 0.82, by = y + h * 0.55;
  SetRgb(cr, Rgb{0.3, 0.3, 0.33});
  cairo_set_line_width(cr, s * 5);
  // The crank is one open path: down from the handle, out to the side, back to the axis and on
  // down to the bit. The wooden knob is painted afterwards to cover its upper end.
  cairo_move_to(cr, bx, by - h * 0.3);
  cairo_line_to(cr, bx, by - h * 0.18);
  cairo_line_to(cr, bx + w * 0.08, by - h * 0.1);
  cairo_line_to(cr, bx, by);
  cairo_line_to(cr, bx, by + h * 0.3);
  cairo_stroke(cr);
  FillEllipse(cr, bx, by - h * 0.32, s * 9, s * 6, Rgb{0.5, 0.3, 0.15});
}

// A hanging workshop lamp with a conical brass shade.
void HangingLamp(cairo_t* cr, double cx, double ceiling, double drop, double w, Rgb shade) {
  // `drop` is the length of the cord alone. The shade hangs a further 0.35w below it, and the
  // bright rim ends at about 0.43w.
  StrokeLine(cr, cx, ceiling, cx, ceiling + drop, std::max(1.0, w * 0.03), Rgb{0.1, 0.08, 0.06});
  Glow(cr, cx, ceiling + drop + w * 0.3, w * 1.2, Rgb{1.0, 0.85, 0.5}, 0.55);
  Poly(cr,
       {{cx - w * 0.12, ceiling + drop},
        {cx + w * 0.12, ceiling + drop},
        {cx + w * 0.5, ceiling + drop + w * 0.35},
        {cx - w * 0.5, ceiling + drop + w * 0.35}},
       shade);
  // This second shape shares the left edge of the shade and covers a strip of it in a lighter
  // tone, which gives the cone its roundness. It has to follow the full shade.
  Poly(cr,
       {{cx - w * 0.12, ceiling + drop},
        {cx - w * 0.02, ceiling + drop},
        {cx - w * 0.2, ceiling + drop + w * 0.35},
        {cx - w * 0.5, ceiling + drop + w * 0.35}},
       shade, 1.35);
  FillEllipse(cr, cx, ceiling + drop + w * 0.36, w * 0.5, w * 0.07, Rgb{1.0, 0.93, 0.7});
}

// The reeds of a river's edge.
void Reeds(cairo_t* cr, double x0, double x1, double base, double h, double s, SceneRandom& rng) {
  // The step to the next reed is drawn anew each time, 5 to 12 scaled units and at least 2, so the
  // reeds stand irregularly and the loop ends even at a very small scale.
  for (double x = x0; x < x1; x += std::max(2.0, s * rng.Real(5, 12))) {
    // The lean is a share of the height just drawn, so a tall reed bends further than a short one,
    // at most 15% of its own height.
    double rh = h * rng.Real(0.55, 1.0), lean = rng.Real(-0.15, 0.15) * rh;
    SetRgb(cr, Rgb{0.35, 0.48, 0.22}, rng.Real(0.7, 1.15));
    cairo_set_line_width(cr, std::max(1.0, s * 3));
    cairo_move_to(cr, x, base);
    cairo_curve_to(cr, x, base - rh * 0.5, x + lean * 0.5, base - rh * 0.8, x + lean, base - rh);
    cairo_stroke(cr);
    // About a third of the reeds carry a seed head, a thick short stroke between 0.92 and 0.78 of
    // the height. Its ends use 0.95 and 0.98 of the lean, to stay close to the bent tip of the
    // stem.
    if (rng.Chance(0.35)) {
      cairo_set_source_rgb(cr, 0.4, 0.25, 0.13);
      cairo_set_line_width(cr, std::max(2.0, s * 7));
      cairo_move_to(cr, x + lean * 0.95, base - rh * 0.92);
      cairo_line_to(cr, x + lean * 0.98, base - rh * 0.78);
      cairo_stroke(cr);
    }
  }
}

// A fern: fronds arching from one root.
void Fern(cairo_t* cr, double cx, double base, double size, double shade, SceneRandom& rng) {
  for (int f = 0; f < 7; ++f) {
    // The seven fronds fan out from 0.12 pi to 0.88 pi, so none lies flat on the ground. x
    // subtracts the cosine, so frond 0 leans left and frond 6 right, and the small random turn
    // breaks the symmetry.
    double a = M_PI * (0.12 + 0.76 * f / 6.0) + rng.Real(-0.08, 0.08);
    double len = size * rng.Real(0.7, 1.0);
    double ex = cx - std::cos(a) * len, ey = base - std::sin(a) * len * 0.7;
    double mx = cx - std::cos(a) * len * 0.5, my = base - std::sin(a) * len * 0.9;
    cairo_set_source_rgb(cr, 0.2 * shade, 0.5 * shade, 0.18 * shade);
    cairo_set_line_width(cr, std::max(1.0, size * 0.03));
    cairo_move_to(cr, cx, base);
    cairo_curve_to(cr, mx, my, mx, my, ex, ey);
    cairo_stroke(cr);
    for (int l = 1; l < 8; ++l) {
      double t = l / 8.0;
      double px = (1 - t) * (1 - t) * cx + 2 * t * (1 - t) * mx + t * t * ex;
      double py = (1 - t) * (1 - t) * base + 2 * t * (1 - t) * my + t * t * ey;
      double lw = size * 0.16 * (1 - t * 0.7);
      cairo_set_line_width(cr, std::max(1.0, size * 0.035));
      cairo_move_to(cr, px - lw * 0.7, py - lw * 0.5);
      cairo_line_to(cr, px + lw * 0.7, py + lw * 0.5);
      cairo_stroke(cr);
    }
  }
}

// A straight tree trunk rising out of the top of the picture.
void Trunk(cairo_t* cr, double cx, double base, double w, Rgb bark) {
  // The gradient varies in x alone, so the trunk is shaded like a cylinder lit from the left of
  // its middle. Its ends are at half a width, and beyond them cairo carries on the end colours,
  // which covers the wider roots.
  cairo_pattern_t* p = cairo_pattern_create_linear(cx - w / 2, 0, cx + w / 2, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, bark.r * 0.6, bark.g * 0.6, bark.b * 0.6);
  cairo_pattern_add_color_stop_rgb(p, 0.35, bark.r * 1.15, bark.g * 1.15, bark.b * 1.15);
  cairo_pattern_add_color_stop_rgb(p, 1, bark.r * 0.45, bark.g * 0.45, bark.b * 0.45);
  // The trunk begins two units above the picture, so its top edge never shows as a line. Below
  // base - 0.3w it flares out to 0.75w on either side, so the foot is one and a half times as wide
  // as w.
  cairo_move_to(cr, cx - w * 0.42, -2);
  cairo_line_to(cr, cx + w * 0.42, -2);
  cairo_line_to(cr, cx + w * 0.5, base - w * 0.3);
  cairo_line_to(cr, cx + w * 0.75, base);
  cairo_line_to(cr, cx - w * 0.75, base);
  cairo_line_to(cr, cx - w * 0.5, base - w * 0.3);
  cairo_close_path(cr);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// A snowy range of peaks standing on `base`.
void SnowPeaks(cairo_t* cr, double x, double w, double base, double h, Rgb rock, Rgb snow,
               SceneRandom& rng) {
  int n = 4;
  for (int i = 0; i < n; ++i) {
    // Each peak gets its own quarter of the width and a random place within it. Since its half
    // width is 0.25 to 0.4 of the whole, neighbours overlap into one range, and the outer ones may
    // reach past x and x + w.
    double px = x + w * (i + rng.Real(0.2, 0.8)) / n, ph = h * rng.Real(0.55, 1.0);
    double half = w * rng.Real(0.25, 0.4);
    Poly(cr, {{px - half, base}, {px, base - ph}, {px + half, base}}, rock);
    // The snow line starts at 0.32 of the half width and 0.68 of the height. Because 1 - 0.32 =
    // 0.68, these corners lie exactly on the slopes, so the cap fits the outline of the rock. The
    // other three points make its lower edge ragged.
    Poly(cr,
         {{px - half * 0.32, base - ph * 0.68},
          {px, base - ph},
          {px + half * 0.32, base - ph * 0.68},
          {px + half * 0.12, base - ph * 0.6},
          {px, base - ph * 0.7},
          {px - half * 0.15, base - ph * 0.58}},
         snow);
    // A half transparent dark layer over the right-hand slope shades rock and snow together, so it
    // has to come after both.
    Poly(cr, {{px, base - ph}, {px + half * 0.32, base - ph * 0.68}, {px + half, base}, {px, base}},
         rock, 0.8, 0.45);
  }
}

// A rounded boulder sitting on `base`, lit from the upper left, optionally with a cap of moss.
void Boulder(cairo_t* cr, double cx, double base, double w, double h, Rgb c, bool moss) {
  cairo_move_to(cr, cx - w / 2, base);
  cairo_curve_to(cr, cx - w * 0.55, base - h * 0.6, cx - w * 0.3, base - h, cx, base - h);
  cairo_curve_to(cr, cx + w * 0.35, base - h, cx + w * 0.55, base - h * 0.5, cx + w / 2, base);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(cx - w / 2, base - h, cx + w / 2, base);
  // The light stop is clamped because 1.3 times a bright channel may exceed 1. The gradient runs
  // from the upper left corner to the lower right, which sets the direction of the light.
  cairo_pattern_add_color_stop_rgb(p, 0, std::min(1.0, c.r * 1.3), std::min(1.0, c.g * 1.3),
                                   std::min(1.0, c.b * 1.3));
  cairo_pattern_add_color_stop_rgb(p, 1, c.r * 0.55, c.g * 0.55, c.b * 0.55);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  if (moss) {
    // The moss is a thin crescent: one curve over the top of the stone and a second, lower one
    // back to the start. It covers the upper third or so and leaves the sides bare.
    cairo_move_to(cr, cx - w * 0.38, base - h * 0.72);
    cairo_curve_to(cr, cx - w * 0.2, base - h * 1.02, cx + w * 0.25, base - h * 1.02, cx + w * 0.4,
                   base - h * 0.7);
    cairo_curve_to(cr, cx + w * 0.1, base - h * 0.8, cx - w * 0.1, base - h * 0.78, cx - w * 0.38,
                   base - h * 0.72);
    cairo_set_source_rgba(cr, 0.4, 0.58, 0.22, 0.9);
    cairo_fill(cr);
  }
}

// Pines in rows, far and pale to near and dark, filling the lower half of a view.
void PineRows(cairo_t* cr, double x, double y, double w, double h, double s, SceneRandom& rng) {
  for (int row = 0; row < 4; ++row) {
    // Row 0 stands at 0.55h with trees about 50s high, and row 3 at the bottom edge with trees
    // about 170s high. Larger, lower and darker rows are painted later and overlap the ones
    // behind.
    double base = y + h * (0.55 + 0.15 * row), size = s * (50 + 40 * row);
    double k = 0.95 - row * 0.18;
    // The rows start and end outside the given width so that no gap shows at the sides. Trees
    // therefore spill over the rectangle, and a caller who draws a window has to set a clip first.
    for (double px = x - size * 0.3; px < x + w + size * 0.3; px += size * rng.Real(0.3, 0.5)) {
      double th = size * rng.Real(0.8, 1.2);
      Poly(cr, {{px - th * 0.28, base}, {px, base - th}, {px + th * 0.28, base}},
           Rgb{0.2 + 0.25 * (1 - k), 0.38 + 0.2 * (1 - k), 0.28 + 0.3 * (1 - k)}, k);
    }
  }
}

}  // namespace

// A bookbinder's attic shop: light pours from a roof skylight onto the big bench; hides hang on
// the left, thread racks and paper rolls on the right.
void PaintBookbinderWorkshop(PlaceCanvas& pc) {
  // The scene is built from back to front, since each shape covers what was drawn before it. The
  // Stand and Lie calls paint nothing in this function; they hand over the free surfaces, using
  // the same measures as the furniture, so the two have to be moved together.
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb plaster{0.8, 0.62, 0.4}, oak{0.52, 0.33, 0.17}, beam{0.3, 0.18, 0.1};
  VerticalGradient(cr, 0, 0, W, H, Shade(plaster, 1.05), Shade(plaster, 0.7));
  const double eave = pc.Y(0.22), floorY = pc.Y(0.8);
  // The sloping roof, boarded, with the skylight let into it.
  Poly(cr, {{0, 0}, {W, 0}, {W, eave}, {0, eave}}, beam, 1.3);
  SetRgb(cr, beam, 0.8);
  cairo_set_line_width(cr, 2);
  // The boards are 0.04W apart at the eave and 0.1W apart at the top of the picture. The lines fan
  // out upwards, which makes the flat shape read as a roof leaning towards the viewer.
  for (int i = -8; i <= 8; ++i) {
    cairo_move_to(cr, W / 2 + i * W * 0.04, eave);
    cairo_line_to(cr, W / 2 + i * W * 0.1, 0);
  }
  cairo_stroke(cr);
  Board(cr, 0, eave - pc.S(4), W, pc.S(18), beam);
  // The s values are the upper corners of the skylight and the b values the lower ones. It is
  // wider at the top, 0.1 to 0.48 against 0.15 to 0.44, to follow the slope of the roof.
  const double sx0 = pc.X(0.1), sx1 = pc.X(0.48), bx0 = pc.X(0.15), bx1 = pc.X(0.44);
  const double sBot = eave - pc.S(18);
  Poly(cr,
       {{sx0 - pc.S(14), 0},
        {sx1 + pc.S(14), 0},
        {bx1 + pc.S(12), sBot + pc.S(10)},
        {bx0 - pc.S(12), sBot + pc.S(10)}},
       beam, 0.7);
  cairo_move_to(cr, sx0, 0);
  cairo_line_to(cr, sx1, 0);
  cairo_line_to(cr, bx1, sBot);
  cairo_line_to(cr, bx0, sBot);
  cairo_close_path(cr);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, sBot);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.55, 0.75, 0.95);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.92, 0.95, 1.0);
  cairo_set_source(cr, sky);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);
  for (int i = 1; i < 4; ++i) {
    // The same fraction is used on the upper and the lower edge, so the three bars lean in step
    // with the sides of the window.
    double t = i / 4.0;
    StrokeLine(cr, sx0 + (sx1 - sx0) * t, 0, bx0 + (bx1 - bx0) * t, sBot, pc.S(7), beam);
  }
  // Sunlight falling on the bench.
  const double benchTop = pc.Y(0.63);
  // The beam starts at the foot of the skylight and ends a little below the bench top. It is
  // painted before the shelf and the bench, which therefore stand in front of the light.
  Shaft(cr, {bx0, sBot}, {bx1, sBot}, {pc.X(0.64), benchTop + pc.S(40)},
        {pc.X(0.3), benchTop + pc.S(40)}, Rgb{1.0, 0.93, 0.7}, 0.42);

  // Floor.
  PerspectiveFloor(cr, 0, floorY, W, H - floorY, Rgb{0.5, 0.33, 0.19}, W * 0.55, pc.S(70), false);
  Board(cr, 0, floorY - pc.S(12), W, pc.S(14), beam);

  // Hides hung on a rail along the left wall.
  const double rail = eave + pc.S(34);
  StrokeLine(cr, pc.X(0.01), rail, pc.X(0.27), rail, pc.S(6), beam);
  const Rgb hides[] = {{0.72, 0.5, 0.3}, {0.48, 0.2, 0.14}, {0.6, 0.4, 0.22}, {0.36, 0.24, 0.15}};
  // The middle hide is 30 scaled units shorter than its neighbours, so the three don't end in one
  // straight line.
  for (int i = 0; i < 3; ++i)
    Hide(cr, pc.X(0.06 + 0.085 * i), rail + pc.S(2), pc.X(0.1), Dy(pc, 0.3) - pc.S(30) * (i % 2),
         hides[i], rng);
  // Paper rolls leaning in the left corner.
  for (int i = 0; i < 5; ++i) {
    double x = pc.X(0.015 + 0.022 * i), r = pc.S(11);
    // Each roll leans to the right: its upper corners are shifted by 20 scaled units. The ellipse
    // for the open end is shifted by the same amount plus one radius, which centres it on the
    // slanted body.
    Poly(cr,
         {{x, floorY + pc.S(10)},
          {x + 2 * r, floorY + pc.S(10)},
          {x + 2 * r + pc.S(20), floorY - Dy(pc, 0.24)},
          {x + pc.S(20), floorY - Dy(pc, 0.24)}},
         Rgb{0.9, 0.85, 0.74}, rng.Real(0.85, 1.0));
    FillEllipse(cr, x + r + pc.S(20), floorY - Dy(pc, 0.24), r, r * 0.45, Rgb{0.96, 0.93, 0.86});
  }

  // A wall shelf of finished books under the skylight.
  const double shelfY = pc.Y(0.42);
  Board(cr, pc.X(0.33), shelfY, pc.X(0.38), pc.S(12), oak);
  for (double f : {0.36, 0.66})
    FillRect(cr, pc.X(f), shelfY + pc.S(12), pc.S(8), pc.S(22), oak, 0.6);
  double bx = pc.X(0.34);
  // Books of random size are added until the row passes 0.45. The free part of the shelf,
  // registered below, starts at 0.46.
  while (bx < pc.X(0.45)) {
    double bw = pc.S(rng.Real(10, 16)), bh = pc.S(rng.Real(48, 70));
    cairo_set_source_rgb(cr, rng.Real(0.3, 0.7), rng.Real(0.15, 0.35), rng.Real(0.1, 0.3));
    cairo_rectangle(cr, bx, shelfY - bh, bw, bh);
    cairo_fill(cr);
    bx += bw + 1;
  }
  pc.Stand(pc.X(0.46), pc.X(0.7), shelfY + 1);

  // The thread rack on the right.
  const double rx = pc.X(0.79), rw = pc.X(0.19), rTop = eave + pc.S(30);
  Board(cr, rx, rTop, rw, floorY - pc.S(80) - rTop, Shade(oak, 0.8));
  FillRect(cr, rx + pc.S(10), rTop + pc.S(10), rw - pc.S(20), floorY - pc.S(100) - rTop, oak, 0.45);
  const Rgb threads[] = {{0.8, 0.15, 0.15}, {0.2, 0.4, 0.75},  {0.95, 0.8, 0.2}, {0.2, 0.6, 0.3},
                         {0.9, 0.9, 0.85},  {0.55, 0.25, 0.6}, {0.95, 0.5, 0.15}};
  for (int r = 0; r < 3; ++r) {
    // The inside of the rack is split into thirds and a shelf goes at the foot of each, so the
    // third shelf closes the bottom. The height used here must match that of the dark back panel
    // drawn above.
    double sy = rTop + pc.S(10) + (floorY - pc.S(100) - rTop) * (r + 1) / 3.0;
    // Spools fill the left part of each shelf, a little more on the middle one. The rest, from
    // just past this limit to the side of the rack, is offered as free space.
    double end = rx + rw * (r == 1 ? 0.55 : 0.45);
    for (double x = rx + pc.S(20); x < end; x += pc.S(20))
      Spool(cr, x, sy - pc.S(6), pc.S(16), pc.S(28), threads[rng.Int(0, 6)]);
    Board(cr, rx + pc.S(6), sy - pc.S(6), rw - pc.S(12), pc.S(10), oak);
    pc.Stand(end + pc.S(4), rx + rw - pc.S(12), sy - pc.S(5));
  }
  // Paper rolls stacked under the rack.
  for (int i = 0; i < 3; ++i)
    PaperRoll(cr, rx + pc.S(40) + i * pc.S(62), floorY + pc.S(4) - pc.S(30), pc.S(30));
  // The upper rolls are shifted by half the spacing of the lower ones (71 - 40 = 31, half of 62)
  // and lie 54 higher. That puts their centres about 62 from those below, just over two radii of
  // 30, so they rest in the hollows.
  for (int i = 0; i < 2; ++i)
    PaperRoll(cr, rx + pc.S(71) + i * pc.S(62), floorY + pc.S(4) - pc.S(84), pc.S(30));

  // The workbench with the press and the guillotine.
  const double wb0 = pc.X(0.13), wb1 = pc.X(0.76);
  // The bench is drawn after the wall furniture, and its legs end 20 scaled units below the wall
  // line, so it stands out in the room. Workbench registers the lower shelf itself.
  Workbench(pc, wb0, wb1, benchTop, floorY + pc.S(20), oak);
  BookPress(cr, pc.X(0.15), benchTop, pc.X(0.1), pc.S(150));
  Guillotine(cr, pc.X(0.58), benchTop, pc.X(0.11), pc.S(120));
  // The free stretch lies between the two machines: the press ends at 0.25 and the bed of the
  // guillotine begins at 0.58.
  pc.Stand(pc.X(0.27), pc.X(0.57), benchTop + pc.S(4));
  // Loose sheets on the bench.
  for (int i = 0; i < 3; ++i)
    FillRect(cr, pc.X(0.3 + 0.09 * i), benchTop - pc.S(3), pc.S(50), pc.S(4),
             Rgb{0.95, 0.92, 0.85});

  // The third value is the near edge and the fourth the depth reaching back from it. Subtracting
  // 26 scaled units stops the area just in front of the bench legs, which end at 20.
  pc.Lie(pc.X(0.02), pc.X(0.98), pc.bottom() - 2, pc.bottom() - floorY - pc.S(26));
  Vignette(cr, W, H, 0.35);
}

// A log-walled ranger station: forest window on the left over the radio desk, a boarded-up
// cupboard high on the wall, the stove, and the notice board and hat pegs on the right.
void PaintRangerStation(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb logs{0.5, 0.32, 0.17}, trim{0.3, 0.19, 0.1};
  const double floorY = pc.Y(0.78);
  LogWall(cr, 0, 0, W, floorY, logs, pc.S(36));
  // Log ends at the corner.
  for (double y = pc.S(18); y < floorY; y += pc.S(36)) {
    FillEllipse(cr, pc.S(16), y, pc.S(20), pc.S(17), Rgb{0.72, 0.55, 0.35});
    SetRgb(cr, Rgb{0.45, 0.3, 0.16});
    cairo_set_line_width(cr, 1);
    EllipsePath(cr, pc.S(16), y, pc.S(10), pc.S(8));
    cairo_stroke(cr);
  }
  FillRect(cr, 0, 0, W, pc.Y(0.0) + pc.S(6), trim, 0.7);
  PerspectiveFloor(cr, 0, floorY, W, H - floorY, Rgb{0.42, 0.28, 0.15}, W * 0.5, pc.S(80), false);
  Board(cr, 0, floorY - pc.S(10), W, pc.S(12), trim);

  // Window onto the forest.
  const double wx = pc.X(0.06), wy = pc.Y(0.08), ww = pc.X(0.24), wh = pc.Y(0.4) - wy;
  Board(cr, wx - pc.S(14), wy - pc.S(14), ww + pc.S(28), wh + pc.S(28), trim);
  VerticalGradient(cr, wx, wy, ww, wh, Rgb{0.5, 0.72, 0.92}, Rgb{0.86, 0.92, 0.95});
  // PineRows draws past its rectangle at the sides, and the clip cuts the trees off at the glass.
  // It must be lifted again before the glazing bars and the sill, which reach beyond the opening.
  cairo_save(cr);
  cairo_rectangle(cr, wx, wy, ww, wh);
  cairo_clip(cr);
  PineRows(cr, wx, wy, ww, wh, pc.S(1), rng);
  cairo_restore(cr);
  Board(cr, wx + ww / 2 - pc.S(5), wy, pc.S(10), wh, trim);
  Board(cr, wx, wy + wh * 0.45 - pc.S(5), ww, pc.S(10), trim);
  const double sill = wy + wh + pc.S(14);
  Board(cr, wx - pc.S(22), sill, ww + pc.S(44), pc.S(12), trim);
  pc.Stand(wx - pc.S(16), wx + ww + pc.S(16), sill + 1);

  // The supply cupboard high on the wall (boarded up until the hammer is found).
  Board(cr, pc.X(0.375), pc.Y(0.1) - pc.S(20), pc.X(0.265), pc.S(86), trim);
  FillRect(cr, pc.X(0.39), pc.Y(0.1) - pc.S(8), pc.X(0.235), pc.S(62), Rgb{0.1, 0.06, 0.04});
  Board(cr, pc.X(0.36), pc.Y(0.1) + pc.S(66), pc.X(0.295), pc.S(10), trim);
  // The shelf below it.
  Shelf(pc, pc.X(0.37), pc.X(0.64), pc.Y(0.36), Rgb{0.45, 0.3, 0.16});

  // Notice board.
  NoticeBoard(cr, pc.X(0.69), pc.Y(0.08), pc.X(0.26), Dy(pc, 0.3), pc.S(1), rng);
  // Hat pegs.
  const double pegY = pc.Y(0.5);
  Board(cr, pc.X(0.68), pegY, pc.X(0.28), pc.S(14), trim);
  for (int i = 0; i < 5; ++i)
    FillRect(cr, pc.X(0.7 + 0.06 * i), pegY + pc.S(3), pc.S(8), pc.S(18), trim, 0.6);
  // The hats hang on pegs 0 and 2, at 0.7 and 0.7 + 2 * 0.06 = 0.82. The extra 4 is half the width
  // of a peg and centres the hat on it. The coat further down takes peg 4, at 0.94.
  BrimHat(cr, pc.X(0.7) + pc.S(4), pegY + pc.S(22), pc.S(96), Rgb{0.6, 0.5, 0.3});
  BrimHat(cr, pc.X(0.82) + pc.S(4), pegY + pc.S(22), pc.S(96), Rgb{0.35, 0.42, 0.28});
  // A boot bench under the pegs.
  const double seat = pc.Y(0.7);
  for (double f : {0.7, 0.86})
    FillRect(cr, pc.X(f), seat, pc.S(12), floorY + pc.S(16) - seat, Rgb{0.3, 0.19, 0.1});
  Board(cr, pc.X(0.68), seat, pc.X(0.21), pc.S(14), Rgb{0.58, 0.4, 0.22});
  pc.Stand(pc.X(0.685), pc.X(0.885), seat + 1);
  // A coat on the last peg.
  Poly(cr,
       {{pc.X(0.94), pegY + pc.S(10)},
        {pc.X(0.96), pegY + pc.S(20)},
        {pc.X(0.97), pegY + pc.S(150)},
        {pc.X(0.91), pegY + pc.S(150)},
        {pc.X(0.92), pegY + pc.S(20)}},
       Rgb{0.25, 0.35, 0.22});

  // The stove with its pipe into the wall.
  Stove(cr, pc.X(0.52), floorY + pc.S(24), pc.S(120), pc.S(150), pc.Y(0.36) + pc.S(34), pc.S(1));
  // A wood box beside it.
  Crate(cr, pc.X(0.6), floorY - pc.S(30), pc.S(90), pc.S(70), Rgb{0.55, 0.38, 0.2});
  // The upper edge of the box serves as a surface, set in by 6 from both ends of its 90 units.
  pc.Stand(pc.X(0.6) + pc.S(6), pc.X(0.6) + pc.S(84), floorY - pc.S(30) + 1);

  // The radio desk.
  const double deskY = pc.Y(0.6);
  FillRect(cr, pc.X(0.04), deskY + pc.S(16), pc.X(0.12), floorY + pc.S(10) - deskY - pc.S(16),
           Rgb{0.4, 0.26, 0.13});
  for (int i = 0; i < 3; ++i) {
    // Drawers are spaced 0.3 of the height under the desk top but are just 0.27 high, and the
    // remaining 0.03 shows as the gap between them.
    double dy = deskY + pc.S(22) + i * (floorY - deskY) * 0.3;
    Board(cr, pc.X(0.045), dy, pc.X(0.11), (floorY - deskY) * 0.27, Rgb{0.5, 0.33, 0.18});
    FillRect(cr, pc.X(0.09), dy + pc.S(12), pc.S(20), pc.S(5), Rgb{0.75, 0.65, 0.4});
  }
  FillRect(cr, pc.X(0.34), deskY + pc.S(16), pc.S(14), floorY + pc.S(10) - deskY - pc.S(16),
           Rgb{0.4, 0.26, 0.13});
  Board(cr, pc.X(0.03), deskY, pc.X(0.33), pc.S(16), Rgb{0.55, 0.37, 0.2});
  // The radio set.
  const double rsx = pc.X(0.045), rsw = pc.X(0.13), rsh = pc.S(80);
  // The set and its parts are measured upwards from deskY, so the radio follows the desk if that
  // is moved. The free part of the desk top, registered below, begins right after the set.
  Board(cr, rsx, deskY - rsh, rsw, rsh, Rgb{0.32, 0.36, 0.3});
  FillRect(cr, rsx + pc.S(8), deskY - rsh + pc.S(10), rsw - pc.S(16), pc.S(26),
           Rgb{0.1, 0.12, 0.1});
  FillRect(cr, rsx + pc.S(14), deskY - rsh + pc.S(18), rsw * 0.5, pc.S(8), Rgb{0.7, 0.9, 0.5});
  Gauge(cr, rsx + rsw * 0.25, deskY - pc.S(32), pc.S(16), 0.3);
  Gauge(cr, rsx + rsw * 0.62, deskY - pc.S(32), pc.S(16), 0.7);
  for (int i = 0; i < 3; ++i)
    FillEllipse(cr, rsx + rsw * (0.2 + 0.3 * i), deskY - pc.S(8), pc.S(5), pc.S(5),
                Rgb{0.12, 0.12, 0.12});
  StrokeLine(cr, rsx + rsw * 0.8, deskY - rsh, rsx + rsw * 0.95, deskY - rsh - pc.S(90), pc.S(3),
             Rgb{0.2, 0.2, 0.2});
  pc.Stand(rsx + rsw + pc.S(10), pc.X(0.35), deskY + pc.S(2));

  pc.Lie(pc.X(0.02), pc.X(0.98), pc.bottom() - 2, pc.bottom() - floorY - pc.S(40));
  Vignette(cr, W, H, 0.3);
}

// Deep in the pines: trunks at many depths in a hazy green light, shafts of sun falling onto a
// mossy clearing with ferns and a fallen log.
void PaintPineForest(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  VerticalGradient(cr, 0, 0, W, H, Rgb{0.62, 0.74, 0.62}, Rgb{0.3, 0.42, 0.26});
  const double ground = pc.Y(0.62);
  // Distant trunks in the haze, then nearer and darker ones.
  for (int layer = 0; layer < 3; ++layer) {
    // From far to near, a layer has 16, 12 and 8 trunks, a base width of 10, 24 and 38, and a
    // colour factor of 0.85, 0.63 and 0.41. Fewer, wider and darker trunks are what give the
    // depth.
    double k = 0.85 - layer * 0.22;
    int n = 16 - layer * 4;
    for (int i = 0; i < n; ++i) {
      // Each trunk keeps to the middle 80% of its own slot, so the spacing is uneven but the
      // centres of two trunks never coincide.
      double x = W * (i + rng.Real(0.1, 0.9)) / n;
      double w = pc.S(10 + layer * 14) * rng.Real(0.8, 1.3);
      Trunk(cr, x, ground + Dy(pc, 0.04) * layer - pc.S(4), w, Rgb{0.42 * k, 0.4 * k, 0.3 * k});
    }
    // Low boughs of the layer.
    for (int i = 0; i < n / 2; ++i) {
      double x = rng.Real(0, W), y = rng.Real(0, pc.Y(0.25));
      double bw = pc.S(140 + layer * 60);
      Poly(cr, {{x - bw / 2, y + pc.S(30)}, {x, y - pc.S(10)}, {x + bw / 2, y + pc.S(30)}},
           Rgb{0.16 * k, 0.34 * k, 0.2 * k}, 1.0, 0.85);
    }
  }
  // The forest floor and the clearing.
  cairo_move_to(cr, 0, ground);
  cairo_curve_to(cr, W * 0.3, ground - pc.S(20), W * 0.6, ground + pc.S(10), W, ground - pc.S(10));
  cairo_line_to(cr, W, H);
  cairo_line_to(cr, 0, H);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, ground, 0, H);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.36, 0.46, 0.22);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.2, 0.3, 0.14);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  FillEllipse(cr, W * 0.5, pc.Y(0.8), W * 0.28, pc.Y(0.16) - pc.Y(0), Rgb{0.55, 0.68, 0.3}, 1.0,
              0.6);
  // Near trunks framing the clearing.
  for (double f : {0.04, 0.2, 0.84, 0.95})
    Trunk(cr, W * f, ground + Dy(pc, 0.1) * (f < 0.5 ? 1.0 : 0.8), pc.S(60 + 30 * (f == 0.04)),
          Rgb{0.3, 0.22, 0.15});
  // Sun shafts.
  for (double f : {0.35, 0.55, 0.7})
    Shaft(cr, {W * f, 0}, {W * f + pc.S(70), 0}, {W * (f - 0.08) + pc.S(120), ground + pc.S(60)},
          {W * (f - 0.08), ground + pc.S(60)}, Rgb{1.0, 0.97, 0.75}, 0.32);
  // A fallen log and a rock in the clearing, stumps and ferns around it.
  const double logTop = pc.Y(0.72);
  LyingLog(cr, W * 0.28, logTop, W * 0.22, pc.S(48), Rgb{0.42, 0.3, 0.18});
  FillEllipse(cr, W * 0.35, logTop + pc.S(2), W * 0.05, pc.S(6), Rgb{0.45, 0.65, 0.25}, 1.0, 0.8);
  pc.Stand(W * 0.29, W * 0.49, logTop + pc.S(3));
  Boulder(cr, W * 0.68, pc.Y(0.8) + pc.S(30), W * 0.11, pc.S(120), Rgb{0.5, 0.5, 0.46}, true);
  // The stone is 120 high but the surface lies at 112, and it spans just 0.65 to 0.71 of the
  // width. On a rounded top, anything set higher or further out would seem to float.
  pc.Stand(W * 0.65, W * 0.71, pc.Y(0.8) + pc.S(30) - pc.S(112));
  FillRect(cr, W * 0.12, pc.Y(0.68), W * 0.06, pc.Y(0.78) - pc.Y(0.68), Rgb{0.45, 0.32, 0.2});
  FillEllipse(cr, W * 0.15, pc.Y(0.68), W * 0.03, pc.S(8), Rgb{0.8, 0.66, 0.45});
  pc.Stand(W * 0.12, W * 0.18, pc.Y(0.68) + 1);
  // The ferns are rooted below the lower edge of the picture, so only their fronds show. Coming
  // late, they overlap the clearing as a foreground.
  for (int i = 0; i < 7; ++i)
    Fern(cr, W * (0.03 + 0.15 * i) + rng.Real(-0.03, 0.03) * W, H + pc.S(10),
         pc.S(rng.Real(110, 150)), rng.Real(0.8, 1.2), rng);
  pc.Lie(W * 0.02, W * 0.98, pc.bottom() - 2, pc.bottom() - ground - pc.S(20));
  Vignette(cr, W, H, 0.35);
}

// A camp by a lake at dusk: the tent, the campfire with logs to sit on, a clothes line between
// two trees, and the last light on the water.
void PaintForestCamp(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const double horizon = pc.Y(0.44);
  VerticalGradient(cr, 0, 0, W, horizon, Rgb{0.2, 0.18, 0.4}, Rgb{0.98, 0.6, 0.35});
  Stars(cr, 0, 0, W, pc.Y(0.12), 25, rng);
  // Long thin clouds lit from below.
  for (int i = 0; i < 5; ++i)
    FillEllipse(cr, rng.Real(0.1, 0.9) * W, pc.Y(rng.Real(0.08, 0.32)), pc.S(rng.Real(80, 160)),
                pc.S(rng.Real(5, 9)), Rgb{1.0, 0.7, 0.6}, 1.0, 0.35);
  Glow(cr, pc.X(0.3), horizon, pc.S(260), Rgb{1.0, 0.8, 0.5}, 0.6);
  Hills(cr, 0, horizon + 2, W, pc.S(60), Rgb{0.3, 0.22, 0.35}, rng);
  for (double x = 0; x < W; x += pc.S(rng.Real(12, 22)))
    Pine(cr, x, horizon + pc.S(4), pc.S(rng.Real(40, 80)), 0.35);
  // The lake on the left, reflecting the sky.
  const double shore = pc.Y(0.64);
  // The water is painted across the full width, and the ground shape that follows covers the part
  // on the right. The glints are kept to the left 60% for the same reason.
  VerticalGradient(cr, 0, horizon, W, shore - horizon, Rgb{0.95, 0.62, 0.4}, Rgb{0.3, 0.25, 0.45});
  cairo_set_source_rgba(cr, 1, 0.9, 0.7, 0.5);
  for (int i = 0; i < 26; ++i) {
    double y = horizon + rng.Real(0.05, 0.95) * (shore - horizon);
    double rw = pc.S(rng.Real(20, 60));
    cairo_rectangle(cr, rng.Real(0, W * 0.6), y, rw, 1.5);
    cairo_fill(cr);
  }
  // The ground, rising to the right.
  cairo_move_to(cr, 0, shore);
  cairo_curve_to(cr, W * 0.3, shore + pc.S(10), W * 0.5, horizon + pc.S(10), W * 0.66,
                 horizon + pc.S(4));
  cairo_line_to(cr, W, horizon + pc.S(4));
  cairo_line_to(cr, W, H);
  cairo_line_to(cr, 0, H);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, horizon, 0, H);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.3, 0.3, 0.2);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.14, 0.13, 0.1);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);

  // Two trees with the clothes line between them.
  const Rgb bark{0.28, 0.2, 0.14};
  const double t1 = pc.X(0.07), t2 = pc.X(0.44);
  // The left tree stands nearer: its foot is lower in the picture, at 0.86 against 0.62, and its
  // trunk is wider. The loop below gives its boughs the full size and those of the other tree
  // three quarters.
  Trunk(cr, t1, pc.Y(0.86), pc.S(44), bark);
  Trunk(cr, t2, pc.Y(0.62), pc.S(30), bark);
  for (double t : {t1, t2}) {
    // Comparing doubles with == works here because t is a plain copy of t1 or t2.
    double s = t == t1 ? 1.0 : 0.75;
    // Tiers of drooping boughs, ragged along their lower edges.
    for (int i = 0; i < 4; ++i) {
      // Tier 0 starts above the picture. Each further tier is lower, wider and a little lighter,
      // and covers the lower edge of the one before.
      double top = pc.S(-60 + 55 * i) * s, low = pc.S(40 + 62 * i) * s;
      double half = pc.S(70 + 32 * i) * s;
      cairo_move_to(cr, t, top);
      const int teeth = 7;
      for (int k = 0; k <= teeth; ++k) {
        double x = t + half - 2 * half * k / teeth;
        // Even points hang down and odd ones are pulled up, which makes the ragged edge, and both
        // droop more towards the tips. At scale 1, point 0 at the outer tip lies 14 + 10 = 24
        // below `low`, while point 1, at 5/7 of the way out, lies at 7.1 - 8, about 1 above it.
        double droop = (k % 2 ? 0.0 : pc.S(14) * s) + std::abs(x - t) / half * pc.S(10) * s;
        cairo_line_to(cr, x, low + droop - (k % 2) * pc.S(8) * s);
      }
      cairo_close_path(cr);
      SetRgb(cr, Rgb{0.1, 0.17, 0.14}, 1.0 + 0.12 * i);
      cairo_fill(cr);
    }
  }
  const double l0 = pc.Y(0.3), l1 = pc.Y(0.34), sag = pc.S(40);
  Cord(cr, t1, l0, t2, l1, sag, pc.S(2), Rgb{0.85, 0.8, 0.7});
  const Rgb wash[] = {{0.85, 0.3, 0.25}, {0.3, 0.5, 0.8}, {0.9, 0.85, 0.7}, {0.4, 0.6, 0.35}};
  for (int i = 0; i < 4; ++i) {
    // The end points and sag are those given to Cord, so the pieces hang from the drawn line, at
    // 0.2, 0.4, 0.6 and 0.8 of its length.
    auto [x, y] = Sag(t1, l0, t2, l1, sag, 0.2 + 0.2 * i);
    double cw = pc.S(i % 2 ? 46 : 60), ch = pc.S(i % 2 ? 60 : 80);
    // The first piece is cut as a shirt with sleeves that reach past its body; the others are
    // plain cloths. The peg that follows straddles the line and covers the top edge of the cloth.
    if (i == 0)
      Poly(cr,
           {{x - cw / 2, y},
            {x + cw / 2, y},
            {x + cw * 0.7, y + ch * 0.25},
            {x + cw * 0.35, y + ch * 0.35},
            {x + cw * 0.35, y + ch},
            {x - cw * 0.35, y + ch},
            {x - cw * 0.35, y + ch * 0.35},
            {x - cw * 0.7, y + ch * 0.25}},
           wash[i]);
    else
      FillRect(cr, x - cw / 2, y, cw, ch, wash[i]);
    FillRect(cr, x - pc.S(3), y - pc.S(4), pc.S(6), pc.S(10), Rgb{0.75, 0.65, 0.45});
  }

  // The tent, lit from inside.
  const double tx = pc.X(0.63), tBase = pc.Y(0.68), tTop = pc.Y(0.4), tw = pc.X(0.14);
  // tw is half the width of the tent. The front goes first, then the shaded side, the lit opening,
  // and a flap that covers the left part of that opening, so the order can't be changed.
  Poly(cr, {{tx - tw, tBase}, {tx, tTop}, {tx + tw, tBase}}, Rgb{0.78, 0.5, 0.25});
  Poly(cr,
       {{tx, tTop},
        {tx + tw, tBase},
        {tx + tw * 1.25, tBase - pc.S(10)},
        {tx + tw * 0.35, tTop + pc.S(4)}},
       Rgb{0.55, 0.34, 0.18});
  Poly(cr, {{tx - tw * 0.42, tBase}, {tx, tTop + pc.S(30)}, {tx + tw * 0.42, tBase}},
       Rgb{1.0, 0.8, 0.45});
  Poly(cr, {{tx - tw * 0.42, tBase}, {tx, tTop + pc.S(30)}, {tx - tw * 0.1, tBase}},
       Rgb{0.65, 0.4, 0.2});
  StrokeLine(cr, tx, tTop, tx - tw * 1.5, tBase + pc.S(6), pc.S(1.5), Rgb{0.8, 0.75, 0.65});
  StrokeLine(cr, tx + tw * 0.35, tTop + pc.S(4), tx + tw * 1.6, tBase - pc.S(4), pc.S(1.5),
             Rgb{0.8, 0.75, 0.65});

  // Campfire with stones and logs round it.
  const double fx = pc.X(0.4), fy = pc.Y(0.84);
  // The light is laid on the ground first, then the stones, the crossed logs and finally the
  // flames. The stone ring is an ellipse of 70 by 18, a circle seen at a flat angle.
  Glow(cr, fx, fy - pc.S(30), pc.S(260), Rgb{1.0, 0.6, 0.25}, 0.5);
  for (int i = 0; i < 11; ++i) {
    double a = M_PI * 2 * i / 11;
    FillEllipse(cr, fx + std::cos(a) * pc.S(70), fy + std::sin(a) * pc.S(18), pc.S(16), pc.S(10),
                Rgb{0.45, 0.42, 0.4}, rng.Real(0.8, 1.1));
  }
  StrokeLine(cr, fx - pc.S(50), fy + pc.S(6), fx + pc.S(40), fy - pc.S(14), pc.S(14),
             Rgb{0.3, 0.2, 0.12});
  StrokeLine(cr, fx + pc.S(50), fy + pc.S(6), fx - pc.S(40), fy - pc.S(14), pc.S(14),
             Rgb{0.35, 0.24, 0.14});
  Flames(cr, fx, fy, pc.S(70), pc.S(90), rng);
  // Sitting logs.
  LyingLog(cr, pc.X(0.14), pc.Y(0.76), pc.X(0.14), pc.S(42), Rgb{0.4, 0.28, 0.16});
  pc.Stand(pc.X(0.15), pc.X(0.27), pc.Y(0.76) + pc.S(4));
  LyingLog(cr, pc.X(0.5), pc.Y(0.9), pc.X(0.16), pc.S(46), Rgb{0.42, 0.3, 0.18});
  pc.Stand(pc.X(0.51), pc.X(0.65), pc.Y(0.9) + pc.S(4));
  // A flat rock on the shore.
  Boulder(cr, pc.X(0.07), pc.Y(0.66) + pc.S(40), pc.X(0.14), pc.S(42), Rgb{0.45, 0.42, 0.44},
          false);
  pc.Stand(pc.X(0.02), pc.X(0.12), pc.Y(0.66));
  // A stump between the lake and the fire.
  FillRect(cr, pc.X(0.3), pc.Y(0.66), pc.X(0.05), pc.S(40), Rgb{0.4, 0.28, 0.16});
  FillEllipse(cr, pc.X(0.325), pc.Y(0.66), pc.X(0.025), pc.S(7), Rgb{0.78, 0.62, 0.4});
  pc.Stand(pc.X(0.3), pc.X(0.35), pc.Y(0.66) + 1);

  // The ground, round the fire but not in it; the woodpile stands at the right.
  pc.Lie(pc.X(0.02), pc.X(0.3), pc.bottom() - 2, pc.bottom() - pc.Y(0.66));
  pc.Lie(pc.X(0.5), pc.X(0.75), pc.bottom() - 2, pc.bottom() - pc.Y(0.69));
  // Between 0.3 and 0.5 the free ground starts only at 0.89, in front of the fire at 0.84. The
  // strips on either side reach much further back.
  pc.Lie(pc.X(0.3), pc.X(0.5), pc.bottom() - 2, pc.bottom() - pc.Y(0.89));
  pc.Lie(pc.X(0.79), pc.X(0.98), pc.Y(0.66), pc.Y(0.66) - pc.Y(0.46));
  Vignette(cr, W, H, 0.45);
}

// The cabin on top of a fire tower: windows all round over a sea of forest far below, the round
// fire-finder table in the middle, a narrow bunk and the sunlit floor.
void PaintFireLookout(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb pine{0.78, 0.6, 0.38}, frame{0.9, 0.88, 0.82};
  const double wTop = pc.Y(0.03), sill = pc.Y(0.5), horizon = pc.Y(0.16);
  // The view: sky, far ridges and the forest sea.
  VerticalGradient(cr, 0, 0, W, horizon, Rgb{0.36, 0.6, 0.92}, Rgb{0.82, 0.9, 0.98});
  Clouds(cr, 0, pc.Y(0.02), W, pc.Y(0.06), 5, rng, 0.7);
  Hills(cr, 0, horizon + 2, W, pc.S(36), Rgb{0.55, 0.65, 0.78}, rng);
  FillRect(cr, 0, horizon, W, sill - horizon, Rgb{0.5, 0.62, 0.6});
  const Rgb farTrees{0.52, 0.64, 0.64}, nearTrees{0.2, 0.44, 0.22};
  // Rows are evenly spaced, but tree size grows from 5 to 40 with the square of t, so the distant
  // forest stays fine grained for longer. The last row stands at 1.08 of the height, below the
  // sill, where the wall painted later hides its feet.
  for (int row = 0; row < 11; ++row) {
    double t = row / 10.0;
    double y = horizon + (sill - horizon) * (0.08 + t);
    double size = pc.S(5 + 30 * t * t + 5 * t);
    Rgb c = Mix(farTrees, nearTrees, t);
    for (double x = -size; x < W + size; x += size * rng.Real(0.7, 1.2)) {
      double k = rng.Real(0.85, 1.12);
      if (rng.Chance(0.55))
        Poly(cr, {{x - size * 0.45, y}, {x, y - size * 1.7}, {x + size * 0.45, y}}, c, k);
      else
        FillEllipse(cr, x, y - size * 0.6, size * 0.6, size * 0.7, c, k * 1.05);
    }
    // The lake is put in between two rows, so the trees painted afterwards overlap its near shore.
    // Drawn after the loop, it would lie on top of the forest.
    if (row == 3)  // a lake in the middle distance
      FillEllipse(cr, pc.X(0.3), y, pc.X(0.08), size * 0.8, Rgb{0.7, 0.84, 0.95});
  }
  // A thin smoke far off: the thing a lookout watches for.
  for (int i = 0; i < 6; ++i)
    FillEllipse(cr, pc.X(0.8) + pc.S(6 * i), horizon + pc.S(20) - pc.S(14 * i), pc.S(8 + 3 * i),
                pc.S(6 + 2 * i), Rgb{0.85, 0.85, 0.85}, 1.0, 0.5);
  // Roof edge and window frames all round.
  FillRect(cr, 0, 0, W, wTop, Rgb{0.4, 0.28, 0.16});
  Board(cr, 0, wTop - pc.S(6), W, pc.S(14), frame);
  const int panes = 8;
  // Eight panes need nine posts, with the first and the last centred on the picture's edges and
  // half cut off. Posts 2 and 6 are wider and darker and mark the corners of the cabin.
  for (int i = 0; i <= panes; ++i) {
    double x = W * i / panes;
    bool corner = i == 2 || i == 6;
    double bw = pc.S(corner ? 30 : 12);
    Board(cr, x - bw / 2, wTop, bw, sill - wTop, corner ? Shade(pine, 0.8) : frame);
  }
  Board(cr, 0, pc.Y(0.14), W, pc.S(8), frame);
  // Glass sheen.
  cairo_set_source_rgba(cr, 1, 1, 1, 0.1);
  for (int i = 0; i < panes; ++i) {
    double x = W * i / panes;
    // Each streak slants up to the right, from 0.2 to 0.35 of the pane at the sill to 0.55 to 0.7
    // at the top, so it stays within one pane.
    cairo_move_to(cr, x + W / panes * 0.2, sill);
    cairo_line_to(cr, x + W / panes * 0.55, wTop);
    cairo_line_to(cr, x + W / panes * 0.7, wTop);
    cairo_line_to(cr, x + W / panes * 0.35, sill);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  // Sill and the wall below it.
  const double floorY = pc.Y(0.63);
  FillRect(cr, 0, sill, W, floorY - sill, pine, 0.8);
  for (double y = sill; y < floorY; y += pc.S(18)) FillRect(cr, 0, y, W, 1.5, pine, 0.55);
  Board(cr, 0, sill - pc.S(4), W, pc.S(16), frame);
  // The sill is offered pane by pane, 20 scaled units clear of each post centre. Half of a corner
  // post is 15, so nothing is placed behind a post.
  for (int i = 0; i < panes; ++i)
    pc.Stand(W * i / panes + pc.S(20), W * (i + 1) / panes - pc.S(20), sill - pc.S(3));
  // The floor, bright with sun.
  PerspectiveFloor(cr, 0, floorY, W, H - floorY, Rgb{0.86, 0.7, 0.48}, W * 0.5, pc.S(60), false);
  for (int i = 0; i < 3; ++i)
    Poly(cr,
         {{pc.X(0.3 + 0.2 * i), floorY + pc.S(20)},
          {pc.X(0.4 + 0.2 * i), floorY + pc.S(20)},
          {pc.X(0.46 + 0.2 * i), H},
          {pc.X(0.34 + 0.2 * i), H}},
         Rgb{1.0, 0.97, 0.85}, 1.0, 0.18);

  // The narrow bunk on the left.
  const double bunkY = pc.Y(0.8);
  FillRect(cr, pc.X(0.02), bunkY, pc.X(0.27), pc.S(40), Rgb{0.45, 0.3, 0.16});
  FillRect(cr, pc.X(0.02), bunkY - pc.S(60), pc.S(14), pc.S(110), Rgb{0.4, 0.26, 0.14});
  FillRect(cr, pc.X(0.29) - pc.S(14), bunkY - pc.S(30), pc.S(14), pc.S(80), Rgb{0.4, 0.26, 0.14});
  Board(cr, pc.X(0.02) + pc.S(14), bunkY - pc.S(22), pc.X(0.27) - pc.S(28), pc.S(24),
        Rgb{0.7, 0.2, 0.18});
  for (int i = 0; i < 3; ++i)
    FillRect(cr, pc.X(0.08 + 0.07 * i), bunkY - pc.S(22), pc.S(8), pc.S(24), Rgb{0.2, 0.2, 0.22});
  Poly(cr,
       {{pc.X(0.02) + pc.S(16), bunkY - pc.S(22)},
        {pc.X(0.02) + pc.S(20), bunkY - pc.S(40)},
        {pc.X(0.02) + pc.S(78), bunkY - pc.S(42)},
        {pc.X(0.02) + pc.S(84), bunkY - pc.S(22)}},
       Rgb{0.95, 0.95, 0.9});
  pc.Stand(pc.X(0.09), pc.X(0.27), bunkY - pc.S(21));

  // The fire-finder: a round map on a pedestal with a sighting ring.
  const double fx = pc.X(0.52), fy = pc.Y(0.72), rx = pc.X(0.16), ry = pc.S(46);
  // The table is stacked from below: pedestal, foot, a dark disc 10 scaled units lower for the
  // thickness of the top, the top itself, then the map. Each covers the upper part of the previous
  // one.
  FillRect(cr, fx - pc.S(22), fy, pc.S(44), H - fy, Rgb{0.42, 0.28, 0.15});
  FillRect(cr, fx - pc.S(60), pc.Y(0.98), pc.S(120), pc.S(16), Rgb{0.35, 0.23, 0.12});
  FillEllipse(cr, fx, fy + pc.S(10), rx, ry, Rgb{0.38, 0.24, 0.12});
  FillEllipse(cr, fx, fy, rx, ry, Rgb{0.55, 0.36, 0.18});
  FillEllipse(cr, fx, fy, rx * 0.9, ry * 0.86, Rgb{0.88, 0.9, 0.78});
  cairo_save(cr);
  // The clip keeps the woods, the river and the rays inside the map, as they are drawn out to the
  // full radius and beyond. It has to end before the brass ring, which lies outside the map at
  // 0.93.
  EllipsePath(cr, fx, fy, rx * 0.9, ry * 0.86);
  cairo_clip(cr);
  for (int i = 0; i < 7; ++i)
    FillEllipse(cr, fx + rng.Real(-0.8, 0.8) * rx, fy + rng.Real(-0.7, 0.7) * ry, rx * 0.2,
                ry * 0.25, Rgb{0.55, 0.72, 0.48}, 1.0, 0.8);
  SetRgb(cr, Rgb{0.3, 0.5, 0.85});
  cairo_set_line_width(cr, pc.S(2.5));
  cairo_move_to(cr, fx - rx, fy + ry * 0.3);
  cairo_curve_to(cr, fx - rx * 0.3, fy - ry * 0.4, fx + rx * 0.2, fy + ry * 0.6, fx + rx,
                 fy - ry * 0.2);
  cairo_stroke(cr);
  SetRgb(cr, Rgb{0.3, 0.3, 0.3}, 1.0, 0.5);
  cairo_set_line_width(cr, 1);
  for (int i = 0; i < 12; ++i) {
    double a = i * M_PI / 6;
    cairo_move_to(cr, fx, fy);
    // Directions are 30 degrees apart on a circle, but x and y are scaled by different radii, so
    // the rays look foreshortened in the same way as the table.
    cairo_line_to(cr, fx + std::cos(a) * rx, fy + std::sin(a) * ry);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  SetRgb(cr, Rgb{0.85, 0.68, 0.3});
  cairo_set_line_width(cr, pc.S(5));
  EllipsePath(cr, fx, fy, rx * 0.93, ry * 0.9);
  cairo_stroke(cr);
  FillRect(cr, fx - rx * 0.9 - pc.S(4), fy - pc.S(34), pc.S(8), pc.S(34), Rgb{0.7, 0.55, 0.25});
  FillRect(cr, fx + rx * 0.9 - pc.S(4), fy - pc.S(34), pc.S(8), pc.S(34), Rgb{0.7, 0.55, 0.25});
  StrokeLine(cr, fx - rx * 0.9, fy - pc.S(24), fx + rx * 0.9, fy - pc.S(24), pc.S(1.5),
             Rgb{0.3, 0.25, 0.2});
  // The area reaches from 0.55ry in front of the centre to 0.55ry behind it, and 0.62rx to either
  // side. Its corners give (0.62/0.9)^2 + (0.55/0.86)^2 = 0.88, less than 1, so the whole
  // rectangle lies on the map.
  pc.Lie(fx - rx * 0.62, fx + rx * 0.62, fy + ry * 0.55, ry * 1.1);

  // A cabinet with drawers on the right.
  Counter(pc, pc.X(0.78), pc.Y(0.62), pc.X(0.2), pc.Y(0.9) - pc.Y(0.62), Rgb{0.55, 0.38, 0.2},
          Rgb{0.65, 0.46, 0.26});
  // Map drawers.
  for (int i = 0; i < 4; ++i) {
    double dy = pc.Y(0.64) + i * Dy(pc, 0.065);
    Board(cr, pc.X(0.79), dy, pc.X(0.18), Dy(pc, 0.055), Rgb{0.62, 0.44, 0.24});
    FillRect(cr, pc.X(0.88) - pc.S(14), dy + Dy(pc, 0.022), pc.S(28), pc.S(6),
             Rgb{0.8, 0.68, 0.35});
  }
  // A stool.
  FillEllipse(cr, pc.X(0.72), pc.Y(0.84), pc.S(30), pc.S(9), Rgb{0.5, 0.34, 0.18});
  for (double f : {-22.0, 18.0})
    StrokeLine(cr, pc.X(0.72) + pc.S(f * 0.6), pc.Y(0.84), pc.X(0.72) + pc.S(f), pc.Y(0.96),
               pc.S(5), Rgb{0.4, 0.26, 0.14});

  pc.Lie(pc.X(0.02), pc.X(0.98), pc.bottom() - 2, pc.bottom() - pc.Y(0.86));
}

// A wooden jetty running out into a slow river: mooring posts, a rowing boat, reeds, and the
// far bank under a summer sky.
void PaintRiverLanding(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const double bank = pc.Y(0.2), shore = pc.Y(0.3);
  VerticalGradient(cr, 0, 0, W, bank, Rgb{0.45, 0.68, 0.93}, Rgb{0.85, 0.92, 0.98});
  Clouds(cr, 0, pc.Y(0.0), W, pc.Y(0.06), 3, rng, 0.8);
  Hills(cr, 0, bank, W, pc.S(90), Rgb{0.38, 0.55, 0.32}, rng);
  for (int i = 0; i < 6; ++i)
    LeafyTree(cr, W * (0.05 + 0.18 * i) + rng.Real(-0.04, 0.04) * W, bank + pc.S(4),
              pc.S(rng.Real(110, 170)), Rgb{0.25, 0.45, 0.22});
  // A shingle beach on the far side.
  VerticalGradient(cr, 0, bank, W, shore - bank, Rgb{0.72, 0.66, 0.5}, Rgb{0.6, 0.55, 0.42});
  for (int i = 0; i < 40; ++i)
    FillEllipse(cr, rng.Real(0, W), rng.Real(bank, shore), pc.S(rng.Real(3, 7)),
                pc.S(rng.Real(2, 4)), Rgb{0.5, 0.47, 0.42}, rng.Real(0.8, 1.2), 0.8);
  // The river.
  Water(cr, 0, shore, W, H - shore, Rgb{0.3, 0.5, 0.55}, rng);
  FillRect(cr, 0, shore, W, pc.S(40), Rgb{0.18, 0.32, 0.2}, 1.0, 0.3);

  // The jetty, running from the near bank out into the water.
  const double jy0 = pc.Y(0.46), jy1 = H;
  // The a values are the left and right edges of the jetty at its far end, the b values those at
  // the bottom of the picture. Everything on the deck is derived from these four.
  const double a0 = pc.X(0.24), a1 = pc.X(0.5), b0 = pc.X(0.0), b1 = pc.X(0.62);
  // Gives the x of the left or right side of the deck at height y, along a straight line between
  // the far and the near end. Halfway down, the left side is midway between 0.24 and 0, the right
  // one midway between 0.5 and 0.62. Planks, posts and free areas use it to stay on the deck.
  auto edge = [&](double y, bool right) {
    double t = (y - jy0) / (jy1 - jy0);
    return right ? a1 + (b1 - a1) * t : a0 + (b0 - a0) * t;
  };
  // Posts under the far end.
  for (double x : {a0 + pc.S(6), a1 - pc.S(6)})
    FillRect(cr, x - pc.S(8), jy0, pc.S(16), pc.S(70), Rgb{0.25, 0.18, 0.12});
  Poly(cr, {{a0, jy0}, {a1, jy0}, {b1, jy1}, {b0, jy1}}, Rgb{0.62, 0.46, 0.3});
  // The gap between planks grows by 9% each time, 10, 10.9, 11.9 and so on, so the boards look
  // nearer towards the viewer. y moves on by the old step before the step grows.
  for (double y = jy0, step = pc.S(10); y < jy1; y += step, step *= 1.09) {
    SetRgb(cr, Rgb{0.4, 0.28, 0.17});
    cairo_set_line_width(cr, std::max(1.0, step * 0.12));
    cairo_move_to(cr, edge(y, false), y);
    cairo_line_to(cr, edge(y, true), y);
    cairo_stroke(cr);
  }
  Poly(cr, {{a1, jy0}, {a1, jy0 + pc.S(10)}, {b1, jy1 + pc.S(20)}, {b1, jy1}},
       Rgb{0.35, 0.25, 0.15});
  // Mooring posts.
  for (double t : {0.05, 0.45}) {
    double y = jy0 + (jy1 - jy0) * t, x = edge(y, true);
    // Size grows with nearness: the far post at t = 0.05 is 35.5 wide and 114 high, the near one
    // at 0.45 is 47.5 wide and 146 high.
    double pw = pc.S(34 + 30 * t), ph = pc.S(110 + 80 * t);
    FillRect(cr, x - pw / 2, y - ph, pw, ph + pc.S(8), Rgb{0.35, 0.25, 0.16});
    FillRect(cr, x - pw / 2, y - ph, pw * 0.35, ph + pc.S(8), Rgb{0.5, 0.38, 0.24});
    FillEllipse(cr, x, y - ph, pw / 2, pw * 0.18, Rgb{0.55, 0.42, 0.28});
  }
  // These repeat the foot of the near post, t = 0.45, because the mooring rope is tied to it
  // later. If the post moves, this fraction has to move with it.
  double post2y = jy0 + (jy1 - jy0) * 0.45;
  double post2x = edge(post2y, true);
  FillEllipse(cr, edge(jy0 + (jy1 - jy0) * 0.05, false) + pc.S(30), jy0 + pc.S(4), pc.S(16),
              pc.S(6), Rgb{0.3, 0.22, 0.14});

  // The rowing boat alongside.
  const double bcx = pc.X(0.8), bcy = pc.Y(0.64), bl = pc.X(0.2), bw = pc.S(70);
  // The hull is closed from two curves, the gunwale from left to right and the keel side back. The
  // inside, the seats and the oar are painted over it, all measured from the centre in units of
  // the half length bl and the depth bw.
  cairo_move_to(cr, bcx - bl, bcy - bw * 0.2);
  cairo_curve_to(cr, bcx - bl * 0.5, bcy - bw, bcx + bl * 0.5, bcy - bw, bcx + bl, bcy - bw * 0.1);
  cairo_curve_to(cr, bcx + bl * 0.6, bcy + bw * 0.9, bcx - bl * 0.6, bcy + bw * 0.9, bcx - bl,
                 bcy - bw * 0.2);
  cairo_close_path(cr);
  SetRgb(cr, Rgb{0.75, 0.3, 0.2});
  cairo_fill(cr);
  FillEllipse(cr, bcx, bcy - bw * 0.25, bl * 0.85, bw * 0.5, Rgb{0.55, 0.4, 0.25});
  for (double f : {-0.45, 0.0, 0.45})
    FillRect(cr, bcx + f * bl - pc.S(12), bcy - bw * 0.7, pc.S(24), bw * 0.9, Rgb{0.7, 0.55, 0.35});
  StrokeLine(cr, bcx - bl * 0.3, bcy - bw * 0.3, bcx - bl * 1.2, bcy + bw * 1.2, pc.S(6),
             Rgb{0.8, 0.65, 0.4});
  // The rope is tied 120 above the foot of a post that is 146 high, so it ends near the top. It is
  // painted after the boat and the posts and so passes in front of both.
  Cord(cr, bcx - bl * 0.95, bcy - bw * 0.2, post2x, post2y - pc.S(120), pc.S(30), pc.S(3),
       Rgb{0.85, 0.8, 0.65});
  // Places to stand are offered on the two outer seats, at the same offsets as the seats drawn
  // above. The middle one is left out.
  for (double f : {-0.45, 0.45})
    pc.Stand(bcx + f * bl - pc.S(30), bcx + f * bl + pc.S(30), bcy - bw * 0.35);

  // Reeds along the edges.
  Reeds(cr, 0, pc.X(0.16), pc.Y(0.5), pc.S(180), pc.S(1), rng);
  Reeds(cr, pc.X(0.84), W, H, pc.S(220), pc.S(1), rng);
  Reeds(cr, pc.X(0.6), pc.X(0.75), pc.Y(0.36), pc.S(90), pc.S(0.8), rng);

  // The jetty deck, from far to near.
  for (double t0 : {0.05, 0.3, 0.55}) {
    double y0 = jy0 + (jy1 - jy0) * t0, y1 = jy0 + (jy1 - jy0) * (t0 + 0.25);
    pc.Lie(edge(y0, false) + pc.S(8), edge(y0, true) - pc.S(40), y1, y1 - y0);
  }
  // Open water for what floats, the far bank for what walks.
  pc.Lie(pc.X(0.66), pc.X(0.98), pc.Y(0.5), pc.Y(0.5) - pc.Y(0.33));
  pc.Lie(pc.X(0.02), pc.X(0.6), pc.Y(0.45), pc.Y(0.45) - pc.Y(0.33));
  pc.Lie(pc.X(0.62), pc.X(0.98), pc.bottom() - 2, pc.bottom() - pc.Y(0.76));
  pc.Lie(pc.X(0.02), pc.X(0.98), shore, shore - bank);
  pc.Lie(bcx - bl * 0.7, bcx + bl * 0.7, bcy, bw * 0.5);
}

// The ferry waiting room: a wall of glass onto the water with the ferry at the pier, the ticket
// window with its timetable, benches, and the luggage locker on the left.
void PaintFerryHouse(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb wall{0.9, 0.9, 0.85}, panel{0.28, 0.48, 0.58}, trim{0.95, 0.95, 0.92};
  const double rail = pc.Y(0.48), floorY = pc.Y(0.74);
  VerticalGradient(cr, 0, 0, W, rail, Shade(wall, 0.9), wall);
  FillRect(cr, 0, rail, W, floorY - rail, panel);
  for (double x = 0; x < W; x += pc.S(22)) FillRect(cr, x, rail, 1.5, floorY - rail, panel, 0.7);
  Board(cr, 0, rail - pc.S(6), W, pc.S(12), trim);
  Checker(cr, 0, floorY, W, H - floorY, Rgb{0.78, 0.76, 0.7}, Rgb{0.42, 0.45, 0.48}, pc.S(48));
  Board(cr, 0, floorY - pc.S(10), W, pc.S(12), Rgb{0.2, 0.32, 0.4});

  // The big window onto the water and the ferry.
  const double wx = pc.X(0.52), wy = pc.Y(0.05), ww = pc.X(0.45), wh = pc.Y(0.56) - wy;
  Board(cr, wx - pc.S(14), wy - pc.S(14), ww + pc.S(28), wh + pc.S(28), trim);
  VerticalGradient(cr, wx, wy, ww, wh * 0.45, Rgb{0.5, 0.72, 0.95}, Rgb{0.88, 0.94, 1.0});
  Hills(cr, wx, wy + wh * 0.47, ww, wh * 0.12, Rgb{0.45, 0.58, 0.5}, rng);
  // The water starts at 0.45 of the window's height and the hills stand at 0.47, so the water
  // covers their foot and forms a level horizon.
  Water(cr, wx, wy + wh * 0.45, ww, wh * 0.55, Rgb{0.3, 0.52, 0.7}, rng);
  // The ferry.
  const double fcx = wx + ww * 0.45, fw = ww * 0.5, fwl = wy + wh * 0.7;
  Poly(cr,
       {{fcx - fw / 2, fwl - wh * 0.1},
        {fcx + fw / 2 + pc.S(20), fwl - wh * 0.1},
        {fcx + fw / 2, fwl},
        {fcx - fw / 2 + pc.S(10), fwl}},
       Rgb{0.92, 0.92, 0.9});
  FillRect(cr, fcx - fw / 2, fwl - wh * 0.03, fw + pc.S(10), wh * 0.03, Rgb{0.2, 0.25, 0.35});
  FillRect(cr, fcx - fw * 0.32, fwl - wh * 0.2, fw * 0.6, wh * 0.1, Rgb{0.95, 0.95, 0.93});
  for (int i = 0; i < 6; ++i)
    FillRect(cr, fcx - fw * 0.28 + i * fw * 0.09, fwl - wh * 0.17, fw * 0.05, wh * 0.04,
             Rgb{0.2, 0.3, 0.4});
  FillRect(cr, fcx + fw * 0.05, fwl - wh * 0.32, fw * 0.1, wh * 0.12, Rgb{0.8, 0.2, 0.15});
  FillRect(cr, fcx + fw * 0.05, fwl - wh * 0.32, fw * 0.1, wh * 0.03, Rgb{0.15, 0.15, 0.15});
  for (int i = 0; i < 4; ++i)
    FillEllipse(cr, fcx + fw * (0.12 + 0.06 * i), fwl - wh * (0.36 + 0.05 * i), pc.S(8 + 3 * i),
                pc.S(6 + 2 * i), Rgb{0.9, 0.9, 0.92}, 1.0, 0.6);
  // The pier it lies at.
  FillRect(cr, wx, fwl + wh * 0.02, ww * 0.3, wh * 0.05, Rgb{0.45, 0.35, 0.25});
  for (int i = 0; i < 3; ++i)
    FillRect(cr, wx + ww * (0.03 + 0.1 * i), fwl + wh * 0.07, pc.S(6), wh * 0.12,
             Rgb{0.3, 0.22, 0.15});
  // The window bars come after the whole view, because the sea, the ferry and the pier have to
  // appear behind them.
  for (int i = 1; i < 3; ++i) Board(cr, wx + ww * i / 3 - pc.S(5), wy, pc.S(10), wh, trim);
  Board(cr, wx, wy + wh * 0.3, ww, pc.S(8), trim);
  Board(cr, wx - pc.S(24), wy + wh + pc.S(10), ww + pc.S(48), pc.S(14), trim);
  pc.Stand(wx - pc.S(16), wx + ww + pc.S(16), wy + wh + pc.S(11));

  // The ticket window with its timetable board.
  const double tx = pc.X(0.27), tw = pc.X(0.2);
  Board(cr, tx, pc.Y(0.2), tw, floorY - pc.Y(0.2), Rgb{0.5, 0.33, 0.2});
  FillRect(cr, tx + pc.S(16), pc.Y(0.26), tw - pc.S(32), pc.Y(0.49) - pc.Y(0.26),
           Rgb{0.22, 0.2, 0.18});
  Glow(cr, tx + tw * 0.5, pc.Y(0.3), tw * 0.4, Rgb{1.0, 0.85, 0.55}, 0.5);
  FillRect(cr, tx + tw * 0.5 - pc.S(3), pc.Y(0.26), pc.S(6), pc.Y(0.49) - pc.Y(0.26),
           Rgb{0.5, 0.33, 0.2});
  FillRect(cr, tx + tw * 0.35, pc.Y(0.45), tw * 0.3, pc.Y(0.49) - pc.Y(0.45), Rgb{0.1, 0.08, 0.07});
  // The brass speaking grille in the glass, and a lamp inside the booth.
  FillEllipse(cr, tx + tw * 0.5, pc.Y(0.37), pc.S(18), pc.S(18), Rgb{0.8, 0.65, 0.3});
  SetRgb(cr, Rgb{0.45, 0.35, 0.15});
  cairo_set_line_width(cr, pc.S(2));
  // The bars of the grille get shorter away from the middle, with half lengths of 8, 10, 12, 10
  // and 8. The outermost corner is about 14 from the centre, inside the disc of radius 18.
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, tx + tw * 0.5 + i * pc.S(6), pc.Y(0.37) - pc.S(12) + std::abs(i) * pc.S(2));
    cairo_line_to(cr, tx + tw * 0.5 + i * pc.S(6), pc.Y(0.37) + pc.S(12) - std::abs(i) * pc.S(2));
  }
  cairo_stroke(cr);
  const double ledge = pc.Y(0.5);
  Board(cr, tx - pc.S(14), ledge, tw + pc.S(28), pc.S(14), Rgb{0.62, 0.44, 0.26});
  pc.Stand(tx - pc.S(8), tx + tw + pc.S(8), ledge + 1);
  for (int i = 0; i < 2; ++i)
    Board(cr, tx + pc.S(14) + i * (tw - pc.S(28)) / 2, pc.Y(0.56), (tw - pc.S(28)) / 2 - pc.S(6),
          floorY - pc.Y(0.56) - pc.S(12), Rgb{0.56, 0.38, 0.22});
  const double bx = tx - pc.S(20), by = pc.Y(0.01), bw = tw + pc.S(40), bh = pc.Y(0.17) - by;
  Board(cr, bx, by, bw, bh, Rgb{0.35, 0.25, 0.15});
  FillRect(cr, bx + pc.S(8), by + pc.S(8), bw - pc.S(16), bh - pc.S(16), Rgb{0.12, 0.2, 0.18});
  cairo_set_source_rgb(cr, 0.92, 0.92, 0.82);
  // Each row is a short bar of fixed length and a longer one of random length, so the board looks
  // written on without any text. Both rectangles go into one path and are filled together.
  for (double y = by + pc.S(20); y < by + bh - pc.S(12); y += pc.S(14)) {
    cairo_rectangle(cr, bx + pc.S(16), y, bw * 0.18, pc.S(4));
    cairo_rectangle(cr, bx + bw * 0.32, y, bw * rng.Real(0.3, 0.5), pc.S(4));
    cairo_fill(cr);
  }
  cairo_set_source_rgb(cr, 0.95, 0.75, 0.2);
  cairo_rectangle(cr, bx + pc.S(16), by + pc.S(10), bw * 0.5, pc.S(3));
  cairo_fill(cr);

  // A ship's wheel above the locker.
  const double wcx = 155, wcy = 115, wr = pc.S(48);
  SetRgb(cr, Rgb{0.5, 0.32, 0.16});
  cairo_set_line_width(cr, pc.S(5));
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4;
    cairo_move_to(cr, wcx, wcy);
    // The spokes run to 1.25 of the radius while the rim is drawn at 0.85, and the parts that
    // stick out are the handles.
    cairo_line_to(cr, wcx + std::cos(a) * wr * 1.25, wcy + std::sin(a) * wr * 1.25);
  }
  cairo_stroke(cr);
  cairo_set_line_width(cr, pc.S(8));
  cairo_arc(cr, wcx, wcy, wr * 0.85, 0, 2 * M_PI);
  cairo_stroke(cr);
  FillEllipse(cr, wcx, wcy, pc.S(10), pc.S(10), Rgb{0.75, 0.6, 0.3});
  // The locker stands here on the floor; its shadow.
  FillEllipse(cr, 155, 512, pc.S(100), pc.S(10), Rgb{0, 0, 0}, 1.0, 0.3);

  // Benches: one under the window, one in front.
  const double seat1 = pc.Y(0.74);
  FillRect(cr, pc.X(0.55), seat1 - pc.S(90), pc.X(0.4), pc.S(14), Rgb{0.6, 0.42, 0.24});
  FillRect(cr, pc.X(0.55), seat1 - pc.S(60), pc.X(0.4), pc.S(14), Rgb{0.6, 0.42, 0.24});
  for (double f : {0.57, 0.93})
    FillRect(cr, pc.X(f), seat1 - pc.S(90), pc.S(10), pc.S(130), Rgb{0.2, 0.2, 0.22});
  Board(cr, pc.X(0.54), seat1, pc.X(0.42), pc.S(16), Rgb{0.66, 0.47, 0.27});
  pc.Stand(pc.X(0.55), pc.X(0.95), seat1 + 1);
  const double seat2 = pc.Y(0.9);
  for (double f : {0.3, 0.6})
    FillRect(cr, pc.X(f), seat2, pc.S(12), H - seat2, Rgb{0.2, 0.2, 0.22});
  Board(cr, pc.X(0.27), seat2, pc.X(0.38), pc.S(18), Rgb{0.62, 0.44, 0.25});
  Board(cr, pc.X(0.27), seat2 + pc.S(18), pc.X(0.38), pc.S(10), Rgb{0.5, 0.35, 0.2});
  pc.Stand(pc.X(0.28), pc.X(0.64), seat2 + 1);

  // The free floor is split round the furniture: the first area lies between the two benches,
  // ending at 0.87 just behind the front seat at 0.9. The second is the strip on the left below y
  // = 520, and the third the corner to the right of the front bench.
  pc.Lie(pc.X(0.25), pc.X(0.98), pc.Y(0.87), pc.Y(0.87) - floorY - pc.S(20));
  pc.Lie(pc.X(0.02), pc.X(0.25), pc.bottom() - 2, pc.bottom() - 520);
  pc.Lie(pc.X(0.68), pc.X(0.98), pc.bottom() - 2, pc.bottom() - pc.Y(0.9));
}

// A stone water mill: the big wheel turned by the race from the flume above, flour sacks at the
// door and old millstones leaning by the wall.
void PaintOldMill(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const double ground = pc.Y(0.74);
  VerticalGradient(cr, 0, 0, W, ground, Rgb{0.5, 0.72, 0.92}, Rgb{0.88, 0.92, 0.9});
  Clouds(cr, 0, pc.Y(0.02), W * 0.5, pc.Y(0.15), 3, rng, 0.8);
  Hills(cr, 0, ground, W, Dy(pc, 0.3), Rgb{0.5, 0.65, 0.45}, rng);
  for (int i = 0; i < 4; ++i)
    LeafyTree(cr, W * (0.03 + 0.1 * i), ground, Dy(pc, 0.5) * rng.Real(0.8, 1.1),
              Rgb{0.3, 0.5, 0.25});
  // Ground and the stream.
  FillRect(cr, 0, ground, W, H - ground, Rgb{0.62, 0.55, 0.4});
  FillRect(cr, 0, ground, pc.X(0.18), H - ground, Rgb{0.42, 0.55, 0.3});
  Water(cr, pc.X(0.18), ground + pc.S(16), pc.X(0.32), H - ground, Rgb{0.32, 0.52, 0.6}, rng);
  FillRect(cr, pc.X(0.18), ground, pc.X(0.32), pc.S(16), Rgb{0.4, 0.5, 0.3});

  // The mill house.
  const double mx = pc.X(0.5), eaves = pc.Y(0.22);
  StoneWall(cr, mx, eaves, W - mx, ground - eaves + pc.S(6), Rgb{0.7, 0.66, 0.58}, pc.S(60),
            pc.S(32), rng);
  Poly(cr,
       {{mx - pc.S(30), eaves + pc.S(6)},
        {pc.X(0.6), pc.Y(-0.02)},
        {pc.X(0.94), pc.Y(-0.02)},
        {W + pc.S(30), eaves + pc.S(6)}},
       Rgb{0.35, 0.25, 0.2});
  SetRgb(cr, Rgb{0.25, 0.17, 0.13});
  cairo_set_line_width(cr, 1.5);
  // The courses run straight across from the wall's left edge to the edge of the picture, and they
  // stop at the eaves.
  for (double y = pc.Y(0.02); y < eaves; y += pc.S(14)) {
    cairo_move_to(cr, mx, y);
    cairo_line_to(cr, W, y);
  }
  cairo_stroke(cr);
  // Door and window.
  const double dx = pc.X(0.7), dw = pc.X(0.08), dTop = pc.Y(0.38);
  FillRect(cr, dx - pc.S(10), dTop - pc.S(10), dw + pc.S(20), ground - dTop + pc.S(10),
           Rgb{0.55, 0.52, 0.46});
  PlankWall(cr, dx, dTop, dw, ground - dTop, Rgb{0.45, 0.3, 0.18}, dw / 3, rng);
  const double winX = pc.X(0.84), winY = pc.Y(0.34);
  Board(cr, winX - pc.S(12), winY - pc.S(12), pc.X(0.1) + pc.S(24), Dy(pc, 0.2) + pc.S(24),
        Rgb{0.4, 0.28, 0.18});
  VerticalGradient(cr, winX, winY, pc.X(0.1), Dy(pc, 0.2), Rgb{0.12, 0.1, 0.08},
                   Rgb{0.25, 0.2, 0.15});
  Board(cr, winX + pc.X(0.05) - pc.S(4), winY, pc.S(8), Dy(pc, 0.2), Rgb{0.4, 0.28, 0.18});
  Board(cr, winX, winY + Dy(pc, 0.1) - pc.S(4), pc.X(0.1), pc.S(8), Rgb{0.4, 0.28, 0.18});
  Board(cr, winX - pc.S(16), winY + Dy(pc, 0.2) + pc.S(10), pc.X(0.1) + pc.S(32), pc.S(14),
        Rgb{0.6, 0.56, 0.5});
  pc.Stand(winX - pc.S(10), winX + pc.X(0.1) + pc.S(10), winY + Dy(pc, 0.2) + pc.S(11));
  // The axle beam into the wall.
  const double wcx = pc.X(0.34), wcy = pc.Y(0.5), wr = Dy(pc, 0.42);
  // The axle goes in before the wheel, so the hub covers its end. It reaches a little past the
  // left edge of the mill wall.
  FillRect(cr, wcx, wcy - pc.S(10), mx - wcx + pc.S(10), pc.S(20), Rgb{0.3, 0.22, 0.15});
  WaterWheel(cr, wcx, wcy, wr, 0.2);
  // The flume bringing the race onto the top of the wheel.
  const double fy = wcy - wr - pc.S(30);
  for (double f : {0.04, 0.14})
    FillRect(cr, W * f, fy, pc.S(14), ground - fy, Rgb{0.35, 0.25, 0.16});
  FillRect(cr, 0, fy - pc.S(26), wcx, pc.S(30), Rgb{0.45, 0.32, 0.2});
  FillRect(cr, 0, fy - pc.S(30), wcx, pc.S(8), Rgb{0.4, 0.65, 0.8});
  // Shaft serves here as falling water: nearly opaque where it leaves the flume above the wheel,
  // and faded to nothing at the height of the axle on the right.
  Shaft(cr, {wcx - pc.S(10), fy - pc.S(10)}, {wcx + pc.S(30), fy - pc.S(10)}, {wcx + wr * 0.6, wcy},
        {wcx + wr * 0.35, wcy}, Rgb{0.85, 0.95, 1.0}, 0.8);
  // White water where the wheel meets the stream.
  for (int i = 0; i < 12; ++i)
    FillEllipse(cr, wcx + rng.Real(-1.0, 1.0) * wr, ground + pc.S(rng.Real(10, 30)), pc.S(20),
                pc.S(6), Rgb{0.95, 0.97, 1.0}, 1.0, 0.7);

  // Sacks of flour by the door.
  const Rgb sack{0.86, 0.78, 0.6};
  for (int i = 0; i < 3; ++i)
    Sack(cr, pc.X(0.55 + 0.05 * i), ground + pc.S(20), pc.S(104), pc.S(84), sack);
  // The fourth sack sits between the first two, at 0.575. It is raised by 66 while the sacks below
  // are 84 high, so it sinks into them instead of balancing on top.
  Sack(cr, pc.X(0.575), ground + pc.S(20) - pc.S(66), pc.S(100), pc.S(80), sack);
  for (int i = 0; i < 3; ++i)  // the miller's mark on each sack
    FillEllipse(cr, pc.X(0.55 + 0.05 * i), ground + pc.S(20) - pc.S(36), pc.S(12), pc.S(12),
                Rgb{0.55, 0.3, 0.2}, 1.0, 0.7);
  // Millstones leaning against the wall.
  Millstone(cr, pc.X(0.8), ground + pc.S(20) - Dy(pc, 0.13), Dy(pc, 0.13));
  Millstone(cr, pc.X(0.93), ground + pc.S(20) - Dy(pc, 0.11), Dy(pc, 0.11));
  // A bench against the wall.
  const double seat = ground - pc.S(30);
  Board(cr, pc.X(0.62), seat, pc.X(0.07), pc.S(12), Rgb{0.5, 0.35, 0.2});
  pc.Stand(pc.X(0.62), pc.X(0.69), seat + 1);
  // A low stone wall by the stream.
  const double sw = pc.Y(0.66);
  StoneWall(cr, 0, sw, pc.X(0.17), ground - sw + pc.S(10), Rgb{0.6, 0.58, 0.52}, pc.S(40), pc.S(20),
            rng);
  pc.Stand(pc.X(0.01), pc.X(0.16), sw + 1);

  // A plank footbridge over the race in front of the wheel.
  const double fb = pc.Y(0.9);
  for (double f : {0.2, 0.48}) FillRect(cr, pc.X(f), fb, pc.S(14), H - fb, Rgb{0.3, 0.22, 0.15});
  Poly(cr,
       {{pc.X(0.16), fb + pc.S(12)},
        {pc.X(0.53), fb + pc.S(12)},
        {pc.X(0.53), fb + Dy(pc, 0.1)},
        {pc.X(0.16), fb + Dy(pc, 0.1)}},
       Rgb{0.58, 0.44, 0.28});
  for (double x = pc.X(0.16); x < pc.X(0.53); x += pc.S(34))
    FillRect(cr, x, fb + pc.S(12), 1.5, Dy(pc, 0.1) - pc.S(12), Rgb{0.35, 0.25, 0.15});
  Board(cr, pc.X(0.16), fb, pc.X(0.37), pc.S(12), Rgb{0.45, 0.32, 0.2});
  // The deck of the footbridge can be used from the lower edge of the picture back to just below
  // its rear beam, which is 12 deep.
  pc.Lie(pc.X(0.17), pc.X(0.52), pc.bottom() - 2, pc.bottom() - fb - pc.S(16));
  // The top of the sack pile.
  pc.Stand(pc.X(0.55), pc.X(0.6), ground + pc.S(20) - pc.S(138));
  pc.Lie(pc.X(0.5), pc.X(0.99), pc.bottom() - 2, pc.bottom() - ground - pc.S(24));
  pc.Lie(pc.X(0.01), pc.X(0.17), pc.bottom() - 2, pc.bottom() - ground - pc.S(24));
}

// A tinkerer's den late in the day: pegboard and wire coils, a bench with a vice, a treadle lathe,
// brass lamps lit against the gloom and the low sun blazing through a round window.
void PaintTinkerWorkshop(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb wall{0.28, 0.2, 0.14}, copper{0.75, 0.42, 0.2}, brass{0.78, 0.62, 0.28};
  const double floorY = pc.Y(0.8);
  PlankWall(cr, 0, 0, W, floorY, wall, pc.S(56), rng);
  PerspectiveFloor(cr, 0, floorY, W, H - floorY, Rgb{0.42, 0.33, 0.24}, W * 0.5, pc.S(90), true);
  // Ceiling beam and copper pipes.
  FillRect(cr, 0, 0, W, pc.Y(0.02), Rgb{0.12, 0.08, 0.06});
  Pipe(cr, 0, pc.Y(0.04), W, pc.Y(0.04), pc.S(16), copper);
  Pipe(cr, pc.X(0.985), pc.Y(0.04), pc.X(0.985), floorY, pc.S(16), copper);
  Gauge(cr, pc.X(0.93), pc.Y(0.12), pc.S(24), 0.6);
  // The feed pipe stops 24 scaled units above the centre of the gauge, which is the gauge's
  // radius, so it meets the rim and doesn't cross the dial.
  Pipe(cr, pc.X(0.93), pc.Y(0.04), pc.X(0.93), pc.Y(0.12) - pc.S(24), pc.S(8), brass);

  // The pegboard.
  Pegboard(cr, pc.X(0.04), pc.Y(0.1), pc.X(0.44), Dy(pc, 0.4), pc.S(1));
  // The round window high on the right, low sun blazing through it, and its beam.
  const double rwx = pc.X(0.76), rwy = pc.Y(0.2), rwr = Dy(pc, 0.19);
  // The beam is painted before the window, so the frame and the glass cover the edge where it
  // starts. It also comes before the bench and the lathe, which stand in front of it.
  Shaft(cr, {rwx - rwr * 0.7, rwy}, {rwx + rwr * 0.3, rwy + rwr * 0.8}, {pc.X(0.62), pc.Y(1.0)},
        {pc.X(0.36), pc.Y(0.95)}, Rgb{1.0, 0.85, 0.55}, 0.3);
  FillEllipse(cr, rwx, rwy, rwr + pc.S(18), rwr + pc.S(18), Rgb{0.3, 0.19, 0.1});
  // The bright inner circle is moved to the lower left of the window's centre, which makes the sun
  // look low. The outer circle matches the glass exactly.
  cairo_pattern_t* sun =
      cairo_pattern_create_radial(rwx - rwr * 0.2, rwy + rwr * 0.2, rwr * 0.1, rwx, rwy, rwr);
  cairo_pattern_add_color_stop_rgb(sun, 0, 1.0, 0.97, 0.85);
  cairo_pattern_add_color_stop_rgb(sun, 1, 0.98, 0.72, 0.42);
  EllipsePath(cr, rwx, rwy, rwr, rwr);
  cairo_set_source(cr, sun);
  cairo_fill(cr);
  cairo_pattern_destroy(sun);
  // Rooftops beyond, and the iron tracery of the window.
  cairo_save(cr);
  EllipsePath(cr, rwx, rwy, rwr, rwr);
  cairo_clip(cr);
  for (int i = 0; i < 5; ++i) {
    double hx = rwx - rwr + i * rwr * 0.45, hh = rwr * (0.25 + 0.12 * (i % 3));
    Poly(cr,
         {{hx, rwy + rwr},
          {hx, rwy + rwr - hh},
          {hx + rwr * 0.2, rwy + rwr - hh - rwr * 0.15},
          {hx + rwr * 0.4, rwy + rwr - hh},
          {hx + rwr * 0.4, rwy + rwr}},
         Rgb{0.55, 0.35, 0.3});
  }
  cairo_restore(cr);
  SetRgb(cr, Rgb{0.25, 0.16, 0.09});
  cairo_set_line_width(cr, pc.S(7));
  // Six full diameters make twelve bars, 30 degrees apart. They are stroked before the inner ring
  // is added, since cairo_arc would join the ring to the last bar.
  for (int i = 0; i < 6; ++i) {
    double a = i * M_PI / 6;
    cairo_move_to(cr, rwx - std::cos(a) * rwr, rwy - std::sin(a) * rwr);
    cairo_line_to(cr, rwx + std::cos(a) * rwr, rwy + std::sin(a) * rwr);
  }
  cairo_stroke(cr);
  cairo_arc(cr, rwx, rwy, rwr * 0.45, 0, 2 * M_PI);
  cairo_stroke(cr);
  const double shelfY = pc.Y(0.44);
  Board(cr, pc.X(0.57), shelfY, pc.X(0.36), pc.S(12), Rgb{0.45, 0.3, 0.17});
  for (int i = 0; i < 4; ++i) {
    double jx = pc.X(0.58) + i * pc.S(36);
    FillRect(cr, jx, shelfY - pc.S(44), pc.S(30), pc.S(44), Rgb{0.7, 0.8, 0.8}, 1.0, 0.45);
    FillRect(cr, jx + pc.S(3), shelfY - pc.S(22), pc.S(24), pc.S(20), i % 2 ? brass : copper, 0.8);
    FillRect(cr, jx, shelfY - pc.S(50), pc.S(30), pc.S(7), Rgb{0.3, 0.3, 0.32});
  }
  // Four jars, spaced 36 and 30 wide, take up 138 scaled units, so the free part of the shelf
  // starts at 150.
  pc.Stand(pc.X(0.58) + pc.S(150), pc.X(0.92), shelfY + 1);

  // The bench and its vice.
  const double benchTop = pc.Y(0.62);
  Workbench(pc, pc.X(0.03), pc.X(0.52), benchTop, floorY + pc.S(24), Rgb{0.5, 0.34, 0.18});
  Vice(cr, pc.X(0.05), benchTop, pc.S(80), pc.S(1));
  // The bench top is free from 0.15 on, to the right of the vice at its left end.
  pc.Stand(pc.X(0.15), pc.X(0.51), benchTop + pc.S(4));

  // The lathe on its iron stand, worked by a treadle.
  const double lx = pc.X(0.6), lw = pc.X(0.34), lTop = pc.Y(0.64);
  const Rgb iron{0.22, 0.26, 0.26};
  for (double f : {0.06, 0.88})
    Poly(cr,
         {{lx + lw * f, lTop},
          {lx + lw * (f + 0.06), lTop},
          {lx + lw * (f + 0.1), floorY + pc.S(20)},
          {lx + lw * (f - 0.04), floorY + pc.S(20)}},
         iron);
  FillRect(cr, lx, lTop, lw, pc.S(22), iron, 1.3);
  FillRect(cr, lx, lTop, lw, pc.S(5), Rgb{0.6, 0.62, 0.62});
  FillRect(cr, lx + pc.S(6), lTop - pc.S(80), lw * 0.2, pc.S(80), iron, 1.5);
  FillRect(cr, lx + lw * 0.78, lTop - pc.S(56), lw * 0.16, pc.S(56), iron, 1.5);
  // The spindle being turned, held between the chuck and the tailstock centre.
  const double axis = lTop - pc.S(42);
  FillRect(cr, lx + lw * 0.2 + pc.S(6), axis - pc.S(10), lw * 0.58, pc.S(20), brass);
  FillRect(cr, lx + lw * 0.2 + pc.S(6), axis - pc.S(10), lw * 0.58, pc.S(5), brass, 1.3);
  for (double f : {0.38, 0.5, 0.62})
    FillEllipse(cr, lx + lw * f, axis, pc.S(7), pc.S(15), brass, 1.15);
  FillRect(cr, lx + lw * 0.2, axis - pc.S(22), pc.S(16), pc.S(44), Rgb{0.5, 0.52, 0.54});
  FillRect(cr, lx + lw * 0.2, axis - pc.S(22), pc.S(16), pc.S(6), Rgb{0.75, 0.76, 0.78});
  // The stepped pulley on the headstock, and the tailstock's handwheel.
  for (int i = 0; i < 3; ++i)
    FillRect(cr, lx + pc.S(14) + i * pc.S(8), lTop - pc.S(100) + i * pc.S(7),
             lw * 0.2 - pc.S(16 + 16 * i), pc.S(8), Rgb{0.45, 0.48, 0.5}, 1.0 + 0.1 * i);
  SetRgb(cr, iron, 1.8);
  cairo_set_line_width(cr, pc.S(4));
  cairo_arc(cr, lx + lw * 0.97, axis + pc.S(4), pc.S(18), 0, 2 * M_PI);
  cairo_stroke(cr);
  StrokeLine(cr, lx + lw * 0.97, axis + pc.S(4), lx + lw * 0.97 + pc.S(18),
             axis + pc.S(4) - pc.S(18), pc.S(3), iron, 1.8);
  // The tool rest.
  FillRect(cr, lx + lw * 0.45, axis + pc.S(14), lw * 0.14, pc.S(5), iron, 1.8);
  FillRect(cr, lx + lw * 0.51, axis + pc.S(14), pc.S(8), lTop - axis - pc.S(14), iron, 1.8);
  // Flywheel and belt.
  const double fwx = lx + lw * 0.18, fwy = floorY - pc.S(40), fwr = pc.S(62);
  // The two strands of the belt leave the headstock close together and meet the flywheel at its
  // left and right edges. The wheel is painted afterwards and covers their ends.
  StrokeLine(cr, lx + lw * 0.1, lTop - pc.S(40), fwx - fwr, fwy, pc.S(3), Rgb{0.15, 0.1, 0.08});
  StrokeLine(cr, lx + lw * 0.14, lTop - pc.S(40), fwx + fwr, fwy, pc.S(3), Rgb{0.15, 0.1, 0.08});
  SetRgb(cr, iron, 1.4);
  cairo_set_line_width(cr, pc.S(8));
  cairo_arc(cr, fwx, fwy, fwr, 0, 2 * M_PI);
  cairo_stroke(cr);
  cairo_set_line_width(cr, pc.S(4));
  for (int i = 0; i < 6; ++i) {
    double a = i * M_PI / 3 + 0.3;
    cairo_move_to(cr, fwx, fwy);
    cairo_line_to(cr, fwx + std::cos(a) * fwr, fwy + std::sin(a) * fwr);
  }
  cairo_stroke(cr);
  StrokeLine(cr, fwx, fwy, lx + lw * 0.7, floorY + pc.S(14), pc.S(6), iron);
  // A lower tray between the legs.
  Board(cr, lx + lw * 0.36, floorY - pc.S(30), lw * 0.5, pc.S(10), Rgb{0.4, 0.28, 0.15});
  pc.Stand(lx + lw * 0.38, lx + lw * 0.84, floorY - pc.S(29));
  pc.Stand(lx + lw * 0.2, lx + lw * 0.76, lTop + 1);

  // Lamps and their light.
  for (double f : {0.2, 0.42}) {
    double drop = pc.Y(f == 0.42 ? 0.3 : 0.24) - pc.Y(0.04);
    // The cone starts 30 below the end of the cord, inside the shade, which is 110 wide and ends
    // 38.5 below it. It must be painted before the lamp, so that the shade hides its flat top.
    LampCone(cr, pc.X(f), pc.Y(0.04) + drop + pc.S(30), H, pc.S(110), pc.S(420),
             Rgb{1.0, 0.85, 0.5}, 0.22);
    Glow(cr, pc.X(f), pc.Y(0.93), pc.S(160), Rgb{1.0, 0.9, 0.6}, 0.3);
    HangingLamp(cr, pc.X(f), pc.Y(0.04), drop, pc.S(110), f > 0.3 ? copper : brass);
  }
  pc.Lie(pc.X(0.02), pc.X(0.98), pc.bottom() - 2, pc.bottom() - floorY - pc.S(30));
  Vignette(cr, W, H, 0.55);
}

// An arched stone bridge at dusk with strings of paper lanterns, mirrored in the dark water.
void PaintLanternBridge(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const double water = pc.Y(0.56);
  VerticalGradient(cr, 0, 0, W, water, Rgb{0.1, 0.1, 0.3}, Rgb{0.95, 0.55, 0.42});
  Stars(cr, 0, 0, W, pc.Y(0.12), 30, rng);
  FillEllipse(cr, pc.X(0.8), pc.Y(0.06), pc.S(22), pc.S(22), Rgb{0.98, 0.95, 0.82});
  // Far roofs and trees.
  const Rgb far{0.28, 0.2, 0.32};
  Hills(cr, 0, water, W, Dy(pc, 0.18), Shade(far, 1.2), rng);
  for (int i = 0; i < 6; ++i) {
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
  // The height of the deck is a parabola: `crown` in the middle of the picture and `ends` at both
  // sides. With crown 100 and ends 150, a quarter of the way along t is -0.5 and the deck lies at
  // 112.5. The wall, the parapet, the posts and the places to stand all take their height from it.
  auto deck = [&](double x) {
    double t = (x - W / 2) / (W / 2);
    return crown + (ends - crown) * t * t;
  };
  cairo_move_to(cr, 0, deck(0));
  // The deck is drawn in 20 straight pieces, and the parapet below uses the same 20, so their
  // edges coincide without slivers.
  for (int i = 1; i <= 20; ++i) cairo_line_to(cr, W * i / 20, deck(W * i / 20));
  cairo_line_to(cr, W, water);
  cairo_line_to(cr, archR, water);
  // The outline goes up and over the arch on its way back to the left, so the opening stays
  // unfilled and the water and sky painted earlier show through.
  cairo_curve_to(cr, archR, archTop - pc.S(20), W / 2 + pc.X(0.2), archTop, W / 2, archTop);
  cairo_curve_to(cr, W / 2 - pc.X(0.2), archTop, archL, archTop - pc.S(20), archL, water);
  cairo_line_to(cr, 0, water);
  cairo_close_path(cr);
  SetRgb(cr, stone);
  // The path is kept because the clip below is made from it. cairo_save doesn't store the path, so
  // it is still there afterwards, and the clip then uses it up.
  cairo_fill_preserve(cr);
  // Courses of dressed stone, lit warmer from the lanterns above.
  cairo_save(cr);
  cairo_clip(cr);
  VerticalGradient(cr, 0, crown, W, water - crown, Rgb{0.55, 0.4, 0.4}, Rgb{0.3, 0.26, 0.32});
  SetRgb(cr, stone, 0.6);
  cairo_set_line_width(cr, std::max(1.0, pc.S(2)));
  int course = 0;
  for (double y = crown; y < water; y += pc.S(26), ++course) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, W, y);
    // Every second course starts half a block further in, 30 out of 60, so the upright joints are
    // staggered as in real masonry.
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
  for (int i = 0; i <= 12; ++i) {
    double a = M_PI * i / 12;
    // The marks follow a half ellipse as wide and as high as the arch, and point outwards by 30
    // scaled units.
    double x = W / 2 - std::cos(a) * (archR - archL) / 2,
           y = water - std::sin(a) * (water - archTop);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x - std::cos(a) * pc.S(30), y - std::sin(a) * pc.S(30));
  }
  cairo_stroke(cr);
  // Parapet.
  for (int i = 0; i < 20; ++i) {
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
  std::vector<Pt> reflections;
  for (int s = 0; s < 2; ++s) {
    double x0 = posts[s], x1 = posts[s + 1];
    double y0 = deck(x0) - pc.S(34) - postH, y1 = deck(x1) - pc.S(34) - postH;
    // Each of the two spans carries two cords. The second hangs 24 lower at the posts and sags 120
    // instead of 60, so the rows draw apart towards the middle.
    for (int row = 0; row < 2; ++row) {
      double sag = pc.S(row == 0 ? 60 : 120), off = row * pc.S(24);
      Cord(cr, x0, y0 + off, x1, y1 + off, sag, pc.S(2), Rgb{0.15, 0.1, 0.1});
      // Five lanterns hang at sixths of the cord, which leaves the posts free. Each centre is 18
      // below the cord, more than the 15.4 that the upper cap reaches, so the cap just clears the
      // line.
      for (int i = 1; i < 6; ++i) {
        auto [lx, ly] = Sag(x0, y0 + off, x1, y1 + off, sag, i / 6.0);
        PaperLantern(cr, lx, ly + pc.S(18), pc.S(14), colours[(i + row + s) % 3]);
        // The positions are collected because the streaks on the water are painted after both
        // spans, on top of the light that the lanterns give off.
        reflections.push_back({lx, ly});
      }
    }
  }
  // Their reflections in the water.
  for (auto [x, y] : reflections) {
    // A point that is d above the water is mirrored 0.9d below it, and those that would fall
    // outside the picture are skipped. With the water at 300, a lantern point at 100 appears at
    // 480.
    double ry = water + (water - y) * 0.9;
    if (ry > H) continue;
    // Four short bars make one reflection. Going down they narrow from 28 to 15.4 and fade from
    // 0.5 to 0.2, and a small random shift breaks them up like ripples.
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
    // y grows downwards, so max picks the lower of the two ends of the section. On the curved rail
    // things then sit on or slightly in front of the stone and never hover above it.
    double y = std::max(deck(x0), deck(x1)) - pc.S(36);
    pc.Stand(x0 + pc.S(10), x1 - pc.S(10), y);
  }
  pc.Lie(pc.X(0.05), pc.X(0.95), pc.Y(0.85), pc.Y(0.85) - pc.Y(0.6));
  // Stone footings at either end of the arch.
  for (double x0 : {pc.X(0.0), pc.X(0.86)}) {
    Board(cr, x0, water - pc.S(4), pc.X(0.14), pc.S(16), Rgb{0.5, 0.42, 0.44});
    pc.Stand(x0 + pc.S(4), x0 + pc.X(0.14) - pc.S(4), water - pc.S(3));
  }
  pc.Lie(pc.X(0.02), pc.X(0.98), pc.bottom() - 2, pc.bottom() - bank);
}

// The main room of a mountain inn at night: a big stone fireplace ablaze, heavy beams, the bar
// with its tankards, and snowy peaks under the moon through the window.
void PaintMountainInn(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  // The room is drawn with the hearth on the left and then seen in a mirror, so that the fire
  // sits on the right-hand side; surfaces are mirrored to match.
  auto stand = [&](double x0, double x1, double y) { pc.Stand(W - x1, W - x0, y); };
  auto lie = [&](double x0, double x1, double y, double d) { pc.Lie(W - x1, W - x0, y, d); };
  cairo_save(cr);
  // Together the two calls map x to W - x. The shift has to come first, since scaling by -1 alone
  // would put the whole room to the left of the picture. Directions in the code below are those
  // before mirroring.
  cairo_translate(cr, W, 0);
  cairo_scale(cr, -1, 1);
  const Rgb plaster{0.42, 0.3, 0.22}, timber{0.2, 0.12, 0.07};
  const double floorY = pc.Y(0.8);
  VerticalGradient(cr, 0, 0, W, floorY, Shade(plaster, 0.6), plaster);
  PerspectiveFloor(cr, 0, floorY, W, H - floorY, Rgb{0.3, 0.19, 0.11}, W * 0.35, pc.S(70), false);

  // The window onto the snowy range.
  const double wx = pc.X(0.58), wy = pc.Y(0.07), ww = pc.X(0.3), wh = pc.Y(0.33) - wy;
  Board(cr, wx - pc.S(16), wy - pc.S(16), ww + pc.S(32), wh + pc.S(32), timber);
  VerticalGradient(cr, wx, wy, ww, wh, Rgb{0.04, 0.06, 0.18}, Rgb{0.18, 0.22, 0.4});
  // This inner save holds the clip for the window. Its restore lifts the clip but keeps the
  // mirror, which belongs to the outer save.
  cairo_save(cr);
  cairo_rectangle(cr, wx, wy, ww, wh);
  cairo_clip(cr);
  Stars(cr, wx, wy, ww, wh * 0.5, 20, rng);
  FillEllipse(cr, wx + ww * 0.8, wy + wh * 0.2, pc.S(14), pc.S(14), Rgb{0.98, 0.97, 0.88});
  // The range starts a tenth of the window's width outside the glass and is 1.2 times as wide, so
  // the slopes don't end in view. The snowfield painted next covers their feet.
  SnowPeaks(cr, wx - ww * 0.1, ww * 1.2, wy + wh, wh * 0.8, Rgb{0.3, 0.36, 0.5},
            Rgb{0.88, 0.92, 1.0}, rng);
  FillRect(cr, wx, wy + wh * 0.88, ww, wh * 0.12, Rgb{0.8, 0.85, 0.95});
  for (int i = 0; i < 8; ++i) Pine(cr, wx + ww * (0.05 + 0.13 * i), wy + wh, wh * 0.3, 0.45);
  cairo_restore(cr);
  for (int i = 1; i < 3; ++i) Board(cr, wx + ww * i / 3 - pc.S(4), wy, pc.S(8), wh, timber);
  Board(cr, wx, wy + wh / 2 - pc.S(4), ww, pc.S(8), timber);
  Board(cr, wx - pc.S(24), wy + wh + pc.S(14), ww + pc.S(48), pc.S(14), Rgb{0.35, 0.22, 0.12});
  stand(wx - pc.S(18), wx + ww + pc.S(18), wy + wh + pc.S(15));
  // Crossed snowshoes between the chimney and the window.
  for (double a : {-0.4, 0.4}) {
    cairo_save(cr);
    // The origin is moved to the middle of the pair and each shoe is turned about it, by 0.4
    // radians one way and then the other, so they cross at their centres.
    cairo_translate(cr, pc.X(0.52), pc.Y(0.22));
    cairo_rotate(cr, a);
    SetRgb(cr, Rgb{0.55, 0.4, 0.22});
    cairo_set_line_width(cr, pc.S(5));
    EllipsePath(cr, 0, 0, pc.S(22), pc.S(62));
    cairo_stroke(cr);
    SetRgb(cr, Rgb{0.75, 0.65, 0.45}, 1.0, 0.7);
    cairo_set_line_width(cr, 1);
    for (double y = -pc.S(50); y < pc.S(50); y += pc.S(10)) {
      cairo_move_to(cr, -pc.S(18), y);
      cairo_line_to(cr, pc.S(18), y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
  }

  // The stone fireplace and its chimney breast.
  const double fx0 = pc.X(0.08), fx1 = pc.X(0.46);
  StoneWall(cr, fx0, 0, fx1 - fx0, floorY + pc.S(10), Rgb{0.55, 0.5, 0.46}, pc.S(64), pc.S(38),
            rng);
  // Firelight reaches only the foot of the chimney breast.
  cairo_pattern_t* dim = cairo_pattern_create_linear(0, 0, 0, pc.Y(0.6));
  cairo_pattern_add_color_stop_rgba(dim, 0, 0.05, 0.03, 0.02, 0.7);
  cairo_pattern_add_color_stop_rgba(dim, 1, 0.05, 0.03, 0.02, 0.0);
  cairo_rectangle(cr, fx0, 0, fx1 - fx0, pc.Y(0.6));
  cairo_set_source(cr, dim);
  cairo_fill(cr);
  cairo_pattern_destroy(dim);
  const double hx0 = pc.X(0.13), hx1 = pc.X(0.41), hTop = pc.Y(0.52);
  cairo_move_to(cr, hx0, floorY);
  cairo_line_to(cr, hx0, hTop + pc.S(40));
  cairo_curve_to(cr, hx0, hTop, hx1, hTop, hx1, hTop + pc.S(40));
  cairo_line_to(cr, hx1, floorY);
  cairo_close_path(cr);
  SetRgb(cr, Rgb{0.08, 0.05, 0.04});
  cairo_fill(cr);
  const double fireX = (hx0 + hx1) / 2;
  // A wide glow first, then the logs, the flames, and a small bright glow over the flames to light
  // their core. The dark opening has to be there before any of them.
  Glow(cr, fireX, floorY - pc.S(40), pc.S(420), Rgb{1.0, 0.55, 0.2}, 0.5);
  StrokeLine(cr, fireX - pc.S(80), floorY - pc.S(6), fireX + pc.S(70), floorY - pc.S(26), pc.S(18),
             Rgb{0.3, 0.18, 0.1});
  StrokeLine(cr, fireX + pc.S(80), floorY - pc.S(6), fireX - pc.S(70), floorY - pc.S(26), pc.S(18),
             Rgb{0.35, 0.2, 0.12});
  Flames(cr, fireX, floorY - pc.S(14), pc.S(150), pc.S(150), rng);
  Glow(cr, fireX, floorY - pc.S(50), pc.S(120), Rgb{1.0, 0.9, 0.5}, 0.5);
  // Hearth stone.
  Board(cr, fx0 - pc.S(20), floorY, fx1 - fx0 + pc.S(40), pc.S(26), Rgb{0.5, 0.46, 0.42});
  // The hearth stone is offered only to the left and right of the opening, so nothing is placed in
  // front of the flames.
  stand(fx0 - pc.S(10), hx0 - pc.S(4), floorY + pc.S(2));
  stand(hx1 + pc.S(4), fx1 + pc.S(10), floorY + pc.S(2));
  // The mantel beam.
  const double mantel = pc.Y(0.44);
  Board(cr, fx0 - pc.S(30), mantel, fx1 - fx0 + pc.S(60), pc.S(30), Rgb{0.32, 0.2, 0.11});
  stand(fx0 - pc.S(20), fx1 + pc.S(20), mantel + 1);

  // Heavy ceiling beams.
  FillRect(cr, 0, 0, W, pc.Y(0.03), timber);
  for (int i = 0; i < 7; ++i)
    FillRect(cr, W * i / 6.0 - pc.S(24), 0, pc.S(48), pc.Y(0.06), timber, 1.3);
  FillRect(cr, pc.X(0.5), pc.Y(0.03), pc.S(28), floorY - pc.Y(0.03), timber, 1.2);

  // Back-bar shelf with tankards hanging under it.
  const double shelfY = pc.Y(0.48);
  Board(cr, pc.X(0.56), shelfY, pc.X(0.43), pc.S(14), Rgb{0.35, 0.22, 0.12});
  for (int i = 0; i < 7; ++i) {
    double mx = pc.X(0.58) + i * pc.S(50);
    const Rgb body = i % 2 ? Rgb{0.62, 0.62, 0.64} : Rgb{0.55, 0.35, 0.18};
    const double my = shelfY + pc.S(24);
    StrokeLine(cr, mx + pc.S(15), shelfY + pc.S(12), mx + pc.S(15), my, pc.S(2),
               Rgb{0.1, 0.1, 0.1});
    HorizontalGradient(cr, mx, my, pc.S(30), pc.S(36), Shade(body, 0.6), Shade(body, 1.2));
    for (double f : {0.15, 0.75}) FillRect(cr, mx, my + pc.S(36) * f, pc.S(30), pc.S(3), body, 0.5);
    FillRect(cr, mx - pc.S(2), my + pc.S(34), pc.S(34), pc.S(4), body, 0.8);
    SetRgb(cr, body, 0.8);
    cairo_set_line_width(cr, pc.S(4));
    // The handle is half a circle from -90 to +90 degrees, open towards the tankard. It bulges to
    // the right here and to the left in the finished picture.
    cairo_arc(cr, mx + pc.S(32), my + pc.S(18), pc.S(10), -M_PI / 2, M_PI / 2);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 3; ++i)
    Barrel(cr, pc.X(0.9) + i * pc.S(34) - pc.S(30), shelfY, pc.S(32), pc.S(44),
           Rgb{0.5, 0.32, 0.18});
  // The free part of the shelf ends at 0.84, before the three barrels, which start 30 scaled units
  // left of 0.9.
  stand(pc.X(0.57), pc.X(0.84), shelfY + 1);
  // The bar counter.
  const double barTop = pc.Y(0.7);
  FillRect(cr, pc.X(0.56), barTop, pc.X(0.44), floorY + pc.S(10) - barTop, Rgb{0.3, 0.18, 0.1});
  for (double x = pc.X(0.56); x < W; x += pc.S(40))
    FillRect(cr, x, barTop + pc.S(20), 2, floorY - barTop - pc.S(16), Rgb{0.15, 0.09, 0.05});
  Board(cr, pc.X(0.54), barTop - pc.S(14), pc.X(0.46), pc.S(18), Rgb{0.45, 0.28, 0.15});
  stand(pc.X(0.56), pc.X(0.99), barTop - pc.S(12));

  // Firelight across the room.
  Glow(cr, fireX, floorY, pc.S(700), Rgb{1.0, 0.6, 0.3}, 0.22);
  lie(pc.X(0.02), pc.X(0.98), pc.bottom() - 2, pc.bottom() - floorY - pc.S(30));
  // Matches the first save and ends the mirror. The vignette that follows is drawn in ordinary
  // coordinates over the finished room.
  cairo_restore(cr);
  Vignette(cr, W, H, 0.5);
}

}  // namespace content::scenes::places
