// Set pieces that only the places of the fourth and fifth episodes are made of.
#include "scenes/places/middle/MiddlePieces.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace content::scenes::places::middle {

// Turns a fraction of the usable height into a length, with no offset for pc.top(). With top 100
// and bottom 600, 0.18 gives 90. Use it for heights and gaps, and pc.Y for positions.
double Dy(const PlaceCanvas& pc, double f) {
  return f * (pc.bottom() - pc.top());
}

// Fills a closed polygon through the points in the given order; k and a go to SetRgb as shade and
// opacity. The path is not cleared first, so a path left open by the caller would be filled along
// with it. An empty list paints nothing.
void Poly(cairo_t* cr, std::initializer_list<Pt> pts, Rgb c, double k, double a) {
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

// A point on a hanging cord, for t from 0 to 1. The term 4t(1 - t) is 0 at both ends and 1 in the
// middle, so sag is the drop at mid-span. With both ends at y = 100 and sag 40, t = 0.25 gives 130
// and t = 0.5 gives 140.
Pt Sag(double x0, double y0, double x1, double y1, double sag, double t) {
  return {x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + sag * 4 * t * (1 - t)};
}

// Draws the curve of Sag as 20 straight pieces. Anything hung with Sag and the same arguments
// therefore lies on the cord, give or take the flattening.
void Cord(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double width,
          Rgb c) {
  SetRgb(cr, c);
  // The floor keeps thin cords visible on small canvases.
  cairo_set_line_width(cr, std::max(0.6, width));
  for (int i = 0; i <= 20; ++i) {
    auto [x, y] = Sag(x0, y0, x1, y1, sag, i / 20.0);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_stroke(cr);
}

// Fills the quadrilateral a-b-c-d with light that is strongest at a and gone at d. Corners must go
// round the shape, with a-b as the bright edge and c-d as the far one, since the gradient runs
// along a-d.
void Shaft(cairo_t* cr, Pt a, Pt b, Pt c, Pt d, Rgb col, double alpha) {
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
  // The context holds its own reference to the source, so the pattern can be released here.
  cairo_pattern_destroy(p);
}

// Passes the top corners first, so the light is strongest at y0. topW and botW are full widths
// about cx.
void LampCone(cairo_t* cr, double cx, double y0, double y1, double topW, double botW, Rgb col,
              double alpha) {
  Shaft(cr, {cx - topW / 2, y0}, {cx + topW / 2, y0}, {cx + botW / 2, y1}, {cx - botW / 2, y1}, col,
        alpha);
}

// Three layers, red, orange and yellow, painted in that order so that the smaller, brighter ones
// end up on top. They have 5, 4 and 3 tongues, and the innermost is 0.44 of the width and 0.4 of
// the height.
void Flames(cairo_t* cr, double cx, double base, double w, double h, SceneRandom& rng) {
  const Rgb layers[] = {{0.85, 0.25, 0.08}, {0.98, 0.55, 0.12}, {1.0, 0.85, 0.35}};
  for (int l = 0; l < 3; ++l) {
    double lw = w * (1.0 - l * 0.28), lh = h * (1.0 - l * 0.3);
    int tongues = 5 - l;
    for (int i = 0; i < tongues; ++i) {
      // Tongues sit in the middle of equal slots, moved by up to 5% of the layer's width.
      double tx = cx - lw / 2 + lw * (i + 0.5) / tongues + rng.Real(-0.05, 0.05) * lw;
      double th = lh * rng.Real(0.55, 1.0);
      // tw is half a tongue's width at 0.9 of a slot, so neighbours overlap into one fire. The
      // outer tongues reach a little past w.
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

// x and top are the log's upper left corner. The sawn face is centred on x + w, so the log sticks
// out 0.28 h beyond w.
void LyingLog(cairo_t* cr, double x, double top, double w, double h, Rgb bark) {
  VerticalGradient(cr, x, top, w, h, Shade(bark, 1.2), Shade(bark, 0.6));
  SetRgb(cr, bark, 0.5, 0.7);
  cairo_set_line_width(cr, 1.2);
  // Grain strokes in steps of 0.9 h, so h must be above zero for the loop to advance.
  for (double gx = x + h * 0.5; gx < x + w - h * 0.3; gx += h * 0.9) {
    cairo_move_to(cr, gx, top + h * 0.25);
    cairo_line_to(cr, gx + h * 0.6, top + h * 0.3);
  }
  cairo_stroke(cr);
  FillEllipse(cr, x + w, top + h / 2, h * 0.28, h / 2, Rgb{0.82, 0.66, 0.42});
  SetRgb(cr, Rgb{0.55, 0.38, 0.2});
  cairo_set_line_width(cr, 1);
  EllipsePath(cr, x + w, top + h / 2, h * 0.16, h * 0.28);
  cairo_stroke(cr);
}

// Outline points hold x in half widths from cx and y in heights from top, mirrored left and right.
// The tail reaches 1.04 h, slightly below the nominal height.
void Hide(cairo_t* cr, double cx, double top, double w, double h, Rgb c, SceneRandom& rng) {
  static const double outline[][2] = {{0.3, 0.0},    {0.5, 0.06},   {0.95, 0.1},   {0.62, 0.24},
                                      {0.55, 0.45},  {0.62, 0.7},   {0.92, 0.88},  {0.5, 0.86},
                                      {0.22, 0.94},  {0.06, 1.04},  {-0.06, 1.04}, {-0.22, 0.94},
                                      {-0.5, 0.86},  {-0.92, 0.88}, {-0.62, 0.7},  {-0.55, 0.45},
                                      {-0.62, 0.24}, {-0.95, 0.1},  {-0.5, 0.06},  {-0.3, 0.0}};
  cairo_new_path(cr);
  for (const auto& p : outline) {
    // The two points on the top edge are not moved, so that edge stays straight and meets the
    // pegs. The others shift by up to 0.04, the same amount in x and y.
    double j = (p[1] > 0.01) ? rng.Real(-0.04, 0.04) : 0.0;
    // With the path just cleared, the first line_to acts as a move_to.
    cairo_line_to(cr, cx + (p[0] + j) * w / 2, top + (p[1] + j) * h);
  }
  cairo_close_path(cr);
  cairo_pattern_t* pat =
      cairo_pattern_create_radial(cx, top + h * 0.45, w * 0.1, cx, top + h * 0.45, w * 0.6);
  cairo_pattern_add_color_stop_rgb(pat, 0, std::min(1.0, c.r * 1.2), std::min(1.0, c.g * 1.2),
                                   std::min(1.0, c.b * 1.2));
  cairo_pattern_add_color_stop_rgb(pat, 1, c.r * 0.6, c.g * 0.6, c.b * 0.6);
  cairo_set_source(cr, pat);
  // Keeps the path for the darker outline stroked below.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(pat);
  SetRgb(cr, c, 0.45);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Pegs at the outline's top corners, 0.3 of a half width from the centre. Their 6 by 8 size does
  // not scale with w.
  for (double f : {-0.3, 0.3}) {
    cairo_set_source_rgb(cr, 0.7, 0.65, 0.55);
    cairo_rectangle(cr, cx + f * w / 2 - 3, top - 4, 6, 8);
    cairo_fill(cr);
  }
}

// The thread is laid down at full height first, then the two wooden flanges, each 0.14 h, cover
// its ends.
void Spool(cairo_t* cr, double cx, double base, double w, double h, Rgb thread) {
  FillRect(cr, cx - w * 0.35, base - h, w * 0.7, h, thread);
  FillRect(cr, cx - w * 0.35, base - h, w * 0.2, h, thread, 1.25);
  FillRect(cr, cx - w / 2, base - h * 0.14, w, h * 0.14, Rgb{0.8, 0.62, 0.4});
  FillRect(cr, cx - w / 2, base - h, w, h * 0.14, Rgb{0.8, 0.62, 0.4});
}

// An end-on roll: a disc, winding lines and a dark core. Callers need to leave no open path,
// because cairo_arc draws a line from a current point to its start.
void PaperRoll(cairo_t* cr, double cx, double cy, double r) {
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.93, 0.89, 0.8);
  cairo_fill(cr);
  cairo_set_source_rgba(cr, 0.6, 0.52, 0.4, 0.7);
  cairo_set_line_width(cr, 1);
  // Rings at 0.35, 0.5, 0.65, 0.8 and 0.95 of the radius, clear of the core at 0.22.
  for (double k = 0.35; k < 1.0; k += 0.15) {
    cairo_arc(cr, cx, cy, r * k, 0, 2 * M_PI);
    cairo_stroke(cr);
  }
  cairo_set_source_rgb(cr, 0.45, 0.33, 0.2);
  cairo_arc(cr, cx, cy, r * 0.22, 0, 2 * M_PI);
  cairo_fill(cr);
}

// x is the left side and base the bottom. The handle and its knobs overhang by more than 0.1 w on
// both sides, and the screw rises to 1.02 h, so leave room around the given box.
void BookPress(cairo_t* cr, double x, double base, double w, double h) {
  const Rgb iron{0.2, 0.22, 0.24};
  FillRect(cr, x, base - h * 0.12, w, h * 0.12, iron, 1.1);
  FillRect(cr, x + w * 0.05, base - h * 0.75, w * 0.12, h * 0.65, iron);
  FillRect(cr, x + w * 0.83, base - h * 0.75, w * 0.12, h * 0.65, iron);
  FillRect(cr, x, base - h * 0.82, w, h * 0.1, iron, 1.2);
  FillRect(cr, x + w * 0.15, base - h * 0.42, w * 0.7, h * 0.08, iron, 1.4);
  // Books squeezed in the press.
  const Rgb books[] = {{0.55, 0.2, 0.15}, {0.2, 0.3, 0.45}, {0.3, 0.42, 0.25}};
  // Book tops lie at 0.22, 0.32 and 0.42 h. With a thickness of 0.09 h a thin dark line stays
  // between them, and the lowest rests just above the foot plate.
  for (int i = 0; i < 3; ++i)
    FillRect(cr, x + w * 0.2, base - h * (0.12 + 0.1 * (i + 1)), w * 0.6, h * 0.09, books[i]);
  FillRect(cr, x + w * 0.46, base - h * 1.02, w * 0.08, h * 0.62, Rgb{0.55, 0.5, 0.42});
  StrokeLine(cr, x - w * 0.1, base - h * 0.98, x + w * 1.1, base - h * 0.98, h * 0.05, iron, 1.3);
  for (double f : {-0.1, 1.1})
    FillEllipse(cr, x + w * f, base - h * 0.98, h * 0.05, h * 0.05, iron);
}

// The lever goes well outside the box, to 1.35 w on the right and above h at its knob.
void Guillotine(cairo_t* cr, double x, double base, double w, double h) {
  const Rgb iron{0.28, 0.3, 0.32};
  FillRect(cr, x, base - h * 0.2, w, h * 0.2, Rgb{0.35, 0.24, 0.14});
  FillRect(cr, x, base - h * 0.24, w, h * 0.05, Rgb{0.86, 0.82, 0.72});
  FillRect(cr, x + w * 0.08, base - h, w * 0.07, h * 0.8, iron);
  FillRect(cr, x + w * 0.85, base - h, w * 0.07, h * 0.8, iron);
  FillRect(cr, x + w * 0.05, base - h * 1.04, w * 0.9, h * 0.08, iron, 1.2);
  // The blade spans exactly the gap between the posts, 0.15 to 0.85 w. It is 0.12 h deep at both
  // ends and hangs lower on the right.
  Poly(cr,
       {{x + w * 0.15, base - h * 0.9},
        {x + w * 0.85, base - h * 0.62},
        {x + w * 0.85, base - h * 0.5},
        {x + w * 0.15, base - h * 0.78}},
       Rgb{0.75, 0.78, 0.8});
  StrokeLine(cr, x + w * 0.9, base - h * 0.7, x + w * 1.35, base - h * 1.05, h * 0.06, iron);
  FillEllipse(cr, x + w * 1.35, base - h * 1.05, h * 0.07, h * 0.07, Rgb{0.15, 0.1, 0.08});
}

// Legs come first, then the shelf and the top, so the boards cover the leg ends. The shelf is
// registered as a standing place here, while the bench top is left to the caller.
void Workbench(PlaceCanvas& pc, double x0, double x1, double top, double floor, Rgb c) {
  cairo_t* cr = pc.cr();
  double t = pc.S(24), leg = pc.S(26);
  FillRect(cr, x0 + pc.S(16), top + t, leg, floor - top - t, c, 0.6);
  FillRect(cr, x1 - pc.S(16) - leg, top + t, leg, floor - top - t, c, 0.6);
  // The shelf lies 70% of the way down: with top 300 and floor 500 it is at 440.
  double shelf = top + (floor - top) * 0.7;
  Board(cr, x0 + pc.S(10), shelf, x1 - x0 - pc.S(20), pc.S(12), Shade(c, 0.8));
  Board(cr, x0, top, x1 - x0, t, c);
  SetRgb(cr, c, 0.7);
  cairo_rectangle(cr, x0, top + t * 0.55, x1 - x0, 1.5);
  cairo_fill(cr);
  pc.Stand(x0 + pc.S(40), x1 - pc.S(40), shelf + 1);
}

// The frame extends 10 s beyond the given rectangle on all sides. The map takes the upper left,
// two tall notes the right and two short ones the bottom.
void NoticeBoard(cairo_t* cr, double x, double y, double w, double h, double s, SceneRandom& rng) {
  Board(cr, x - s * 10, y - s * 10, w + s * 20, h + s * 20, Rgb{0.38, 0.24, 0.12});
  FillRect(cr, x, y, w, h, Rgb{0.74, 0.56, 0.36});
  // A trail map with contour lines and a red route.
  double mx = x + w * 0.06, my = y + h * 0.08, mw = w * 0.5, mh = h * 0.62;
  FillRect(cr, mx, my, mw, mh, Rgb{0.78, 0.86, 0.7});
  cairo_set_source_rgba(cr, 0.35, 0.5, 0.3, 0.8);
  cairo_set_line_width(cr, 1.2);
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
    // Notes 0 and 1 stack at x = 0.62, and notes 2 and 3 sit side by side at 0.1 and 0.38. At 0.3
    // wide they overlap slightly, like pinned paper.
    double nx = x + w * (i < 2 ? 0.62 : 0.1 + 0.28 * (i - 2));
    double ny = y + h * (i < 2 ? 0.08 + 0.42 * i : 0.74);
    double nw = w * 0.3, nh = h * (i < 2 ? 0.36 : 0.2);
    cairo_save(cr);
    // The origin moves to the note's centre before turning, so the paper, its lines and its pin
    // tilt together about the middle. The restore undoes this for the next note.
    cairo_translate(cr, nx + nw / 2, ny + nh / 2);
    cairo_rotate(cr, rng.Real(-0.06, 0.06));
    cairo_set_source_rgb(cr, 0.95, 0.93, 0.84);
    cairo_rectangle(cr, -nw / 2, -nh / 2, nw, nh);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 0.3, 0.3, 0.35, 0.6);
    // The step of at least 4 keeps the lines apart on small notes. How many are drawn depends on
    // the note's height, and so does the number of values taken from rng.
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

// base is the floor and pipeTop the upper end of the flue, which must lie above base - h. The glow
// is painted first so the iron stands dark against it.
void Stove(cairo_t* cr, double cx, double base, double w, double h, double pipeTop, double s) {
  const Rgb iron{0.16, 0.16, 0.17};
  Glow(cr, cx, base - h * 0.35, w * 1.6, Rgb{1.0, 0.55, 0.2}, 0.35);
  // The extra 2 units push the pipe into the lid, which is painted later and hides the joint.
  FillRect(cr, cx - w * 0.12, pipeTop, w * 0.24, base - h - pipeTop + 2, iron, 1.3);
  for (double f : {0.3, 0.65})
    FillRect(cr, cx - w * 0.15, pipeTop + (base - h - pipeTop) * f, w * 0.3, s * 5, iron, 0.8);
  FillRect(cr, cx - w * 0.45, base - h * 0.12, w * 0.9, h * 0.06, iron);
  for (double f : {-0.38, 0.38})
    FillRect(cr, cx + f * w - s * 4, base - h * 0.08, s * 8, h * 0.08, iron);
  EllipsePath(cr, cx, base - h * 0.45, w / 2, h * 0.36);
  // A gradient across the body, brightest at 0.4 of the width, makes the flat ellipse look round.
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
  SetRgb(cr, iron);
  cairo_set_line_width(cr, std::max(1.0, s * 2));
  // The bars run from 0.56 h to 0.28 h, exactly the top and bottom of the fire opening centred at
  // 0.42 h.
  for (double f : {-0.1, 0.0, 0.1}) {
    cairo_move_to(cr, cx + f * w, base - h * 0.56);
    cairo_line_to(cr, cx + f * w, base - h * 0.28);
  }
  cairo_stroke(cr);
}

// All sizes come from w. The brim goes first so that the crown and band sit on it, and the crown's
// middle point is lower than its sides to form the crease.
void BrimHat(cairo_t* cr, double cx, double cy, double w, Rgb c) {
  FillEllipse(cr, cx, cy + w * 0.12, w / 2, w * 0.1, c, 0.8);
  Poly(cr,
       {{cx - w * 0.25, cy + w * 0.1},
        {cx - w * 0.2, cy - w * 0.2},
        {cx, cy - w * 0.12},
        {cx + w * 0.2, cy - w * 0.2},
        {cx + w * 0.25, cy + w * 0.1}},
       c);
  FillRect(cr, cx - w * 0.25, cy + w * 0.02, w * 0.5, w * 0.06, Rgb{0.3, 0.2, 0.12});
}

// cy is the middle of the body. With its caps the lantern spans about 1.1 r up and down, while the
// glow reaches 3.2 r and tints what is already painted around it.
void PaperLantern(cairo_t* cr, double cx, double cy, double r, Rgb c) {
  Glow(cr, cx, cy, r * 3.2, Rgb{1.0, 0.7, 0.35}, 0.35);
  FillEllipse(cr, cx, cy, r * 0.8, r, c);
  FillEllipse(cr, cx - r * 0.15, cy - r * 0.1, r * 0.4, r * 0.6, Rgb{1.0, 0.9, 0.6}, 1.0, 0.55);
  FillRect(cr, cx - r * 0.35, cy - r * 1.1, r * 0.7, r * 0.22, Rgb{0.15, 0.1, 0.08});
  FillRect(cr, cx - r * 0.35, cy + r * 0.9, r * 0.7, r * 0.22, Rgb{0.15, 0.1, 0.08});
}

// turn is the wheel's angle in radians. Spokes and paddles both repeat every pi / 8, so turning by
// that much gives the same picture. Paddles reach 1.1 r, beyond the rim.
void WaterWheel(cairo_t* cr, double cx, double cy, double r, double turn) {
  const Rgb wood{0.36, 0.26, 0.17};
  int n = 16;
  SetRgb(cr, wood, 0.8);
  cairo_set_line_width(cr, r * 0.05);
  // Eight full diameters make sixteen spokes, one for each paddle.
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
    // The pair (-sa, ca) points along the rim, so the small offsets give the paddle its thickness
    // at whatever angle it stands.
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

void Millstone(cairo_t* cr, double cx, double cy, double r) {
  FillEllipse(cr, cx, cy, r, r, Rgb{0.62, 0.6, 0.56});
  // The lighter disc is moved up and left for a lit face. At 0.85 r it still stays within the
  // stone and leaves a darker rim at the lower right.
  FillEllipse(cr, cx - r * 0.1, cy - r * 0.1, r * 0.85, r * 0.85, Rgb{0.7, 0.68, 0.64});
  SetRgb(cr, Rgb{0.42, 0.4, 0.38});
  cairo_set_line_width(cr, std::max(1.0, r * 0.04));
  for (int i = 0; i < 10; ++i) {
    double a = i * 2 * M_PI / 10;
    // Grooves start at 0.22 r, just outside the 0.18 r eye, and end 0.35 radians further round,
    // which gives them their slant.
    cairo_move_to(cr, cx + r * 0.22 * std::cos(a), cy + r * 0.22 * std::sin(a));
    cairo_line_to(cr, cx + r * 0.92 * std::cos(a + 0.35), cy + r * 0.92 * std::sin(a + 0.35));
  }
  cairo_stroke(cr);
  FillEllipse(cr, cx, cy, r * 0.18, r * 0.18, Rgb{0.2, 0.18, 0.16});
}

// x is the left of the jaws and heights follow from w; s sets just the handle's thickness. Paint
// it after the bench, because the clamp plate lies below benchTop and has to cover the bench's
// edge.
void Vice(cairo_t* cr, double x, double benchTop, double w, double s) {
  const Rgb iron{0.25, 0.35, 0.32};
  FillRect(cr, x, benchTop - w * 0.55, w * 0.3, w * 0.55, iron);
  FillRect(cr, x + w * 0.42, benchTop - w * 0.55, w * 0.3, w * 0.55, iron, 1.2);
  FillRect(cr, x - w * 0.05, benchTop - w * 0.62, w * 0.82, w * 0.1, iron, 0.8);
  FillRect(cr, x + w * 0.72, benchTop - w * 0.32, w * 0.4, w * 0.1, Rgb{0.6, 0.6, 0.62});
  StrokeLine(cr, x + w * 1.1, benchTop - w * 0.6, x + w * 1.1, benchTop - w * 0.02, s * 4,
             Rgb{0.65, 0.65, 0.67});
  FillRect(cr, x - w * 0.02, benchTop, w * 0.74, w * 0.14, iron, 0.7);
}

void Pegboard(cairo_t* cr, double x, double y, double w, double h, double s) {
  Board(cr, x - s * 6, y - s * 6, w + s * 12, h + s * 12, Rgb{0.35, 0.22, 0.12});
  FillRect(cr, x, y, w, h, Rgb{0.4, 0.32, 0.22});
  cairo_set_source_rgba(cr, 0.25, 0.17, 0.1, 0.8);
  // The minimum step of 5 keeps the holes apart at small scales and the loops moving.
  double step = std::max(5.0, s * 16);
  for (double py = y + step / 2; py < y + h; py += step)
    for (double px = x + step / 2; px < x + w; px += step) {
      cairo_arc(cr, px, py, std::max(0.8, s * 2.2), 0, 2 * M_PI);
      cairo_fill(cr);
    }
  const Rgb steel{0.55, 0.57, 0.6}, copper{0.78, 0.45, 0.22}, brass{0.8, 0.66, 0.3};
  // Pliers.
  for (int i = 0; i < 3; ++i) {
    // The handles end 11 s to either side of the jaw at px + 3 s, so the pliers hang open evenly.
    double px = x + w * (0.08 + 0.08 * i), py = y + h * 0.1;
    StrokeLine(cr, px, py, px - s * 8, py + h * 0.34, s * 5, Rgb{0.7, 0.15, 0.1});
    StrokeLine(cr, px + s * 6, py, px + s * 14, py + h * 0.34, s * 5, Rgb{0.7, 0.15, 0.1});
    StrokeLine(cr, px + s * 3, py - s * 4, px + s * 3, py + h * 0.06, s * 7, steel);
  }
  // Calipers and files.
  StrokeLine(cr, x + w * 0.42, y + h * 0.08, x + w * 0.42, y + h * 0.5, s * 6, steel);
  StrokeLine(cr, x + w * 0.42, y + h * 0.08, x + w * 0.52, y + h * 0.08, s * 6, steel);
  StrokeLine(cr, x + w * 0.46, y + h * 0.12, x + w * 0.52, y + h * 0.26, s * 4, steel);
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
  // A single stroke goes down the shaft, out 0.08 w to the crank and back to the same axis for the
  // bit.
  cairo_move_to(cr, bx, by - h * 0.3);
  cairo_line_to(cr, bx, by - h * 0.18);
  cairo_line_to(cr, bx + w * 0.08, by - h * 0.1);
  cairo_line_to(cr, bx, by);
  cairo_line_to(cr, bx, by + h * 0.3);
  cairo_stroke(cr);
  FillEllipse(cr, bx, by - h * 0.32, s * 9, s * 6, Rgb{0.5, 0.3, 0.15});
}

// The cord hangs drop units from the ceiling and the shade starts there, so the lamp takes up
// about 0.43 w more below that. The glow comes before the shade, and the bright ellipse last so it
// lies over the lower rim.
void HangingLamp(cairo_t* cr, double cx, double ceiling, double drop, double w, Rgb shade) {
  StrokeLine(cr, cx, ceiling, cx, ceiling + drop, std::max(1.0, w * 0.03), Rgb{0.1, 0.08, 0.06});
  Glow(cr, cx, ceiling + drop + w * 0.3, w * 1.2, Rgb{1.0, 0.85, 0.5}, 0.55);
  Poly(cr,
       {{cx - w * 0.12, ceiling + drop},
        {cx + w * 0.12, ceiling + drop},
        {cx + w * 0.5, ceiling + drop + w * 0.35},
        {cx - w * 0.5, ceiling + drop + w * 0.35}},
       shade);
  Poly(cr,
       {{cx - w * 0.12, ceiling + drop},
        {cx - w * 0.02, ceiling + drop},
        {cx - w * 0.2, ceiling + drop + w * 0.35},
        {cx - w * 0.5, ceiling + drop + w * 0.35}},
       shade, 1.35);
  FillEllipse(cr, cx, ceiling + drop + w * 0.36, w * 0.5, w * 0.07, Rgb{1.0, 0.93, 0.7});
}

void Reeds(cairo_t* cr, double x0, double x1, double base, double h, double s, SceneRandom& rng) {
  // The step is at least 2 units, so the loop moves on even when s is tiny.
  for (double x = x0; x < x1; x += std::max(2.0, s * rng.Real(5, 12))) {
    // lean is a share of the reed's own height, at most 0.15 either way, so tall reeds bend
    // further.
    double rh = h * rng.Real(0.55, 1.0), lean = rng.Real(-0.15, 0.15) * rh;
    SetRgb(cr, Rgb{0.35, 0.48, 0.22}, rng.Real(0.7, 1.15));
    cairo_set_line_width(cr, std::max(1.0, s * 3));
    cairo_move_to(cr, x, base);
    cairo_curve_to(cr, x, base - rh * 0.5, x + lean * 0.5, base - rh * 0.8, x + lean, base - rh);
    cairo_stroke(cr);
    // About a third carry a brown head, a short thick stroke between 0.92 and 0.78 of the reed's
    // height.
    if (rng.Chance(0.35)) {
      cairo_set_source_rgb(cr, 0.4, 0.25, 0.13);
      cairo_set_line_width(cr, std::max(2.0, s * 7));
      cairo_move_to(cr, x + lean * 0.95, base - rh * 0.92);
      cairo_line_to(cr, x + lean * 0.98, base - rh * 0.78);
      cairo_stroke(cr);
    }
  }
}

// Seven fronds fan out from one root at (cx, base), and size is the greatest length before
// flattening. shade multiplies the green directly.
void Fern(cairo_t* cr, double cx, double base, double size, double shade, SceneRandom& rng) {
  for (int f = 0; f < 7; ++f) {
    // Angles run from 0.12 pi to 0.88 pi, left to right, with a little jitter, so no frond lies
    // flat on the ground.
    double a = M_PI * (0.12 + 0.76 * f / 6.0) + rng.Real(-0.08, 0.08);
    double len = size * rng.Real(0.7, 1.0);
    double ex = cx - std::cos(a) * len, ey = base - std::sin(a) * len * 0.7;
    // The control point is halfway out but higher than the tip (0.9 against 0.7), which makes the
    // frond arch and droop.
    double mx = cx - std::cos(a) * len * 0.5, my = base - std::sin(a) * len * 0.9;
    cairo_set_source_rgb(cr, 0.2 * shade, 0.5 * shade, 0.18 * shade);
    cairo_set_line_width(cr, std::max(1.0, size * 0.03));
    cairo_move_to(cr, cx, base);
    cairo_curve_to(cr, mx, my, mx, my, ex, ey);
    cairo_stroke(cr);
    for (int l = 1; l < 8; ++l) {
      double t = l / 8.0;
      // Places the leaflets on a quadratic curve through the same root, control and tip. They
      // shorten outwards, from about 0.146 of size at the first to 0.062 at the seventh.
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

// The trunk starts above y = 0, so it runs out of the picture at the top whatever its base. It
// widens from 0.84 w at the top to 1.5 w at the roots.
void Trunk(cairo_t* cr, double cx, double base, double w, Rgb bark) {
  // The gradient covers w alone. Cairo extends the end colours beyond it, so the flared roots take
  // the dark edge tones.
  cairo_pattern_t* p = cairo_pattern_create_linear(cx - w / 2, 0, cx + w / 2, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, bark.r * 0.6, bark.g * 0.6, bark.b * 0.6);
  cairo_pattern_add_color_stop_rgb(p, 0.35, bark.r * 1.15, bark.g * 1.15, bark.b * 1.15);
  cairo_pattern_add_color_stop_rgb(p, 1, bark.r * 0.45, bark.g * 0.45, bark.b * 0.45);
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

void SnowPeaks(cairo_t* cr, double x, double w, double base, double h, Rgb rock, Rgb snow,
               SceneRandom& rng) {
  int n = 4;
  for (int i = 0; i < n; ++i) {
    // One peak in each quarter of the width, kept off the quarter's edges. Half widths of 0.25 to
    // 0.4 w make them overlap, later ones in front, and the outer ones may spill past x and x + w.
    double px = x + w * (i + rng.Real(0.2, 0.8)) / n, ph = h * rng.Real(0.55, 1.0);
    double half = w * rng.Real(0.25, 0.4);
    Poly(cr, {{px - half, base}, {px, base - ph}, {px + half, base}}, rock);
    // The cap's outer points lie on the slopes: 0.32 of the half width from the peak, the slope is
    // at 0.68 of the height. The lower edge zigzags between 0.58 and 0.7.
    Poly(cr,
         {{px - half * 0.32, base - ph * 0.68},
          {px, base - ph},
          {px + half * 0.32, base - ph * 0.68},
          {px + half * 0.12, base - ph * 0.6},
          {px, base - ph * 0.7},
          {px - half * 0.15, base - ph * 0.58}},
         snow);
    // A half transparent shadow on the right flank, laid over rock and snow alike, so it must come
    // after the cap.
    Poly(cr, {{px, base - ph}, {px + half * 0.32, base - ph * 0.68}, {px + half, base}, {px, base}},
         rock, 0.8, 0.45);
  }
}

// base is the ground line and cx the middle. The gradient runs from the upper left to the lower
// right, which lights the stone from the left.
void Boulder(cairo_t* cr, double cx, double base, double w, double h, Rgb c, bool moss) {
  cairo_move_to(cr, cx - w / 2, base);
  cairo_curve_to(cr, cx - w * 0.55, base - h * 0.6, cx - w * 0.3, base - h, cx, base - h);
  cairo_curve_to(cr, cx + w * 0.35, base - h, cx + w * 0.55, base - h * 0.5, cx + w / 2, base);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(cx - w / 2, base - h, cx + w / 2, base);
  cairo_pattern_add_color_stop_rgb(p, 0, std::min(1.0, c.r * 1.3), std::min(1.0, c.g * 1.3),
                                   std::min(1.0, c.b * 1.3));
  cairo_pattern_add_color_stop_rgb(p, 1, c.r * 0.55, c.g * 0.55, c.b * 0.55);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  if (moss) {
    // The moss cap rises to about 0.94 h, since a curve stays below control points at 1.02 h, and
    // comes back along a flatter arc.
    cairo_move_to(cr, cx - w * 0.38, base - h * 0.72);
    cairo_curve_to(cr, cx - w * 0.2, base - h * 1.02, cx + w * 0.25, base - h * 1.02, cx + w * 0.4,
                   base - h * 0.7);
    cairo_curve_to(cr, cx + w * 0.1, base - h * 0.8, cx - w * 0.1, base - h * 0.78, cx - w * 0.38,
                   base - h * 0.72);
    cairo_set_source_rgba(cr, 0.4, 0.58, 0.22, 0.9);
    cairo_fill(cr);
  }
}

// Four rows from far to near, with feet at 0.55, 0.7, 0.85 and 1.0 of h and sizes of 50, 90, 130
// and 170 times s. s must be above zero, as the spacing depends on it.
void PineRows(cairo_t* cr, double x, double y, double w, double h, double s, SceneRandom& rng) {
  for (int row = 0; row < 4; ++row) {
    double base = y + h * (0.55 + 0.15 * row), size = s * (50 + 40 * row);
    // k drops from 0.95 to 0.41 towards the front and is both the shade factor and, as 1 - k, the
    // amount of colour added.
    double k = 0.95 - row * 0.18;
    // Rows begin and end 0.3 of a size outside the area. Trees are about 0.56 of their height wide
    // but stand 0.3 to 0.5 of a size apart, so they mostly overlap.
    for (double px = x - size * 0.3; px < x + w + size * 0.3; px += size * rng.Real(0.3, 0.5)) {
      double th = size * rng.Real(0.8, 1.2);
      Poly(cr, {{px - th * 0.28, base}, {px, base - th}, {px + th * 0.28, base}},
           Rgb{0.2 + 0.25 * (1 - k), 0.38 + 0.2 * (1 - k), 0.28 + 0.3 * (1 - k)}, k);
    }
  }
}

}  // namespace content::scenes::places::middle
