// Small illustrative pieces shared by the help pages, the clue book and the story boards.
#include "story/Vignettes.h"

#include <cmath>

#include "common/Random.h"

namespace content::story {

using namespace palette;

void MiniFrame(cairo_t* cr, double x, double y, double w, double h, Rgba top, Rgba bottom) {
  // Drop shadow, picture, frame.
  RoundedRectPath(cr, x + 4, y + 6, w, h, 10);
  SetColor(cr, Hex(0x2A1A0E), 0.25);
  cairo_fill(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  AddStop(g, 0, top);
  AddStop(g, 1, bottom);
  RoundedRectPath(cr, x, y, w, h, 10);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Drawn last, with its stroke centred on the picture's edge, so it covers the rim of the
  // gradient.
  BrassFrame(cr, x, y, w, h, 10, 5);
}

void MiniRoom(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  RoundedRectPath(cr, x, y, w, h, 10);
  // The clip lets the plain rectangles, stripes and lamp light below run past the rounded corners
  // without showing there.
  cairo_clip(cr);
  double floorY = y + h * 0.68;
  cairo_pattern_t* wall = cairo_pattern_create_linear(0, y, 0, floorY);
  AddStop(wall, 0, Hex(0x2F6B6A));
  AddStop(wall, 1, Hex(0x1C4A4C));
  cairo_rectangle(cr, x, y, w, floorY - y);
  cairo_set_source(cr, wall);
  cairo_fill(cr);
  cairo_pattern_destroy(wall);
  // Wallpaper stripes.
  SetColor(cr, Hex(0xFFFFFF), 0.05);
  // Stripes are 8 px wide and repeat every 22 px. The last one may pass the right wall, where the
  // clip cuts it.
  for (double sx = x + 8; sx < x + w; sx += 22) {
    cairo_rectangle(cr, sx, y, 8, floorY - y);
    cairo_fill(cr);
  }
  // Window with the moon.
  double wx = x + w * 0.62, wy = y + h * 0.1, ww = w * 0.26, wh = h * 0.34;
  // The window is placed in fractions of the room, so it follows any size. In a room of 200 x 150
  // at the origin it stands at (124, 15), measures 52 x 51, and the floor starts at y 102.
  cairo_rectangle(cr, wx, wy, ww, wh);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, wy, 0, wy + wh);
  AddStop(sky, 0, Hex(0x0B1E2A));
  AddStop(sky, 1, Hex(0x1E4C5C));
  cairo_set_source(cr, sky);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);
  cairo_arc(cr, wx + ww * 0.7, wy + wh * 0.3, std::min(ww, wh) * 0.14, 0, 2 * M_PI);
  SetColor(cr, Hex(0xFFF2C2));
  cairo_fill(cr);
  SetColor(cr, Hex(0x5B3A22));
  cairo_set_line_width(cr, 3);
  // Outer frame and both crossbars share one path and one stroke, so the wood has the same colour
  // and width throughout.
  cairo_rectangle(cr, wx, wy, ww, wh);
  cairo_move_to(cr, wx + ww / 2, wy);
  cairo_line_to(cr, wx + ww / 2, wy + wh);
  cairo_move_to(cr, wx, wy + wh / 2);
  cairo_line_to(cr, wx + ww, wy + wh / 2);
  cairo_stroke(cr);
  // Floor boards.
  cairo_pattern_t* floor = cairo_pattern_create_linear(0, floorY, 0, y + h);
  AddStop(floor, 0, Hex(0x7A4E2C));
  AddStop(floor, 1, Hex(0x4E2F18));
  cairo_rectangle(cr, x, floorY, w, y + h - floorY);
  cairo_set_source(cr, floor);
  cairo_fill(cr);
  cairo_pattern_destroy(floor);
  SetColor(cr, Hex(0x3A2212), 0.6);
  cairo_set_line_width(cr, 1.2);
  for (double by = floorY + 10; by < y + h; by += 12) {
    cairo_move_to(cr, x, by);
    cairo_line_to(cr, x + w, by);
  }
  cairo_stroke(cr);
  // Lamp light pooling from the left.
  cairo_pattern_t* glow =
      cairo_pattern_create_radial(x + w * 0.2, y + h * 0.3, 5, x + w * 0.2, y + h * 0.3, w * 0.6);
  AddStop(glow, 0, kLampGlow, 0.35);
  AddStop(glow, 1, kLampGlow, 0.0);
  cairo_set_source(cr, glow);
  // Paints everything inside the clip, so the light falls on wall, window and floor alike. It must
  // follow them, and its last stop is transparent, which hides the end of the pool.
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  cairo_restore(cr);
  // Comes after the restore because the clip would cut off the outer half of the frame.
  BrassFrame(cr, x, y, w, h, 10, 5);
}

void Pointer(cairo_t* cr, double x, double y, double scale) {
  cairo_save(cr);
  // The tip of the arrow is at the local origin, so x and y are the exact spot being pointed at,
  // at any scale. The outline is stroked before the restore and scales too: at scale 2 it is 3.6
  // px wide.
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 0, 26);
  cairo_line_to(cr, 7, 20);
  cairo_line_to(cr, 12, 31);
  cairo_line_to(cr, 17, 29);
  cairo_line_to(cr, 12, 18);
  cairo_line_to(cr, 20, 18);
  cairo_close_path(cr);
  SetColor(cr, Hex(0xFFFFFF));
  cairo_fill_preserve(cr);
  SetColor(cr, Hex(0x1A1A1A));
  cairo_set_line_width(cr, 1.8);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Sparkle(cairo_t* cr, double cx, double cy, double r, Rgba color, double alpha) {
  // Four curves join the points at top, right, bottom and left. Both control points of a curve sit
  // only 0.12 r from the centre on each axis, which pulls the sides in and leaves thin rays: with
  // r 5 they are 0.6 px off the centre lines.
  cairo_move_to(cr, cx, cy - r);
  cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
  cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
  cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
  cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
  cairo_close_path(cr);
  SetColor(cr, color, alpha);
  cairo_fill(cr);
}

void Halo(cairo_t* cr, double cx, double cy, double r) {
  // The stops count from the inner circle at 0.4 r, so the brightest ring lies at 0.4 + 0.7 * 0.6
  // = 0.82 of the radius. For r 50 the light starts at 20, peaks at 41 and ends at 50. The middle
  // stays clear, so whatever is circled keeps its colours.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r * 0.4, cx, cy, r);
  AddStop(g, 0, kLampGlow, 0.0);
  AddStop(g, 0.7, kLampGlow, 0.75);
  AddStop(g, 1, kLampGlow, 0.0);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void InkCircle(cairo_t* cr, double cx, double cy, double rx, double ry, Rgba color) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The scale turns the unit circle into an ellipse, so rx and ry must not be zero.
  cairo_scale(cr, rx, ry);
  // Slightly more than a full turn, as a quick pen stroke would go.
  cairo_arc(cr, 0, 0, 1, -2.2, -2.2 + 2 * M_PI + 0.5);
  // Restoring before the stroke keeps the path but drops the scale. Otherwise the pen width would
  // be stretched by rx and ry as well.
  cairo_restore(cr);
  SetColor(cr, color);
  cairo_set_line_width(cr, 3.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void MouseIcon(cairo_t* cr, double x, double y, double scale, bool leftLit, bool rightLit) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  // Body.
  RoundedRectPath(cr, 0, 0, 44, 66, 22);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 44, 0);
  AddStop(g, 0, Hex(0xD8D2C6));
  AddStop(g, 1, Hex(0xFFFFFF));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColor(cr, kInk);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  // Buttons.
  auto button = [&](bool left, bool lit) {
    cairo_new_path(cr);
    if (left) {
      cairo_move_to(cr, 21, 2);
      // Runs the other way round from the right button's arc: from the top of the body to its left
      // side, then down to y 26. The inner edges stop at 21 and 23, leaving room for the dividing
      // line at 22.
      cairo_arc_negative(cr, 22, 22, 20, -M_PI / 2, -M_PI);
      cairo_line_to(cr, 2, 26);
      cairo_line_to(cr, 21, 26);
    } else {
      cairo_move_to(cr, 23, 2);
      cairo_arc(cr, 22, 22, 20, -M_PI / 2, 0);
      cairo_line_to(cr, 42, 26);
      cairo_line_to(cr, 23, 26);
    }
    cairo_close_path(cr);
    // An unlit button paints nothing and lets the body's gradient show. Its path is dropped below,
    // so that it cannot leak into the next stroke.
    if (lit) {
      SetColor(cr, Hex(0xE0A93B));
      cairo_fill(cr);
    }
    cairo_new_path(cr);
  };
  button(true, leftLit);
  button(false, rightLit);
  SetColor(cr, kInk);
  // The dividing lines come after the buttons, so a lit fill cannot cover them.
  cairo_move_to(cr, 22, 0);
  cairo_line_to(cr, 22, 26);
  cairo_move_to(cr, 1, 26);
  cairo_line_to(cr, 43, 26);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void KeyCap(cairo_t* cr, double x, double y, double w, double h, const std::string& label) {
  // The darker shape 4 px lower is the side of the key, so the drawing takes up h + 4 in height.
  RoundedRectPath(cr, x, y + 4, w, h, 8);
  SetColor(cr, Hex(0x5E4630));
  cairo_fill(cr);
  RoundedRectPath(cr, x, y, w, h, 8);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  AddStop(g, 0, Hex(0xFFFBF1));
  AddStop(g, 1, Hex(0xE4D7BE));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColor(cr, kInk);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  SetFont(cr, Font::SansBold, h * 0.42);
  // Letter size and baseline follow the key's height: a key 50 px high gets size 21 with its
  // baseline 32 px down, which puts capitals near the middle.
  DrawText(cr, label, x + w / 2, y + h * 0.64, Align::Center);
}

void Tape(cairo_t* cr, double cx, double cy, double w, double angleDeg) {
  cairo_save(cr);
  // Position is the middle of the strip and the angle is in degrees. The strip is 18 px high
  // whatever its width, and partly see-through, so the papers below remain visible.
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angleDeg * M_PI / 180);
  cairo_rectangle(cr, -w / 2, -9, w, 18);
  SetColor(cr, Hex(0xF4EBC8), 0.72);
  cairo_fill_preserve(cr);
  SetColor(cr, Hex(0xB8A070), 0.5);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Plate(cairo_t* cr, double x, double y, double w, double h, const std::string& text,
           double size, Rgba fill, Rgba ink) {
  RoundedRectPath(cr, x, y, w, h, h / 2.4);
  SetColor(cr, fill);
  cairo_fill_preserve(cr);
  SetColor(cr, kBrassDark);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  SetColor(cr, ink);
  SetFont(cr, Font::SansBold, size);
  // A baseline 0.36 of the font size below the middle centres capitals by eye: size 20 moves it
  // down 7.2 px.
  DrawText(cr, text, x + w / 2, y + h / 2 + size * 0.36, Align::Center);
}

void NightSky(cairo_t* cr, double x, double y, double w, double h, uint32_t seed) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  AddStop(g, 0, Hex(0x071820));
  AddStop(g, 0.55, kTealNight);
  AddStop(g, 1, Hex(0x2B6466));
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  ArtRandom rng(seed);
  // The number of stars follows the area, so the density stays the same at any size: 1024 x 768
  // gives 314.
  for (int i = 0; i < static_cast<int>(w * h / 2500); ++i) {
    // Stars keep to the upper 60% of the area, where the sky is darkest. The same seed and size
    // always give the same sky.
    double sx = x + rng.Real(0, w), sy = y + rng.Real(0, h * 0.6);
    double r = rng.Real(0.5, 1.6);
    cairo_arc(cr, sx, sy, r, 0, 2 * M_PI);
    SetColor(cr, Hex(0xFFF6DA), rng.Real(0.3, 0.9));
    cairo_fill(cr);
  }
}

void WoodDesk(cairo_t* cr, double w, double h) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  AddStop(g, 0, Hex(0x3A2416));
  AddStop(g, 0.5, Hex(0x4A2E1A));
  AddStop(g, 1, Hex(0x2C1A0F));
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Grain: long wavy strokes in darker and lighter browns.
  ArtRandom rng(17);
  for (int i = 0; i < 140; ++i) {
    double y = rng.Real(0, h), amp = rng.Real(1, 5), ph = rng.Real(0, 6);
    cairo_move_to(cr, 0, y);
    // Each stroke is a sine sampled every 32 px, with one wave about 565 px long. The random phase
    // keeps neighbouring strokes from running in step.
    for (double x = 0; x <= w; x += 32) cairo_line_to(cr, x, y + std::sin(x / 90 + ph) * amp);
    bool dark = rng.Int(0, 1) == 1;
    SetColor(cr, dark ? Hex(0x1E110A) : Hex(0x6B4326), rng.Real(0.15, 0.35));
    cairo_set_line_width(cr, rng.Real(0.6, 2.2));
    cairo_stroke(cr);
  }
  // Plank seams.
  SetColor(cr, Hex(0x140B06), 0.7);
  cairo_set_line_width(cr, 2);
  // On a desk 768 px high the seams fall at 96, 224, 352, 480, 608 and 736, so the top and bottom
  // planks are narrower than the rest.
  for (double y = 96; y < h; y += 128) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y);
    cairo_stroke(cr);
  }
  // Night-teal cast and the lamp's warm pool from above.
  SetColor(cr, kTealNight, 0.35);
  // This paint and the lamp's cover the whole surface, not just w x h, unless the caller sets a
  // clip. The lamp comes second, so the teal does not cool its light.
  cairo_paint(cr);
  cairo_pattern_t* lamp =
      cairo_pattern_create_radial(w * 0.5, h * 0.2, 20, w * 0.5, h * 0.4, w * 0.7);
  AddStop(lamp, 0, kLampGlow, 0.28);
  AddStop(lamp, 1, kLampGlow, 0.0);
  cairo_set_source(cr, lamp);
  cairo_paint(cr);
  cairo_pattern_destroy(lamp);
}

void DarkenEdges(cairo_t* cr, double w, double h, double strength) {
  // Nothing darkens within 0.45 h of the centre, and full strength would come at 0.72 w. On 1024 x
  // 768 those radii are about 346 and 737, while a corner is 640 away, so it gets about three
  // quarters of the strength: 0.38 when strength is 0.5.
  cairo_pattern_t* v = cairo_pattern_create_radial(w / 2, h / 2, h * 0.45, w / 2, h / 2, w * 0.72);
  AddStop(v, 0, Hex(0x000000), 0);
  AddStop(v, 1, Hex(0x000000), strength);
  cairo_set_source(cr, v);
  cairo_paint(cr);
  cairo_pattern_destroy(v);
}

}  // namespace content::story
