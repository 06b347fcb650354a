// Paints the menu-screen panels (profiles, player name, confirm remove, options, credits) and
// ornaments.
#include <cmath>

#include "art/ArtParts.h"
#include "art/ArtStyle.h"
#include "common/Emoji.h"

namespace content::art {

namespace {

using namespace palette;

void ThinRule(cairo_t* cr, double x0, double x1, double y, double alpha = 0.5) {
  cairo_move_to(cr, x0, y + 0.5);
  cairo_line_to(cr, x1, y + 0.5);
  cairo_set_line_width(cr, 1);
  cairo_pattern_t* p = LinearGradient(x0, 0, x1, 0,
                                      {{0, Hex(0xD9AE52, 0)},
                                       {0.15, Hex(0xD9AE52, alpha)},
                                       {0.85, Hex(0xD9AE52, alpha)},
                                       {1, Hex(0xD9AE52, 0)}});
  cairo_set_source(cr, p);
  cairo_stroke(cr);
  cairo_pattern_destroy(p);
}

void Profile(const std::string& dir) {
  Canvas c(1024, 768);
  cairo_t* cr = c.Cr();
  NightPanel(cr, 110, 130, 800, 520, 34, 101);
  Flourish(cr, 510, 132, 220);
  // Column headings at y 235: score centred on 455, time on 545, scene from 615.
  RoundedRectPath(cr, 124, 228, 750, 34, 10);
  SetColor(cr, Hex(0x000000, 0.28));
  cairo_fill(cr);
  ThinRule(cr, 124, 874, 262, 0.7);
  // Six rows from y 279, 35 px apart, x 120 to 860.
  SunkenWell(cr, 116, 270, 762, 222, 12, 0.38);
  for (int i = 0; i < 6; ++i) {
    double y = 279 + 35 * i;
    if (i % 2 == 1) {
      cairo_rectangle(cr, 120, y - 1, 754, 35);
      SetColor(cr, Hex(0x7FD0D6, 0.05));
      cairo_fill(cr);
    }
    if (i > 0) ThinRule(cr, 130, 864, y - 2, 0.18);
  }
  // Between the name (x 120), score (centred on 455), time (x 490) and scene (x 595).
  for (double x : {400.0, 484.0, 588.0}) {
    cairo_move_to(cr, x, 232);
    cairo_line_to(cr, x, 488);
    cairo_set_line_width(cr, 1);
    SetColor(cr, kGold, 0.18);
    cairo_stroke(cr);
  }
  Flourish(cr, 510, 506, 160, true);
  SavePng(dir, "media\\Menus\\MenuProfile.png", c);
}

void SmallPanel(const std::string& dir, const std::string& name, bool nameField, uint32_t seed) {
  Canvas c(1024, 768);
  cairo_t* cr = c.Cr();
  NightPanel(cr, 262, 215, 500, 262, 28, seed);
  Flourish(cr, 512, 217, 150);
  if (nameField) {
    // The name is typed at (395, 340) in 24 px letters.
    SunkenWell(cr, 382, 332, 262, 40, 10, 0.6);
    RoundedRectPath(cr, 381, 331, 264, 42, 11);
    cairo_set_line_width(cr, 1.4);
    SetColor(cr, kGold, 0.6);
    cairo_stroke(cr);
    DrawEmoji(cr, U'\u270F', 338, 334, 34);
  } else {
    ThinRule(cr, 302, 722, 340, 0.55);
    DrawEmoji(cr, U'\U0001F5D1', 493, 236, 38, 0.85);
  }
  SavePng(dir, "media\\Menus\\" + name + ".png", c);
}

void Options(const std::string& dir) {
  Canvas c(1024, 768);
  cairo_t* cr = c.Cr();
  NightPanel(cr, 155, 130, 710, 520, 34, 121);
  Flourish(cr, 510, 132, 220);
  // Two tracks under the knobs (knob 32 px wide at x 370 .. 600, its tip at y + 38).
  const double tracks[] = {289, 385};
  const char32_t icons[] = {U'\U0001F3BB', U'\U0001F514'};
  for (int i = 0; i < 2; ++i) {
    double ty = tracks[i] + 31;
    SunkenWell(cr, 378, ty - 6, 246, 12, 6, 0.7);
    cairo_rectangle(cr, 384, ty - 1.5, 234, 3);
    FillWith(cr, LinearGradient(384, 0, 618, 0, {{0, Hex(0x1F6F70)}, {1, Hex(0x7FE3D6)}}));
    for (int k = 0; k <= 10; ++k) {
      double x = 386 + 23 * k;
      cairo_move_to(cr, x, ty + 9);
      cairo_line_to(cr, x, ty + (k % 5 == 0 ? 17 : 13));
      cairo_set_line_width(cr, 1.2);
      SetColor(cr, kGold, 0.7);
      cairo_stroke(cr);
    }
    DrawEmoji(cr, icons[i], 326, ty - 20, 36);
  }
  ThinRule(cr, 200, 820, 448, 0.45);
  // Check box at (570, 470), its label ends at x 560.
  DrawEmoji(cr, U'\U0001F5A5', 622, 466, 40, 0.9);
  ThinRule(cr, 200, 820, 522, 0.45);
  Flourish(cr, 510, 606, 170, true);
  SavePng(dir, "media\\Menus\\MenuOptions.png", c);
}

// The controls: the panel of the options with a sunken table for the keys and the buttons, whose
// rows start at y 272, 37 apart, the cells at x 500 and 660.
void Controls(const std::string& dir) {
  Canvas c(1024, 768);
  cairo_t* cr = c.Cr();
  NightPanel(cr, 155, 130, 710, 520, 34, 141);
  Flourish(cr, 510, 132, 220);
  SunkenWell(cr, 220, 222, 590, 340, 14, 0.35);
  ThinRule(cr, 240, 790, 264, 0.45);
  Flourish(cr, 510, 606, 170, true);
  SavePng(dir, "media\\Menus\\MenuControls.png", c);
}

void Credits(const std::string& dir) {
  Canvas c(1024, 768);
  cairo_t* cr = c.Cr();
  NightPanel(cr, 155, 130, 710, 520, 34, 131);
  Flourish(cr, 510, 132, 220);
  // The roll scrolls between y 250 and 550, centred on x 360.
  SunkenWell(cr, 180, 238, 360, 340, 14, 0.35);
  // The studio's emblem on a parchment plate beside it.
  ParchmentPlate(cr, 572, 262, 260, 280, 24, 133);
  StudioEmblem(cr, 702, 392, 210);
  Flourish(cr, 510, 606, 170, true);
  SavePng(dir, "media\\Menus\\MenuCredits.png", c);
}

void Curlies(const std::string& dir) {
  Canvas left(60, 30), right(60, 30);
  CurlOrnament(left.Cr(), 0, 0, 60, 30, -1);
  CurlOrnament(right.Cr(), 0, 0, 60, 30, 1);
  SavePng(dir, "media\\Menus\\CurlyLeft.png", left);
  SavePng(dir, "media\\Menus\\CurlyRight.png", right);
}

// The tutorial's pointing arrow, drawn pointing down from its top-left handle; the game
// rotates it to aim.
void HelpArrow(const std::string& dir) {
  Canvas c(60, 90);
  cairo_t* cr = c.Cr();
  auto shape = [&](double dx, double dy) {
    cairo_new_path(cr);
    cairo_move_to(cr, 21 + dx, 3 + dy);
    cairo_line_to(cr, 39 + dx, 3 + dy);
    cairo_line_to(cr, 39 + dx, 50 + dy);
    cairo_line_to(cr, 55 + dx, 50 + dy);
    cairo_line_to(cr, 30 + dx, 86 + dy);
    cairo_line_to(cr, 5 + dx, 50 + dy);
    cairo_line_to(cr, 21 + dx, 50 + dy);
    cairo_close_path(cr);
  };
  shape(0, 0);
  GlowStroke(cr, 6, 6, Hex(0xFFE08A, 0.8));
  shape(0, 0);
  FillWith(
      cr,
      LinearGradient(0, 0, 60, 0, {{0, Hex(0xFF9A2E)}, {0.4, Hex(0xFFD36A)}, {1, Hex(0xD8621A)}}),
      true);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 2.2);
  SetColor(cr, Hex(0x4A1E05));
  cairo_stroke(cr);
  cairo_move_to(cr, 26, 8);
  cairo_line_to(cr, 26, 52);
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_source_rgba(cr, 1, 1, 0.9, 0.6);
  cairo_stroke(cr);
  SavePng(dir, "media\\Menus\\HelpMessageArrow.png", c);
}

}  // namespace

void PaintMenuPanels(const std::string& gameDir) {
  Profile(gameDir);
  SmallPanel(gameDir, "MenuPlayerName", true, 111);
  SmallPanel(gameDir, "MenuConfirmRemove", false, 112);
  Options(gameDir);
  Controls(gameDir);
  Credits(gameDir);
  Curlies(gameDir);
  HelpArrow(gameDir);
}

}  // namespace content::art
