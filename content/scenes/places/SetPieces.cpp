// Set pieces shared by the places: walls, floors, windows, furniture, machinery, water and sky.
#include "scenes/places/SetPieces.h"

#include <algorithm>
#include <cmath>

namespace content::scenes::places {

// Multiplying by k darkens below 1 and lightens above it; the clamp holds bright channels at full,
// so 0.9 with k = 1.25 gives 1.0 and not 1.125.
void SetRgb(cairo_t* cr, Rgb c, double k, double a) {
  cairo_set_source_rgba(cr, std::clamp(c.r * k, 0.0, 1.0), std::clamp(c.g * k, 0.0, 1.0),
                        std::clamp(c.b * k, 0.0, 1.0), a);
}

// A t of 0 gives a and 1 gives b. Nothing is clamped, so a t outside that range runs past the two
// colours.
Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Shade(Rgb c, double k) {
  return {std::clamp(c.r * k, 0.0, 1.0), std::clamp(c.g * k, 0.0, 1.0),
          std::clamp(c.b * k, 0.0, 1.0)};
}

void FillRect(cairo_t* cr, double x, double y, double w, double h, Rgb c, double k, double a) {
  SetRgb(cr, c, k, a);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Degenerate radii would make cairo's matrix singular.
  cairo_scale(cr, std::max(0.1, rx), std::max(0.1, ry));
  // Starting a new subpath stops cairo from joining the arc to an earlier current point with a
  // straight line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // The path keeps its shape when the matrix is restored, and a later stroke gets an even width
  // because the pen is no longer stretched by the scale.
  cairo_restore(cr);
}

void FillEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double k,
                 double a) {
  EllipsePath(cr, cx, cy, rx, ry);
  SetRgb(cr, c, k, a);
  cairo_fill(cr);
}

void StrokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c,
                double k, double a) {
  SetRgb(cr, c, k, a);
  // The lower limit keeps lines visible when the caller's width shrinks with a small picture.
  cairo_set_line_width(cr, std::max(0.6, width));
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

// Fills and consumes the path the caller has already built, so any shape can carry the gradient.
// y0 and y1 place the two colours, and beyond them the end colour simply continues.
void FillPathVertically(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The context holds its own reference to its source, so this only gives up ours.
  cairo_pattern_destroy(p);
}

void VerticalGradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom) {
  cairo_rectangle(cr, x, y, w, h);
  FillPathVertically(cr, y, y + h, top, bottom);
}

void HorizontalGradient(cairo_t* cr, double x, double y, double w, double h, Rgb left, Rgb right) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, left.r, left.g, left.b);
  cairo_pattern_add_color_stop_rgb(p, 1, right.r, right.g, right.b);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// The light upper edge and dark lower edge are capped by the height, so thin boards still show
// their middle colour: a height of 30 gives strips of 3 and 2, a height of 6 gives 2 and 1.5.
void Board(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
  SetRgb(cr, c);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  SetRgb(cr, c, 1.25);
  cairo_rectangle(cr, x, y, w, std::min(3.0, h / 3));
  cairo_fill(cr);
  SetRgb(cr, c, 0.6);
  cairo_rectangle(cr, x, y + h - std::min(2.0, h / 4), w, std::min(2.0, h / 4));
  cairo_fill(cr);
}

void PlankWall(cairo_t* cr, double x, double y, double w, double h, Rgb c, double plank,
               SceneRandom& rng) {
  // The width plank has to be above zero for px to advance. The last plank is cut to what remains:
  // 100 pixels at 30 each give three full planks and one of 10.
  for (double px = x; px < x + w; px += plank) {
    double pw = std::min(plank, x + w - px);
    SetRgb(cr, c, rng.Real(0.85, 1.1));
    cairo_rectangle(cr, px, y, pw, h);
    cairo_fill(cr);
    SetRgb(cr, c, 0.55);
    cairo_rectangle(cr, px + pw - 2, y, 2, h);
    cairo_fill(cr);
    // A knot or two.
    SetRgb(cr, c, 0.7, 0.6);
    cairo_save(cr);
    cairo_translate(cr, px + pw * rng.Real(0.3, 0.7), y + h * rng.Real(0.1, 0.9));
    cairo_scale(cr, 1, 2.2);
    cairo_arc(cr, 0, 0, std::max(1.5, pw * 0.08), 0, 2 * M_PI);
    // The path is already stretched into an upright oval here, so the matrix can be restored
    // before the fill.
    cairo_restore(cr);
    cairo_fill(cr);
  }
}

void LogWall(cairo_t* cr, double x, double y, double w, double h, Rgb c, double log) {
  for (double ly = y; ly < y + h; ly += log) {
    // The bottom log is cut to the wall's height, and its gradient is squeezed into that
    // remainder, so it still looks round.
    double lh = std::min(log, y + h - ly);
    VerticalGradient(cr, x, ly, w, lh, Shade(c, 1.2), Shade(c, 0.7));
    SetRgb(cr, c, 0.45);
    cairo_rectangle(cr, x, ly + lh - 2, w, 2);
    cairo_fill(cr);
  }
}

void StoneWall(cairo_t* cr, double x, double y, double w, double h, Rgb c, double bw, double bh,
               SceneRandom& rng) {
  // The whole wall is first laid in the dark joint colour; the stones then leave 2-pixel margins
  // through which it shows.
  SetRgb(cr, c, 0.5);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  int row = 0;
  // Odd rows start half a stone to the left, so upright joints don't line up. With bw = 60 the
  // first stone of row 1 would begin at x - 30; trimmed to the wall, it covers x to x + 28.
  for (double by = y; by < y + h; by += bh, ++row)
    for (double bx = x - (row % 2) * bw / 2; bx < x + w; bx += bw) {
      double x0 = std::max(x, bx + 2), x1 = std::min(x + w, bx + bw - 2);
      double y1 = std::min(y + h, by + bh - 2);
      // Trimming at the edges can leave a stone with no width or height; such slivers are skipped.
      if (x1 <= x0 || y1 <= by + 2) continue;
      SetRgb(cr, c, rng.Real(0.82, 1.12));
      cairo_rectangle(cr, x0, by + 2, x1 - x0, y1 - by - 2);
      cairo_fill(cr);
    }
}

void Checker(cairo_t* cr, double x, double y, double w, double h, Rgb a, Rgb b, double size) {
  for (double ty = y; ty < y + h; ty += size)
    for (double tx = x; tx < x + w; tx += size) {
      // The parity of column plus row picks the colour: column 1 of row 0 gets b, column 1 of row
      // 1 gets a. Counting starts from x and y, so the top left tile has colour a wherever the
      // floor lies.
      bool odd = (static_cast<int>((tx - x) / size) + static_cast<int>((ty - y) / size)) % 2;
      SetRgb(cr, odd ? b : a);
      cairo_rectangle(cr, tx, ty, std::min(size, x + w - tx), std::min(size, y + h - ty));
      cairo_fill(cr);
    }
}

void PerspectiveFloor(cairo_t* cr, double x, double y, double w, double h, Rgb c, double vanishX,
                      double spacing, bool crossJoints) {
  VerticalGradient(cr, x, y, w, h, Shade(c, 0.75), c);
  // The joints below are drawn well beyond the floor's sides, and the clip trims them to it. It
  // lasts until the restore at the end.
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_set_line_width(cr, 2);
  SetRgb(cr, c, 0.6);
  // The extra lines help cover the corners when vanishX is off centre.
  int n = static_cast<int>(w / spacing) + 4;
  // Each joint spreads from 0.3 to 1.2 spacings per index on its way down, which makes the boards
  // seem to widen towards the viewer: with a spacing of 100, joint 2 runs from vanishX + 60 to
  // vanishX + 240.
  for (int i = -n; i <= n; ++i) {
    cairo_move_to(cr, vanishX + i * spacing * 0.3, y);
    cairo_line_to(cr, vanishX + i * spacing * 1.2, y + h);
  }
  cairo_stroke(cr);
  // Gaps between cross joints grow by 1.3 each time to match that depth: a spacing of 100 puts
  // them at 0, 30, 69 and about 120 pixels below y.
  if (crossJoints)
    for (double ly = y, step = spacing * 0.3; ly < y + h; ly += step, step *= 1.3) {
      cairo_move_to(cr, x, ly);
      cairo_line_to(cr, x + w, ly);
      cairo_stroke(cr);
    }
  cairo_restore(cr);
}

void Window(cairo_t* cr, double x, double y, double w, double h, Rgb frame, Outlook outlook,
            int panesX, int panesY) {
  double f = std::max(4.0, std::min(w, h) * 0.06);
  // The frame is one solid board reaching f beyond the glass on each side; the view painted next
  // covers its middle and leaves the border.
  Board(cr, x - f, y - f, w + 2 * f, h + 2 * f, frame);
  // These are the daylight colours. The cases below replace only what differs, so Water changes
  // the land colour and keeps the day sky.
  Rgb top{0.45, 0.7, 0.95}, low{0.82, 0.9, 1.0}, land{0.35, 0.55, 0.35};
  switch (outlook) {
    case Outlook::Day:
      break;
    case Outlook::Dusk:
      top = {0.35, 0.3, 0.55}, low = {0.98, 0.66, 0.42}, land = {0.25, 0.22, 0.3};
      break;
    case Outlook::Night:
      top = {0.04, 0.06, 0.18}, low = {0.14, 0.16, 0.32}, land = {0.06, 0.1, 0.1};
      break;
    case Outlook::Forest:
      land = {0.12, 0.32, 0.16};
      break;
    case Outlook::Snow:
      top = {0.6, 0.72, 0.86}, low = {0.92, 0.94, 0.98}, land = {0.9, 0.92, 0.96};
      break;
    case Outlook::Water:
      land = {0.25, 0.45, 0.65};
      break;
  }
  VerticalGradient(cr, x, y, w, h, top, low);
  SetRgb(cr, land);
  if (outlook == Outlook::Forest) {
    for (double px = x - 6; px < x + w + 6; px += std::max(6.0, w / 9)) {
      double th = h * (0.35 + 0.25 * std::sin(px * 0.37));
      cairo_move_to(cr, px - w / 12, y + h);
      cairo_line_to(cr, px, y + h - th);
      cairo_line_to(cr, px + w / 12, y + h);
      cairo_close_path(cr);
    }
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_fill(cr);
    cairo_restore(cr);
  } else if (outlook == Outlook::Water) {
    cairo_rectangle(cr, x, y + h * 0.62, w, h * 0.38);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
    for (int i = 0; i < 4; ++i) {
      cairo_rectangle(cr, x + w * (0.1 + 0.22 * i), y + h * (0.7 + 0.06 * (i % 2)), w * 0.12, 1.5);
      cairo_fill(cr);
    }
  } else {
    // The horizon is a single curve from 75 per cent of the height at the left to 68 per cent at
    // the right, closed along the bottom edge.
    cairo_move_to(cr, x, y + h * 0.75);
    cairo_curve_to(cr, x + w * 0.3, y + h * 0.55, x + w * 0.6, y + h * 0.9, x + w, y + h * 0.68);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_fill(cr);
  }
  if (outlook == Outlook::Night) {
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.8);
    cairo_arc(cr, x + w * 0.7, y + h * 0.25, std::min(w, h) * 0.08, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  // The bars come after the view so that they lie over it. They stand at even fractions of the
  // glass: three panes across put them at one and two thirds, one pane gives none.
  double bar = std::max(3.0, f * 0.6);
  for (int i = 1; i < panesX; ++i) Board(cr, x + w * i / panesX - bar / 2, y, bar, h, frame);
  for (int i = 1; i < panesY; ++i) Board(cr, x, y + h * i / panesY - bar / 2, w, bar, frame);
  // Glass sheen.
  cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
  // The sheen is a slanted band, 15 per cent of the width across, painted last so that it also
  // passes over the bars.
  cairo_move_to(cr, x + w * 0.1, y + h);
  cairo_line_to(cr, x + w * 0.45, y);
  cairo_line_to(cr, x + w * 0.6, y);
  cairo_line_to(cr, x + w * 0.25, y + h);
  cairo_fill(cr);
}

void Shelf(PlaceCanvas& pc, double x0, double x1, double y, Rgb c) {
  cairo_t* cr = pc.cr();
  double t = std::max(4.0, pc.S(10));
  Board(cr, x0, y, x1 - x0, t, c);
  SetRgb(cr, c, 0.6);
  cairo_rectangle(cr, x0 + pc.S(14), y + t, pc.S(8), pc.S(20));
  cairo_rectangle(cr, x1 - pc.S(22), y + t, pc.S(8), pc.S(20));
  cairo_fill(cr);
  // The standing line lies one pixel inside the board, so objects touch the wood, and the ends are
  // drawn in by 6 so none is offered a place at the very edge.
  pc.Stand(x0 + 6, x1 - 6, y + 1);
}

// The leg height legH is used as plain pixels, while the top's thickness and the legs' widths go
// through S(). A caller that wants the whole table to follow the picture's scale has to scale legH
// itself. The full height is the thickness of the top plus legH.
void Table(PlaceCanvas& pc, double x, double y, double w, double legH, Rgb c) {
  cairo_t* cr = pc.cr();
  double top = std::max(6.0, pc.S(16));
  SetRgb(cr, c, 0.7);
  cairo_rectangle(cr, x + pc.S(10), y + top, pc.S(12), legH);
  cairo_rectangle(cr, x + w - pc.S(22), y + top, pc.S(12), legH);
  cairo_fill(cr);
  Board(cr, x, y, w, top, c);
  pc.Stand(x + 8, x + w - 8, y + 4);
}

void Counter(PlaceCanvas& pc, double x, double y, double w, double h, Rgb c, Rgb top) {
  cairo_t* cr = pc.cr();
  VerticalGradient(cr, x, y, w, h, c, Shade(c, 0.7));
  SetRgb(cr, c, 0.8);
  for (double px = x + pc.S(40); px < x + w - pc.S(20); px += pc.S(80)) {
    cairo_rectangle(cr, px, y + pc.S(24), pc.S(2), h - pc.S(34));
    cairo_fill(cr);
  }
  Board(cr, x - pc.S(8), y - pc.S(12), w + pc.S(16), pc.S(14), top);
  // The top board starts S(12) above y, so this line is S(2) below its upper edge. Objects
  // therefore stand on the board, not on the front panel that begins at y.
  pc.Stand(x, x + w, y - pc.S(10));
}

void Bookcase(PlaceCanvas& pc, double x, double y, double w, double h, Rgb c) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  Board(cr, x, y, w, h, c);
  SetRgb(cr, c, 0.45);
  double side = pc.S(10);
  cairo_rectangle(cr, x + side, y + side, w - 2 * side, h - 2 * side);
  cairo_fill(cr);
  // Rows follow from the height, about 95 full-screen pixels each, with no fewer than two: at
  // scale 1 a height of 380 gives 4 rows and a height of 100 gives 2.
  int rows = std::max(2, static_cast<int>(h / pc.S(95)));
  double rh = (h - 2 * side) / rows;
  for (int r = 0; r < rows; ++r) {
    // This is the lower end of row r. For the last row it meets the inner bottom edge, and the
    // shelf board is drawn S(8) above it.
    double sy = y + side + (r + 1) * rh;
    double bx = x + side + 2;
    // Books start at the left and run to a random point 25 to 60 per cent across; the rest of the
    // row stays empty and is offered to Stand below.
    double freeFrom = x + side + (w - 2 * side) * rng.Real(0.25, 0.6);
    while (bx < freeFrom) {
      double bw = pc.S(rng.Real(9, 18)), bh = rh * rng.Real(0.55, 0.85);
      cairo_set_source_rgb(cr, rng.Real(0.2, 0.8), rng.Real(0.1, 0.5), rng.Real(0.1, 0.5));
      cairo_rectangle(cr, bx, sy - pc.S(8) - bh, bw, bh);
      cairo_fill(cr);
      bx += bw + 1;
    }
    Board(cr, x + side * 0.6, sy - pc.S(8), w - side * 1.2, pc.S(10), Shade(c, 1.15));
    pc.Stand(freeFrom + 4, x + w - side - 4, sy - pc.S(7));
  }
}

void Crate(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
  Board(cr, x, y, w, h, c);
  SetRgb(cr, c, 0.7);
  cairo_set_line_width(cr, std::max(2.0, w * 0.06));
  // The inner frame and the diagonal brace form one path, so a single stroke draws both with the
  // same width.
  cairo_rectangle(cr, x + 3, y + 3, w - 6, h - 6);
  cairo_move_to(cr, x + 3, y + 3);
  cairo_line_to(cr, x + w - 3, y + h - 3);
  cairo_stroke(cr);
}

void Sack(cairo_t* cr, double cx, double bottom, double w, double h, Rgb c) {
  // The outline starts at the left of the neck, runs down the bulging side, along the ground and
  // up the other side, and closes over a slightly raised top. The value bottom is the ground line,
  // so sacks of different heights stand level.
  cairo_move_to(cr, cx - w * 0.35, bottom - h * 0.85);
  cairo_curve_to(cr, cx - w * 0.6, bottom - h * 0.5, cx - w * 0.6, bottom, cx - w * 0.3, bottom);
  cairo_line_to(cr, cx + w * 0.3, bottom);
  cairo_curve_to(cr, cx + w * 0.6, bottom, cx + w * 0.6, bottom - h * 0.5, cx + w * 0.35,
                 bottom - h * 0.85);
  cairo_curve_to(cr, cx + w * 0.2, bottom - h * 1.02, cx - w * 0.2, bottom - h * 1.02,
                 cx - w * 0.35, bottom - h * 0.85);
  cairo_close_path(cr);
  // Shading runs from left to right with the brightest point at 40 per cent, which makes the flat
  // outline look round.
  cairo_pattern_t* p = cairo_pattern_create_linear(cx - w / 2, 0, cx + w / 2, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, c.r * 0.7, c.g * 0.7, c.b * 0.7);
  cairo_pattern_add_color_stop_rgb(p, 0.4, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(p, 1, c.r * 0.6, c.g * 0.6, c.b * 0.6);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  SetRgb(cr, c, 0.5);
  cairo_set_line_width(cr, std::max(1.5, w * 0.03));
  cairo_move_to(cr, cx - w * 0.3, bottom - h * 0.82);
  cairo_line_to(cr, cx + w * 0.3, bottom - h * 0.82);
  cairo_stroke(cr);
}

void Barrel(cairo_t* cr, double cx, double bottom, double w, double h, Rgb c) {
  cairo_move_to(cr, cx - w * 0.42, bottom);
  // The control points lie farther out than the corners, so the side swells from 0.42 to nearly
  // 0.52 of the width at mid-height.
  cairo_curve_to(cr, cx - w * 0.55, bottom - h * 0.35, cx - w * 0.55, bottom - h * 0.65,
                 cx - w * 0.42, bottom - h);
  cairo_line_to(cr, cx + w * 0.42, bottom - h);
  cairo_curve_to(cr, cx + w * 0.55, bottom - h * 0.65, cx + w * 0.55, bottom - h * 0.35,
                 cx + w * 0.42, bottom);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(cx - w / 2, 0, cx + w / 2, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, c.r * 0.6, c.g * 0.6, c.b * 0.6);
  cairo_pattern_add_color_stop_rgb(p, 0.45, c.r * 1.1, c.g * 1.1, c.b * 1.1);
  cairo_pattern_add_color_stop_rgb(p, 1, c.r * 0.5, c.g * 0.5, c.b * 0.5);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_set_source_rgb(cr, 0.3, 0.3, 0.32);
  // Each hoop is centred on its fraction of the height: for h = 100 the lower one covers 15 to 21
  // pixels above the ground.
  for (double f : {0.18, 0.82}) {
    cairo_rectangle(cr, cx - w * 0.5, bottom - h * f - h * 0.03, w, h * 0.06);
    cairo_fill(cr);
  }
}

void Gear(cairo_t* cr, double cx, double cy, double r, int teeth, Rgb c, double turn) {
  // The angle tooth is half of the pitch. With 12 teeth the pitch is 30 degrees and tooth is 15,
  // so a tooth spans 15 degrees at its root and 10.5 at its tip, leaving a 15-degree gap before
  // the next.
  double inner = r * 0.82, tooth = M_PI / teeth;
  cairo_new_path(cr);
  for (int i = 0; i < teeth; ++i) {
    double a = turn + i * 2 * M_PI / teeth;
    // After cairo_new_path there is no current point, so the first of these calls acts as a move
    // and starts the outline.
    cairo_line_to(cr, cx + inner * std::cos(a - tooth * 0.5),
                  cy + inner * std::sin(a - tooth * 0.5));
    cairo_line_to(cr, cx + r * std::cos(a - tooth * 0.35), cy + r * std::sin(a - tooth * 0.35));
    cairo_line_to(cr, cx + r * std::cos(a + tooth * 0.35), cy + r * std::sin(a + tooth * 0.35));
    cairo_line_to(cr, cx + inner * std::cos(a + tooth * 0.5),
                  cy + inner * std::sin(a + tooth * 0.5));
  }
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  // The hub circle runs against the direction of the outline. Under cairo's default winding rule
  // the two cancel out, which leaves a real hole showing what is behind the gear.
  cairo_arc_negative(cr, cx, cy, r * 0.25, 2 * M_PI, 0);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(p, 0, std::min(1.0, c.r * 1.3), std::min(1.0, c.g * 1.3),
                                   std::min(1.0, c.b * 1.3));
  cairo_pattern_add_color_stop_rgb(p, 1, c.r * 0.6, c.g * 0.6, c.b * 0.6);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Spokes' shadows.
  SetRgb(cr, c, 0.5, 0.6);
  cairo_set_line_width(cr, std::max(1.5, r * 0.06));
  cairo_arc(cr, cx, cy, r * 0.62, 0, 2 * M_PI);
  cairo_stroke(cr);
}

void Pipe(cairo_t* cr, double x0, double y0, double x1, double y1, double thick, Rgb c) {
  double len = std::hypot(x1 - x0, y1 - y0);
  // Ends less than a pixel apart give no useful direction, so nothing is drawn.
  if (len < 1) return;
  cairo_save(cr);
  cairo_translate(cr, x0, y0);
  // From here x runs along the pipe and y across it. One gradient across the thickness then suits
  // a pipe at any angle, as the pattern is set under this matrix.
  cairo_rotate(cr, std::atan2(y1 - y0, x1 - x0));
  cairo_pattern_t* p = cairo_pattern_create_linear(0, -thick / 2, 0, thick / 2);
  cairo_pattern_add_color_stop_rgb(p, 0, c.r * 0.6, c.g * 0.6, c.b * 0.6);
  cairo_pattern_add_color_stop_rgb(p, 0.3, std::min(1.0, c.r * 1.3), std::min(1.0, c.g * 1.3),
                                   std::min(1.0, c.b * 1.3));
  cairo_pattern_add_color_stop_rgb(p, 1, c.r * 0.45, c.g * 0.45, c.b * 0.45);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, 0, -thick / 2, len, thick);
  cairo_fill(cr);
  // The collars at both ends are 1.4 times as thick as the pipe. They reach past the gradient,
  // whose end colours continue there.
  double fl = thick * 0.35;
  cairo_rectangle(cr, 0, -thick * 0.7, fl, thick * 1.4);
  cairo_rectangle(cr, len - fl, -thick * 0.7, fl, thick * 1.4);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void Gauge(cairo_t* cr, double cx, double cy, double r, double needle) {
  cairo_set_source_rgb(cr, 0.55, 0.45, 0.2);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.95, 0.93, 0.85);
  cairo_arc(cr, cx, cy, r * 0.8, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
  cairo_set_line_width(cr, std::max(1.0, r * 0.06));
  for (int i = 0; i <= 8; ++i) {
    // Nine ticks cover 270 degrees, from 0.75 pi at the lower left over the top to 2.25 pi at the
    // lower right, because angles grow clockwise when y points down.
    double a = M_PI * (0.75 + i * 0.1875);
    cairo_move_to(cr, cx + r * 0.62 * std::cos(a), cy + r * 0.62 * std::sin(a));
    cairo_line_to(cr, cx + r * 0.75 * std::cos(a), cy + r * 0.75 * std::sin(a));
  }
  cairo_stroke(cr);
  // The needle uses the same sweep as the ticks: 0.5 gives 1.5 pi, which points straight up.
  // Values outside 0 to 1 rest on the first or last tick.
  double a = M_PI * (0.75 + 1.5 * std::clamp(needle, 0.0, 1.0));
  cairo_set_source_rgb(cr, 0.75, 0.1, 0.1);
  cairo_set_line_width(cr, std::max(1.5, r * 0.1));
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx + r * 0.7 * std::cos(a), cy + r * 0.7 * std::sin(a));
  cairo_stroke(cr);
}

void Pillar(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
  HorizontalGradient(cr, x, y, w, h, Shade(c, 0.7), Shade(c, 1.1));
  // This second gradient repaints the right 45 per cent and falls off to dark, so the light seems
  // to strike just past the middle.
  HorizontalGradient(cr, x + w * 0.55, y, w * 0.45, h, Shade(c, 1.1), Shade(c, 0.6));
  SetRgb(cr, c, 0.6, 0.5);
  for (int i = 1; i < 4; ++i) {
    cairo_rectangle(cr, x + w * i / 4.0 - 1, y, 2, h);
    cairo_fill(cr);
  }
  // The two slabs overhang by 15 per cent on each side. For w = 100 the upper one covers y - 20 to
  // y + 2, so it rises above the given height, while the lower one sits mostly within it.
  Board(cr, x - w * 0.15, y - w * 0.2, w * 1.3, w * 0.22, c);
  Board(cr, x - w * 0.15, y + h - w * 0.2, w * 1.3, w * 0.22, c);
}

void Steps(cairo_t* cr, double x, double bottom, double w, double top, int count, double inset,
           Rgb c) {
  // Both bottom and top are y positions, with top the smaller. From 600 to 480 in 4 steps, each is
  // 30 high and the last begins at 480.
  double sh = (bottom - top) / count;
  for (int i = 0; i < count; ++i) {
    // Each step loses inset on both sides, so w has to be more than 2 * inset * (count - 1) for
    // the highest step to keep a width.
    double sx = x + inset * i, sw = w - 2 * inset * i, sy = bottom - (i + 1) * sh;
    VerticalGradient(cr, sx, sy, sw, sh, Shade(c, 1.15), Shade(c, 0.75));
    SetRgb(cr, c, 1.35);
    cairo_rectangle(cr, sx, sy, sw, std::max(2.0, sh * 0.12));
    cairo_fill(cr);
  }
}

void Lantern(cairo_t* cr, double cx, double cy, double size, bool lit) {
  // The glow comes first so that it lies behind the lantern. The point (cx, cy) is where the
  // lantern hangs; at size 100 its body runs from 47 to 117 pixels below that, and its foot ends
  // at 129.
  if (lit) Glow(cr, cx, cy + size * 0.9, size * 1.6, Rgb{1, 0.8, 0.4}, 0.45);
  cairo_set_source_rgb(cr, 0.15, 0.12, 0.1);
  cairo_set_line_width(cr, std::max(1.0, size * 0.05));
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx, cy + size * 0.35);
  cairo_stroke(cr);
  cairo_rectangle(cr, cx - size * 0.3, cy + size * 0.35, size * 0.6, size * 0.12);
  cairo_fill(cr);
  if (lit)
    cairo_set_source_rgb(cr, 1, 0.85, 0.45);
  else
    cairo_set_source_rgb(cr, 0.55, 0.5, 0.4);
  cairo_rectangle(cr, cx - size * 0.24, cy + size * 0.47, size * 0.48, size * 0.7);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.15, 0.12, 0.1);
  cairo_rectangle(cr, cx - size * 0.3, cy + size * 1.17, size * 0.6, size * 0.12);
  cairo_rectangle(cr, cx - size * 0.03, cy + size * 0.47, size * 0.06, size * 0.7);
  cairo_fill(cr);
}

void Pine(cairo_t* cr, double x, double base, double h, double shade) {
  cairo_set_source_rgb(cr, 0.3 * shade, 0.2 * shade, 0.1 * shade);
  cairo_rectangle(cr, x - h * 0.04, base - h * 0.2, h * 0.08, h * 0.2);
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    // Tiers rise by 0.2 of h but are 0.32 tall, so each covers the tip of the one below: at h =
    // 100 the first spans 15 to 47 above the base and the second starts at 35. The last tip
    // reaches 107, a little above h.
    double ty = base - h * 0.15 - i * h * 0.2;
    double tw = h * (0.36 - i * 0.07);
    cairo_set_source_rgb(cr, 0.1 * shade, (0.35 + 0.04 * i) * shade, 0.18 * shade);
    cairo_move_to(cr, x - tw, ty);
    cairo_line_to(cr, x, ty - h * 0.32);
    cairo_line_to(cr, x + tw, ty);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

void LeafyTree(cairo_t* cr, double x, double base, double h, Rgb leaves) {
  cairo_set_source_rgb(cr, 0.35, 0.24, 0.14);
  cairo_move_to(cr, x - h * 0.05, base);
  cairo_line_to(cr, x - h * 0.03, base - h * 0.55);
  cairo_line_to(cr, x + h * 0.03, base - h * 0.55);
  cairo_line_to(cr, x + h * 0.05, base);
  cairo_fill(cr);
  // Each row holds a sideways offset, a height above the base and a radius, all as fractions of h,
  // so the crown grows with the tree.
  const double blobs[][3] = {
      {0, 0.68, 0.26}, {-0.2, 0.58, 0.2}, {0.2, 0.6, 0.21}, {-0.1, 0.82, 0.2}, {0.12, 0.84, 0.19}};
  for (const auto& b : blobs) {
    // Higher blobs are painted lighter, as if lit from above: a height of 0.58 gives a factor of
    // 1.024 and 0.84 gives 1.102.
    SetRgb(cr, leaves, 0.85 + b[1] * 0.3);
    cairo_arc(cr, x + b[0] * h, base - b[1] * h, b[2] * h, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

void Water(cairo_t* cr, double x, double y, double w, double h, Rgb c, SceneRandom& rng) {
  VerticalGradient(cr, x, y, w, h, Shade(c, 0.8), Shade(c, 1.1));
  cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
  // The number of glints follows the area, with at least four for a small pool: 600 by 200 gives
  // 24.
  int n = static_cast<int>(w * h / 6000) + 4;
  for (int i = 0; i < n; ++i) {
    double ry = y + rng.Real(0.05, 0.95) * h;
    // Glints lower down are longer, up to 58 pixels, so the near water looks closer. The start is
    // drawn from 0 to w - rw to keep them inside, which needs a w larger than that.
    double rw = rng.Real(10, 40) * (0.5 + (ry - y) / h);
    cairo_rectangle(cr, x + rng.Real(0, w - rw), ry, rw, 2);
    cairo_fill(cr);
  }
}

void Awning(cairo_t* cr, double x, double y, double w, double h, Rgb a, Rgb b) {
  // Stripes are about 0.45 of the height wide, but the 8-pixel floor keeps a flat awning from
  // breaking into hairlines: 300 by 60 gives 11 stripes of about 27.
  int stripes = std::max(2, static_cast<int>(w / std::max(8.0, h * 0.45)));
  double sw = w / stripes;
  for (int i = 0; i < stripes; ++i) {
    SetRgb(cr, i % 2 ? b : a);
    double sx = x + i * sw;
    cairo_move_to(cr, sx, y);
    cairo_line_to(cr, sx + sw, y);
    cairo_line_to(cr, sx + sw, y + h * 0.8);
    cairo_arc_negative(cr, sx + sw / 2, y + h * 0.8, sw / 2, 0, M_PI);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  cairo_set_source_rgba(cr, 0, 0, 0, 0.2);
  cairo_rectangle(cr, x, y, w, h * 0.12);
  cairo_fill(cr);
}

void Hills(cairo_t* cr, double x, double baseY, double w, double height, Rgb c, SceneRandom& rng) {
  SetRgb(cr, c);
  cairo_move_to(cr, x, baseY);
  double px = x, py = baseY - height * rng.Real(0.3, 1.0);
  cairo_line_to(cr, px, py);
  for (double step = w / 5; px < x + w;) {
    double nx = px + step, ny = baseY - height * rng.Real(0.3, 1.0);
    // Each control point shares the height of its nearest end, so the curve is level where it
    // meets the next one and the ridge has no corners.
    cairo_curve_to(cr, px + step * 0.5, py, nx - step * 0.5, ny, nx, ny);
    px = nx, py = ny;
  }
  // The path drops from px, where the last curve really ended, so the right side is upright.
  cairo_line_to(cr, px, baseY);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void Clouds(cairo_t* cr, double x, double y, double w, double h, int count, SceneRandom& rng,
            double alpha) {
  cairo_set_source_rgba(cr, 1, 1, 1, alpha);
  for (int i = 0; i < count; ++i) {
    double cx = x + rng.Real(0, w), cy = y + rng.Real(0, h);
    // Puffs grow with the height of the sky area: 120 gives radii of 12 to 22, 240 doubles them,
    // and anything under 60 stays at half.
    double r = rng.Real(12, 22) * std::max(0.5, h / 120);
    // Four overlapping puffs extend to the right from cx, up to 4.3 r, so a cloud can pass x + w.
    // Each is filled separately, so overlaps look denser when alpha is below 1.
    for (int k = 0; k < 4; ++k) {
      cairo_arc(cr, cx + k * r * 1.1, cy + (k % 2) * r * 0.3, r * (1 + (k % 3) * 0.25), 0,
                2 * M_PI);
      cairo_fill(cr);
    }
  }
}

void Stars(cairo_t* cr, double x, double y, double w, double h, int count, SceneRandom& rng) {
  for (int i = 0; i < count; ++i) {
    cairo_set_source_rgba(cr, 1, 1, 0.9, rng.Real(0.4, 1.0));
    cairo_arc(cr, x + rng.Real(0, w), y + rng.Real(0, h), rng.Real(0.6, 1.8), 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double a) {
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, a);
  // The outer stop keeps the colour and drops only the opacity, so the light fades out at r
  // without a visible edge.
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// Darkens what is already on the canvas, so it belongs after the things it should cover. The
// centre lies a little above the middle, and the picture stays clear up to 0.3 of the longer side.
// At 1024 by 768 that is 307 pixels, with full strength at 768, so the lower corners, about 664
// away, get some 77 per cent of it.
void Vignette(cairo_t* cr, double w, double h, double strength) {
  cairo_pattern_t* g = cairo_pattern_create_radial(w * 0.5, h * 0.45, std::max(w, h) * 0.3, w * 0.5,
                                                   h * 0.45, std::max(w, h) * 0.75);
  cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.0);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, strength);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
}

}  // namespace content::scenes::places
