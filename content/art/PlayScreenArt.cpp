// Paints the play screen: the frame and its bottom panel, tabs, hint window, counters and dividers.
#include <cmath>

#include "art/ArtParts.h"
#include "art/ArtStyle.h"
#include "common/Emoji.h"
#include "common/Random.h"

namespace content::art {

namespace {

using namespace palette;

constexpr double kPanelTop = 630;  // the list's first row is at y 638
constexpr double kGaugeX = 424, kGaugeY = 721, kGaugeW = 176, kGaugeH = 47;
// The clear window of the gauge, in the mask's own coordinates.
constexpr double kWinX = 12, kWinY = 5, kWinW = 152, kWinH = 37;

// A recessed slot with a thin gold outline (behind a caption or a counter).
void CaptionSlot(cairo_t* cr, double x, double y, double w, double h) {
  SunkenWell(cr, x, y, w, h, h / 2, 0.35);
  RoundedRectPath(cr, x - 1, y - 1, w + 2, h + 2, h / 2 + 1);
  cairo_set_line_width(cr, 1);
  SetColor(cr, kGold, 0.45);
  cairo_stroke(cr);
}

void TopBar(cairo_t* cr) {
  cairo_surface_t* tex = NightTexture(1024, 30, 51);
  cairo_rectangle(cr, 0, 0, 1024, 27);
  FillWithTexture(cr, tex, 0, 0, true);
  cairo_surface_destroy(tex);
  FillWith(cr, LinearGradient(0, 0, 0, 27, {{0, Hex(0x7FD0D6, 0.12)}, {1, Hex(0, 0.3)}}));
  // Score and time slots; the title sits in a cartouche in the middle.
  CaptionSlot(cr, 136, 4, 170, 20);
  CaptionSlot(cr, 738, 4, 170, 20);
  RoundedRectPath(cr, 330, 1, 364, 25, 10);
  SetColor(cr, Hex(0x000000, 0.25));
  cairo_fill(cr);
  // A soft shadow cast on the scene below the bar.
  cairo_rectangle(cr, 0, 27, 1024, 8);
  FillWith(cr, LinearGradient(0, 27, 0, 35, {{0, Hex(0, 0.45)}, {1, Hex(0, 0)}}));
  cairo_move_to(cr, 0, 27);
  cairo_line_to(cr, 1024, 27);
  BrassStroke(cr, 2.5);
  for (double x : {40.0, 330.0, 694.0, 984.0}) Rivet(cr, x, 13.5, 3.2);
}

// The bottom panel: list well, button strip, gauge well.
void BottomPanel(cairo_t* cr, bool puzzle) {
  // A soft shadow on the scene above the panel.
  cairo_rectangle(cr, 0, kPanelTop - 12, 1024, 12);
  FillWith(cr, LinearGradient(0, kPanelTop - 12, 0, kPanelTop, {{0, Hex(0, 0)}, {1, Hex(0, 0.5)}}));
  cairo_surface_t* tex = NightTexture(1024, 140, 52);
  cairo_rectangle(cr, 0, kPanelTop, 1024, 768 - kPanelTop);
  FillWithTexture(cr, tex, 0, kPanelTop, true);
  cairo_surface_destroy(tex);
  FillWith(cr, LinearGradient(0, kPanelTop, 0, 768,
                              {{0, Hex(0x7FD0D6, 0.10)}, {0.5, Hex(0, 0)}, {1, Hex(0, 0.35)}}));
  if (!puzzle) {
    // The list: three rows at y 638, 659, 680 in five columns from x 80.
    SunkenWell(cr, 64, 636, 940, 68, 12, 0.4);
    for (int col = 1; col < 5; ++col) {
      double x = 80 + 180 * col - 12;
      cairo_move_to(cr, x, 644);
      cairo_line_to(cr, x, 696);
      cairo_set_line_width(cr, 1);
      SetColor(cr, kGold, 0.25);
      cairo_stroke(cr);
    }
  } else {
    // The puzzle has no list: a quiet inlay with a flourish.
    SunkenWell(cr, 64, 640, 940, 60, 12, 0.25);
    Flourish(cr, 512, 670, 260);
  }
  // The gauge well behind the hint window (its mask is drawn over it).
  RoundedRectPath(cr, kGaugeX + kWinX - 1, kGaugeY + kWinY - 1, kWinW + 2, kWinH + 2, 9);
  FillWith(cr, LinearGradient(0, kGaugeY, 0, 768,
                              {{0, Hex(0x020A0C)}, {0.6, Hex(0x08262A)}, {1, Hex(0x0B3136)}}));
  if (puzzle) {
    // The puzzle's window shows a teal glass with a piece of the picture in it.
    RoundedRectPath(cr, kGaugeX + kWinX, kGaugeY + kWinY, kWinW, kWinH, 8);
    FillWith(cr,
             LinearGradient(0, kGaugeY, 0, kGaugeY + 44, {{0, Hex(0x2F7D86)}, {1, Hex(0x0E3A41)}}));
    DrawEmoji(cr, U'\U0001F9E9', kGaugeX + 18, kGaugeY + 9, 28, 0.35);
    DrawEmoji(cr, U'\U0001F9E9', kGaugeX + 130, kGaugeY + 9, 28, 0.35);
  }
  // A slot behind the menu caption (x 940); the clue book's caption appears only once the
  // book is found, so its place stays plain.
  CaptionSlot(cr, 882, 718, 116, 34);
  // The brass rail along the top of the panel with a crest over the hint window.
  cairo_move_to(cr, 0, kPanelTop);
  cairo_line_to(cr, 1024, kPanelTop);
  BrassStroke(cr, 4);
  cairo_move_to(cr, 0, 766);
  cairo_line_to(cr, 1024, 766);
  BrassStroke(cr, 3);
  for (double x : {12.0, 1012.0}) Rivet(cr, x, 700, 4);
}

void PaintFrame(Canvas& c, bool puzzle) {
  cairo_t* cr = c.Cr();
  TopBar(cr);
  // Thin brass edges down the sides of the scene.
  cairo_move_to(cr, 1.5, 27);
  cairo_line_to(cr, 1.5, kPanelTop);
  cairo_move_to(cr, 1022.5, 27);
  cairo_line_to(cr, 1022.5, kPanelTop);
  BrassStroke(cr, 2.5);
  BottomPanel(cr, puzzle);
}

void Frames(const std::string& dir) {
  Canvas frame(1024, 768);
  PaintFrame(frame, false);
  SavePng(dir, "media\\Menus\\Frame.png", frame);
  Canvas puzzle(1024, 768);
  PaintFrame(puzzle, true);
  SavePng(dir, "media\\Menus\\FramePuzzle.png", puzzle);
  // The bottom strip on its own, as the tools bar's backdrop.
  Canvas strip(1024, 130);
  cairo_set_source_surface(strip.Cr(), frame.Surface(), 0, -638);
  cairo_paint(strip.Cr());
  SavePng(dir, "media\\PlayerAreaBottomTools.png", strip);
}

// The list / tools tab drawn at (220, 707); its caption is centred at x 290, y 724.
void Tab(const std::string& dir, const std::string& name, char32_t icon, uint32_t seed) {
  Canvas c(140, 44);
  cairo_t* cr = c.Cr();
  cairo_new_path(cr);
  cairo_move_to(cr, 2, 0);
  cairo_line_to(cr, 138, 0);
  cairo_line_to(cr, 138, 28);
  cairo_arc(cr, 126, 28, 12, 0, M_PI / 2);
  cairo_line_to(cr, 14, 40);
  cairo_arc(cr, 14, 28, 12, M_PI / 2, M_PI);
  cairo_close_path(cr);
  cairo_path_t* shape = cairo_copy_path(cr);
  cairo_surface_t* tex = WoodTexture(140, 44, seed);
  FillWithTexture(cr, tex, 0, 0, true);
  cairo_surface_destroy(tex);
  FillWith(cr,
           LinearGradient(0, 0, 0, 40, {{0, Hex(0, 0.35)}, {0.3, Hex(0, 0.05)}, {1, Hex(0, 0.3)}}));
  cairo_append_path(cr, shape);
  cairo_path_destroy(shape);
  BrassStroke(cr, 2.4);
  DrawEmoji(cr, icon, 5, 13, 22);
  Rivet(cr, 128, 24, 2.6);
  SavePng(dir, "media\\Menus\\" + name + ".png", c);
}

// The clue book icon at (630, 708).
void ClueBookIcon(const std::string& dir) {
  Canvas c(48, 52);
  cairo_t* cr = c.Cr();
  GlowSpot(cr, 24, 26, 26, {1.0, 0.82, 0.45, 0.45});
  DrawEmoji(cr, U'\U0001F4D4', 2, 4, 44);
  DrawEmoji(cr, U'\U0001F50D', 24, 26, 24);
  SavePng(dir, "media\\Menus\\ClueBook.png", c);
}

// Background of the hint-charm counter at (20, 705); its caption starts at its left edge,
// 19 px down, and the charms fly to its middle.
void CharmCounter(const std::string& dir) {
  Canvas c(140, 50);
  cairo_t* cr = c.Cr();
  RoundedRectPath(cr, 0, 13, 104, 34, 12);
  cairo_surface_t* tex = NightTexture(140, 50, 61);
  FillWithTexture(cr, tex, 0, 0, true);
  cairo_surface_destroy(tex);
  FillWith(cr, LinearGradient(0, 13, 0, 47, {{0, Hex(0x000000, 0.45)}, {1, Hex(0x7FD0D6, 0.08)}}),
           true);
  BrassStroke(cr, 2);
  // The charm medallion.
  cairo_arc(cr, 116, 26, 22, 0, 2 * M_PI);
  FillWith(cr,
           RadialGradient(112, 20, 2, 24,
                          {{0, Hex(0x3C8C98)}, {0.7, Hex(0x14434E)}, {1, Hex(0x07222A)}}),
           true);
  BrassStroke(cr, 3);
  DrawEmoji(cr, U'\U0001F9F8', 100, 10, 32);
  SavePng(dir, "media\\Menus\\BearsFoundBackground.png", c);
}

void HintWindow(const std::string& dir) {
  // The mask: a brass bezel with a clear window where the gauge fill shows.
  {
    Canvas c(static_cast<int>(kGaugeW), static_cast<int>(kGaugeH));
    cairo_t* cr = c.Cr();
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    RoundedRectPath(cr, 1, 0, kGaugeW - 2, kGaugeH, 14);
    RoundedRectPath(cr, kWinX, kWinY, kWinW, kWinH, 8);
    FillWith(
        cr, LinearGradient(0, 0, 0, kGaugeH,
                           {{0, kGoldLight}, {0.25, kGold}, {0.7, Hex(0x8F6424)}, {1, kGoldDark}}));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    RoundedRectPath(cr, 1.5, 0.5, kGaugeW - 3, kGaugeH - 1, 14);
    cairo_set_line_width(cr, 1.2);
    cairo_set_source_rgba(cr, 0.2, 0.12, 0.03, 0.9);
    cairo_stroke(cr);
    // Glass edge and a glint across the window.
    RoundedRectPath(cr, kWinX - 0.5, kWinY - 0.5, kWinW + 1, kWinH + 1, 8.5);
    cairo_set_line_width(cr, 1.6);
    cairo_set_source_rgba(cr, 0.15, 0.08, 0.02, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, kWinX + 10, kWinY + 4);
    cairo_line_to(cr, kWinX + kWinW - 30, kWinY + 4);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_stroke(cr);
    Rivet(cr, 6.5, kGaugeH / 2, 2.6);
    Rivet(cr, kGaugeW - 6.5, kGaugeH / 2, 2.6);
    SavePng(dir, "media\\Menus\\HintWindowMask.png", c);
  }
  // The fill: glowing green-teal with a bright meniscus; 41 px, so it travels 36 px.
  {
    Canvas c(static_cast<int>(kGaugeW), 41);
    cairo_t* cr = c.Cr();
    // Only as wide as the window, so nothing shows past the bezel's rounded corners.
    cairo_rectangle(cr, kWinX - 2, 0, kWinW + 4, 41);
    cairo_clip_preserve(cr);
    FillWith(
        cr,
        LinearGradient(
            0, 0, 0, 41,
            {{0, Hex(0xC8FFD8)}, {0.08, Hex(0x5EE0A0)}, {0.4, Hex(0x1FA57A)}, {1, Hex(0x0B5A4A)}}));
    ArtRandom rng(7);
    for (int i = 0; i < 26; ++i) {
      double x = rng.Real(14, 162), y = rng.Real(8, 38), r = rng.Real(0.8, 2.4);
      cairo_arc(cr, x, y, r, 0, 2 * M_PI);
      cairo_set_source_rgba(cr, 0.85, 1, 0.9, rng.Real(0.25, 0.6));
      cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 0, kGaugeW, 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_fill(cr);
    SavePng(dir, "media\\Menus\\HintWindowSlider.png", c);
  }
  // The glow over the window at (424, 708): white, tinted by the game when drawn.
  {
    Canvas c(static_cast<int>(kGaugeW), 60);
    cairo_t* cr = c.Cr();
    double oy = kGaugeY - 708;
    RoundedRectPath(cr, kWinX - 2, oy + kWinY - 2, kWinW + 4, kWinH + 4, 10);
    GlowStroke(cr, 7, 10, {1, 1, 1, 0.95});
    RoundedRectPath(cr, kWinX, oy + kWinY, kWinW, kWinH, 8);
    SetColor(cr, {1, 1, 1, 0.22});
    cairo_fill(cr);
    SavePng(dir, "media\\Menus\\HintWindowFX.png", c);
  }
}

void BrassBar(cairo_t* cr, double x, double y, double w, double h, bool horizontal) {
  cairo_rectangle(cr, x, y, w, h);
  if (horizontal)
    FillWith(cr, LinearGradient(0, y, 0, y + h,
                                {{0, kGoldDark}, {0.2, kGoldLight}, {0.5, kGold}, {1, kGoldDark}}));
  else
    FillWith(cr,
             LinearGradient(x, 0, x + w, 0,
                            {{0, kGoldDark}, {0.25, kGoldLight}, {0.5, kGold}, {1, kGoldDark}}));
  // A dark groove down the middle.
  if (horizontal)
    cairo_rectangle(cr, x, y + h / 2 - 1, w, 2);
  else
    cairo_rectangle(cr, x + w / 2 - 1, y, 2, h);
  SetColor(cr, Hex(0x3A2508, 0.7));
  cairo_fill(cr);
}

void Dividers(const std::string& dir) {
  {
    Canvas c(1024, 14);
    BrassBar(c.Cr(), 0, 2, 1024, 10, true);
    for (double x = 24; x < 1024; x += 122) Rivet(c.Cr(), x, 7, 3.2);
    SavePng(dir, "media\\Menus\\SpotDiffDividerHorz.png", c);
  }
  {
    Canvas c(22, 635);
    BrassBar(c.Cr(), 3, 0, 16, 635, false);
    for (double y = 40; y < 635; y += 110) Rivet(c.Cr(), 11, y, 3.6);
    SavePng(dir, "media\\Menus\\SpotDiffDividerVert.png", c);
  }
}

// Small pieces: the profile row highlight, list marker and the editor's number box.
void Small(const std::string& dir) {
  {
    Canvas c(740, 34);
    cairo_t* cr = c.Cr();
    RoundedRectPath(cr, 8, 6, 724, 22, 11);
    cairo_pattern_t* p = LinearGradient(0, 0, 740, 0,
                                        {{0, Hex(0x40C8C0, 0)},
                                         {0.12, Hex(0x40C8C0, 0.55)},
                                         {0.5, Hex(0xFFD27A, 0.6)},
                                         {0.88, Hex(0x40C8C0, 0.55)},
                                         {1, Hex(0x40C8C0, 0)}});
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    c.Blur(6);
    SavePng(dir, "media\\Menus\\MenuProfilePlayerGlow.png", c);
  }
  {
    Canvas c(16, 14);
    cairo_t* cr = c.Cr();
    cairo_move_to(cr, 1, 1);
    cairo_line_to(cr, 15, 7);
    cairo_line_to(cr, 1, 13);
    cairo_line_to(cr, 4, 7);
    cairo_close_path(cr);
    FillWith(cr, LinearGradient(0, 1, 0, 13, {{0, kGoldLight}, {1, kGoldDark}}), true);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, 0.2, 0.12, 0.03, 0.9);
    cairo_stroke(cr);
    SavePng(dir, "media\\Menus\\ListArrow.png", c);
  }
  {
    Canvas c(60, 26);
    cairo_t* cr = c.Cr();
    RoundedRectPath(cr, 1.5, 1.5, 57, 23, 6);
    cairo_surface_t* tex = ParchmentTexture(60, 26, 71);
    FillWithTexture(cr, tex, 0, 0, true);
    cairo_surface_destroy(tex);
    BrassStroke(cr, 2);
    SavePng(dir, "media\\Menus\\SwapNumbersInputArea.png", c);
  }
}

}  // namespace

void PaintPlayScreen(const std::string& gameDir) {
  Frames(gameDir);
  Tab(gameDir, "Items", U'\U0001F4DC', 81);
  Tab(gameDir, "Tools", U'\U0001F9F0', 82);
  Tab(gameDir, "Puzzle", U'\U0001F9E9', 83);
  ClueBookIcon(gameDir);
  CharmCounter(gameDir);
  HintWindow(gameDir);
  Dividers(gameDir);
  Small(gameDir);
}

}  // namespace content::art
