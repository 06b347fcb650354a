// Painters of the places of the last three episodes.
#include <algorithm>
#include <cmath>
#include <vector>

#include "scenes/places/PlacePainters.h"
#include "scenes/places/SetPieces.h"

namespace content::scenes::places {

namespace {

// A vertical veil of one colour fading from one strength to another: shade under a ceiling,
// mist over a valley.
void Veil(cairo_t* cr, double x, double y, double w, double h, Rgb c, double aTop, double aBottom) {
  // Both end points have x = 0, so the fade depends on height alone. The axis spans exactly y to y
  // + h, the same rows as the rectangle below, so aTop is reached at its upper edge and aBottom at
  // its lower one. The colour is the same at both stops and only the alpha moves.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, aTop);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, aBottom);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // cairo_set_source took its own reference, so this releases only the one made by the create
  // call; leaving it out would leak a pattern on each use. The gradient stays the current source
  // of cr until the next caller sets another.
  cairo_pattern_destroy(p);
}

// A slanting shaft of light, from a window to the floor.
void LightShaft(cairo_t* cr, double x0, double x1, double y0, double x2, double x3, double y1,
                Rgb c, double a) {
  // The fade is measured straight down from y0 to y1, not along the slant, so both sides of the
  // shaft are equally strong at the same height.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, a);
  // Zero alpha at y1 means the lower edge of the shape is invisible and the light seems to die out
  // on the floor instead of ending in a line.
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  // The corners go round the shape: top left, top right, then x3 before x2. Taking x2 first would
  // cross the sides and give a bow tie, so callers must pass x0 < x1 and x2 < x3.
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y0);
  cairo_line_to(cr, x3, y1);
  cairo_line_to(cr, x2, y1);
  cairo_close_path(cr);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Glassware of a laboratory bench: a conical flask with something coloured in it.
void Flask(cairo_t* cr, double cx, double bottom, double h, Rgb liquid) {
  // These are half widths of the neck and the base. For h = 50 they are 4.5 and 18, so the flask
  // is 9 wide at the mouth and 36 at the foot.
  double nw = h * 0.09, bw = h * 0.36;
  // The outline is kept as a lambda because it is needed twice: cairo_clip below uses up the
  // current path, so the rim stroke has to build it again.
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
  // Preserving the path lets the same outline serve as the clip for the liquid without a second
  // call to path().
  cairo_fill_preserve(cr);
  // A clip can only be made smaller, so the state is saved first and restored after the liquid;
  // without the pair everything drawn later in the scene would be cut to this flask.
  cairo_save(cr);
  cairo_clip(cr);
  // The liquid is a plain rectangle as wide as the base and 0.32 h deep. The clip trims it to the
  // sloping sides, so its surface comes out narrower than its bottom with no extra geometry.
  FillRect(cr, cx - bw, bottom - h * 0.32, 2 * bw, h * 0.32, liquid, 1.0, 0.85);
  cairo_restore(cr);
  path();
  cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
  // The line is 2.5% of the height but at least one pixel: a 62 pixel flask gets 1.55, and
  // anything under 40 gets the minimum.
  cairo_set_line_width(cr, std::max(1.0, h * 0.025));
  cairo_stroke(cr);
}

// The bulb has radius 0.3 h and its centre one radius above `bottom`, so it just touches the
// surface it stands on. With h = 150 the radius is 45 and the neck is 18 wide, running 105 down
// from the mouth to the middle of the bulb. Only the bulb is outlined; the neck is a translucent
// strip.
void RoundFlask(cairo_t* cr, double cx, double bottom, double h, Rgb liquid) {
  double r = h * 0.3;
  double cy = bottom - r;
  FillRect(cr, cx - h * 0.06, bottom - h, h * 0.12, h - r, Rgb{0.85, 0.93, 1.0}, 1.0, 0.35);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.85, 0.93, 1.0, 0.35);
  cairo_fill(cr);
  cairo_save(cr);
  // The circle is issued three times in this function, since the fill before it and the clip after
  // it each use the path up.
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_clip(cr);
  // The surface of the liquid lies 0.1 r above the centre and the rectangle ends 1.1 r below it,
  // past the bottom of the bulb, so the clip rounds it off with no gap at the foot.
  FillRect(cr, cx - r, cy - r * 0.1, 2 * r, r * 1.2, liquid, 1.0, 0.85);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
  cairo_set_line_width(cr, std::max(1.0, h * 0.025));
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_stroke(cr);
  FillEllipse(cr, cx - r * 0.35, cy - r * 0.35, r * 0.18, r * 0.12, Rgb{1, 1, 1}, 1.0, 0.6);
}

// A glass jar with a lid and a paper label: apothecary stock, samples, preserves.
void GlassJar(cairo_t* cr, double cx, double bottom, double w, double h, Rgb contents, Rgb lid) {
  // The layers go on in the order glass, contents, lid, label, highlight. For a jar 24 wide and 40
  // high the glass is 34 high, the contents 24, and the lid 26.4 wide and 6.4 deep, which overlaps
  // the top of the glass slightly and leaves no slit.
  FillRect(cr, cx - w / 2, bottom - h * 0.85, w, h * 0.85, Rgb{0.8, 0.88, 0.92}, 1.0, 0.3);
  // One pixel of glass stays visible on each side, so w has to be more than 2 for the contents to
  // have any width.
  FillRect(cr, cx - w / 2 + 1, bottom - h * 0.6, w - 2, h * 0.6, contents, 1.0, 0.9);
  FillRect(cr, cx - w * 0.55, bottom - h, w * 1.1, h * 0.16, lid);
  FillRect(cr, cx - w * 0.3, bottom - h * 0.45, w * 0.6, h * 0.22, Rgb{0.95, 0.92, 0.82});
  FillRect(cr, cx - w / 2 + 2, bottom - h * 0.8, w * 0.12, h * 0.6, Rgb{1, 1, 1}, 1.0, 0.35);
}

// One closed outline makes body, shoulders and neck: up the left side, over the mouth and down the
// right. The body is straight to 0.6 h, the neck begins at 0.8 h and is 0.36 w wide. The label and
// the highlight are laid on afterwards.
void Bottle(cairo_t* cr, double cx, double bottom, double w, double h, Rgb glass) {
  cairo_move_to(cr, cx - w / 2, bottom);
  cairo_line_to(cr, cx - w / 2, bottom - h * 0.6);
  // Both control points sit at 0.72 h, one straight above the body's side and one straight below
  // the neck's. The curve therefore leaves and arrives vertically and joins the straight parts
  // without a kink.
  cairo_curve_to(cr, cx - w / 2, bottom - h * 0.72, cx - w * 0.18, bottom - h * 0.72, cx - w * 0.18,
                 bottom - h * 0.8);
  cairo_line_to(cr, cx - w * 0.18, bottom - h);
  cairo_line_to(cr, cx + w * 0.18, bottom - h);
  cairo_line_to(cr, cx + w * 0.18, bottom - h * 0.8);
  // This mirrors the left shoulder, with the control points in reverse order because the outline
  // now runs downwards.
  cairo_curve_to(cr, cx + w * 0.18, bottom - h * 0.72, cx + w / 2, bottom - h * 0.72, cx + w / 2,
                 bottom - h * 0.6);
  cairo_line_to(cr, cx + w / 2, bottom);
  cairo_close_path(cr);
  SetRgb(cr, glass, 1.0, 0.9);
  cairo_fill(cr);
  FillRect(cr, cx - w * 0.3, bottom - h * 0.5, w * 0.6, h * 0.25, Rgb{0.93, 0.9, 0.8});
  FillRect(cr, cx - w * 0.4, bottom - h * 0.62, w * 0.1, h * 0.55, Rgb{1, 1, 1}, 1.0, 0.3);
}

// A wall of small drawers, each with its label and knob.
void DrawerWall(cairo_t* cr, double x, double y, double w, double h, int cols, int rows, Rgb wood,
                Rgb label, SceneRandom& rng) {
  // The whole wall is first filled with a dark tone of the wood. The drawer fronts leave a gap
  // round themselves, and this layer showing through becomes the grooves between them.
  FillRect(cr, x, y, w, h, wood, 0.45);
  // Cells divide the area evenly, so cols and rows must be at least 1. The gap is 7% of the
  // shorter side of a cell, with a floor of 1.5 pixels: a cell of 120 by 60 gets 4.2.
  double dw = w / cols, dh = h / rows, gap = std::max(1.5, std::min(dw, dh) * 0.07);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      double dx = x + c * dw + gap, dy = y + r * dh + gap;
      // One factor per drawer scales both ends of its gradient, so neighbours differ in tone while
      // each keeps the same light from above. Each drawer takes three numbers from rng, so
      // changing cols or rows also shifts every later random detail of the scene.
      double k = rng.Real(0.88, 1.08);
      VerticalGradient(cr, dx, dy, dw - 2 * gap, dh - 2 * gap, Shade(wood, 1.15 * k),
                       Shade(wood, 0.85 * k));
      // dx already includes the gap. Taking 2 * gap off the width leaves a margin of dw * 0.25 on
      // both sides of the front, which centres the label.
      FillRect(cr, dx + dw * 0.25, dy + dh * 0.16, dw * 0.5 - 2 * gap, dh * 0.3, label,
               rng.Real(0.9, 1.0));
      SetRgb(cr, Rgb{0.3, 0.25, 0.2}, 1.0, 0.7);
      cairo_set_line_width(cr, std::max(0.8, dh * 0.03));
      cairo_move_to(cr, dx + dw * 0.32, dy + dh * 0.31);
      // The stroke stands for writing on the label. Its length varies from 0.08 to 0.3 of the cell
      // width, so no row of labels looks stamped.
      cairo_line_to(cr, dx + dw * (0.32 + rng.Real(0.08, 0.3)), dy + dh * 0.31);
      cairo_stroke(cr);
      // Subtracting the gap again brings the knob to the middle of the cell. Both radii come from
      // dw, which keeps it round even in cells that are not square.
      FillEllipse(cr, dx + dw / 2 - gap, dy + dh * 0.68, std::max(1.2, dw * 0.07),
                  std::max(1.2, dw * 0.07), Rgb{0.85, 0.7, 0.35});
    }
}

// A bunch of herbs hung head down to dry from a string.
void HerbBundle(cairo_t* cr, double cx, double top, double len, Rgb leaf, SceneRandom& rng) {
  cairo_set_source_rgb(cr, 0.45, 0.38, 0.28);
  cairo_set_line_width(cr, std::max(1.0, len * 0.02));
  cairo_move_to(cr, cx, top);
  cairo_line_to(cr, cx, top + len * 0.3);
  cairo_stroke(cr);
  // The tie point: the string takes the first 0.3 of len and the stems start here. The longest
  // stem is 0.7 of len, so the bunch does not hang lower than top + len, apart from the thickness
  // of the stroke.
  double by = top + len * 0.3;
  for (int i = 0; i < 9; ++i) {
    // The nine stems fan from -0.36 to 0.36 radians, about 21 degrees to either side. The angle is
    // measured from straight down, which is why sine gives x and cosine gives y below.
    double a = (i - 4) * 0.09;
    double l = len * rng.Real(0.55, 0.7);
    SetRgb(cr, leaf, rng.Real(0.75, 1.15));
    // The strokes are thick for their length, so near the tie they run together into one mass and
    // only the tips separate.
    cairo_set_line_width(cr, std::max(1.5, len * 0.07));
    cairo_move_to(cr, cx, by);
    cairo_line_to(cr, cx + std::sin(a) * l, by + std::cos(a) * l);
    cairo_stroke(cr);
  }
  // The binding is painted last to cover the point where all the stems meet.
  FillRect(cr, cx - len * 0.06, by - len * 0.02, len * 0.12, len * 0.06, Rgb{0.7, 0.3, 0.2});
}

// Walks from x0 towards x1 in random steps and hangs one triangle at each stop. A step is at least
// 0.25 maxLen and a root is 0.24 maxLen wide, so neighbours do not overlap. maxLen must be above
// zero or x would stop advancing; with x0 at or beyond x1 nothing is drawn. The outer roots may
// reach 0.12 maxLen past either end.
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

// Hoar frost: white specks, thickest near the bottom and the corners of a cold surface.
void Frost(cairo_t* cr, double x, double y, double w, double h, int count, SceneRandom& rng) {
  for (int i = 0; i < count; ++i) {
    // The square root pushes the height towards 1, the lower edge: a draw of 0.25 becomes 0.5, so
    // with even draws only a quarter of the specks land in the upper half.
    double fx = rng.Real(), fy = std::sqrt(rng.Real());
    cairo_set_source_rgba(cr, 0.95, 0.98, 1.0, rng.Real(0.25, 0.7));
    // Speck radii are plain pixels and do not follow the size of the area, so a larger area needs
    // a higher count to look equally frosted.
    cairo_arc(cr, x + fx * w, y + fy * h, rng.Real(0.8, 2.6), 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

// A snowy peak: rock with its shaded flank and a jagged cap of snow.
void Peak(cairo_t* cr, double apexX, double apexY, double baseY, double halfW, Rgb rock,
          double snow, SceneRandom& rng) {
  double h = baseY - apexY;
  cairo_move_to(cr, apexX - halfW, baseY);
  cairo_line_to(cr, apexX, apexY);
  cairo_line_to(cr, apexX + halfW, baseY);
  cairo_close_path(cr);
  SetRgb(cr, rock);
  cairo_fill(cr);
  // The shaded flank is a second triangle over the right side, from the apex to the right foot and
  // back to 0.15 halfW right of the centre. Light therefore seems to come from the left, which the
  // snow shadow further down repeats.
  cairo_move_to(cr, apexX, apexY);
  cairo_line_to(cr, apexX + halfW, baseY);
  cairo_line_to(cr, apexX + halfW * 0.15, baseY);
  cairo_close_path(cr);
  SetRgb(cr, rock, 0.7);
  cairo_fill(cr);
  // The cap: down to `snow` of the height, its lower edge jagged.
  double sy = apexY + h * snow, sx = halfW * snow;
  // The sides of the peak are straight, so scaling height and half width by the same `snow` puts
  // both corners of the cap exactly on the edges of the rock. With h = 200, halfW = 100 and snow =
  // 0.4 the cap ends 80 below the apex and is 80 wide.
  cairo_move_to(cr, apexX, apexY);
  cairo_line_to(cr, apexX + sx, sy);
  int n = 7;
  // Six points lead back from the right corner to the left one; t falls from 6/7 to 1/7, so px
  // runs from +5/7 to -5/7 of sx. The end corners are placed separately and stay fixed.
  for (int i = 1; i < n; ++i) {
    double t = 1.0 - static_cast<double>(i) / n;
    double px = apexX - sx + 2 * sx * t;
    // Each point is lifted above the cap's base line. Odd points get the full random lift and even
    // ones 0.3 of it, which makes the teeth alternate instead of wandering.
    double py = sy - h * rng.Real(0.02, 0.12) * (i % 2 ? 1.0 : 0.3);
    cairo_line_to(cr, px, py);
  }
  cairo_line_to(cr, apexX - sx, sy);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.95, 0.97, 1.0);
  cairo_fill(cr);
  // The shadow on the snow shares the apex and the right corner with the cap, and its inner corner
  // is 0.05 h above the base line, so it follows the flank below it.
  cairo_move_to(cr, apexX, apexY);
  cairo_line_to(cr, apexX + sx, sy);
  cairo_line_to(cr, apexX + sx * 0.2, sy - h * 0.05);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.7, 0.78, 0.9);
  cairo_fill(cr);
}

// A stack of flat stones, each smaller than the one below.
void Cairn(cairo_t* cr, double cx, double bottom, double h, SceneRandom& rng) {
  // y is the foot of the next stone and w its width; both are updated at the end of each pass.
  double y = bottom, w = h * 0.55;
  // The pile stops when a stone would be too small or when the height is used up, so h is a limit
  // and not the exact result. With middle values, about eight stones give roughly 0.68 h. A zero h
  // draws nothing.
  while (w > h * 0.1 && y > bottom - h) {
    double sh = w * rng.Real(0.3, 0.42);
    double ox = rng.Real(-0.06, 0.06) * w;
    double k = rng.Real(0.8, 1.1);
    EllipsePath(cr, cx + ox, y - sh / 2, w / 2, sh / 2);
    SetRgb(cr, Rgb{0.42 * k, 0.4 * k, 0.38 * k});
    // The path is kept so that the dark outline follows exactly the same ellipse.
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.08, 0.08, 0.1, 0.7);
    cairo_set_line_width(cr, std::max(1.0, h * 0.01));
    cairo_stroke(cr);
    FillEllipse(cr, cx + ox - w * 0.08, y - sh * 0.68, w * 0.3, sh * 0.16, Rgb{1, 1, 1}, 1.0, 0.25);
    // Rising by only 0.85 of a stone's thickness makes each one overlap the one below, so no
    // background shows between the rounded edges.
    y -= sh * 0.85;
    // Losing at least 14% of the width each time guarantees that the loop ends.
    w *= rng.Real(0.72, 0.86);
  }
}

// A line of small cloth flags sagging between two points.
void FlagLine(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int n,
              double size) {
  const Rgb colours[] = {
      {0.2, 0.4, 0.85}, {0.95, 0.95, 0.95}, {0.85, 0.2, 0.2}, {0.2, 0.65, 0.3}, {0.95, 0.8, 0.2}};
  // A straight line between the two ends plus a parabola. 4t(1 - t) is 0 at both ends and 1 in the
  // middle, so the string meets its supports exactly and hangs `sag` low halfway. With a sag of 50
  // it is 37.5 down at a quarter of the way.
  auto at = [&](double t, double* x, double* y) {
    *x = x0 + (x1 - x0) * t;
    *y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t);
  };
  cairo_set_source_rgb(cr, 0.25, 0.2, 0.15);
  cairo_set_line_width(cr, std::max(1.0, size * 0.05));
  // Twenty straight pieces stand in for the curve; the flags below use the same function, so they
  // hang on the curve itself.
  for (int i = 0; i <= 20; ++i) {
    double x, y;
    at(i / 20.0, &x, &y);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_stroke(cr);
  // Starting at 1 and stopping before n leaves the supports free: n = 12 hangs 11 flags, and n of
  // 1 or less hangs none. The colours repeat every five flags, beginning with the second entry.
  for (int i = 1; i < n; ++i) {
    double x, y;
    at(static_cast<double>(i) / n, &x, &y);
    SetRgb(cr, colours[i % 5]);
    // The top edge is level even where the string slopes. The lower corners are shifted slightly
    // to the left and one is shorter, which gives the cloth a little movement.
    cairo_move_to(cr, x - size * 0.4, y);
    cairo_line_to(cr, x + size * 0.4, y);
    cairo_line_to(cr, x + size * 0.35, y + size);
    cairo_line_to(cr, x - size * 0.45, y + size * 0.95);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

// A pot with a leafy plant in it.
void PottedPlant(cairo_t* cr, double cx, double bottom, double size, Rgb pot, Rgb leaf,
                 SceneRandom& rng) {
  double pw = size * 0.45, ph = size * 0.35;
  // The leaves are painted before the pot, so that the pot hides the place where they start.
  int leaves = 9;
  for (int i = 0; i < leaves; ++i) {
    // -pi/2 points straight up. The nine leaves spread by 0.28 radians each, from -1.12 to 1.12
    // around it, and the small random turn breaks the symmetry.
    double a = -M_PI / 2 + (i - (leaves - 1) / 2.0) * 0.28 + rng.Real(-0.1, 0.1);
    double l = size * rng.Real(0.4, 0.7);
    // The centre of a leaf is 0.55 l from the middle of the rim and its half length is 0.5 l, so
    // it begins close to the rim and ends at 1.05 l. The longest upright leaf tops out at about
    // 1.08 of `size`, which makes `size` nearly the full height of the plant.
    double lx = cx + std::cos(a) * l * 0.55, ly = bottom - ph + std::sin(a) * l * 0.55;
    cairo_save(cr);
    cairo_translate(cr, lx, ly);
    cairo_rotate(cr, a);
    EllipsePath(cr, 0, 0, l * 0.5, size * 0.08);
    // Cairo fixes path points when they are added, and restore does not discard the path, so the
    // turned ellipse survives it. The colour is set afterwards because restore would bring back
    // the old one.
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
  // The rim is 1.1 times the pot's width and is laid over its top edge, so it sticks out by 5% on
  // both sides.
  FillRect(cr, cx - pw * 0.55, bottom - ph, pw * 1.1, ph * 0.18, pot, 1.15);
}

// A bowl of fire on three legs.
void Brazier(cairo_t* cr, double cx, double bottom, double size) {
  // The glow goes down first, so legs, flames and bowl stay crisp in front of it.
  Glow(cr, cx, bottom - size * 0.9, size * 1.6, Rgb{1.0, 0.6, 0.2}, 0.5);
  cairo_set_source_rgb(cr, 0.18, 0.12, 0.08);
  cairo_set_line_width(cr, std::max(1.5, size * 0.05));
  // Each leg starts at 0.4 of its final offset and so splays outwards. At size 70 the outer legs
  // leave the bowl 8.4 from the centre and stand 21 from it. All three are collected into one path
  // and stroked once.
  for (double d : {-0.3, 0.0, 0.3}) {
    cairo_move_to(cr, cx + d * size * 0.4, bottom - size * 0.5);
    cairo_line_to(cr, cx + d * size, bottom);
  }
  cairo_stroke(cr);
  // Three flames are nested, each smaller and paler than the one before: half widths 0.30, 0.23
  // and 0.16 of size, heights 0.75, 0.60 and 0.45. The order matters, as the largest would cover
  // the others if it came last.
  for (int i = 0; i < 3; ++i) {
    double fw = size * (0.3 - i * 0.07), fh = size * (0.75 - i * 0.15);
    // The flames begin at 0.6 of size, below the rim of the bowl at 0.66. The bowl painted
    // afterwards hides their flat feet.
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

// A stone lantern of a garden: foot, post, lit fire box, wide roof and a knob on top.
void StoneLantern(cairo_t* cr, double cx, double bottom, double h, Rgb stone) {
  // All parts are measured in tenths of the height and stacked from the ground: foot to 0.8, post
  // to 4.6, slab to 5.2, fire box to 7.2, roof from 7.1 to 8.8, and the knob ends at 10.
  // Neighbours touch or overlap, so changing one number means checking the parts above and below
  // it.
  double u = h / 10;
  FillRect(cr, cx - u * 2.2, bottom - u * 0.8, u * 4.4, u * 0.8, stone, 0.85);
  FillRect(cr, cx - u * 0.7, bottom - u * 4.6, u * 1.4, u * 3.8, stone, 1.0);
  FillRect(cr, cx - u * 1.8, bottom - u * 5.2, u * 3.6, u * 0.6, stone, 0.9);
  FillRect(cr, cx - u * 1.4, bottom - u * 7.2, u * 2.8, u * 2.0, stone, 1.05);
  // The glow comes after the box and before the lit opening and the roof. It spreads over the
  // stone but does not wash out the flame colour, and the roof cuts it off above.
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

// A seated stone figure on a plinth, hands in its lap, lit from the left.
void SeatedStatue(cairo_t* cr, double cx, double bottom, double h, Rgb stone) {
  // As with the lantern, a unit is a tenth of the height. The plinth ends at 1.9, the legs are
  // centred at 2.6, the head at 7.6, and the knot of hair ends at 9.35. PaintSacredGarden relies
  // on these proportions when it gives the span on the plinth.
  double u = h / 10;
  FillRect(cr, cx - u * 3.2, bottom - u * 1.6, u * 6.4, u * 1.6, stone, 0.8);
  FillRect(cr, cx - u * 3.4, bottom - u * 1.9, u * 6.8, u * 0.4, stone, 0.95);
  // One gradient in picture coordinates serves legs, body and head together, so the light crosses
  // the whole figure once and does not start anew on each part.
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
  // This drops the current point, so no line is drawn from the end of the body to the start of the
  // head.
  cairo_new_sub_path(cr);
  EllipsePath(cr, cx, bottom - u * 7.6, u * 1.05, u * 1.25);
  cairo_new_sub_path(cr);
  EllipsePath(cr, cx, bottom - u * 8.9, u * 0.5, u * 0.45);
  // The shapes overlap and are filled as a single path. With the even-odd rule the overlaps would
  // become holes. The setting stays on the context after the function returns.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_set_source(cr, lit);
  cairo_fill(cr);
  cairo_pattern_destroy(lit);
  // The hands and the closed eyes go on after the fill, in darker tones, because the shared
  // gradient gives the body no inner lines.
  FillEllipse(cr, cx, bottom - u * 3.2, u * 0.9, u * 0.45, stone, 0.75);
  SetRgb(cr, stone, 0.55);
  cairo_set_line_width(cr, std::max(1.0, u * 0.12));
  cairo_move_to(cr, cx - u * 0.4, bottom - u * 7.5);
  cairo_line_to(cr, cx - u * 0.15, bottom - u * 7.5);
  cairo_move_to(cr, cx + u * 0.15, bottom - u * 7.5);
  cairo_line_to(cr, cx + u * 0.4, bottom - u * 7.5);
  cairo_stroke(cr);
}

}  // namespace

// Works from back to front on one cairo context: walls and lamps, things on the wall, the fridge,
// the bench, what stands on it, and last the vignette. Along the way each usable surface is handed
// to pc.Stand as an x range with a height, and the floor to pc.Lie. These numbers repeat the
// drawing's own, so furniture that is moved needs its Stand call moved with it.
void PaintFieldLaboratory(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  // A reference to the canvas's own generator, passed on to the helpers. The order of the drawing
  // calls thus decides which random values each one gets.
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb boards{0.86, 0.91, 0.95}, steel{0.38, 0.46, 0.56}, worktop{0.13, 0.15, 0.19};
  // The bench starts above the floor line and ends below it (0.56 and 0.83 around 0.7), so it
  // stands in the room and not against the seam. Heights are taken as differences of two Y values,
  // while a width can be written directly as X of a fraction.
  const double floorLine = pc.Y(0.7), benchTop = pc.Y(0.56), benchBase = pc.Y(0.83);
  // A hut's boards painted white: the light in here is hard and cold.
  PlankWall(cr, 0, 0, W, floorLine, boards, pc.S(46), rng);
  // The strip runs from row 0 down to Y(-0.03), so a small negative fraction is still a row inside
  // the picture. Covering from 0 leaves no bare wall above the ridge.
  FillRect(cr, 0, 0, W, pc.Y(-0.03), Rgb{0.5, 0.56, 0.64});
  FillRect(cr, 0, pc.Y(-0.03), W, pc.S(8), Rgb{0.36, 0.42, 0.5});
  PerspectiveFloor(cr, 0, floorLine, W, H - floorLine, Rgb{0.8, 0.85, 0.9}, W * 0.45, pc.S(80),
                   true);
  // Tube lights along the ridge.
  for (double fx : {0.14, 0.47, 0.8}) {
    // Each lamp is a glow, then a housing, then the tube. The housing is 9 deep and starts at 8,
    // so the tube at 17 sits directly under it; the 180 against 168 lets the housing stick out by
    // 6 at both ends.
    Glow(cr, pc.X(fx), pc.Y(0.0), pc.S(200), Rgb{0.85, 0.95, 1.0}, 0.55);
    FillRect(cr, pc.X(fx) - pc.S(90), pc.Y(-0.03) + pc.S(8), pc.S(180), pc.S(9),
             Rgb{0.4, 0.45, 0.5});
    FillRect(cr, pc.X(fx) - pc.S(84), pc.Y(-0.03) + pc.S(17), pc.S(168), pc.S(8),
             Rgb{0.97, 1.0, 1.0});
  }
  // The fuse box is hung here when the lights are out: it needs bare boards around it, so only
  // its conduit runs up to the ridge.
  const double fuseX = pc.X(277.0 / 1024), fuseTop = pc.Y((222.0 - 40) / 585);
  // Both ends use fuseX, so the pipe is vertical. It starts at the lower edge of the ridge strip,
  // which is 8 thick, and stops at fuseTop, about 0.31 as a fraction for Y.
  Pipe(cr, fuseX, pc.Y(-0.03) + pc.S(8), fuseX, fuseTop, pc.S(12), Rgb{0.62, 0.64, 0.66});
  // Charts pinned up beside it: a growth curve and a table of readings.
  {
    double x = pc.X(0.365), y = pc.Y(0.03), w = pc.X(0.085), h = pc.Y(0.3) - y;
    FillRect(cr, x + 3, y + 4, w, h, Rgb{0, 0, 0}, 1.0, 0.15);
    FillRect(cr, x, y, w, h, Rgb{0.97, 0.97, 0.93});
    cairo_set_source_rgba(cr, 0.5, 0.6, 0.75, 0.5);
    cairo_set_line_width(cr, 1);
    // Five ruled lines divide the sheet into sixths, inset by 6 so that they stay clear of the
    // paper's edge.
    for (int i = 1; i < 6; ++i) {
      cairo_move_to(cr, x + 6, y + h * i / 6);
      cairo_line_to(cr, x + w - 6, y + h * i / 6);
    }
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.8, 0.15, 0.15);
    cairo_set_line_width(cr, 2.5);
    // The curve climbs from 0.85 of the sheet's height to about 0.13. Each step rises by 0.12 and
    // the jitter is at most 0.05 either way, so two neighbouring points can lose 0.10 at worst and
    // the line still goes up.
    cairo_move_to(cr, x + 6, y + h * 0.85);
    for (int i = 1; i <= 6; ++i)
      cairo_line_to(cr, x + 6 + (w - 12) * i / 6,
                    y + h * (0.85 - 0.12 * i + rng.Real(-0.05, 0.05)));
    cairo_stroke(cr);
    FillEllipse(cr, x + w / 2, y + 5, 4, 4, Rgb{0.2, 0.4, 0.9});
    double x2 = pc.X(0.46), y2 = pc.Y(0.07), w2 = pc.X(0.08), h2 = pc.Y(0.28) - y2;
    FillRect(cr, x2 + 3, y2 + 4, w2, h2, Rgb{0, 0, 0}, 1.0, 0.15);
    FillRect(cr, x2, y2, w2, h2, Rgb{0.92, 0.96, 1.0});
    // Seven rows of four short bars imitate figures in a table. About one cell in five stays
    // empty, and the 4 taken off each bar keeps the columns apart.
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
    // Dividing by 4.6 and not by 4 puts the shelves at about 0.22, 0.43, 0.65 and 0.87 of the
    // glass, so the lowest is clear of the door's bottom edge. Jars are at most 0.15 of the glass
    // high and so fit below the shelf above. They are spaced by at least 0.14 of its width against
    // their own 0.11.
    for (int s = 1; s <= 4; ++s) {
      double sy = gy + gh * s / 4.6;
      for (double jx = gx + gw * 0.12; jx < gx + gw * 0.9; jx += gw * rng.Real(0.14, 0.22))
        GlassJar(cr, jx, sy, gw * 0.11, gh * rng.Real(0.1, 0.15),
                 Rgb{rng.Real(0.4, 0.9), rng.Real(0.5, 0.9), rng.Real(0.3, 0.6)},
                 Rgb{0.9, 0.3, 0.3});
      FillRect(cr, gx, sy, gw, pc.S(3), Rgb{0.85, 0.92, 0.98});
    }
    // A thin white film over shelves and jars makes them look as if they were behind glass, so it
    // has to come after them.
    FillRect(cr, gx, gy, gw, gh, Rgb{1, 1, 1}, 1.0, 0.12);
    FillRect(cr, x + w * 0.82, gy + gh * 0.3, pc.S(6), gh * 0.3, Rgb{0.55, 0.6, 0.65});
    for (int i = 0; i < 3; ++i)
      FillRect(cr, x + w * 0.15, y + h * (0.75 + i * 0.05), w * 0.7, pc.S(3), Rgb{0.6, 0.65, 0.7});
    FillRect(cr, x, y, w, pc.S(6), Rgb{0.7, 0.75, 0.8});
    // The top of the cabinet is offered as a surface too, drawn in by 4 pixels at each side to
    // keep clear of the corners.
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
    // Shade under the worktop, fading out over 40 units, gives the open bay its depth.
    Veil(cr, bayX0, benchTop + pc.S(22), bayX1 - bayX0, pc.S(40), Rgb{0, 0, 0}, 0.5, 0.0);
    Board(cr, bayX0, bayY, bayX1 - bayX0, pc.S(10), Shade(steel, 1.2));
    pc.Stand(bayX0 + 6, bayX1 - 6, bayY + 1);
    // The fronts repeat every 0.13 of the width and are 0.12 wide, so a sliver of the steel body
    // shows between them. They begin at 0.48, just right of the open bay, and then at 0.61, 0.74
    // and 0.87.
    for (double dx = pc.X(0.48); dx < W - pc.S(40); dx += pc.X(0.13)) {
      double dw = pc.X(0.12);
      // The front begins 26 below the bench top and is 40 shorter than the body, so it ends 14
      // above the base. That leaves 2 units of steel above the 12 unit plinth.
      FillRect(cr, dx, benchTop + pc.S(26), dw, benchBase - benchTop - pc.S(40), steel, 1.12);
      FillRect(cr, dx, benchTop + pc.S(26) + (benchBase - benchTop - pc.S(40)) * 0.33, dw, pc.S(3),
               steel, 0.7);
      FillRect(cr, dx + dw * 0.35, benchTop + pc.S(36), dw * 0.3, pc.S(5), Rgb{0.8, 0.82, 0.85});
      FillRect(cr, dx + dw * 0.35, benchTop + pc.S(100), dw * 0.3, pc.S(5), Rgb{0.8, 0.82, 0.85});
    }
    FillRect(cr, x, benchBase - pc.S(12), W - x, pc.S(12), Rgb{0.08, 0.09, 0.12});
    // The worktop is laid after the body, the bay and the fronts so that it covers their upper
    // edges, and it sticks out 8 to the left.
    Board(cr, x - pc.S(8), benchTop, W - x + pc.S(8), pc.S(18), worktop);
    pc.Stand(x + 4, W - 6, benchTop + 2);
  }
  // What is at work on the bench.
  {
    // Everything on the bench shares this foot line, one pixel below the worktop's upper edge, so
    // that nothing seems to float.
    double y = benchTop + 1;
    double bx = pc.X(0.6);
    FillRect(cr, bx - pc.S(12), y - pc.S(34), pc.S(24), pc.S(34), Rgb{0.3, 0.32, 0.36});
    FillRect(cr, bx - pc.S(20), y - pc.S(6), pc.S(40), pc.S(6), Rgb{0.2, 0.22, 0.25});
    Glow(cr, bx, y - pc.S(52), pc.S(26), Rgb{0.4, 0.6, 1.0}, 0.7);
    // Two mirrored curves meet in a point 70 above the bench. The path is left open at the bottom,
    // and cairo closes it for the fill.
    cairo_move_to(cr, bx - pc.S(7), y - pc.S(34));
    cairo_curve_to(cr, bx - pc.S(7), y - pc.S(50), bx, y - pc.S(60), bx, y - pc.S(70));
    cairo_curve_to(cr, bx, y - pc.S(60), bx + pc.S(7), y - pc.S(50), bx + pc.S(7), y - pc.S(34));
    cairo_set_source_rgb(cr, 0.35, 0.55, 1.0);
    cairo_fill(cr);
    FillRect(cr, bx - pc.S(40), y - pc.S(78), pc.S(3), pc.S(78), Rgb{0.25, 0.25, 0.28});
    // The arm of the stand runs from bx - 40 to bx + 18 at a height of 80. The round flask takes
    // the same 80 as its bottom, so it rests on the arm, 10 above the tip of the flame.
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
    // The trace stays on the dark screen: x goes from 0.1 to 0.6 of the case, the screen from 0.08
    // to 0.63, and the height swings by 0.15 around 0.55 within 0.25 to 0.85. Ten steps of 1.3
    // radians make about two waves.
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
    // The foot at 0.93 is lower in the picture than the bench's base at 0.83, so the bottle reads
    // as nearer. It is painted after the bench for the same reason.
    double cx = pc.X(0.19), b = pc.Y(0.93), w = pc.S(36), h = pc.S(170);
    HorizontalGradient(cr, cx - w / 2, b - h, w, h, Rgb{0.2, 0.35, 0.6}, Rgb{0.1, 0.18, 0.35});
    FillEllipse(cr, cx, b - h, w / 2, w * 0.4, Rgb{0.2, 0.35, 0.6});
    FillRect(cr, cx - pc.S(5), b - h - pc.S(22), pc.S(10), pc.S(18), Rgb{0.6, 0.62, 0.6});
    FillRect(cr, cx - w / 2, b - h * 0.6, w, pc.S(14), Rgb{0.95, 0.95, 0.95});
  }
  // The last argument is the depth of the band, measured up from Y(0.995). It ends at Y(0.84),
  // just below the base of the bench.
  pc.Lie(0, W, pc.Y(0.995), pc.Y(0.995) - pc.Y(0.84));
  Vignette(cr, W, H, 0.3);
}

void PaintSeedVault(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb concrete{0.6, 0.63, 0.67}, steel{0.7, 0.74, 0.78}, cabinet{0.42, 0.5, 0.56};
  const double floorLine = pc.Y(0.76);
  // Poured concrete, the board marks still in it; the floor sealed and frosted.
  FillRect(cr, 0, 0, W, floorLine, concrete);
  // One thin dark line every 60 units, starting half a step down, marks the joints of the boards.
  for (double y = pc.S(30); y < floorLine; y += pc.S(60))
    FillRect(cr, 0, y, W, pc.S(2), concrete, 0.85);
  VerticalGradient(cr, 0, floorLine, W, H - floorLine, Rgb{0.5, 0.54, 0.58}, Rgb{0.75, 0.8, 0.85});
  Frost(cr, 0, floorLine, W, H - floorLine, 120, rng);
  // Tube lights in cages along the ceiling.
  for (double fx : {0.25, 0.75}) {
    Glow(cr, pc.X(fx), pc.Y(0.0), pc.S(260), Rgb{0.8, 0.92, 1.0}, 0.6);
    FillRect(cr, pc.X(fx) - pc.S(110), pc.Y(0.0), pc.S(220), pc.S(14), Rgb{0.96, 1.0, 1.0});
    FillRect(cr, pc.X(fx) - pc.S(118), pc.Y(0.0) - pc.S(6), pc.S(236), pc.S(6),
             Rgb{0.35, 0.38, 0.42});
  }
  // The vault door, round and bolted, in the back wall.
  {
    // The radius is the smaller of a width and a height, so the door stays round and fits whatever
    // the proportions of the picture. With the centre at 0.3 and at most 0.22 of height above it,
    // the door stays clear of the ceiling lamps.
    double cx = pc.X(0.5), cy = pc.Y(0.3), r = std::min(pc.X(0.2), pc.Y(0.22) - pc.Y(0.0));
    FillEllipse(cr, cx, cy, r * 1.12, r * 1.12, concrete, 0.7);
    // The small inner circle is moved up and left by 0.3 r while the outer one is the door itself.
    // This puts the bright spot off centre and makes the flat disc look domed.
    cairo_pattern_t* g =
        cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.9, 0.92, 0.95);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.5, 0.54, 0.58);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Sixteen bolts, one every pi/8, on a circle at 0.88 r, just inside the edge.
    for (int i = 0; i < 16; ++i) {
      double a = i * M_PI / 8;
      FillEllipse(cr, cx + r * 0.88 * std::cos(a), cy + r * 0.88 * std::sin(a), r * 0.045,
                  r * 0.045, steel, 0.6);
    }
    SetRgb(cr, Rgb{0.3, 0.32, 0.36});
    cairo_set_line_width(cr, std::max(2.0, r * 0.06));
    cairo_arc(cr, cx, cy, r * 0.35, 0, 2 * M_PI);
    // Each pass draws a whole diameter, so three lines give six arms. They reach 0.45 r, past the
    // ring at 0.35 r, and form the grips of the wheel. The move before each line keeps it from
    // being joined to the ring, and one stroke draws them all.
    for (int i = 0; i < 3; ++i) {
      double a = i * M_PI / 3 + 0.3;
      cairo_move_to(cr, cx + r * 0.45 * std::cos(a), cy + r * 0.45 * std::sin(a));
      cairo_line_to(cr, cx - r * 0.45 * std::cos(a), cy - r * 0.45 * std::sin(a));
    }
    cairo_stroke(cr);
    FillEllipse(cr, cx, cy, r * 0.1, r * 0.1, Rgb{0.3, 0.32, 0.36});
    Frost(cr, cx - r * 0.8, cy + r * 0.5, 1.6 * r, r * 0.45, 40, rng);
  }
  // Cabinets of seed drawers on both walls, two open shelves in each.
  const Rgb packets[] = {
      {0.9, 0.75, 0.3}, {0.85, 0.45, 0.3}, {0.55, 0.75, 0.4}, {0.9, 0.9, 0.85}, {0.6, 0.5, 0.8}};
  // Builds one cabinet from top to bottom. The variable y is the upper edge of what is still to be
  // filled: each pass sets drawers down to an open bay, then the bay and its board, and moves y
  // below the board. The last bank of drawers takes the rest.
  auto cabinetAt = [&](double x0, double x1) {
    // The foot goes 16 below the floor line, so the cabinet stands on the floor and covers the
    // seam behind it.
    double top = pc.Y(0.04), bottom = floorLine + pc.S(16);
    Board(cr, x0 - pc.S(8), top - pc.S(8), x1 - x0 + pc.S(16), bottom - top + pc.S(8), cabinet);
    pc.Stand(x0, x1, top - pc.S(7));
    std::vector<double> shelves = {pc.Y(0.3), pc.Y(0.56)};
    double y = top;
    for (double sy : shelves) {
      // The open bay is the 120 units directly above each shelf board. The shelf heights must
      // leave more than that between them, or the drawers above would get a negative height.
      double open = sy - pc.S(120);
      // The row count is how many whole 60 unit drawers fit: a space of 250 gives 4 rows of 62.5.
      // Below 60 the cast gives 0, and max turns it into 1, since DrawerWall divides by the number
      // of rows.
      DrawerWall(cr, x0, y, x1 - x0, open - y, 3,
                 std::max(1, static_cast<int>((open - y) / pc.S(60))), cabinet,
                 packets[rng.Int(0, 4)], rng);
      FillRect(cr, x0, open, x1 - x0, sy - open, cabinet, 0.35);
      // Seed packets stacked on end in the open shelf, with room beside them.
      for (double px = x0 + pc.S(10); px < x0 + (x1 - x0) * 0.35; px += pc.S(16))
        FillRect(cr, px, sy - pc.S(60), pc.S(13), pc.S(60), packets[rng.Int(0, 4)]);
      Board(cr, x0, sy, x1 - x0, pc.S(12), Shade(cabinet, 1.3));
      // The packets take about the left 35% of the shelf, and the span offered here begins at the
      // same fraction.
      pc.Stand(x0 + (x1 - x0) * 0.35, x1 - 4, sy + 1);
      // The next bank of drawers starts right under the 12 unit board.
      y = sy + pc.S(12);
    }
    DrawerWall(cr, x0, y, x1 - x0, bottom - y, 3, 3, cabinet, packets[rng.Int(0, 4)], rng);
  };
  // The two calls mirror each other about the middle: 0.03 to 0.29 and 0.71 to 0.97.
  cabinetAt(pc.X(0.03), pc.X(0.29));
  cabinetAt(pc.X(0.71), pc.X(0.97));
  // A steel table in the aisle, trays of seed on it.
  {
    double x = pc.X(0.32), w = pc.X(0.36), y = pc.Y(0.66);
    FillRect(cr, x + pc.S(10), y, pc.S(12), floorLine + pc.S(60) - y, steel, 0.7);
    FillRect(cr, x + w - pc.S(22), y, pc.S(12), floorLine + pc.S(60) - y, steel, 0.7);
    Board(cr, x, y, w, pc.S(14), steel);
    FillRect(cr, x + pc.S(6), y + pc.S(60), w - pc.S(12), pc.S(8), steel, 0.8);
    pc.Stand(x + 4, x + w - 4, y + 1);
  }
  // Painted after the cabinets, so that the rime along the foot of the wall lies on them too.
  Frost(cr, 0, floorLine - pc.S(60), W, pc.S(60), 60, rng);
  Glow(cr, 0, floorLine, pc.S(300), Rgb{0.9, 0.96, 1.0}, 0.3);
  Glow(cr, W, floorLine, pc.S(300), Rgb{0.9, 0.96, 1.0}, 0.3);
  // Hazard stripes where the door swings.
  cairo_save(cr);
  // The stripes are limited to this 16 unit strip by the clip, which lets the yellow below be
  // filled over the whole picture and the black bars run past both ends.
  cairo_rectangle(cr, pc.X(0.3), floorLine + pc.S(6), pc.X(0.4), pc.S(16));
  cairo_clip(cr);
  FillRect(cr, 0, 0, W, H, Rgb{0.95, 0.78, 0.15});
  // Bars 14 wide repeat every 28, so black and yellow are equal. Each leans 16 to the right over a
  // height of 16, which is 45 degrees. Starting 20 to the left covers the slanted beginning of the
  // strip.
  for (double x = pc.X(0.3) - pc.S(20); x < pc.X(0.72); x += pc.S(28)) {
    cairo_move_to(cr, x, floorLine + pc.S(22));
    cairo_line_to(cr, x + pc.S(14), floorLine + pc.S(22));
    cairo_line_to(cr, x + pc.S(30), floorLine + pc.S(6));
    cairo_line_to(cr, x + pc.S(16), floorLine + pc.S(6));
    cairo_close_path(cr);
  }
  cairo_set_source_rgb(cr, 0.12, 0.12, 0.12);
  cairo_fill(cr);
  cairo_restore(cr);
  pc.Lie(0, W, pc.Y(0.995), pc.Y(0.995) - pc.Y(0.8));
  Vignette(cr, W, H, 0.3);
}

// Builds the shop in layers: wall and floor, the window on the left, the drawer wall on the right,
// herbs and lamp from the beam, and the counter across the front with its goods. The counter is
// painted after the drawer wall and covers its lower edge. Sill, both jar shelves, counter bay and
// counter top are passed on as places for objects.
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
  // The tiles cover only the left 0.3 of the width; further right the counter, which begins at
  // 0.22, stands in front of the floor.
  Checker(cr, 0, pc.Y(0.66), pc.X(0.3), H - pc.Y(0.66), Rgb{0.85, 0.8, 0.68}, Rgb{0.3, 0.22, 0.16},
          pc.S(38));
  Veil(cr, 0, pc.Y(0.66), pc.X(0.3), pc.S(40), Rgb{0, 0, 0}, 0.35, 0.0);
  // The shop window, arched, with the street beyond in afternoon sun.
  {
    double x = pc.X(0.025), y = pc.Y(0.02), w = pc.X(0.22), h = pc.Y(0.53) - y;
    // Half the width is the radius of the arch, so the curve meets both sides without a step. The
    // straight sides begin at y + r, and h must therefore be larger than r.
    double r = w / 2;
    // The outline is used as a clip for the view and later as the line of the frame. The clip uses
    // the path up, so it is built by a call each time.
    auto arch = [&] {
      cairo_move_to(cr, x, y + h);
      cairo_line_to(cr, x, y + r);
      // With y pointing down, the arc from pi to 2 pi goes from the left side over the top to the
      // right, starting exactly where the line before it ends.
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
    // The clip must end here, or the frame, whose line lies half outside the arch, would lose its
    // outer half.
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
    // The cross bars divide only the straight part below the arch into quarters, so none of them
    // falls into the curve.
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
  // Three banks of drawers leave two open rows, from 0.115 to 0.27 and from 0.405 to 0.55. All
  // have 14 columns, so their grooves line up from top to bottom.
  DrawerWall(cr, cx0, pc.Y(-0.06), cx1 - cx0, pc.Y(0.115) - pc.Y(-0.06), 14, 3, wood, label, rng);
  DrawerWall(cr, cx0, pc.Y(0.29), cx1 - cx0, pc.Y(0.405) - pc.Y(0.29), 14, 2, wood, label, rng);
  DrawerWall(cr, cx0, pc.Y(0.57), cx1 - cx0, pc.Y(0.68) - pc.Y(0.57), 14, 2, wood, label, rng);
  for (double sy : {shelf1, shelf2}) {
    // This resolves to the lower edge of the bank above: Y(0.115) for the first shelf and Y(0.405)
    // for the second. Comparing doubles with == works here because sy is an unchanged copy of
    // shelf1. If a bank is moved, these fractions have to follow.
    double back = sy - (sy == shelf1 ? pc.Y(0.27) - pc.Y(0.115) : pc.Y(0.55) - pc.Y(0.405));
    FillRect(cr, cx0, back, cx1 - cx0, sy - back, wood, 0.35);
    Veil(cr, cx0, back, cx1 - cx0, pc.S(30), Rgb{0, 0, 0}, 0.5, 0.0);
    // Jars stand in runs, with gaps for whatever else is kept up here.
    for (double jx = cx0 + pc.S(20); jx < cx1 - pc.S(20);) {
      // The loop header has no step of its own: a gap moves jx on by at least 70 units, a jar by
      // at least 26. Any new branch must advance jx as well or the loop would not end.
      if (rng.Chance(0.45)) {
        jx += pc.S(rng.Real(70, 120));
        continue;
      }
      double jw = pc.S(rng.Real(22, 30)), jh = pc.S(rng.Real(36, 58));
      const Rgb stock[] = {{0.55, 0.35, 0.2}, {0.75, 0.7, 0.4}, {0.35, 0.5, 0.25},
                           {0.7, 0.25, 0.2},  {0.85, 0.8, 0.7}, {0.3, 0.3, 0.45}};
      // Seven in ten are jars. The rest are bottles, drawn a fifth taller so that they stand out
      // from the row.
      if (rng.Chance(0.7))
        GlassJar(cr, jx + jw / 2, sy, jw, jh, stock[rng.Int(0, 5)], Rgb{0.2, 0.15, 0.1});
      else
        Bottle(cr, jx + jw / 2, sy, jw, jh * 1.2,
               rng.Chance(0.5) ? Rgb{0.25, 0.35, 0.6} : Rgb{0.45, 0.3, 0.15});
      jx += jw + pc.S(4);
    }
    // The board follows the jars, so its upper edge closes the row at their feet.
    Board(cr, cx0 - pc.S(6), sy, cx1 - cx0 + pc.S(12), pc.S(10), Shade(wood, 1.2));
    pc.Stand(cx0 + 4, cx1 - 4, sy + 1);
  }
  // Herbs drying from the beam over the window side.
  Board(cr, 0, pc.Y(-0.09), W, pc.S(18), Shade(wood, 0.8));
  // Six bunches, from 0.03 in steps of 0.045, end before the drawer wall begins at 0.29.
  for (double hx = pc.X(0.03); hx < pc.X(0.28); hx += pc.X(0.045))
    HerbBundle(cr, hx, pc.Y(-0.09) + pc.S(16), pc.S(rng.Real(70, 100)),
               rng.Chance(0.5) ? Rgb{0.4, 0.5, 0.25} : Rgb{0.55, 0.5, 0.3}, rng);
  // A brass lamp over the counter.
  Lantern(cr, pc.X(0.62), pc.Y(-0.09) + pc.S(16), pc.S(44), true);
  // The counter: a thick top, panelled front, an open bay for baskets.
  {
    double x = pc.X(0.22), top = pc.Y(0.72);
    VerticalGradient(cr, x, top, W - x, H - top, Shade(wood, 1.1), Shade(wood, 0.6));
    // The brass frames are drawn along the whole front, and the open bay painted next simply
    // covers those between 0.56 and 0.84.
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
    // The top starts 6 above the nominal edge and is 22 thick, so it ends at top + 16, exactly
    // where the brass strip begins.
    Board(cr, x - pc.S(16), top - pc.S(6), W - x + pc.S(16), pc.S(22), Shade(wood, 1.45));
    FillRect(cr, x - pc.S(16), top + pc.S(16), W - x + pc.S(16), pc.S(4), brass);
    // Here pc.Lie gets the counter and not the floor: a band 60 deep whose lower edge is just
    // inside the board.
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
    // The dark oval is the opening of the mortar. The pestle is stroked after it and starts inside
    // it, so it seems to stand in the bowl.
    FillEllipse(cr, mx, y - pc.S(36), pc.S(34), pc.S(7), Rgb{0.4, 0.38, 0.35});
    SetRgb(cr, Rgb{0.6, 0.45, 0.3});
    cairo_set_line_width(cr, pc.S(9));
    cairo_move_to(cr, mx - pc.S(4), y - pc.S(38));
    cairo_line_to(cr, mx + pc.S(26), y - pc.S(82));
    cairo_stroke(cr);
    double gx = pc.X(0.27);
    RoundFlask(cr, gx, y, pc.S(150), Rgb{0.2, 0.65, 0.45});
  }
  // The floor band stops at 0.2 because the counter takes over from 0.22.
  pc.Lie(0, pc.X(0.2), pc.Y(0.995), pc.Y(0.995) - pc.Y(0.76));
  Glow(cr, pc.X(0.1), pc.Y(0.8), pc.S(300), Rgb{1.0, 0.85, 0.55}, 0.18);
  Vignette(cr, W, H, 0.4);
}

// Paints walls, floor and duckboards, then ceiling pipe and lamp, the two racks, and the ice and
// crates in front. Frost is scattered several times at different stages, so that it lies on
// whatever is finished by then. Shelves, ice and the upper crate are reported through pc.Stand,
// and the floor in two bands.
void PaintColdStorage(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb panel{0.55, 0.68, 0.8}, steel{0.62, 0.7, 0.78};
  const double floorLine = pc.Y(0.63);
  // Ribbed metal panels, dark under the low ceiling; the floor white with old frost. The light
  // sits low here, the reverse of a lit wall over a dark floor.
  for (double x = 0; x < W; x += pc.S(26))
    HorizontalGradient(cr, x, 0, pc.S(26), floorLine, Shade(panel, 1.1), Shade(panel, 0.8));
  // Nearly opaque at the ceiling and clear by 0.35, which hides the tops of the ribs and makes the
  // room seem low.
  Veil(cr, 0, 0, W, pc.Y(0.35), Rgb{0.02, 0.06, 0.14}, 0.85, 0.0);
  VerticalGradient(cr, 0, floorLine, W, H - floorLine, Rgb{0.72, 0.8, 0.88}, Rgb{0.95, 0.97, 1.0});
  // Wet duckboards down the middle, where the frost is trodden off: a dark wedge that sets this
  // store apart from the other pale rooms.
  {
    // The wedge widens from 0.36-0.64 at the wall to 0.14-0.86 at the picture's edge, which gives
    // the floor its perspective.
    cairo_move_to(cr, pc.X(0.36), floorLine);
    cairo_line_to(cr, pc.X(0.64), floorLine);
    cairo_line_to(cr, pc.X(0.86), H);
    cairo_line_to(cr, pc.X(0.14), H);
    cairo_close_path(cr);
    SetRgb(cr, Rgb{0.27, 0.33, 0.41});
    cairo_fill(cr);
    // Each slat is 12% further from the last: 10, then 11.2, then about 12.5. The gaps open
    // towards the viewer as they would in perspective.
    for (double y = floorLine + pc.S(10), step = pc.S(10); y < H; y += step, step *= 1.12) {
      double t = (y - floorLine) / (H - floorLine);
      // These two fractions follow the sides of the wedge: at t = 0 a slat covers 0.36 to 0.64,
      // halfway 0.25 to 0.75, at t = 1 0.14 to 0.86. Changing the wedge's corners means changing
      // them here.
      FillRect(cr, pc.X(0.36 - 0.22 * t), y, pc.X(0.28 + 0.44 * t), std::max(2.0, step * 0.35),
               Rgb{0.38, 0.44, 0.52});
    }
  }
  Frost(cr, 0, floorLine, W, H - floorLine, 700, rng);
  FillRect(cr, 0, floorLine - pc.S(6), W, pc.S(8), Rgb{0.35, 0.42, 0.5});
  // A pipe along the ceiling, hung with icicles, and one caged lamp.
  Pipe(cr, -pc.S(10), pc.Y(-0.04), W + pc.S(10), pc.Y(-0.04), pc.S(22), Rgb{0.5, 0.58, 0.66});
  Icicles(cr, 0, W, pc.Y(-0.04) + pc.S(10), pc.S(40), rng);
  {
    double lx = pc.X(0.5), ly = pc.Y(-0.01);
    Glow(cr, lx, ly + pc.S(20), pc.S(320), Rgb{0.6, 0.85, 1.0}, 0.45);
    FillEllipse(cr, lx, ly + pc.S(18), pc.S(26), pc.S(16), Rgb{0.85, 0.95, 1.0});
    SetRgb(cr, Rgb{0.2, 0.25, 0.3});
    cairo_set_line_width(cr, pc.S(2));
    // Five bars, 10 apart above and 12 apart below, so the cage opens slightly downwards around
    // the lamp.
    for (int i = -2; i <= 2; ++i) {
      cairo_move_to(cr, lx + i * pc.S(10), ly + pc.S(2));
      cairo_line_to(cr, lx + i * pc.S(12), ly + pc.S(34));
    }
    cairo_stroke(cr);
  }
  // Steel racks: crates of roots, jars of samples, boxes under frost.
  auto rack = [&](double x0, double x1, std::vector<double> shelves, double foot) {
    // The uprights start 60 above the first entry of `shelves`, so the list must not be empty and
    // must begin with the highest shelf. They end at `foot`, which may lie well below the last
    // board.
    for (double ux : {x0, x1 - pc.S(10)})
      HorizontalGradient(cr, ux, shelves.front() - pc.S(60), pc.S(10),
                         foot - shelves.front() + pc.S(60), Shade(steel, 1.1), Shade(steel, 0.6));
    for (double sy : shelves) {
      // As in the apothecary's shop, each branch moves jx on by itself. About half the passes
      // leave a gap of 60 to 110, which keeps room on the shelf.
      for (double jx = x0 + pc.S(22); jx < x1 - pc.S(40);) {
        if (rng.Chance(0.5)) {
          jx += pc.S(rng.Real(60, 110));
          continue;
        }
        if (rng.Chance(0.5)) {
          double cw = pc.S(rng.Real(60, 80)), ch = pc.S(rng.Real(30, 40));
          // A crate that would touch the right upright ends the filling of this shelf. The loop's
          // own limit of 40 already suits the jars, which need 24.
          if (jx + cw > x1 - pc.S(14)) break;
          Crate(cr, jx, sy - ch, cw, ch, Rgb{0.62, 0.5, 0.36});
          jx += cw + pc.S(6);
        } else {
          double jw = pc.S(24);
          GlassJar(cr, jx + jw / 2, sy, jw, pc.S(rng.Real(34, 44)),
                   Rgb{rng.Real(0.5, 0.9), rng.Real(0.3, 0.7), rng.Real(0.2, 0.5)},
                   Rgb{0.85, 0.88, 0.9});
          jx += jw + pc.S(8);
        }
      }
      Board(cr, x0, sy, x1 - x0, pc.S(9), steel);
      // Frost lies along the edge of each board and icicles hang from 9 below its top, which is
      // exactly the board's thickness, so both must follow it.
      Frost(cr, x0, sy - pc.S(4), x1 - x0, pc.S(6), 30, rng);
      Icicles(cr, x0 + pc.S(8), x1 - pc.S(8), sy + pc.S(9), pc.S(16), rng);
      pc.Stand(x0 + 6, x1 - 6, sy + 1);
    }
  };
  rack(pc.X(0.03), pc.X(0.45), {pc.Y(0.12), pc.Y(0.33), pc.Y(0.54)}, pc.Y(0.7));
  rack(pc.X(0.55), pc.X(0.97), {pc.Y(0.25), pc.Y(0.47)}, pc.Y(0.66));
  // Sacks under the second rack: the net hangs over this rack, and the sacks keep its lower
  // half from being a blank wall once the net is cut away.
  for (double sx : {0.62, 0.72, 0.83})
    Sack(cr, pc.X(sx), pc.Y(0.66), pc.S(80), pc.S(70), Rgb{0.62, 0.55, 0.42});
  // Blocks of lake ice stacked by the door, and crates of produce on the floor.
  auto iceBlock = [&](double x, double y, double w, double h) {
    VerticalGradient(cr, x, y, w, h, Rgb{0.75, 0.9, 1.0}, Rgb{0.45, 0.7, 0.9});
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_set_line_width(cr, pc.S(2));
    cairo_rectangle(cr, x + 1, y + 1, w - 2, h - 2);
    cairo_stroke(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_move_to(cr, x + w * 0.15, y + h * 0.8);
    cairo_line_to(cr, x + w * 0.45, y + h * 0.2);
    cairo_stroke(cr);
  };
  double iy = pc.Y(0.9);
  iceBlock(pc.X(0.8), iy - pc.S(70), pc.X(0.09), pc.S(70));
  iceBlock(pc.X(0.89), iy - pc.S(70), pc.X(0.09), pc.S(70));
  // The third block covers 0.84 to 0.93 and so straddles the joint between the two below it at
  // 0.89.
  iceBlock(pc.X(0.84), iy - pc.S(140), pc.X(0.09), pc.S(70));
  pc.Stand(pc.X(0.84) + 4, pc.X(0.93) - 4, iy - pc.S(140) + 1);
  // The upper block hides the lower right one as far as 0.93, so only the strip from there to 0.98
  // is offered at the lower height.
  pc.Stand(pc.X(0.93) + 4, pc.X(0.98) - 4, iy - pc.S(70) + 1);
  auto produce = [&](double x, double y, double w, double h, Rgb fruit) {
    // The fruit is painted first and the crate over it, so just the tops show above the rim. Seven
    // pieces run from 0.12 to 0.90 of the width.
    for (int i = 0; i < 7; ++i)
      FillEllipse(cr, x + w * (0.12 + 0.13 * i), y + pc.S(2), pc.S(11), pc.S(9), fruit,
                  rng.Real(0.8, 1.15));
    Crate(cr, x, y, w, h, Rgb{0.66, 0.52, 0.34});
  };
  produce(pc.X(0.02), pc.Y(0.92) - pc.S(64), pc.X(0.13), pc.S(64), Rgb{0.85, 0.45, 0.2});
  produce(pc.X(0.05), pc.Y(0.92) - pc.S(128), pc.X(0.13), pc.S(64), Rgb{0.8, 0.15, 0.15});
  // The upper crate ends at 0.18, its left edge plus 0.13. The height is 4 above the rim because
  // the fruit bulges over it.
  pc.Stand(pc.X(0.05) + 4, pc.X(0.18) - 4, pc.Y(0.92) - pc.S(128) - pc.S(4));
  // Crates and ice stand at the sides, so the deep floor band keeps to 0.19 to 0.79. The next call
  // adds a shallow one, 40 units deep, over the full width in front of them.
  pc.Lie(pc.X(0.19), pc.X(0.79), pc.Y(0.995), pc.Y(0.995) - pc.Y(0.7));
  pc.Lie(0, W, pc.Y(0.995), pc.S(40));
  // Frost grows in from the corners.
  Glow(cr, 0, 0, pc.S(260), Rgb{0.9, 0.96, 1.0}, 0.35);
  Glow(cr, W, 0, pc.S(260), Rgb{0.9, 0.96, 1.0}, 0.35);
  // This last scattering covers the whole wall area after the racks are done, so specks also fall
  // on shelves and crates.
  Frost(cr, 0, pc.Y(0.0), W, floorLine - pc.Y(0.0), 500, rng);
  Vignette(cr, W, H, 0.35);
}

// Stacks the landscape from far to near: sky, peaks, slopes, scree, path, then boulders, cairn,
// flags and signpost. Each layer is painted over the foot of the one behind it, so changing the
// order would expose unfinished edges. The flat tops of the boulders are reported as surfaces from
// inside the boulder lambda.
void PaintMountainPass(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  // Thin air: the sky is nearly night blue overhead, which also makes the snow the brightest
  // band of the picture.
  VerticalGradient(cr, 0, 0, W, pc.Y(0.5), Rgb{0.03, 0.08, 0.26}, Rgb{0.32, 0.52, 0.82});
  // The rest of the picture is filled with the gradient's end colour, so no seam shows at 0.5
  // wherever the slopes leave the background visible.
  FillRect(cr, 0, pc.Y(0.5), W, H - pc.Y(0.5), Rgb{0.32, 0.52, 0.82});
  // The sun stands just out of the picture, over the right-hand peak.
  Glow(cr, pc.X(1.02), pc.Y(-0.1), pc.S(260), Rgb{1.0, 0.98, 0.88}, 0.8);
  // Peaks on both sides of the saddle, the far one paler.
  Peak(cr, pc.X(0.5), pc.Y(0.12), pc.Y(0.55), pc.X(0.2), Rgb{0.5, 0.55, 0.66}, 0.45, rng);
  // The feet of all the peaks lie at 0.55 or 0.6, lower than the edge of the near slopes at any
  // point, so their straight bases disappear behind the rock painted next.
  Peak(cr, pc.X(0.2), pc.Y(-0.06), pc.Y(0.6), pc.X(0.3), Rgb{0.36, 0.38, 0.45}, 0.4, rng);
  Peak(cr, pc.X(0.83), pc.Y(0.0), pc.Y(0.6), pc.X(0.28), Rgb{0.38, 0.38, 0.44}, 0.38, rng);
  Peak(cr, pc.X(1.02), pc.Y(0.2), pc.Y(0.6), pc.X(0.15), Rgb{0.42, 0.42, 0.5}, 0.3, rng);
  Clouds(cr, pc.X(0.3), pc.Y(0.3), pc.X(0.35), pc.S(30), 3, rng, 0.35);
  // The near slopes, dark rock with snow lying in the hollows.
  cairo_move_to(cr, 0, pc.Y(0.38));
  // The two curves meet at (0.5, 0.52), the lowest point of the edge. This is the saddle, and the
  // tip of the path uses the same point.
  cairo_curve_to(cr, pc.X(0.2), pc.Y(0.4), pc.X(0.35), pc.Y(0.5), pc.X(0.5), pc.Y(0.52));
  cairo_curve_to(cr, pc.X(0.65), pc.Y(0.5), pc.X(0.8), pc.Y(0.36), W, pc.Y(0.34));
  cairo_line_to(cr, W, H);
  cairo_line_to(cr, 0, H);
  cairo_close_path(cr);
  SetRgb(cr, Rgb{0.3, 0.28, 0.28});
  cairo_fill(cr);
  for (int i = 0; i < 9; ++i) {
    double sx = rng.Real(0.02, 0.98), sy = rng.Real(0.44, 0.6);
    // Patches within 0.08 of the middle are dropped to keep the saddle clear, so there may be
    // fewer than nine. Skipping also saves the two size draws, which changes the random values
    // that follow.
    if (std::fabs(sx - 0.5) < 0.08) continue;
    FillEllipse(cr, pc.X(sx), pc.Y(sy), pc.S(rng.Real(30, 80)), pc.S(rng.Real(6, 12)),
                Rgb{0.9, 0.93, 0.98}, 1.0, 0.9);
  }
  // Scree in the foreground, lighter where the sun reaches.
  cairo_move_to(cr, 0, pc.Y(0.6));
  cairo_curve_to(cr, pc.X(0.3), pc.Y(0.58), pc.X(0.7), pc.Y(0.66), W, pc.Y(0.6));
  cairo_line_to(cr, W, H);
  cairo_line_to(cr, 0, H);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, pc.Y(0.6), 0, H);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.5, 0.47, 0.44);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.62, 0.57, 0.5);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  for (int i = 0; i < 260; ++i) {
    double fy = rng.Real(0.6, 1.2);
    // Stones lower in the picture are larger: the factor grows from 1.1 at 0.6 to 1.7 at 1.2,
    // which makes the scree come towards the viewer.
    double r = pc.S(rng.Real(2, 7)) * (0.5 + fy);
    double k = rng.Real(0.6, 1.2);
    FillEllipse(cr, rng.Real(0, W), pc.Y(fy), r * 1.4, r, Rgb{0.48 * k, 0.45 * k, 0.42 * k});
  }
  // The path: worn pale, narrowing up to the saddle.
  cairo_move_to(cr, pc.X(0.4), H);
  // The left edge climbs to the saddle and the second curve returns from that same point down the
  // right side. The path is therefore 0.18 wide at the bottom and runs out to nothing at the top.
  cairo_curve_to(cr, pc.X(0.45), pc.Y(0.85), pc.X(0.62), pc.Y(0.72), pc.X(0.5), pc.Y(0.52));
  cairo_curve_to(cr, pc.X(0.6), pc.Y(0.7), pc.X(0.56), pc.Y(0.85), pc.X(0.58), H);
  cairo_close_path(cr);
  SetRgb(cr, Rgb{0.78, 0.72, 0.62});
  cairo_fill(cr);
  // Flat-topped boulders: out here they are the only shelves.
  auto boulder = [&](double x0, double x1, double top, double h) {
    double w = x1 - x0;
    cairo_move_to(cr, x0 - pc.S(6), top + h);
    // The outline bulges 14 beyond the nominal width at the sides, while the top stays within 3
    // units of `top`, flat enough to serve as a shelf.
    cairo_curve_to(cr, x0 - pc.S(14), top + h * 0.6, x0 + w * 0.02, top + h * 0.2, x0 + w * 0.12,
                   top + pc.S(3));
    cairo_line_to(cr, x0 + w * 0.45, top - pc.S(2));
    cairo_line_to(cr, x1 - w * 0.15, top + pc.S(2));
    cairo_curve_to(cr, x1 + pc.S(4), top + h * 0.1, x1 + pc.S(14), top + h * 0.5, x1 + pc.S(6),
                   top + h);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, top, x1, top + h);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.58, 0.55, 0.52);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.26, 0.24, 0.25);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context still holds the gradient, so it can be released before the outline is stroked
    // with a new colour.
    cairo_pattern_destroy(g);
    cairo_set_source_rgba(cr, 0.1, 0.1, 0.12, 0.6);
    cairo_set_line_width(cr, pc.S(2));
    cairo_stroke(cr);
    // Cracks and the snow left on the flat top.
    cairo_move_to(cr, x0 + w * 0.3, top + h * 0.3);
    cairo_line_to(cr, x0 + w * 0.38, top + h * 0.6);
    cairo_line_to(cr, x0 + w * 0.33, top + h * 0.9);
    cairo_set_source_rgba(cr, 0.1, 0.1, 0.12, 0.5);
    cairo_stroke(cr);
    // The snow repeats the points of the boulder's upper edge and then curves back just below it,
    // so it lies on the top without hanging over.
    cairo_move_to(cr, x0 + w * 0.14, top + pc.S(3));
    cairo_line_to(cr, x0 + w * 0.45, top - pc.S(2));
    cairo_line_to(cr, x1 - w * 0.17, top + pc.S(2));
    cairo_curve_to(cr, x1 - w * 0.3, top + pc.S(12), x0 + w * 0.3, top + pc.S(10), x0 + w * 0.14,
                   top + pc.S(3));
    cairo_set_source_rgb(cr, 0.92, 0.94, 0.98);
    cairo_fill(cr);
    // The span matches the snow patch, 0.14 and 0.17 of the width in from the ends. For a boulder
    // 200 wide this is x0 + 28 to x1 - 34, away from the rounded shoulders.
    pc.Stand(x0 + w * 0.14, x1 - w * 0.17, top + 2);
  };
  boulder(pc.X(0.02), pc.X(0.24), pc.Y(0.66), pc.S(110));
  boulder(pc.X(0.7), pc.X(0.95), pc.Y(0.62), pc.S(100));
  boulder(pc.X(0.68), pc.X(0.84), pc.Y(0.84), pc.S(70));
  boulder(pc.X(0.16), pc.X(0.33), pc.Y(0.86), pc.S(60));
  // A cairn marks the way, prayer flags run from it to a pole.
  double cairnX = pc.X(0.3), cairnB = pc.Y(0.68), cairnH = pc.S(190);
  double poleX = pc.X(0.64), poleTop = pc.Y(0.3), poleB = pc.Y(0.62);
  FillRect(cr, poleX - pc.S(4), poleTop, pc.S(8), poleB - poleTop, Rgb{0.4, 0.28, 0.16});
  Cairn(cr, cairnX, cairnB, cairnH, rng);
  FillRect(cr, cairnX - pc.S(3), cairnB - cairnH - pc.S(20), pc.S(6), pc.S(40),
           Rgb{0.4, 0.28, 0.16});
  FlagLine(cr, cairnX, cairnB - cairnH - pc.S(18), poleX, poleTop + pc.S(4), pc.S(50), 12,
           pc.S(24));
  // The second string starts at the pole exactly where the first one ended, and finishes 20 units
  // beyond the right edge, so its far support need not be drawn.
  FlagLine(cr, poleX, poleTop + pc.S(4), W + pc.S(20), pc.Y(0.2), pc.S(30), 9, pc.S(22));
  // A signpost for those who come up from the other side.
  {
    // The foot at 0.62 is the top of the second boulder, which covers 0.7 to 0.95, so the post
    // stands on its flat part.
    double sx = pc.X(0.9), sb = pc.Y(0.62), sh = pc.S(150);
    FillRect(cr, sx - pc.S(5), sb - sh, pc.S(10), sh, Rgb{0.42, 0.3, 0.18});
    for (int i = 0; i < 2; ++i) {
      // The first board points right, the second left and 34 lower. dir mirrors all the x offsets,
      // so one set of points does for both.
      double ay = sb - sh + pc.S(12) + i * pc.S(34), dir = i ? -1 : 1;
      double ax0 = sx - dir * pc.S(10), ax1 = sx + dir * pc.S(70);
      cairo_move_to(cr, ax0, ay);
      cairo_line_to(cr, ax1, ay);
      cairo_line_to(cr, ax1 + dir * pc.S(12), ay + pc.S(11));
      cairo_line_to(cr, ax1, ay + pc.S(22));
      cairo_line_to(cr, ax0, ay + pc.S(22));
      cairo_close_path(cr);
      SetRgb(cr, Rgb{0.7, 0.52, 0.3});
      cairo_fill(cr);
    }
  }
  pc.Lie(0, W, pc.Y(0.995), pc.Y(0.995) - pc.Y(0.72));
  Vignette(cr, W, H, 0.25);
}

// Lays down logs, floor and beams, then the window, the chimney with its stove, the shelves and
// cot, and the loose furniture. Two lights, the cold window and the warm stove, are glows painted
// before the things that cast them, so they surround these and do not cover them. The vignette at
// the end is the strongest in these painters.
void PaintHermitCabin(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb logs{0.3, 0.19, 0.11}, plank{0.26, 0.17, 0.1};
  const double floorLine = pc.Y(0.62);
  // Logs all round, smoke-dark; the only daylight comes through one small window, the fire is
  // the other light.
  LogWall(cr, 0, 0, W, floorLine, logs, pc.S(44));
  // The knots use the same 44 unit log height that LogWall was given: half a log up from the
  // floor, then a whole number of logs, so a knot falls in the middle of a log. Change both
  // together.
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
  // The sill board starts 6 below the window, and this is one unit into it. The span ends 4 short
  // of the board on each side.
  pc.Stand(wx - pc.S(10), wx + ww + pc.S(10), wy + wh + pc.S(7));
  // The iron stove on the left, with the stone chimney breast behind: the rocks fall in front
  // of it, where stones from the chimney would land.
  {
    double x = pc.X(0.07), w = pc.X(0.26);
    // The chimney runs from 0.07 to 0.33 and the stove from 0.12 to 0.28, so both are centred on
    // 0.2. The stone goes 10 past the floor line to hide the seam.
    StoneWall(cr, x, pc.Y(-0.1), w, floorLine - pc.Y(-0.1) + pc.S(10), Rgb{0.42, 0.38, 0.34},
              pc.S(54), pc.S(30), rng);
    Veil(cr, x, pc.Y(-0.1), w, pc.Y(0.3), Rgb{0, 0, 0}, 0.55, 0.0);
    double sx = pc.X(0.12), sw = pc.X(0.16), sy = pc.Y(0.3), sb = pc.Y(0.56);
    // The flue takes the middle fifth of the stove's width and ends at its top, where the plate
    // drawn later covers the joint.
    FillRect(cr, sx + sw * 0.4, pc.Y(-0.1), sw * 0.2, sy - pc.Y(-0.1), Rgb{0.1, 0.09, 0.09});
    // Painted before the iron body, which then hides the middle of the glow and leaves a halo on
    // the stones.
    Glow(cr, sx + sw / 2, sy + (sb - sy) * 0.6, pc.S(260), Rgb{1.0, 0.55, 0.2}, 0.55);
    FillRect(cr, sx, sy, sw, sb - sy, Rgb{0.13, 0.12, 0.12});
    FillRect(cr, sx - pc.S(8), sy - pc.S(10), sw + pc.S(16), pc.S(12), Rgb{0.2, 0.19, 0.19});
    double fx = sx + sw * 0.2, fy = sy + (sb - sy) * 0.3, fw = sw * 0.6, fh = (sb - sy) * 0.45;
    VerticalGradient(cr, fx, fy, fw, fh, Rgb{1.0, 0.85, 0.35}, Rgb{0.9, 0.3, 0.05});
    SetRgb(cr, Rgb{0.13, 0.12, 0.12});
    cairo_set_line_width(cr, pc.S(4));
    // Three bars in the colour of the stove divide the fire into four panes.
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
  // The jars stand near the two ends and leave the shelf between 0.73 and 0.93 free.
  for (double jx : {0.69, 0.73, 0.93})
    GlassJar(cr, pc.X(jx), pc.Y(0.24), pc.S(24), pc.S(38), Rgb{0.55, 0.4, 0.2}, Rgb{0.3, 0.2, 0.1});
  Shelf(pc, pc.X(0.36), pc.X(0.44), pc.Y(0.42), Shade(plank, 1.5));
  {
    // The cot runs 10 units past the right edge of the picture, so only its left end has to be
    // drawn with a leg.
    double x = pc.X(0.64), w = W - x + pc.S(10), top = pc.Y(0.6);
    FillRect(cr, x, top + pc.S(34), w, pc.S(70), Shade(plank, 1.2));
    FillRect(cr, x + pc.S(8), top + pc.S(100), pc.S(14), pc.S(60), Shade(plank, 0.9));
    VerticalGradient(cr, x, top, w, pc.S(40), Rgb{0.5, 0.22, 0.15}, Rgb{0.35, 0.15, 0.1});
    for (int i = 0; i < 6; ++i)
      FillRect(cr, x + i * w / 6 + pc.S(4), top + pc.S(6), w / 6 - pc.S(8), pc.S(28),
               i % 2 ? Rgb{0.55, 0.45, 0.25} : Rgb{0.45, 0.25, 0.18}, 0.9);
    FillEllipse(cr, x + pc.S(70), top, pc.S(56), pc.S(18), Rgb{0.82, 0.78, 0.68});
    // The pillow reaches to x + 126, so the blanket is offered from x + 130 onwards.
    pc.Lie(x + pc.S(130), W - 6, top + pc.S(20), pc.S(70));
  }
  // A rough table and a barrel by the window.
  Table(pc, pc.X(0.38), pc.Y(0.62), pc.X(0.22), pc.S(110), Shade(plank, 1.6));
  Barrel(cr, pc.X(0.35), pc.Y(0.95), pc.S(90), pc.S(110), Rgb{0.45, 0.3, 0.16});
  // The barrel is 90 wide but the span only 72, which keeps it off the curved edge of the lid.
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
      // The clip is an ellipse one unit smaller than the frame. The webbing can then be drawn as
      // long lines past the shoe and is cut off neatly inside it.
      EllipsePath(cr, sx, sy, pc.S(14), pc.S(41));
      cairo_clip(cr);
      cairo_set_source_rgba(cr, 0.75, 0.65, 0.45, 0.7);
      cairo_set_line_width(cr, pc.S(1.5));
      // Each pass adds one rising and one falling thread, and the 8 unit step weaves them into a
      // net. They run from 50 above to 50 below the centre, beyond the 41 of the clip, so both
      // ends are filled.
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

// The far valley is finished first, veiled with mist, and then the cliff is painted over its left
// side. Ledges, houses, washing lines and stairs are all derived from one table of levels, and the
// terrace closes the foreground. Roofs, ledges and parapet are passed to pc.Stand as they are
// drawn.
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
  // The mist is laid on before the cliff, so that it pales only the distance and the rock stays
  // strong. It thins from 0.4 near the horizon to 0.1 at the bottom.
  Veil(cr, 0, pc.Y(0.4), W, H - pc.Y(0.4), Rgb{0.85, 0.9, 1.0}, 0.4, 0.1);
  // The cliff face, from the top of the picture down the left side.
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, pc.X(0.62), 0);
  cairo_curve_to(cr, pc.X(0.7), pc.Y(0.3), pc.X(0.6), pc.Y(0.5), pc.X(0.74), pc.Y(0.62));
  cairo_curve_to(cr, pc.X(0.72), pc.Y(0.72), pc.X(0.5), pc.Y(0.8), pc.X(0.35), H);
  cairo_line_to(cr, 0, H);
  cairo_close_path(cr);
  // The gradient runs sideways, from dark at the picture's edge to light at 0.75, so the face
  // seems to turn towards the open valley.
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
    // Fractions of the picture, turned into pixels by pc.Y and pc.X where they are used. y is the
    // upper edge of the ledge board.
    double y, x0, x1;
  };
  // The order must be from top to bottom, since the stairs below join each entry to the next one
  // and expect it to lie lower.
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
      // The houses stand on the upper edge of the 60 unit strip behind the ledge, so the front of
      // the ledge stays free for objects.
      double hy = ly - pc.S(60) - hh;
      // A house that would come within 10 units of the ledge's end is not drawn, so a narrow
      // picture can have fewer houses on a ledge.
      if (hx + hw > pc.X(L.x1) - pc.S(10)) break;
      FillRect(cr, hx + pc.S(8), hy + pc.S(8), hw, hh, Rgb{0, 0, 0}, 1.0, 0.15);
      VerticalGradient(cr, hx, hy, hw, hh, lime, Shade(lime, 0.85));
      FillRect(cr, hx - pc.S(6), hy - pc.S(8), hw + pc.S(12), pc.S(10), Shade(lime, 0.75));
      // The flat roof is a surface of its own, one unit below the top of the slab, which starts 8
      // above the wall.
      pc.Stand(hx, hx + hw, hy - pc.S(7));
      FillRect(cr, hx + hw * 0.15, hy + hh * 0.4, hw * 0.22, hh * 0.6, doors[(li + h) % 3]);
      FillRect(cr, hx + hw * 0.55, hy + hh * 0.3, hw * 0.25, hh * 0.25, Rgb{0.2, 0.25, 0.35});
      // The sill under the window takes the next colour in the list, so it differs from the door
      // of the same house.
      FillRect(cr, hx + hw * 0.52, hy + hh * 0.55, hw * 0.31, pc.S(6), doors[(li + h + 1) % 3]);
      hx += hw + pc.S(rng.Real(120, 170));
    }
    // A washing line from the house to a post at the ledge's end.
    if (li < 3) {
      double x0 = pc.X(L.x1) - pc.S(150), x1 = pc.X(L.x1) - pc.S(10), y = ly - pc.S(130);
      FillRect(cr, x1 - pc.S(3), y, pc.S(6), ly - y, Rgb{0.4, 0.28, 0.16});
      FillRect(cr, x0 - pc.S(3), y, pc.S(6), ly - y, Rgb{0.4, 0.28, 0.16});
      cairo_move_to(cr, x0, y);
      // With both control points 14 lower, the line sags by about 10.5 in the middle. The clothes
      // hang from a fixed 8 below its ends.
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
    // A flight starts under the 22 unit thickness of one ledge and ends at the top of the next.
    double ya = pc.Y(levels[li].y) + pc.S(22), yb = pc.Y(levels[li + 1].y);
    // Even flights go left from 0.48, odd ones go right from 0.06, which makes the zigzag.
    double xa = li % 2 ? pc.X(0.06) : pc.X(0.48), dir = li % 2 ? 1 : -1;
    int n = 8;
    for (int s = 0; s < n; ++s) {
      double sy = ya + (yb - ya) * s / n, sx = xa + dir * pc.S(18) * s;
      // The extra pixel of height makes the steps overlap, so rounding cannot leave a line of
      // cliff between them.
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
    // The height is one unit into the coping, which starts 46 above the terrace floor.
    pc.Stand(pc.X(0.02), pc.X(0.98), ty - pc.S(45));
    pc.Lie(0, W, pc.Y(0.995), pc.Y(0.995) - pc.Y(0.88));
  }
  Vignette(cr, W, H, 0.2);
}

// Paints the room, then the hangings and skeins on the walls, the loom in the middle, and the
// wheel and chest beside it. The loom is built from the inside out: warp and cloth first, then
// posts and beams over their raw edges. The shaft of sunlight comes after all the furniture, so
// that it falls across it.
void PaintWeaverHouse(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb plaster{0.88, 0.62, 0.38}, timber{0.36, 0.2, 0.1}, floorC{0.5, 0.3, 0.18};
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
    // Neighbouring bands cannot match. The index moves by 3 and the random 0 or 1 changes that to
    // between 2 and 4, which is less than the 8 colours in the table.
    int bands = 9;
    for (int i = 0; i < bands; ++i)
      FillRect(cr, x, y + h * i / bands, w, h / bands + 1, yarns[(i * 3 + rng.Int(0, 1)) % 8]);
    // Every second band gets a zigzag, built from short chevrons 16 wide. All the chevrons of a
    // hanging are collected and stroked once.
    for (int i = 0; i < bands; i += 2)
      for (double zx = x; zx < x + w - pc.S(10); zx += pc.S(16)) {
        cairo_move_to(cr, zx, y + h * (i + 0.8) / bands);
        cairo_line_to(cr, zx + pc.S(8), y + h * (i + 0.2) / bands);
        cairo_line_to(cr, zx + pc.S(16), y + h * (i + 0.8) / bands);
      }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_set_line_width(cr, pc.S(2));
    cairo_stroke(cr);
    // The fringe has one thread every 7 units, in a single pale yarn, starting at the cloth's
    // lower edge.
    for (double fx = x + pc.S(3); fx < x + w; fx += pc.S(7))
      FillRect(cr, fx, y + h, pc.S(2), pc.S(14), yarns[5], 0.85);
  };
  hanging(pc.X(0.86), pc.Y(0.02), pc.X(0.11), pc.Y(0.42) - pc.Y(0.02));
  // Pegs of skeins on the left wall, a shelf of baskets under them.
  for (int row = 0; row < 2; ++row) {
    double py = pc.Y(0.04 + row * 0.22);
    Board(cr, pc.X(0.03), py - pc.S(6), pc.X(0.28), pc.S(12), timber);
    for (int i = 0; i < 6; ++i) {
      // The lower row is shifted by 0.02, so that its skeins do not hang directly below those
      // above.
      double cx = pc.X(0.06 + i * 0.045 + row * 0.02);
      Rgb c = yarns[(i + row * 3) % 8];
      double len = pc.S(rng.Real(70, 95)), sw = pc.S(13);
      // A skein: a long loop of yarn twisted on itself, hung over its peg.
      for (int k = 0; k < 6; ++k) {
        double t = k / 5.0;
        cairo_move_to(cr, cx - sw * (1 - t * 0.4), py);
        // A strand leaves one side of the peg and its second control point lies on the other side,
        // so it crosses the middle. The next curve is its mirror image, and together they look
        // like a twist. t draws the six pairs closer towards the centre.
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
    // A dark, half transparent field between the posts sets the pale warp off from the plaster.
    FillRect(cr, x0 + post, top + pc.S(30), x1 - x0 - 2 * post, breast - top - pc.S(30),
             Rgb{0.35, 0.2, 0.12}, 1.0, 0.35);
    // Warp threads from the top beam to the heddles, then the cloth already woven.
    double clothTop = pc.Y(0.36);
    cairo_set_line_width(cr, pc.S(1.6));
    cairo_set_source_rgb(cr, 0.96, 0.92, 0.8);
    // The threads start 28 below the top, inside the 30 unit beam laid over them later, so their
    // upper ends are hidden.
    for (double wx = x0 + post + pc.S(8); wx < x1 - post - pc.S(6); wx += pc.S(7)) {
      cairo_move_to(cr, wx, top + pc.S(28));
      cairo_line_to(cr, wx, clothTop);
    }
    cairo_stroke(cr);
    Board(cr, x0 + post, pc.Y(0.22), x1 - x0 - 2 * post, pc.S(12), Shade(timber, 1.3));
    // The index gives 0, 4, 1, 5, 2, 6, 3, 7, 4, 0, 5, 1, so no two neighbouring bands share a
    // colour.
    for (int i = 0; i < 12; ++i) {
      double by = clothTop + (breast - clothTop) * i / 12;
      FillRect(cr, x0 + post + pc.S(6), by, x1 - x0 - 2 * post - pc.S(12),
               (breast - clothTop) / 12 + 1, yarns[(i / 2 + (i % 2) * 4) % 8]);
    }
    // The diamonds are 28 wide and repeat every 44. The limit of 30 before the right post keeps
    // the last one whole.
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
    // The posts go on after warp and cloth and give them clean sides; the two beams then cover the
    // ends of the cloth and the tops of the posts.
    HorizontalGradient(cr, x0, top, post, foot - top, Shade(timber, 1.3), Shade(timber, 0.8));
    HorizontalGradient(cr, x1 - post, top, post, foot - top, Shade(timber, 1.3),
                       Shade(timber, 0.8));
    Board(cr, x0 - pc.S(16), top, x1 - x0 + pc.S(32), pc.S(30), Shade(timber, 1.2));
    pc.Stand(x0 - pc.S(10), x1 + pc.S(10), top + 1);
    Board(cr, x0 - pc.S(10), breast, x1 - x0 + pc.S(20), pc.S(22), Shade(timber, 1.35));
    pc.Stand(x0, x1, breast + 1);
    // The weaver's bench in front.
    Board(cr, x0 + pc.S(40), pc.Y(0.8), x1 - x0 - pc.S(80), pc.S(18), Shade(timber, 1.2));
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
    // The hub is placed so that the lowest point of the rim is 60 above the floor.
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
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_set_line_width(cr, pc.S(3));
    // Eight spokes, one every 45 degrees, are each drawn from the hub, which a small disc then
    // covers.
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
  // The lower edge lies at Y(1.1), so the light is still faintly there at the front of the floor
  // and does not fade out halfway.
  LightShaft(cr, pc.X(0.0), pc.X(0.2), pc.Y(-0.05), pc.X(0.25), pc.X(0.7), pc.Y(1.1),
             Rgb{1.0, 0.9, 0.6}, 0.25);
  // The span leaves out the chest, which ends at 0.30, and stops before the spinning wheel.
  pc.Lie(pc.X(0.3), pc.X(0.84), pc.Y(0.995), pc.Y(0.995) - pc.Y(0.78));
  Vignette(cr, W, H, 0.35);
}

// The temple is built symmetrically about the middle: porch, roof, pillars, terrace and steps,
// with the jungle then closing in from both edges. Terrace, step edges and the two stone posts are
// offered as places for objects. The area in front of the door stays out of the terrace spans.
void PaintTempleSteps(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb stone{0.78, 0.64, 0.46}, jungle{0.1, 0.22, 0.12};
  // Late sun: a burning sky over dark jungle on either side.
  VerticalGradient(cr, 0, 0, W, pc.Y(0.7), Rgb{0.95, 0.55, 0.3}, Rgb{1.0, 0.85, 0.5});
  Glow(cr, pc.X(0.5), pc.Y(0.1), pc.S(420), Rgb{1.0, 0.95, 0.7}, 0.5);
  Hills(cr, 0, pc.Y(0.5), W, pc.S(160), Rgb{0.55, 0.35, 0.35}, rng);
  // The temple front: a platform, a stepped roof, pillars and a dark porch, so the pale door slab
  // with its key slot stands out between the middle pillars.
  const double platform = pc.Y(0.7), tx0 = pc.X(0.24), tx1 = pc.X(0.76);
  FillRect(cr, tx0, pc.Y(0.04), tx1 - tx0, platform - pc.Y(0.04), Rgb{0.22, 0.14, 0.1});
  // A warm tone grows towards the floor of the porch, as if light were thrown back from the
  // terrace.
  Veil(cr, tx0, pc.Y(0.04), tx1 - tx0, platform - pc.Y(0.04), Rgb{0.5, 0.3, 0.15}, 0.0, 0.5);
  // Each of the four tiers is 34 high and 30 narrower on both sides than the one below. The lowest
  // sticks out 30 beyond the porch.
  for (int i = 0; i < 4; ++i) {
    double inset = pc.S(30) * i, y = pc.Y(0.04) - pc.S(34) * (i + 1);
    VerticalGradient(cr, tx0 - pc.S(30) + inset, y, tx1 - tx0 + pc.S(60) - 2 * inset, pc.S(34),
                     Shade(stone, 1.15), Shade(stone, 0.75));
  }
  // The half in (i + 0.5) / 14 centres each boss in its share of the width, and 18 is about the
  // middle of the lowest tier's 34.
  for (int i = 0; i < 14; ++i)
    FillEllipse(cr, tx0 + (tx1 - tx0) * (i + 0.5) / 14, pc.Y(0.04) - pc.S(18), pc.S(8), pc.S(8),
                stone, 0.55);
  // The slab itself is laid over this later, between the middle pillars.
  const double px[] = {0.25, 0.33, 0.63, 0.71};
  // The pillars stand in pairs, and the wide space from 0.375 to 0.63 between the inner two is
  // left for the door.
  for (double f : px) Pillar(cr, pc.X(f), pc.Y(0.07), pc.X(0.045), platform - pc.Y(0.1), stone);
  FillRect(cr, pc.X(0.385), pc.Y(0.1), pc.X(0.23), pc.S(16), stone, 0.9);
  // Carved figures on the wall between the outer pillars.
  for (double f : {0.295, 0.675})
    for (int i = 0; i < 3; ++i) {
      double cx = pc.X(f) + pc.X(0.0), cy = pc.Y(0.2 + i * 0.16);
      FillEllipse(cr, cx + pc.X(0.004), cy, pc.S(14), pc.S(14), stone, 0.6);
      FillRect(cr, cx - pc.S(10) + pc.X(0.004), cy + pc.S(14), pc.S(20), pc.S(30), stone, 0.6);
    }
  // The terrace in front of the door.
  VerticalGradient(cr, pc.X(0.16), platform - pc.S(10), pc.X(0.68), pc.S(22), Shade(stone, 1.25),
                   Shade(stone, 0.9));
  // The two spans end at 0.38 and start again at 0.62, so nothing is placed in front of the door.
  pc.Stand(pc.X(0.24), pc.X(0.38), platform - pc.S(8));
  pc.Stand(pc.X(0.62), pc.X(0.76), platform - pc.S(8));
  // Broad steps falling away to the jungle floor, each lit along its edge: each edge is a line
  // where offerings stand.
  {
    int n = 5;
    // The terrace strip is 22 high and starts 10 above `platform`, so the first step begins
    // exactly at its lower edge.
    double y0 = platform + pc.S(12), y1 = pc.Y(1.0);
    double sh = (y1 - y0) / n;
    for (int i = 0; i < n; ++i) {
      double sy = y0 + sh * i;
      // Each step is 0.04 wider on both sides than the one above: from 0.34 to 0.50, so the fifth
      // fills the picture's width.
      double half = pc.X(0.34) + pc.X(0.04) * i;
      VerticalGradient(cr, pc.X(0.5) - half, sy, 2 * half, sh, Shade(stone, 1.2),
                       Shade(stone, 0.7));
      FillRect(cr, pc.X(0.5) - half, sy, 2 * half, pc.S(5), Rgb{1.0, 0.9, 0.65});
      // The first edge is left out, as it lies directly below the terrace, which has spans of its
      // own.
      if (i > 0) pc.Stand(pc.X(0.5) - half + pc.S(10), pc.X(0.5) + half - pc.S(10), sy + 2);
    }
    VerticalGradient(cr, 0, y1, W, H - y1, Shade(stone, 0.9), Shade(stone, 0.5));
    pc.Lie(pc.X(0.14), pc.X(0.86), pc.Y(0.995), pc.Y(0.995) - pc.Y(0.8));
  }
  // Jungle pressing in from both sides.
  auto frond = [&](double x, double y, double len, double ang, Rgb c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, ang);
    // Ten pairs of leaflets along a stem on the local x axis. Their reach sideways shrinks with 1
    // - t, from a quarter of the length to almost nothing, and gives the frond its point. Drawing
    // in the turned frame lets the caller choose the direction by ang alone.
    for (int k = 0; k < 10; ++k) {
      double t = k / 10.0;
      for (int side : {-1, 1}) {
        cairo_move_to(cr, len * t, 0);
        cairo_line_to(cr, len * (t + 0.12), side * len * 0.25 * (1 - t));
        cairo_line_to(cr, len * (t + 0.1), 0);
      }
    }
    SetRgb(cr, c);
    cairo_fill(cr);
    cairo_restore(cr);
  };
  for (int side = 0; side < 2; ++side) {
    // dir points into the picture from either edge, so the same offsets draw both sides and the
    // outlines stay mirrored.
    double edge = side ? W : 0, dir = side ? -1 : 1;
    cairo_move_to(cr, edge, 0);
    cairo_curve_to(cr, edge + dir * pc.X(0.28), pc.Y(0.1), edge + dir * pc.X(0.16), pc.Y(0.5),
                   edge + dir * pc.X(0.2), pc.Y(0.75));
    cairo_curve_to(cr, edge + dir * pc.X(0.2), pc.Y(0.9), edge + dir * pc.X(0.1), pc.Y(1.0),
                   edge + dir * pc.X(0.12), H);
    cairo_line_to(cr, edge, H);
    cairo_close_path(cr);
    SetRgb(cr, jungle);
    cairo_fill(cr);
    for (int i = 0; i < 12; ++i) {
      double fy = pc.Y(rng.Real(-0.05, 0.95));
      // On the right the angle is around pi and on the left around 0, so the fronds lean inwards
      // on both sides.
      frond(edge + dir * pc.X(rng.Real(0.05, 0.18)), fy, pc.S(rng.Real(90, 150)),
            side ? M_PI + rng.Real(-0.6, 0.5) : rng.Real(-0.5, 0.6),
            Rgb{0.12 + rng.Real(0, 0.1), 0.3 + rng.Real(0, 0.15), 0.12});
    }
    // A carved stone post at the jungle's edge: its top holds offerings.
    double sx = side ? pc.X(0.87) : pc.X(0.06), sb = pc.Y(0.9), sw = pc.X(0.07);
    VerticalGradient(cr, sx, sb - pc.S(120), sw, pc.S(120), Shade(stone, 1.0), Shade(stone, 0.6));
    FillRect(cr, sx - pc.S(6), sb - pc.S(128), sw + pc.S(12), pc.S(12), stone, 1.2);
    // The cap starts at 128 and this is one unit into it. The span is 4 narrower than the cap at
    // each end.
    pc.Stand(sx - pc.S(2), sx + sw + pc.S(2), sb - pc.S(127));
  }
  // Braziers burning at both ends of the terrace.
  Brazier(cr, pc.X(0.2), platform - pc.S(8), pc.S(70));
  // The foot uses the same height as the terrace spans, and 0.2 and 0.8 lie outside them.
  Brazier(cr, pc.X(0.8), platform - pc.S(8), pc.S(70));
  Glow(cr, pc.X(0.5), pc.Y(0.9), pc.S(380), Rgb{1.0, 0.75, 0.4}, 0.2);
  Vignette(cr, W, H, 0.3);
}

// Goes from sky and trees to the wall, then lawn and path, the statue in its niche, flower beds
// and lanterns, the pond, and bushes at the front corners. Trees are drawn down to the base of the
// wall, which then covers their trunks. The coping, the statue's plinth and the pond's far rim
// take standing objects, and the lawn takes lying ones.
void PaintSacredGarden(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb stone{0.68, 0.66, 0.6}, moss{0.35, 0.5, 0.28}, blossom{0.98, 0.7, 0.8};
  const double wallTop = pc.Y(0.2), wallBase = pc.Y(0.36);
  // A soft morning sky over the garden wall.
  VerticalGradient(cr, 0, 0, W, wallBase, Rgb{0.7, 0.82, 0.95}, Rgb{0.98, 0.92, 0.88});
  // Flowering trees behind the wall, their crowns spilling over.
  auto blossomTree = [&](double cx, double base, double h) {
    cairo_set_source_rgb(cr, 0.35, 0.22, 0.18);
    cairo_set_line_width(cr, h * 0.06);
    cairo_move_to(cr, cx, base);
    cairo_curve_to(cr, cx - h * 0.05, base - h * 0.4, cx + h * 0.1, base - h * 0.5, cx,
                   base - h * 0.7);
    cairo_stroke(cr);
    for (int i = 0; i < 26; ++i) {
      // The distance from the centre is drawn evenly, not by area, so the blossoms crowd in the
      // middle of the crown and thin out at its edge. The crown is wider than it is high, 0.45 h
      // against 0.28 h.
      double a = rng.Real(0, 2 * M_PI), d = rng.Real(0, 1);
      double bx = cx + std::cos(a) * d * h * 0.45,
             by = base - h * 0.72 + std::sin(a) * d * h * 0.28;
      FillEllipse(cr, bx, by, h * rng.Real(0.08, 0.14), h * rng.Real(0.07, 0.11), blossom,
                  rng.Real(0.85, 1.05));
    }
  };
  blossomTree(pc.X(0.14), wallBase, pc.S(520));
  blossomTree(pc.X(0.86), wallBase, pc.S(480));
  blossomTree(pc.X(0.5), wallBase, pc.S(360));
  // The wall: dressed stone with a tiled coping that holds small offerings.
  StoneWall(cr, 0, wallTop, W, wallBase - wallTop, stone, pc.S(90), pc.S(40), rng);
  FillRect(cr, -pc.S(4), wallTop - pc.S(16), W + pc.S(8), pc.S(18), Rgb{0.3, 0.35, 0.32});
  pc.Stand(pc.X(0.02), pc.X(0.98), wallTop - pc.S(15));
  // The moss colour is absent at the coping and strongest at the foot of the wall, where damp
  // would gather.
  Veil(cr, 0, wallTop, W, wallBase - wallTop, moss, 0.0, 0.35);
  // The lawn, with a raked gravel path and the pond.
  VerticalGradient(cr, 0, wallBase, W, H - wallBase, Rgb{0.45, 0.62, 0.32}, Rgb{0.3, 0.5, 0.22});
  cairo_move_to(cr, pc.X(0.4), wallBase);
  cairo_line_to(cr, pc.X(0.6), wallBase);
  cairo_line_to(cr, pc.X(0.75), pc.Y(0.62));
  cairo_line_to(cr, pc.X(0.25), pc.Y(0.62));
  cairo_close_path(cr);
  SetRgb(cr, Rgb{0.85, 0.82, 0.74});
  cairo_fill(cr);
  // The statue sits on its plinth at the head of the path; a dark niche behind it lets the grey
  // stone stand clear of the grey wall.
  {
    double nx = pc.X(0.5), nw = pc.S(130), ny = wallTop + pc.S(20);
    cairo_move_to(cr, nx - nw, wallBase);
    cairo_line_to(cr, nx - nw, ny + nw);
    cairo_arc(cr, nx, ny + nw, nw, M_PI, 2 * M_PI);
    cairo_line_to(cr, nx + nw, wallBase);
    cairo_close_path(cr);
    SetRgb(cr, stone, 0.45);
    cairo_fill(cr);
  }
  SeatedStatue(cr, pc.X(0.5), pc.Y(0.5), pc.S(330), stone);
  // These numbers follow from the statue: its height of 330 makes a unit of 33, so the plinth's
  // slab reaches 112 to each side and its top is 62.7 above the ground. If the statue's size
  // changes, 105 and 62 must change too.
  pc.Stand(pc.X(0.5) - pc.S(105), pc.X(0.5) + pc.S(105), pc.Y(0.5) - pc.S(62));
  // Flower beds along the lawn's edges.
  for (int i = 0; i < 40; ++i) {
    // A coin toss picks the side, so no flowers fall between 0.22 and 0.78, where path and statue
    // are.
    double fx = rng.Chance(0.5) ? rng.Real(0.0, 0.22) : rng.Real(0.78, 1.0);
    FillEllipse(cr, pc.X(fx), pc.Y(rng.Real(0.36, 0.46)), pc.S(7), pc.S(7),
                rng.Chance(0.5) ? Rgb{0.95, 0.4, 0.5} : Rgb{0.98, 0.85, 0.3});
  }
  // Stone lanterns either side.
  StoneLantern(cr, pc.X(0.14), pc.Y(0.6), pc.S(300), stone);
  StoneLantern(cr, pc.X(0.86), pc.Y(0.6), pc.S(300), stone);
  // The pond, its stone rim and its lotus.
  {
    // ry is the distance from 0.66 to the centre at 0.8, so the far edge of the water lies exactly
    // at 0.66. The lawn bands below stop at the same height.
    double cx = pc.X(0.5), cy = pc.Y(0.8), rx = pc.X(0.42), ry = pc.Y(0.8) - pc.Y(0.66);
    FillEllipse(cr, cx, cy, rx + pc.S(16), ry + pc.S(14), stone, 0.9);
    cairo_save(cr);
    EllipsePath(cr, cx, cy, rx, ry);
    // Water is given a rectangle, and the pads may overlap the bank. The clip cuts both to the
    // oval and leaves the stone rim around it untouched.
    cairo_clip(cr);
    Water(cr, cx - rx, cy - ry, 2 * rx, 2 * ry, Rgb{0.3, 0.5, 0.6}, rng);
    for (int i = 0; i < 9; ++i) {
      double px = cx + rx * rng.Real(-0.8, 0.8), py = cy + ry * rng.Real(-0.6, 0.7);
      FillEllipse(cr, px, py, pc.S(30), pc.S(12), Rgb{0.25, 0.55, 0.3});
      // Only pads 0, 3 and 6 carry a flower.
      if (i % 3 == 0)
        for (int k = 0; k < 5; ++k) {
          double a = -M_PI / 2 + (k - 2) * 0.4;
          cairo_save(cr);
          cairo_translate(cr, px, py - pc.S(6));
          // The two half turns in a cancel out, so the petals lean from -0.8 to 0.8 radians around
          // upright. Each is drawn 10 above the local origin and so fans out from a common point.
          cairo_rotate(cr, a + M_PI / 2);
          EllipsePath(cr, 0, -pc.S(10), pc.S(5), pc.S(11));
          // This inner restore ends only the petal's turn; the pond's clip belongs to the outer
          // save and remains active. The path built in the turned frame is still there for the
          // fill.
          cairo_restore(cr);
          SetRgb(cr, Rgb{0.98, 0.65, 0.78});
          cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    pc.Stand(cx - rx * 0.7, cx + rx * 0.7, cy - ry - pc.S(4));
  }
  pc.Lie(pc.X(0.02), pc.X(0.3), pc.Y(0.66), pc.Y(0.66) - pc.Y(0.48));
  pc.Lie(pc.X(0.7), pc.X(0.98), pc.Y(0.66), pc.Y(0.66) - pc.Y(0.48));
  // Five bushes grow inwards from each lower corner, 40 apart, and every second one is raised by
  // 30, which makes an uneven edge.
  for (double bx : {0.0, 1.0})
    for (int i = 0; i < 5; ++i)
      FillEllipse(cr, pc.X(bx) + (bx > 0.5 ? -1 : 1) * pc.S(i * 40), pc.Y(0.95) - pc.S(i % 2 * 30),
                  pc.S(70), pc.S(50), Rgb{0.2, 0.42, 0.2}, 0.9 + 0.05 * i);
  pc.Lie(pc.X(0.1), pc.X(0.9), pc.Y(0.995), pc.Y(0.995) - pc.Y(0.88));
  Vignette(cr, W, H, 0.25);
}

// Puts up plates, windows and floor, then gears, pipes and steam, the gauge board, the walkway
// with railing and ladder, and the boiler and bench in front. `walk` and `floorLine` tie the parts
// together: pipes, brackets and ladder all end on one of them or are measured from it.
void PaintMachineHall(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb iron{0.2, 0.22, 0.25}, brass{0.78, 0.6, 0.28}, copper{0.72, 0.4, 0.22};
  const double floorLine = pc.Y(0.74), walk = pc.Y(0.42);
  // Riveted iron plates, soot-dark, with tall windows far up letting in a grey light: the brass
  // and the fire are the only warm things here.
  for (double y = 0; y < floorLine; y += pc.S(90))
    for (double x = 0; x < W; x += pc.S(120)) {
      // The plates are 118 by 88 on a grid of 120 by 90, so a thin line stays open between them as
      // a joint. Each gets its own tone.
      FillRect(cr, x + 1, y + 1, pc.S(118), pc.S(88), iron, rng.Real(0.85, 1.1));
      for (double rx = x + pc.S(8); rx < x + pc.S(118); rx += pc.S(20))
        FillEllipse(cr, rx, y + pc.S(6), pc.S(2.2), pc.S(2.2), iron, 1.6);
    }
  for (double fx : {0.45, 0.62, 0.79}) {
    double x = pc.X(fx), y = pc.Y(-0.06), w = pc.X(0.1), h = pc.Y(0.3) - y;
    // The light starts at the bottom of the window and moves 0.08 to the left by the time it
    // reaches the floor, where it has faded out.
    LightShaft(cr, x, x + w, y + h, x - pc.X(0.08), x + w - pc.X(0.08), floorLine,
               Rgb{0.8, 0.85, 0.9}, 0.15);
    VerticalGradient(cr, x, y, w, h, Rgb{0.65, 0.7, 0.75}, Rgb{0.45, 0.5, 0.55});
    SetRgb(cr, iron, 0.7);
    cairo_set_line_width(cr, pc.S(4));
    for (int i = 1; i < 3; ++i) {
      cairo_move_to(cr, x + w * i / 3, y);
      cairo_line_to(cr, x + w * i / 3, y + h);
    }
    for (int i = 1; i < 5; ++i) {
      cairo_move_to(cr, x, y + h * i / 5);
      cairo_line_to(cr, x + w, y + h * i / 5);
    }
    cairo_stroke(cr);
  }
  // The floor: chequer plate.
  VerticalGradient(cr, 0, floorLine, W, H - floorLine, Rgb{0.18, 0.18, 0.2}, Rgb{0.3, 0.3, 0.32});
  for (double y = floorLine + pc.S(8); y < H; y += pc.S(16))
    for (double x = (static_cast<int>(y) % 2) * pc.S(10); x < W; x += pc.S(20)) {
      // The small bar is turned about its own centre. Its path is already fixed when restore
      // undoes the turn, so the fill can follow outside.
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, 0.7);
      cairo_rectangle(cr, -pc.S(4), -pc.S(1), pc.S(8), pc.S(2));
      cairo_restore(cr);
      cairo_set_source_rgba(cr, 0.6, 0.6, 0.62, 0.35);
      cairo_fill(cr);
    }
  // The great wheels, turning the whole hall.
  Gear(cr, pc.X(0.16), pc.Y(0.3), pc.S(200), 28, brass, 0.1);
  // The second wheel is 250 across and 100 down from the first, about 269 between centres. That is
  // less than the 280 of the two sizes added together, so the rims overlap and seem to mesh.
  Gear(cr, pc.X(0.16) + pc.S(250), pc.Y(0.3) + pc.S(100), pc.S(80), 12, copper, 0.2);
  Gear(cr, pc.X(0.03), pc.Y(0.72), pc.S(90), 14, Shade(brass, 0.8), 0.0);
  // Pipes overhead and down the right wall, with steam escaping at a joint.
  Pipe(cr, -pc.S(10), pc.Y(0.0), W + pc.S(10), pc.Y(0.0), pc.S(34), copper);
  Pipe(cr, pc.X(0.4), pc.Y(0.0), pc.X(0.4), walk, pc.S(26), copper);
  Pipe(cr, pc.X(0.955), pc.Y(0.0), pc.X(0.955), floorLine, pc.S(40), Shade(copper, 0.9));
  Pipe(cr, pc.X(0.6), pc.Y(0.12), W, pc.Y(0.12), pc.S(22), brass);
  auto steam = [&](double x, double y, double rise) {
    // Six puffs rise and drift to the right. They grow from 24 to 69 while their strength drops
    // from 0.55 to 0.25, which reads as steam spreading out.
    for (int i = 0; i < 6; ++i)
      Glow(cr, x + pc.S(rng.Real(-12, 12)) + i * pc.S(6), y - rise * i / 6, pc.S(24 + i * 9),
           Rgb{0.92, 0.94, 0.96}, 0.55 - i * 0.06);
  };
  steam(pc.X(0.4), pc.Y(0.01), pc.S(70));
  steam(pc.X(0.88), pc.Y(0.12), pc.S(60));
  steam(pc.X(0.2), pc.Y(0.62), pc.S(90));
  // A gauge board under the windows.
  {
    double x = pc.X(0.46), y = pc.Y(0.32), w = pc.X(0.34), h = pc.S(70);
    FillRect(cr, x, y, w, h, Rgb{0.12, 0.13, 0.15});
    FillRect(cr, x, y, w, pc.S(4), brass, 0.8);
    // The dials sit in the middle of five equal parts, at 0.1, 0.3, 0.5, 0.7 and 0.9 of the board,
    // with readings kept off both ends of the scale.
    for (int i = 0; i < 5; ++i)
      Gauge(cr, x + w * (i + 0.5) / 5, y + h / 2, pc.S(26), rng.Real(0.1, 0.9));
  }
  // The walkway: a grating on brackets, a railing, a ladder down to the floor.
  {
    double x0 = pc.X(0.42), x1 = W;
    FillRect(cr, x0, walk, x1 - x0, pc.S(14), Rgb{0.35, 0.36, 0.38});
    // Dark slots 6 wide every 12 units make the grating.
    for (double gx = x0; gx < x1; gx += pc.S(12))
      FillRect(cr, gx, walk + pc.S(3), pc.S(6), pc.S(8), Rgb{0.12, 0.12, 0.14});
    for (double bx = x0 + pc.S(40); bx < x1; bx += pc.S(160)) {
      cairo_move_to(cr, bx, walk + pc.S(14));
      cairo_line_to(cr, bx + pc.S(60), walk + pc.S(70));
      SetRgb(cr, Rgb{0.3, 0.3, 0.33});
      cairo_set_line_width(cr, pc.S(7));
      cairo_stroke(cr);
    }
    SetRgb(cr, brass, 0.85);
    cairo_set_line_width(cr, pc.S(5));
    cairo_move_to(cr, x0, walk - pc.S(70));
    cairo_line_to(cr, x1, walk - pc.S(70));
    cairo_move_to(cr, x0, walk - pc.S(36));
    cairo_line_to(cr, x1, walk - pc.S(36));
    // The posts rise to 74, slightly above the upper rail at 70, so the rail seems fixed to them.
    for (double sx = x0 + pc.S(4); sx < x1; sx += pc.S(90)) {
      cairo_move_to(cr, sx, walk);
      cairo_line_to(cr, sx, walk - pc.S(74));
    }
    cairo_stroke(cr);
    pc.Stand(x0 + 4, x1 - pc.S(50), walk + 2);
    double lx = pc.X(0.44);
    SetRgb(cr, Rgb{0.55, 0.55, 0.58});
    cairo_set_line_width(cr, pc.S(5));
    cairo_move_to(cr, lx, walk);
    // The ladder ends 30 below the floor line, so that it stands on the floor in front of the
    // wall. The rungs use the same limit.
    cairo_line_to(cr, lx, floorLine + pc.S(30));
    cairo_move_to(cr, lx + pc.S(44), walk);
    cairo_line_to(cr, lx + pc.S(44), floorLine + pc.S(30));
    for (double ry = walk + pc.S(24); ry < floorLine + pc.S(30); ry += pc.S(26)) {
      cairo_move_to(cr, lx, ry);
      cairo_line_to(cr, lx + pc.S(44), ry);
    }
    cairo_stroke(cr);
  }
  // The boiler with its fire door, squat under the wheel.
  {
    double x = pc.X(0.06), w = pc.X(0.3), top = pc.Y(0.56), b = pc.Y(0.93);
    HorizontalGradient(cr, x, top, w, b - top, Rgb{0.3, 0.2, 0.15}, Rgb{0.12, 0.1, 0.1});
    FillEllipse(cr, x + w / 2, top, w / 2, pc.S(18), Rgb{0.35, 0.25, 0.18});
    for (int i = 1; i < 4; ++i) FillRect(cr, x, top + (b - top) * i / 4, w, pc.S(5), brass, 0.7);
    double fx = x + w * 0.35, fy = top + (b - top) * 0.45;
    // The glow is centred on the fire opening, which is 0.3 w wide and 60 high, and is painted
    // before it so that the fire itself stays clear.
    Glow(cr, fx + w * 0.15, fy + pc.S(30), pc.S(160), Rgb{1.0, 0.45, 0.1}, 0.55);
    VerticalGradient(cr, fx, fy, w * 0.3, pc.S(60), Rgb{1.0, 0.8, 0.3}, Rgb{0.9, 0.25, 0.05});
    FillRect(cr, fx - pc.S(6), fy - pc.S(6), w * 0.3 + pc.S(12), pc.S(6), Rgb{0.1, 0.1, 0.1});
    // The lid is an oval 18 high at its middle. Drawing the span in by 20 at both ends avoids the
    // part where it curves down.
    pc.Stand(x + pc.S(20), x + w - pc.S(20), top - pc.S(12));
  }
  // A workbench under the walkway for the fitters; the strong box stands on the floor beside it.
  Counter(pc, pc.X(0.48), pc.Y(0.7), pc.X(0.18), pc.Y(0.9) - pc.Y(0.7), Rgb{0.25, 0.22, 0.2},
          Rgb{0.45, 0.35, 0.22});
  pc.Lie(0, W, pc.Y(0.995), pc.Y(0.995) - pc.Y(0.8));
  Vignette(cr, W, H, 0.45);
}

// Paints walls and floor, the door frame, the window with its landscape, shelves and notes, the
// desk, and finally plants and ivy over the finished room. The view in the window is painted
// inside its frame from far to near, and the glazing bars come last. Window sill and floor are
// reported here directly.
void PaintPellamRefuge(PlaceCanvas& pc) {
  cairo_t* cr = pc.cr();
  SceneRandom& rng = pc.rng();
  const double W = pc.w(), H = pc.h();
  const Rgb wall{0.96, 0.9, 0.78}, wood{0.55, 0.36, 0.2}, leaf{0.3, 0.55, 0.25};
  const double floorLine = pc.Y((480.0 - 40) / 585);
  // Limewashed walls in morning sun, scrubbed pale boards underfoot.
  FillRect(cr, 0, 0, W, floorLine, wall);
  HorizontalGradient(cr, 0, 0, W, floorLine, Rgb{0.86, 0.78, 0.66}, Rgb{0.98, 0.94, 0.84});
  PerspectiveFloor(cr, 0, floorLine, W, H - floorLine, Rgb{0.85, 0.72, 0.55}, W * 0.3, pc.S(60),
                   false);
  Board(cr, 0, pc.Y(-0.08), W, pc.S(20), wood);
  // The door frame only: the door with its missing knob is laid over it later.
  Board(cr, pc.X(38.0 / 1024), pc.Y((66.0 - 40) / 585), pc.X(184.0 / 1024),
        floorLine - pc.Y((66.0 - 40) / 585) + pc.S(4), Shade(wood, 0.8));
  // The opening is 12 narrower than the frame on each side and starts 14 lower (50 against 38, 80
  // against 66). Both are written in the same 1024 by 585 terms, so they must be changed together
  // and with whatever is laid over them.
  FillRect(cr, pc.X(50.0 / 1024), pc.Y((80.0 - 40) / 585), pc.X(160.0 / 1024),
           floorLine - pc.Y((80.0 - 40) / 585), Rgb{0.3, 0.2, 0.12});
  // The big window onto the valley is the morning light of the room; the shaft it throws crosses
  // the floor towards the desk.
  {
    double x = pc.X(0.6), y = pc.Y(0.02), w = pc.X(0.34), h = pc.Y(0.46) - y;
    // Painted before the window, the shaft starts at its lower edge and widens towards the left,
    // so only the part on wall and floor remains visible.
    LightShaft(cr, x, x + w, y + h, pc.X(0.2), pc.X(0.62), pc.Y(1.05), Rgb{1.0, 0.95, 0.7}, 0.3);
    Board(cr, x - pc.S(14), y - pc.S(14), w + pc.S(28), h + pc.S(28), Rgb{0.92, 0.9, 0.85});
    VerticalGradient(cr, x, y, w, h * 0.5, Rgb{0.62, 0.8, 0.95}, Rgb{0.95, 0.93, 0.8});
    Glow(cr, x + w * 0.8, y + h * 0.2, w * 0.3, Rgb{1.0, 0.98, 0.85}, 0.8);
    Hills(cr, x, y + h * 0.58, w, h * 0.2, Rgb{0.45, 0.62, 0.45}, rng);
    FillRect(cr, x, y + h * 0.55, w, h * 0.45, Rgb{0.42, 0.65, 0.3});
    Hills(cr, x, y + h * 0.8, w, h * 0.2, Rgb{0.32, 0.55, 0.25}, rng);
    FillRect(cr, x, y + h * 0.78, w, h * 0.22, Rgb{0.3, 0.52, 0.22});
    cairo_move_to(cr, x + w * 0.3, y + h);
    cairo_curve_to(cr, x + w * 0.5, y + h * 0.8, x + w * 0.35, y + h * 0.65, x + w * 0.6,
                   y + h * 0.56);
    cairo_set_source_rgba(cr, 0.75, 0.88, 1.0, 0.9);
    cairo_set_line_width(cr, pc.S(8));
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i)
      LeafyTree(cr, x + w * rng.Real(0.05, 0.95), y + h * rng.Real(0.7, 0.95), h * 0.22,
                Rgb{0.22, 0.45, 0.2});
    // A very light haze, stronger towards the bottom, lies over the finished view but under the
    // bars, which puts the landscape behind glass.
    Veil(cr, x, y, w, h, Rgb{1, 1, 1}, 0.0, 0.15);
    for (int i = 1; i < 3; ++i)
      Board(cr, x + w * i / 3 - pc.S(4), y, pc.S(8), h, Rgb{0.92, 0.9, 0.85});
    Board(cr, x, y + h * 0.4, w, pc.S(8), Rgb{0.92, 0.9, 0.85});
    Board(cr, x - pc.S(24), y + h + pc.S(10), w + pc.S(48), pc.S(14), Shade(wood, 1.2));
    pc.Stand(x - pc.S(20), x + w + pc.S(20), y + h + pc.S(11));
    // The plants stand on the sill near both ends, at 0.08 and 0.92 of the window, and leave the
    // middle clear.
    PottedPlant(cr, x + w * 0.08, y + h + pc.S(10), pc.S(70), Rgb{0.75, 0.4, 0.25}, leaf, rng);
    PottedPlant(cr, x + w * 0.92, y + h + pc.S(10), pc.S(60), Rgb{0.7, 0.5, 0.35}, leaf, rng);
  }
  // Shelves of seedlings and notebooks between the door and the window, notes pinned below.
  for (double sy : {pc.Y(0.14), pc.Y(0.32)}) {
    Shelf(pc, pc.X(0.26), pc.X(0.55), sy, wood);
    // One plant at the left and five books at the right leave the middle of each shelf open.
    PottedPlant(cr, pc.X(0.28), sy, pc.S(50), Rgb{0.75, 0.4, 0.25}, leaf, rng);
    for (int b = 0; b < 5; ++b)
      FillRect(cr, pc.X(0.5) + b * pc.S(10), sy - pc.S(40), pc.S(9), pc.S(40),
               Rgb{rng.Real(0.3, 0.7), rng.Real(0.25, 0.5), rng.Real(0.2, 0.4)});
  }
  for (int i = 0; i < 6; ++i) {
    double nx = pc.X(0.28 + 0.045 * i) + pc.S(rng.Real(-6, 6)),
           ny = pc.Y(0.39) + pc.S(rng.Real(0, 22));
    // Each note is drawn around its own corner as origin, so paper, lines and pin turn together by
    // up to 0.12 radians, about 7 degrees.
    cairo_save(cr);
    cairo_translate(cr, nx, ny);
    cairo_rotate(cr, rng.Real(-0.12, 0.12));
    FillRect(cr, 0, 0, pc.S(38), pc.S(46), Rgb{0.98, 0.96, 0.88});
    for (int l = 0; l < 4; ++l)
      FillRect(cr, pc.S(5), pc.S(10 + l * 8), pc.S(28), pc.S(2), Rgb{0.4, 0.4, 0.5});
    FillEllipse(cr, pc.S(19), pc.S(4), pc.S(3), pc.S(3), Rgb{0.8, 0.2, 0.2});
    cairo_restore(cr);
  }
  // The desk with its loose notes and ink, and big plants on the floor.
  Table(pc, pc.X(0.27), pc.Y(0.6), pc.X(0.3), floorLine - pc.Y(0.6) + pc.S(50), wood);
  {
    double y = pc.Y(0.6);
    for (int i = 0; i < 4; ++i) {
      double px = pc.X(0.3) + i * pc.S(22);
      cairo_save(cr);
      cairo_translate(cr, px, y);
      // The later transform acts on the points first, so a page is turned in its own plane and
      // then flattened to 0.28 of its height. It looks like a sheet lying on the desk seen from a
      // low angle. With the two calls swapped it would be a flat strip tilted in the air.
      cairo_scale(cr, 1, 0.28);
      cairo_rotate(cr, 0.2 * i - 0.3);
      FillRect(cr, -pc.S(20), -pc.S(26), pc.S(40), pc.S(52), Rgb{0.98, 0.96, 0.9});
      cairo_restore(cr);
    }
    FillRect(cr, pc.X(0.53), y - pc.S(14), pc.S(16), pc.S(14), Rgb{0.15, 0.15, 0.25});
    FillRect(cr, pc.X(0.53) + pc.S(4), y - pc.S(18), pc.S(8), pc.S(4), Rgb{0.3, 0.3, 0.35});
  }
  PottedPlant(cr, pc.X(0.64), pc.Y(0.92), pc.S(200), Rgb{0.7, 0.38, 0.22}, leaf, rng);
  PottedPlant(cr, pc.X(0.97), pc.Y(0.96), pc.S(240), Rgb{0.6, 0.45, 0.3}, Rgb{0.25, 0.5, 0.3}, rng);
  PottedPlant(cr, pc.X(0.8), pc.Y(0.9), pc.S(150), Rgb{0.8, 0.55, 0.35}, Rgb{0.35, 0.6, 0.28}, rng);
  // Ivy trailing along the beam and down the wall.
  for (double x = 0; x < W; x += pc.S(14)) {
    // A strand is between 20 and 80 long. The sine of x makes the lengths swell and shrink about
    // every 240 pixels, and the random part keeps neighbours from matching.
    double hang = pc.S(20) + pc.S(40) * std::fabs(std::sin(x * 0.013)) + pc.S(rng.Real(0, 20));
    for (double y = pc.Y(-0.06); y < pc.Y(-0.06) + hang; y += pc.S(9))
      FillEllipse(cr, x + pc.S(rng.Real(-4, 4)), y, pc.S(6), pc.S(4), leaf, rng.Real(0.7, 1.2));
  }
  // Hanging pots from the ceiling beam.
  for (double hx : {0.58, 0.98}) {
    SetRgb(cr, Rgb{0.4, 0.3, 0.2});
    cairo_set_line_width(cr, pc.S(2));
    cairo_move_to(cr, pc.X(hx), pc.Y(-0.06));
    cairo_line_to(cr, pc.X(hx), pc.Y(0.02));
    cairo_stroke(cr);
    PottedPlant(cr, pc.X(hx), pc.Y(0.08), pc.S(60), Rgb{0.78, 0.5, 0.3}, Rgb{0.35, 0.6, 0.3}, rng);
  }
  // The band starts at 0.22, right of the door frame, and ends at 0.9, ahead of the tall plant in
  // the corner.
  pc.Lie(pc.X(0.22), pc.X(0.9), pc.Y(0.995), pc.Y(0.995) - pc.Y(0.82));
  Vignette(cr, W, H, 0.25);
}

}  // namespace content::scenes::places
