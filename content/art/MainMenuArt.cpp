// Paints the main menu (background, frame, lightning), the pause overlay, darkening and loading
// screen.
#include <cmath>

#include "art/ArtParts.h"
#include "art/ArtStyle.h"
#include "art/NightScene.h"
#include "common/Emoji.h"
#include "common/Random.h"

namespace content::art {

namespace {

using namespace palette;

void Background(const std::string& dir) {
  Canvas c(1024, 768);
  PaintNightScene(c);
  SaveJpeg(dir, "media\\Menus\\MainMenuBackground.jpg", c, 92);
}

// A gold line with a diamond in its middle, between two menu entries.
void Divider(cairo_t* cr, double cx, double y, double w) {
  cairo_move_to(cr, cx - w / 2, y);
  cairo_line_to(cr, cx - 9, y);
  cairo_move_to(cr, cx + 9, y);
  cairo_line_to(cr, cx + w / 2, y);
  cairo_set_line_width(cr, 1.4);
  cairo_pattern_t* p = LinearGradient(cx - w / 2, 0, cx + w / 2, 0,
                                      {{0, Hex(0xD9AE52, 0)}, {0.5, kGold}, {1, Hex(0xD9AE52, 0)}});
  cairo_set_source(cr, p);
  cairo_stroke(cr);
  cairo_pattern_destroy(p);
  cairo_move_to(cr, cx, y - 5);
  cairo_line_to(cr, cx + 7, y);
  cairo_line_to(cr, cx, y + 5);
  cairo_line_to(cr, cx - 7, y);
  cairo_close_path(cr);
  FillWith(cr, LinearGradient(0, y - 5, 0, y + 5, {{0, kGoldLight}, {1, kGoldDark}}));
}

// Corner filigree for the screen border.
void CornerPiece(cairo_t* cr, double x, double y, int sx, int sy) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, sx, sy);
  cairo_move_to(cr, 6, 70);
  cairo_curve_to(cr, 6, 30, 30, 6, 70, 6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  BrassStroke(cr, 3.5);
  cairo_move_to(cr, 16, 52);
  cairo_curve_to(cr, 18, 30, 30, 18, 52, 16);
  BrassStroke(cr, 2);
  cairo_restore(cr);
  Rivet(cr, x + sx * 17, y + sy * 17, 5);
}

void Frame(const std::string& dir) {
  Canvas c(1024, 768);
  cairo_t* cr = c.Cr();
  // Darkened edges and a dim band under the sliding title, so the lettering reads.
  cairo_rectangle(cr, 0, 0, 1024, 768);
  FillWith(cr, RadialGradient(512, 384, 330, 700, {{0, Hex(0, 0)}, {1, Hex(0x02080C, 0.65)}}));
  cairo_rectangle(cr, 0, 0, 1024, 150);
  FillWith(cr, LinearGradient(0, 0, 0, 150, {{0, Hex(0x02080C, 0.55)}, {1, Hex(0x02080C, 0)}}));
  // A thin brass border around the whole screen.
  RoundedRectPath(cr, 6, 6, 1012, 756, 14);
  BrassStroke(cr, 4);
  CornerPiece(cr, 6, 6, 1, 1);
  CornerPiece(cr, 1018, 6, -1, 1);
  CornerPiece(cr, 6, 762, 1, -1);
  CornerPiece(cr, 1018, 762, -1, -1);
  // The menu plaque behind the four entries (captions 48 px high at y 340, 420, 500, 580).
  NightPanel(cr, 72, 318, 256, 334, 26, 11);
  for (int i = 0; i < 3; ++i) Divider(cr, 200, 404 + 80 * i, 180);
  Flourish(cr, 200, 320, 150);
  Flourish(cr, 200, 650, 150, true);
  // The welcome plaque at the bottom right (three lines at y 620, 655, 690 around x 670).
  NightPanel(cr, 430, 604, 480, 128, 22, 12);
  Flourish(cr, 670, 606, 130);
  SavePng(dir, "media\\Menus\\MainMenuFrame.png", c);
}

// A jagged bolt from (x0, y0) to (x1, y1); forks become sub-paths of the same path.
void BoltPath(cairo_t* cr, ArtRandom& rng, double x0, double y0, double x1, double y1, int depth,
              double jitter) {
  const int segments = 14;
  cairo_move_to(cr, x0, y0);
  for (int i = 1; i <= segments; ++i) {
    double t = static_cast<double>(i) / segments;
    double x = x0 + (x1 - x0) * t + (i < segments ? rng.Real(-jitter, jitter) : 0);
    double y = y0 + (y1 - y0) * t + (i < segments ? rng.Real(-jitter, jitter) * 0.3 : 0);
    cairo_line_to(cr, x, y);
    if (depth > 0 && i > 2 && i < segments - 4 && rng.Real() < 0.2) {
      double len = (y1 - y0) * rng.Real(0.15, 0.3);
      double side = (i % 2 == 0) ? 1 : -1;
      BoltPath(cr, rng, x, y, x + side * rng.Real(0.4, 0.9) * len, y + len, depth - 1,
               jitter * 0.45);
      cairo_move_to(cr, x, y);
    }
  }
}

void Lightning(const std::string& dir) {
  Canvas c(1024, 768);
  cairo_t* cr = c.Cr();
  // The sky lights up: clouds glow most near the bolt.
  {
    cairo_surface_t* s = c.Surface();
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < 470; ++y) {
      uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
      for (int x = 0; x < 1024; ++x) {
        double dx = x - kBoltTopX, dy = (y - 180) * 1.4;
        double near = std::exp(-std::sqrt(dx * dx + dy * dy) / 260.0);
        double v =
            std::min(1.0, (0.18 + 0.8 * CloudDensity(x, y)) * near * 1.1 + 0.08 * (1 - y / 470.0));
        uint32_t a = static_cast<uint32_t>(v * 255 + 0.5);
        // Premultiplied bluish white.
        uint32_t r = a * 200 / 255, g = a * 215 / 255, b = a;
        row[x] = (a << 24) | (r << 16) | (g << 8) | b;
      }
    }
    cairo_surface_mark_dirty(s);
  }
  ArtRandom rng(99);
  BoltPath(cr, rng, kBoltTopX, kBoltTopY, kBoltEndX, kBoltEndY, 1, 24);
  cairo_path_t* bolt = cairo_copy_path(cr);
  GlowStroke(cr, 26, 30, {0.55, 0.7, 1.0, 0.7});
  cairo_append_path(cr, bolt);
  GlowStroke(cr, 8, 6, {0.8, 0.9, 1.0, 0.9});
  cairo_append_path(cr, bolt);
  cairo_set_line_width(cr, 2.4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_stroke(cr);
  cairo_path_destroy(bolt);
  // The strike lights the ridge where it lands.
  GlowSpot(cr, kBoltEndX, kBoltEndY, 90, {0.8, 0.85, 1.0, 0.6});
  SavePng(dir, "media\\Menus\\MainMenuLightning.png", c);
}

void Paused(const std::string& dir) {
  Canvas c(1024, 768);
  cairo_t* cr = c.Cr();
  cairo_rectangle(cr, 0, 0, 1024, 768);
  FillWith(cr,
           RadialGradient(512, 330, 200, 700, {{0, Hex(0x02080C, 0.35)}, {1, Hex(0x02080C, 0.7)}}));
  // The plaque holds the title (48 px at y 270) and the hint line (24 px at y 380).
  NightPanel(cr, 262, 226, 500, 200, 30, 21);
  Flourish(cr, 512, 228, 170);
  Flourish(cr, 512, 424, 170, true);
  Divider(cr, 512, 352, 360);
  SavePng(dir, "media\\Menus\\PausedBackground.png", c);
}

void Darken(const std::string& dir) {
  Canvas c(256, 192);
  cairo_set_source_rgba(c.Cr(), 0, 0, 0, 0.35);
  cairo_paint(c.Cr());
  SavePng(dir, "media\\Menus\\Darken.png", c);
}

void Loading(const std::string& dir) {
  Canvas c(1024, 768);
  cairo_t* cr = c.Cr();
  // An opaque base: the blur below fades the picture's edges toward transparent.
  SetColor(cr, kNightDeep);
  cairo_paint(cr);
  {
    Canvas scene(1024, 768);
    PaintNightScene(scene);
    scene.Blur(6);
    cairo_set_source_surface(cr, scene.Surface(), 0, 0);
    cairo_paint(cr);
  }
  cairo_rectangle(cr, 0, 0, 1024, 768);
  FillWith(cr,
           RadialGradient(512, 340, 150, 700, {{0, Hex(0x02080C, 0.35)}, {1, Hex(0x02080C, 0.8)}}));
  // Scene name at y 270, "loading" at y 325, the percentage travels along y 380 from x 390.
  NightPanel(cr, 212, 226, 600, 226, 30, 31);
  Flourish(cr, 512, 228, 190);
  Flourish(cr, 512, 450, 190, true);
  SunkenWell(cr, 372, 376, 290, 38, 12, 0.6);
  // A lantern at each end of the track.
  DrawEmoji(cr, U'\U0001F3EE', 330, 375, 40);
  DrawEmoji(cr, U'\U0001F3EE', 664, 375, 40);
  SavePng(dir, "media\\Menus\\Loading.png", c);
}

}  // namespace

void PaintMainMenu(const std::string& gameDir) {
  Background(gameDir);
  Frame(gameDir);
  Lightning(gameDir);
  Paused(gameDir);
  Darken(gameDir);
  Loading(gameDir);
}

}  // namespace content::art
