// Paints the image buttons of the menu screens with their glowing twins.
#include <cmath>

#include "art/ArtParts.h"
#include "art/ArtStyle.h"

namespace content::art {

namespace {

using namespace palette;

// Paints each button picture on its own small canvas and writes it as a PNG. The painters work
// from back to front, with an offset dark shape as shadow, then the face, then rim and details.
// All but the tick end in this function, which derives the glowing twin from the finished picture
// and saves both under one base name, so the painting must be complete before the call. Margins
// left around the shapes give the halo room.
void SavePair(const std::string& dir, const std::string& name, const Canvas& normal,
              const Rgba& halo = kGlowWarm, double brighten = 0.3) {
  Canvas glow(normal.Width(), normal.Height());
  MakeGlowVersion(normal, glow, halo, brighten);
  SavePng(dir, "media\\Menus\\" + name + ".png", normal);
  SavePng(dir, "media\\Menus\\" + name + "Glow.png", glow);
}

// A round brass button with a dark enamel face and a cross.
void CloseButton(const std::string& dir) {
  Canvas c(40, 40);
  cairo_t* cr = c.Cr();
  double cx = 20, cy = 20;
  cairo_arc(cr, cx, cy + 1, 18.5, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, 17.5, 0, 2 * M_PI);
  FillWith(cr, LinearGradient(0, 2, 0, 38, {{0, kGoldLight}, {0.45, kGold}, {1, kGoldDark}}));
  cairo_arc(cr, cx, cy, 13, 0, 2 * M_PI);
  FillWith(cr, RadialGradient(cx - 3, cy - 4, 1, 15,
                              {{0, Hex(0x3C8C98)}, {0.6, Hex(0x14434E)}, {1, Hex(0x061A20)}}));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Stroking uses up the path, so the cross is built again for each pass. The light 3.2 stroke
  // over the dark 5.5 one leaves an outline of 1.15 on each side.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, cx - 6, cy - 6);
    cairo_line_to(cr, cx + 6, cy + 6);
    cairo_move_to(cr, cx + 6, cy - 6);
    cairo_line_to(cr, cx - 6, cy + 6);
    cairo_set_line_width(cr, pass == 0 ? 5.5 : 3.2);
    if (pass == 0)
      cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
    else
      SetColor(cr, kGoldLight);
    cairo_stroke(cr);
  }
  // A glint on the rim.
  cairo_arc(cr, cx, cy, 15.5, M_PI * 1.1, M_PI * 1.45);
  // Angles grow clockwise because y points down, so the arc from 198 to 261 degrees lies at the
  // upper left. Its radius of 15.5 falls on the brass between the face at 13 and the edge at 17.5.
  cairo_set_line_width(cr, 1.5);
  cairo_set_source_rgba(cr, 1, 1, 0.9, 0.7);
  cairo_stroke(cr);
  SavePair(dir, "CloseButton", c);
}

// A brass-rimmed teal plaque: captions are centred in its upper part (y 7 to 29).
void PlainButton(const std::string& dir) {
  // The plaque leaves 4 free at each side, 3 above and 5 below, which holds the shadow and the
  // halo.
  Canvas c(170, 44);
  cairo_t* cr = c.Cr();
  double x = 4, y = 3, w = 162, h = 36, r = 15;
  RoundedRectPath(cr, x + 1, y + 3, w, h, r);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
  cairo_fill(cr);
  RoundedRectPath(cr, x, y, w, h, r);
  // The two middle stops lie close together, at about y = 20.3 and 21.7, so the colour changes
  // almost at once and reads as a glossy crease. The path is kept for the clip that follows.
  FillWith(
      cr,
      LinearGradient(
          0, y, 0, y + h,
          {{0, Hex(0x3E8F9A)}, {0.48, Hex(0x1C5663)}, {0.52, Hex(0x174855)}, {1, Hex(0x0C2A33)}}),
      true);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // A soft sheen across the top half.
  RoundedRectPath(cr, x + 5, y + 2, w - 10, h * 0.42, r * 0.7);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.08);
  cairo_fill(cr);
  cairo_restore(cr);
  RoundedRectPath(cr, x + 1.5, y + 1.5, w - 3, h - 3, r - 1);
  BrassStroke(cr, 3);
  Rivet(cr, x + 11, y + h / 2, 2.6);
  Rivet(cr, x + w - 11, y + h / 2, 2.6);
  SavePair(dir, "Button", c);
}

// An arrow plate: a brass arrow head at one end and a plain parchment band for the caption.
void Arrow(const std::string& dir, bool left) {
  Canvas c(120, 56);
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  // The shape is defined pointing left. For the right arrow, x becomes 120 - x, which moves the
  // tip from 3 to 117. The shading runs vertically, so both arrows are lit alike.
  if (!left) {
    cairo_translate(cr, 120, 0);
    cairo_scale(cr, -1, 1);
  }
  // Starts a new path on each call, first offset for the shadow and then in place. The second path
  // is kept through the texture and shading fills until the rim is stroked.
  auto shape = [&](double dx, double dy) {
    cairo_new_path(cr);
    cairo_move_to(cr, 3 + dx, 28 + dy);
    cairo_line_to(cr, 36 + dx, 3 + dy);
    cairo_line_to(cr, 36 + dx, 13 + dy);
    cairo_line_to(cr, 108 + dx, 13 + dy);
    cairo_curve_to(cr, 117 + dx, 13 + dy, 117 + dx, 43 + dy, 108 + dx, 43 + dy);
    cairo_line_to(cr, 36 + dx, 43 + dy);
    cairo_line_to(cr, 36 + dx, 53 + dy);
    cairo_close_path(cr);
  };
  shape(1, 3);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
  cairo_fill(cr);
  shape(0, 0);
  cairo_surface_t* tex = ParchmentTexture(120, 56, left ? 31 : 32);
  FillWithTexture(cr, tex, 0, 0, true);
  cairo_surface_destroy(tex);
  FillWith(cr,
           LinearGradient(0, 3, 0, 53,
                          {{0, Hex(0xFFFFFF, 0.18)}, {0.5, Hex(0, 0)}, {1, Hex(0x5A3510, 0.3)}}),
           true);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  BrassStroke(cr, 2.6);
  // The head is brass-filled so the direction reads at a glance.
  cairo_move_to(cr, 8, 28);
  cairo_line_to(cr, 32, 10);
  cairo_line_to(cr, 32, 46);
  cairo_close_path(cr);
  FillWith(cr, LinearGradient(0, 10, 0, 46, {{0, kGoldLight}, {0.5, kGold}, {1, kGoldDark}}));
  cairo_restore(cr);
  SavePair(dir, left ? "ArrowLeft" : "ArrowRight", c);
}

// The volume knob: a brass pointer with a teal jewel.
void SliderKnob(const std::string& dir) {
  Canvas c(32, 40);
  cairo_t* cr = c.Cr();
  // The pointer's tip is at x = 16, the middle of the canvas, and at y = 38.
  auto shape = [&](double dx, double dy) {
    cairo_new_path(cr);
    RoundedRectPath(cr, 4 + dx, 2 + dy, 24, 28, 7);
    cairo_move_to(cr, 8 + dx, 28 + dy);
    cairo_line_to(cr, 16 + dx, 38 + dy);
    cairo_line_to(cr, 24 + dx, 28 + dy);
    cairo_close_path(cr);
  };
  shape(1, 1.5);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
  cairo_fill(cr);
  shape(0, 0);
  FillWith(cr, LinearGradient(4, 0, 28, 0,
                              {{0, kGoldDark}, {0.3, kGoldLight}, {0.6, kGold}, {1, kGoldDark}}));
  cairo_set_line_width(cr, 1);
  // The grooves lie at y = 8.5, 11.5 and 14.5. At half coordinates a line of width 1 fills exactly
  // one pixel row, so they stay crisp. All three are stroked together after the loop.
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 9, 8.5 + i * 3);
    cairo_line_to(cr, 23, 8.5 + i * 3);
  }
  cairo_set_source_rgba(cr, 0.3, 0.2, 0.05, 0.6);
  cairo_stroke(cr);
  cairo_arc(cr, 16, 22, 4.5, 0, 2 * M_PI);
  FillWith(cr, RadialGradient(14.5, 20.5, 0, 5.5,
                              {{0, Hex(0xE6FFFB)}, {0.45, Hex(0x48C2B8)}, {1, Hex(0x0B3F43)}}));
  // This is the one button that replaces the warm default halo, with teal to go with its jewel.
  SavePair(dir, "Slider", c, kGlowTeal, 0.3);
}

// The outline is kept through the parchment and the darkened edge so that the brass stroke follows
// the same corners.
void CheckBox(const std::string& dir) {
  Canvas c(36, 36);
  cairo_t* cr = c.Cr();
  RoundedRectPath(cr, 3, 4, 31, 31, 6);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
  cairo_fill(cr);
  RoundedRectPath(cr, 2, 2, 31, 31, 6);
  cairo_surface_t* tex = ParchmentTexture(36, 36, 41);
  FillWithTexture(cr, tex, 0, 0, true);
  cairo_surface_destroy(tex);
  FillWith(cr, RadialGradient(17.5, 17.5, 4, 22, {{0, Hex(0, 0)}, {1, Hex(0x5A3510, 0.45)}}), true);
  BrassStroke(cr, 2.6);
  SavePair(dir, "CheckBox", c);
}

// A hand-inked tick that leans out of the box's top right corner.
void CheckMark(const std::string& dir) {
  // Same canvas size as the box, so the tick lines up when both are drawn at the same position.
  Canvas c(36, 36);
  cairo_t* cr = c.Cr();
  // Called once per stroke because stroking clears the path. The 7 wide dark line leaves 1.2
  // showing on each side of the 4.6 wide green one.
  auto tick = [&]() {
    cairo_new_path(cr);
    cairo_move_to(cr, 4, 20);
    cairo_curve_to(cr, 8, 22, 11, 26, 13, 32);
    cairo_curve_to(cr, 17, 20, 24, 10, 33, 3);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  tick();
  cairo_set_line_width(cr, 7);
  cairo_set_source_rgba(cr, 0.05, 0.1, 0.05, 0.55);
  cairo_stroke(cr);
  tick();
  cairo_set_line_width(cr, 4.6);
  cairo_pattern_t* ink = LinearGradient(0, 3, 0, 32, {{0, Hex(0x9CF07A)}, {1, Hex(0x2E8A2A)}});
  cairo_set_source(cr, ink);
  cairo_stroke(cr);
  // The context holds its own reference to the pattern, so this releases only the one obtained
  // here.
  cairo_pattern_destroy(ink);
  // Saved on its own, without a glowing twin.
  SavePng(dir, "media\\Menus\\CheckMark.png", c);
}

}  // namespace

void PaintButtons(const std::string& gameDir) {
  CloseButton(gameDir);
  PlainButton(gameDir);
  Arrow(gameDir, true);
  Arrow(gameDir, false);
  SliderKnob(gameDir);
  CheckBox(gameDir);
  CheckMark(gameDir);
}

}  // namespace content::art
