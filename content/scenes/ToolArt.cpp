// Pictures of the tools: the object to find, the tools-bar icon, and what using it shows.
#include "scenes/ToolArt.h"

#include <algorithm>
#include <cmath>

#include "common/Canvas.h"
#include "common/Random.h"
#include "scenes/Sprite.h"
#include "scenes/Vocabulary.h"

namespace content::scenes {

namespace {

// Draws tool pictures with cairo: the object lying in a scene, the tools-bar icon, and the picture
// tied to using the tool. Planks, Nail, Metal and KeyHole are shared brushes that paint on a given
// context and do not restore the colour they set. ToolObjectImage picks an emoji or falls back to
// DrawnTool, and ToolTabletImage scales that object onto a glow. ToolUsedImage and PaintToolTarget
// both switch on the tool's art; the first draws from (0, 0) and the second in scene coordinates,
// so shapes that must coincide are repeated with an offset.
void Planks(cairo_t* cr, double x, double y, double w, double h, bool vertical, double r, double g,
            double b) {
  // One plank per full 28 px across the grain, and at least one: a 26 px high board gives 0 and is
  // raised to 1, which also keeps the divisions by n valid.
  int n = std::max(1, static_cast<int>((vertical ? w : h) / 28));
  for (int i = 0; i < n; ++i) {
    // The brightness cycles through 0.85, 1.0 and 1.15, so neighbouring planks differ without any
    // random numbers.
    double k = 0.85 + 0.15 * ((i * 7) % 3);
    cairo_set_source_rgb(cr, r * k, g * k, b * k);
    // Each plank is 2 px short of its share. That strip stays unpainted, and whatever lies beneath
    // shows as the seam.
    if (vertical)
      cairo_rectangle(cr, x + i * w / n, y, w / n - 2, h);
    else
      cairo_rectangle(cr, x, y + i * h / n, w, h / n - 2);
    cairo_fill(cr);
  }
  cairo_set_source_rgb(cr, r * 0.5, g * 0.5, b * 0.5);
  cairo_set_line_width(cr, 3);
  // The inset of 1.5 is half the line width, which keeps the outline inside the given rectangle.
  cairo_rectangle(cr, x + 1.5, y + 1.5, w - 3, h - 3);
  cairo_stroke(cr);
}

// The small light dot sits 1 px up and left of the dark head, so nails look lit from the same side
// as the metal plates.
void Nail(cairo_t* cr, double x, double y) {
  cairo_set_source_rgb(cr, 0.3, 0.3, 0.32);
  cairo_arc(cr, x, y, 3.5, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.75, 0.75, 0.78);
  cairo_arc(cr, x - 1, y - 1, 1.5, 0, 2 * M_PI);
  cairo_fill(cr);
}

void Metal(cairo_t* cr, double x, double y, double w, double h, double r, double g, double b) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x + w, y + h);
  cairo_pattern_add_color_stop_rgb(p, 0, r * 1.3, g * 1.3, b * 1.3);
  cairo_pattern_add_color_stop_rgb(p, 1, r * 0.7, g * 0.7, b * 0.7);
  RoundedRectPath(cr, x, y, w, h, 8);
  cairo_set_source(cr, p);
  // The path is kept here because the outline below strokes the same rounded rectangle.
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so this only gives up ours.
  cairo_pattern_destroy(p);
  cairo_set_source_rgb(cr, r * 0.4, g * 0.4, b * 0.4);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// The circle's centre is (cx, cy), but the slot reaches much further down than the circle reaches
// up: with s = 1.4 the shape runs from 7 px above cy to 18.2 px below it.
void KeyHole(cairo_t* cr, double cx, double cy, double s) {
  cairo_set_source_rgb(cr, 0.05, 0.05, 0.05);
  cairo_arc(cr, cx, cy, 5 * s, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_move_to(cr, cx - 3 * s, cy);
  cairo_line_to(cr, cx + 3 * s, cy);
  cairo_line_to(cr, cx + 4 * s, cy + 13 * s);
  cairo_line_to(cr, cx - 4 * s, cy + 13 * s);
  cairo_fill(cr);
}

// Each branch starts on a fresh 120 x 120 canvas, so it can move and turn the axes without
// restoring them. A name that matches no branch leaves the canvas transparent.
formats::RgbaImage DrawnTool(const ToolDef& tool) {
  CairoCanvas c(120, 120);
  cairo_t* cr = c.cr();
  if (tool.fileName == "$Crow Bar") {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 11);
    cairo_set_source_rgb(cr, 0.25, 0.05, 0.05);
    cairo_move_to(cr, 22, 104);
    cairo_line_to(cr, 88, 26);
    cairo_curve_to(cr, 98, 14, 112, 20, 106, 34);
    // The bar is stroked twice along one path, 11 px dark and then 7 px red, which leaves a 2 px
    // dark rim on both sides.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 7);
    cairo_set_source_rgb(cr, 0.85, 0.15, 0.12);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.6, 0.6, 0.62);
    cairo_set_line_width(cr, 7);
    cairo_move_to(cr, 22, 104);
    cairo_line_to(cr, 12, 112);
    cairo_stroke(cr);
  } else if (tool.fileName == "$Board") {
    // The origin moves to the middle before the turn, so the board rotates about its own centre.
    // In the other order it would swing about the canvas corner. Turned by 0.5, the 112 x 26 board
    // reaches about 55 px to each side and fits.
    cairo_translate(cr, 60, 60);
    cairo_rotate(cr, -0.5);
    Planks(cr, -56, -13, 112, 26, false, 0.72, 0.5, 0.28);
    Nail(cr, -46, 0);
    Nail(cr, 46, 0);
  } else if (tool.fileName == "$Combination") {
    cairo_translate(cr, 60, 60);
    cairo_rotate(cr, -0.15);
    cairo_set_source_rgb(cr, 0.98, 0.95, 0.82);
    cairo_rectangle(cr, -50, -32, 100, 64);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.6, 0.5, 0.3);
    cairo_set_line_width(cr, 2);
    cairo_rectangle(cr, -50, -32, 100, 64);
    cairo_stroke(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 22);
    cairo_set_source_rgb(cr, 0.1, 0.15, 0.5);
    cairo_move_to(cr, -42, 8);
    cairo_show_text(cr, "27-4-19");
  } else if (tool.fileName == "$Fuse") {
    cairo_translate(cr, 60, 60);
    cairo_rotate(cr, -0.7);
    cairo_set_source_rgba(cr, 0.8, 0.9, 1.0, 0.85);
    RoundedRectPath(cr, -30, -14, 60, 28, 6);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.55, 0.3, 0.1);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, -30, 0);
    cairo_line_to(cr, 30, 0);
    cairo_stroke(cr);
    // s takes the values -1 and 1, giving end caps from -48 to -30 and from 30 to 48 that meet the
    // ends of the glass.
    for (int s = -1; s <= 1; s += 2) {
      cairo_set_source_rgb(cr, 0.78, 0.62, 0.3);
      cairo_rectangle(cr, s < 0 ? -48 : 30, -16, 18, 32);
      cairo_fill(cr);
    }
  } else if (tool.fileName == "$Door Knob") {
    // The inner circle is off centre, which puts the highlight up and left. The outer radius of 40
    // goes past the 38 px disc, so the shading reaches its edge.
    cairo_pattern_t* p = cairo_pattern_create_radial(52, 50, 4, 60, 60, 40);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.95, 0.6);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.6, 0.42, 0.1);
    cairo_set_source(cr, p);
    cairo_arc(cr, 60, 60, 38, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_set_source_rgb(cr, 0.45, 0.3, 0.08);
    cairo_set_line_width(cr, 3);
    cairo_arc(cr, 60, 60, 38, 0, 2 * M_PI);
    cairo_stroke(cr);
  }
  // Trimming makes the size depend on the drawing, so callers must read width and height from the
  // result and not assume 120.
  return Trim(c.ToRgba());
}

}  // namespace

// ToolObjectImage does not call this but repeats the same names in its own chain, so giving a tool
// another emoji means changing both. Keys that share an emoji here are told apart there by their
// hue.
const char* ToolGlyphName(const ToolDef& tool) {
  const std::string& n = tool.fileName;
  if (n == "$Door Key" || n == "$Strange Key") return "Old Key";
  if (n == "$Claw Hammer") return "Hammer";
  if (n == "$Axe") return "Axe";
  if (n == "$Locker Key" || n == "$Strong Box Key") return "Key";
  if (n == "$Knife") return "Knife";
  if (n == "$Pick Hammer") return "Pick";
  return "";
}

// The number passed to Render differs per tool. Names without an emoji branch go to DrawnTool and
// are then scaled down.
formats::RgbaImage ToolObjectImage(const ToolDef& tool, EmojiSource& emoji) {
  formats::RgbaImage img;
  const std::string& n = tool.fileName;
  if (n == "$Door Key")
    img = emoji.Render(GlyphOf("Old Key"), 64);
  else if (n == "$Claw Hammer")
    img = emoji.Render(GlyphOf("Hammer"), 66);
  else if (n == "$Axe")
    img = emoji.Render(GlyphOf("Axe"), 72);
  else if (n == "$Locker Key")
    img = HueShift(emoji.Render(GlyphOf("Key"), 60), 180, 0.6);
  else if (n == "$Knife")
    img = emoji.Render(GlyphOf("Knife"), 66);
  else if (n == "$Pick Hammer")
    img = emoji.Render(GlyphOf("Pick"), 70);
  else if (n == "$Strange Key")
    img = HueShift(emoji.Render(GlyphOf("Old Key"), 66), 120, 1.3);
  else if (n == "$Strong Box Key")
    img = HueShift(emoji.Render(GlyphOf("Key"), 62), 250, 1.2);
  else {
    img = DrawnTool(tool);
    if (n == "$Door Knob" || n == "$Fuse" || n == "$Combination") {
      // Drawn at 120 px; shrink the smaller things to the size of their neighbours.
      CairoCanvas c(img.width * 5 / 8 + 2, img.height * 5 / 8 + 2);
      // The 1 px offset and the 2 extra pixels leave a margin for the edges that bilinear scaling
      // softens; Trim removes what is unused. A picture 80 px wide gets a canvas of 80 * 5 / 8 + 2
      // = 52 and is drawn from 1 to 51.
      c.DrawImage(img, 1, 1, 0.625);
      img = Trim(c.ToRgba());
    } else {
      CairoCanvas c(img.width * 3 / 4 + 2, img.height * 3 / 4 + 2);
      c.DrawImage(img, 1, 1, 0.75);
      img = Trim(c.ToRgba());
    }
  }
  return img;
}

// Builds on the same object picture, so a change to a tool's look reaches its icon too. The object
// must have a width and height above zero, because both are divisors below.
formats::RgbaImage ToolTabletImage(const ToolDef& tool, EmojiSource& emoji) {
  formats::RgbaImage obj = ToolObjectImage(tool, emoji);
  CairoCanvas c(90, 90);
  cairo_t* cr = c.cr();
  // The glow fades to zero alpha at radius 44, just inside the half width of 45. Beyond that cairo
  // repeats the last stop, so no square edge shows.
  cairo_pattern_t* g = cairo_pattern_create_radial(45, 45, 5, 45, 45, 44);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.7, 0.55);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.7, 0.0);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  // The smaller ratio makes the longer side 76 px and keeps the proportions, also enlarging small
  // objects. A 50 x 38 object gets s = 1.52 and becomes 76 x 57.8, placed 7 px from the left edge.
  double s = std::min(76.0 / obj.width, 76.0 / obj.height);
  c.DrawImage(obj, 45 - obj.width * s / 2, 45 - obj.height * s / 2, s);
  return c.ToRgba();
}

// Coordinates are local to the picture and most are measured from w and h, so one kind of art can
// serve several sizes. Shapes with fixed sizes, such as the safe's dial, still need enough room.
formats::RgbaImage ToolUsedImage(const ToolDef& t) {
  CairoCanvas c(t.w, t.h);
  cairo_t* cr = c.cr();
  double w = t.w, h = t.h;
  switch (t.art) {
    case ToolArt::Crate: {
      Planks(cr, 0, 0, w, h, false, 0.66, 0.46, 0.24);
      cairo_set_source_rgb(cr, 0.4, 0.26, 0.12);
      cairo_set_line_width(cr, 14);
      cairo_move_to(cr, 8, 8);
      cairo_line_to(cr, w - 8, h - 8);
      cairo_move_to(cr, w - 8, 8);
      cairo_line_to(cr, 8, h - 8);
      cairo_stroke(cr);
      // The nails come after the diagonal braces so that their heads lie on top of the brace ends.
      for (double x : {14.0, w - 14})
        for (double y : {14.0, h - 14}) Nail(cr, x, y);
      break;
    }
    case ToolArt::Safe:
    case ToolArt::StrongBox: {
      // Both boxes share the body and the inner frame; this flag picks the colours and then a dial
      // or a keyhole plate.
      bool safe = t.art == ToolArt::Safe;
      Metal(cr, 2, 2, w - 4, h - 4, safe ? 0.35 : 0.45, safe ? 0.4 : 0.3, safe ? 0.38 : 0.15);
      cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
      cairo_set_line_width(cr, 2);
      cairo_rectangle(cr, 14, 14, w - 28, h - 28);
      cairo_stroke(cr);
      if (safe) {
        cairo_set_source_rgb(cr, 0.8, 0.8, 0.75);
        cairo_arc(cr, w / 2, h / 2, 34, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        // 24 marks stand 15 degrees apart, from radius 28 to 33 on the 34 px dial. They collect in
        // one path and are stroked together with the 2 px line set for the frame.
        for (int i = 0; i < 24; ++i) {
          double a = i * M_PI / 12;
          cairo_move_to(cr, w / 2 + 28 * std::cos(a), h / 2 + 28 * std::sin(a));
          cairo_line_to(cr, w / 2 + 33 * std::cos(a), h / 2 + 33 * std::sin(a));
        }
        cairo_stroke(cr);
        cairo_arc(cr, w / 2, h / 2, 12, 0, 2 * M_PI);
        cairo_fill(cr);
      } else {
        cairo_set_source_rgb(cr, 0.85, 0.7, 0.3);
        cairo_rectangle(cr, w / 2 - 22, h / 2 - 26, 44, 52);
        cairo_fill(cr);
        // Raising the keyhole by 8 px balances its long slot: it runs from 15 px above the middle
        // to about 10 px below, well inside the 52 px plate.
        KeyHole(cr, w / 2, h / 2 - 8, 1.4);
      }
      break;
    }
    case ToolArt::Locker: {
      Metal(cr, 2, 2, w - 4, h - 4, 0.35, 0.5, 0.62);
      cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
      for (int i = 0; i < 5; ++i) {
        cairo_rectangle(cr, w * 0.25, 20 + i * 12, w * 0.5, 5);
        cairo_fill(cr);
      }
      cairo_set_source_rgb(cr, 0.8, 0.8, 0.82);
      cairo_rectangle(cr, w - 40, h / 2 - 30, 16, 60);
      cairo_fill(cr);
      KeyHole(cr, w - 32, h / 2 - 16, 0.9);
      break;
    }
    case ToolArt::Darkness: {
      // The lights are out: a deep shadow over this corner of the room.
      cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, std::min(w, h) * 0.2, w / 2,
                                                       h / 2, std::max(w, h) * 0.62);
      // The shadow stays nearly opaque for 70% of the way between the circles, then fades. With w
      // 400 and h 300 the radii are 60 and 248, so fading starts about 192 px out and a corner,
      // 250 px out, is clear.
      cairo_pattern_add_color_stop_rgba(g, 0, 0.02, 0.02, 0.06, 0.97);
      cairo_pattern_add_color_stop_rgba(g, 0.7, 0.02, 0.02, 0.06, 0.93);
      cairo_pattern_add_color_stop_rgba(g, 1, 0.02, 0.02, 0.06, 0.0);
      cairo_set_source(cr, g);
      cairo_paint(cr);
      cairo_pattern_destroy(g);
      break;
    }
    case ToolArt::Net: {
      // An alpha of 0.35 is about 89 of 255, below the 128 that counts as solid, so the holes of
      // the net are not solid while its opaque cords are.
      cairo_set_source_rgba(cr, 0.55, 0.42, 0.25, 0.35);
      cairo_rectangle(cr, 0, 0, w, h);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 0.8, 0.68, 0.45);
      cairo_set_line_width(cr, 5);
      // Each step adds two crossing diagonals that move h sideways over the full height. Starting
      // at -h is what covers the left side: the first line ends in the bottom left corner.
      for (double d = -h; d < w; d += 22) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + h, h);
        cairo_move_to(cr, d + h, 0);
        cairo_line_to(cr, d, h);
      }
      cairo_stroke(cr);
      cairo_set_source_rgb(cr, 0.5, 0.35, 0.18);
      cairo_set_line_width(cr, 8);
      cairo_rectangle(cr, 4, 4, w - 8, h - 8);
      cairo_stroke(cr);
      break;
    }
    case ToolArt::Rocks: {
      // The seed comes from the tool's place, so x 300 and y 200 give 9500, and moving the tool
      // changes the pile. Adding or reordering the Real calls also changes the rocks that follow.
      SceneRandom rng(static_cast<uint64_t>(t.x * 31 + t.y));
      for (int i = 0; i < 14; ++i) {
        double rx = rng.Real(w * 0.15, w * 0.85), ry = rng.Real(h * 0.3, h * 0.8);
        double rr = rng.Real(28, 46);
        double k = rng.Real(0.8, 1.1);
        cairo_set_source_rgb(cr, 0.5 * k, 0.47 * k, 0.43 * k);
        cairo_save(cr);
        cairo_translate(cr, rx, ry);
        cairo_scale(cr, 1.3, 0.9);
        cairo_arc(cr, 0, 0, rr, 0, 2 * M_PI);
        // The path keeps its stretched shape after the restore, so a radius of 40 still fills as
        // 52 by 36, while the highlight below is drawn round in unscaled coordinates.
        cairo_restore(cr);
        cairo_fill(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
        cairo_arc(cr, rx - rr * 0.3, ry - rr * 0.3, rr * 0.35, 0, 2 * M_PI);
        cairo_fill(cr);
      }
      break;
    }
    case ToolArt::KeyInLock: {
      cairo_set_source_rgb(cr, 0.82, 0.66, 0.3);
      // This plate has the same size and colour as the empty one in PaintToolTarget, so the
      // picture lands exactly on it.
      RoundedRectPath(cr, 10, 6, w - 20, h - 12, 8);
      cairo_fill(cr);
      // The key's bow sticks out of the lock.
      cairo_set_source_rgb(cr, 0.6, 0.45, 0.15);
      cairo_set_line_width(cr, 6);
      cairo_arc(cr, w / 2, h * 0.33, 14, 0, 2 * M_PI);
      cairo_stroke(cr);
      // The shaft begins 12 px below the ring's centre, inside the 6 px stroke that spans 11 to 17
      // px, so no gap opens between them.
      cairo_rectangle(cr, w / 2 - 4, h * 0.33 + 12, 8, h * 0.35);
      cairo_fill(cr);
      break;
    }
    case ToolArt::BoardOverHole:
      Planks(cr, 0, 0, w, h, false, 0.75, 0.55, 0.3);
      for (double x : {12.0, w - 12})
        for (double y : {12.0, h - 12}) Nail(cr, x, y);
      break;
    case ToolArt::NailedPlank:
      Planks(cr, 0, 0, w, h, false, 0.7, 0.5, 0.28);
      for (double x : {14.0, w / 2, w - 14}) Nail(cr, x, h / 2);
      break;
    case ToolArt::Firewood: {
      for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 4 - row; ++i) {
          // Rows hold 4, 3 and 2 logs and are centred by the half-step: row 0 sits at -57, -19, 19
          // and 57, row 1 at -38, 0 and 38. Upper logs therefore rest over the gaps between lower
          // ones.
          double cx = w / 2 + (i - (3 - row) / 2.0) * 38, cy = h - 22 - row * 32;
          cairo_set_source_rgb(cr, 0.45, 0.28, 0.12);
          cairo_arc(cr, cx, cy, 19, 0, 2 * M_PI);
          cairo_fill(cr);
          cairo_set_source_rgb(cr, 0.88, 0.72, 0.45);
          cairo_arc(cr, cx, cy, 14, 0, 2 * M_PI);
          cairo_fill(cr);
          cairo_set_source_rgb(cr, 0.6, 0.42, 0.2);
          cairo_set_line_width(cr, 1.5);
          cairo_arc(cr, cx, cy, 8, 0, 2 * M_PI);
          cairo_stroke(cr);
        }
      break;
    }
    case ToolArt::StoneKey: {
      cairo_set_source_rgb(cr, 0.35, 0.6, 0.45);
      // The same five corners, shifted by the tool's place, form the dark recess in
      // PaintToolTarget; change both together or the key will not fill its hole.
      cairo_move_to(cr, w / 2, 6);
      cairo_line_to(cr, w - 8, h * 0.35);
      cairo_line_to(cr, w / 2 + 10, h - 6);
      cairo_line_to(cr, w / 2 - 10, h - 6);
      cairo_line_to(cr, 8, h * 0.35);
      cairo_close_path(cr);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 0.9, 0.95, 0.6);
      cairo_arc(cr, w / 2, h * 0.35, 10, 0, 2 * M_PI);
      cairo_fill(cr);
      break;
    }
    case ToolArt::DoorKnob: {
      cairo_pattern_t* p = cairo_pattern_create_radial(w * 0.42, h * 0.4, 2, w / 2, h / 2, w / 2);
      cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.95, 0.6);
      cairo_pattern_add_color_stop_rgb(p, 1, 0.6, 0.42, 0.1);
      cairo_set_source(cr, p);
      // The radius comes from w alone, so h must be at least w - 4 for the disc to fit.
      cairo_arc(cr, w / 2, h / 2, w / 2 - 2, 0, 2 * M_PI);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
      break;
    }
  }
  return c.ToRgba();
}

// Draws on the caller's context and leaves its colour, and for some kinds its line width, changed.
// Some targets reach well beyond the tool's own rectangle.
void PaintToolTarget(cairo_t* cr, const ToolDef& t) {
  double x = t.x, y = t.y, w = t.w, h = t.h;
  switch (t.art) {
    case ToolArt::KeyInLock:
      // A tall cabinet with an empty lock plate.
      Planks(cr, x - 120, y - 150, w + 150, 380, true, 0.45, 0.3, 0.16);
      cairo_set_source_rgb(cr, 0.82, 0.66, 0.3);
      RoundedRectPath(cr, x + 10, y + 6, w - 20, h - 12, 8);
      cairo_fill(cr);
      KeyHole(cr, x + w / 2, y + h * 0.4, 1.2);
      break;
    case ToolArt::BoardOverHole:
      cairo_set_source_rgb(cr, 0.06, 0.04, 0.03);
      cairo_save(cr);
      cairo_translate(cr, x + w / 2, y + h / 2);
      // The unit circle becomes an ellipse 14 px short of the board at each side and 10 px at top
      // and bottom, so the board hides it. w must exceed 28 and h 20, since a zero scale is an
      // error in cairo.
      cairo_scale(cr, w / 2 - 14, h / 2 - 10);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      cairo_fill(cr);
      break;
    case ToolArt::NailedPlank:
      cairo_set_source_rgba(cr, 0.1, 0.06, 0.03, 0.8);
      cairo_rectangle(cr, x + 6, y + 10, w - 12, h - 20);
      cairo_fill(cr);
      break;
    case ToolArt::Firewood:
      cairo_set_source_rgb(cr, 0.45, 0.3, 0.15);
      // The stump stands from 70 to 10 px left of the tool's rectangle, so the stacked wood does
      // not cover it.
      cairo_rectangle(cr, x - 70, y + h - 50, 60, 50);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 0.85, 0.7, 0.45);
      cairo_save(cr);
      cairo_translate(cr, x - 40, y + h - 50);
      cairo_scale(cr, 30, 9);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      cairo_fill(cr);
      break;
    case ToolArt::StoneKey:
      cairo_set_source_rgb(cr, 0.55, 0.5, 0.42);
      cairo_rectangle(cr, x - 60, y - 80, w + 120, h + 200);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 0.4, 0.36, 0.3);
      cairo_set_line_width(cr, 4);
      cairo_rectangle(cr, x - 60, y - 80, w + 120, h + 200);
      cairo_stroke(cr);
      cairo_set_source_rgb(cr, 0.12, 0.1, 0.08);
      cairo_move_to(cr, x + w / 2, y + 6);
      cairo_line_to(cr, x + w - 8, y + h * 0.35);
      cairo_line_to(cr, x + w / 2 + 10, y + h - 6);
      cairo_line_to(cr, x + w / 2 - 10, y + h - 6);
      cairo_line_to(cr, x + 8, y + h * 0.35);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case ToolArt::DoorKnob:
      Planks(cr, x - 110, y - 260, 160, 400, true, 0.55, 0.33, 0.18);
      cairo_set_source_rgb(cr, 0.2, 0.15, 0.1);
      // The hole shares its centre with the knob in ToolUsedImage.
      cairo_arc(cr, x + w / 2, y + h / 2, 6, 0, 2 * M_PI);
      cairo_fill(cr);
      break;
    // The position is fixed at (277, 277) whatever the tool's x and y are, because those place the
    // shadow. ContentChecker uses the same point as the drop place of "$Fuse", so both must move
    // together.
    case ToolArt::Darkness: {
      // The fuse box with its empty socket, where the fuse goes.
      Metal(cr, 277 - 45, 277 - 55, 90, 110, 0.5, 0.52, 0.5);
      cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
      cairo_rectangle(cr, 277 - 25, 277 - 10, 50, 20);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 0.95, 0.8, 0.1);
      cairo_move_to(cr, 277, 277 - 45);
      cairo_line_to(cr, 277 + 10, 277 - 28);
      cairo_line_to(cr, 277 - 10, 277 - 28);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    }
    // Crate, Safe, StrongBox, Locker, Net and Rocks end here: their used picture is itself the
    // obstacle, so nothing has to be painted beforehand.
    default:
      break;
  }
}

}  // namespace content::scenes
