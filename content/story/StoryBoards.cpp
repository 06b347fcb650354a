// The story boards: Ulvara's letter, Kessa's arrival at the motel, and the end of the trail.
#include <cmath>
#include <string>
#include <vector>

#include "common/Random.h"
#include "story/StoryArtParts.h"
#include "story/StoryPaint.h"
#include "story/Vignettes.h"
#include "texts/Story.h"

namespace content::story {
namespace {

using namespace palette;

// The game writes its title line at y 5 and puts its buttons along y 700-768: the top stays
// dark and calm, and no words go below y 690.
constexpr double kTopBand = 40, kTextLimit = 690;

// The fade is 70 px tall. Its middle stop sits at 0.55 * 70 = 38.5, so the dark holds to about
// kTopBand and then runs out to nothing at y 70, leaving no hard edge. The boards call this near
// the end, because it has to lie over the finished picture.
void TopBand(cairo_t* cr) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kTopBand + 30);
  AddStop(g, 0, Hex(0x06141A), 0.92);
  AddStop(g, 0.55, Hex(0x06141A), 0.75);
  AddStop(g, 1, Hex(0x06141A), 0.0);
  cairo_rectangle(cr, 0, 0, 1024, kTopBand + 30);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// Starts at 692, just under kTextLimit, so a text panel that ends at 690 keeps its own colours.
// The first stop is fully transparent, which hides the upper edge of the band. The darkness
// reaches 0.6 at about y 722 and 0.85 at the bottom of the board.
void BottomBand(cairo_t* cr) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 692, 0, 768);
  AddStop(g, 0, Hex(0x06141A), 0.0);
  AddStop(g, 0.4, Hex(0x06141A), 0.6);
  AddStop(g, 1, Hex(0x06141A), 0.85);
  cairo_rectangle(cr, 0, 692, 1024, 76);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// A parchment banner with the board's title and its story text.
void TextPanel(cairo_t* cr, double x, double y, double w, double h, const StoryBoardText& t,
               uint32_t seed) {
  // The shadow is the same shape moved 5 right and 8 down. It must come first, so that the sheet
  // covers all but its lower and right rims.
  RoundedRectPath(cr, x + 5, y + 8, w, h, 18);
  SetColor(cr, Hex(0x000000), 0.4);
  cairo_fill(cr);
  RoundedRectPath(cr, x, y, w, h, 18);
  // FillParchment paints inside the current path, so the rounded outline has to be built just
  // before this call. It leaves no path behind, and BrassFrame builds its own.
  FillParchment(cr, x, y, w, h, seed);
  // A stroke is centred on its path, so the 3 px inset puts the outer edge of the 6 px metal right
  // on the edge of the sheet. Only the dark seat sticks out, by 1.5 px.
  BrassFrame(cr, x + 3, y + 3, w - 6, h - 6, 15, 6);
  SetColor(cr, kWine);
  SetFont(cr, Font::Title, 36);
  DrawText(cr, t.title, x + w / 2, y + 50, Align::Center);
  double textTop = y + 66, textW = w - 80;
  double size = 24;
  std::vector<std::string> lines;
  // Tries sizes from 24 down in half steps and keeps the first whose lines end 18 px above the
  // panel's bottom. The text must be wrapped again each time, since the breaks move with the size.
  // In a panel 170 px tall, 86 px are free: three lines need 93.6 px at size 24, but 85.8 px at
  // size 22, which fits.
  for (; size > 14; size -= 0.5) {
    SetFont(cr, Font::Print, size);
    lines = WrapText(cr, t.body, textW);
    if (textTop + lines.size() * size * 1.3 <= y + h - 18) break;
  }
  SetColor(cr, kInk);
  // DrawText takes a baseline, so the first line sits one font size below textTop to keep its
  // letters clear of the title.
  double ly = textTop + size;
  for (const auto& l : lines) {
    DrawText(cr, l, x + 40, ly);
    ly += size * 1.3;
  }
}

void Rain(cairo_t* cr, double w, double h, uint32_t seed) {
  ArtRandom rng(seed);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 420; ++i) {
    // Starting up to 40 px left of the board lets slanted streaks cross the left edge too. The
    // seed fixes the whole pattern, so the order of the random calls matters: adding or moving one
    // changes the rain that follows.
    double x = rng.Real(-40, w), y = rng.Real(0, h), len = rng.Real(10, 26);
    SetColor(cr, Hex(0xBFE3E6), rng.Real(0.12, 0.35));
    cairo_set_line_width(cr, rng.Real(0.8, 1.6));
    cairo_move_to(cr, x, y);
    // Each streak drifts right by a quarter of its length, so they all share one slant. A streak
    // of 20 px moves 5 px sideways.
    cairo_line_to(cr, x + len * 0.25, y + len);
    cairo_stroke(cr);
  }
}

void NeonSign(cairo_t* cr, const std::string& word, double cx, double y, double size, Rgba color) {
  // The font has to be set before the loop, because both TextWidth and cairo_text_path use the
  // current one.
  SetFont(cr, Font::Title, size);
  for (int pass = 0; pass < 4; ++pass) {
    cairo_save(cr);
    // The four passes stroke the letter outlines 24, 18, 12 and 6 px wide, each at 0.12 opacity.
    // The layers add up near the letters, to about 0.4 where all four overlap, and thin out away
    // from them, which gives a soft glow without a blur.
    double grow = (4 - pass) * 3.0;
    cairo_move_to(cr, cx - TextWidth(cr, word) / 2, y);
    cairo_text_path(cr, word.c_str());
    SetColor(cr, color, 0.12);
    cairo_set_line_width(cr, grow * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // The word itself goes on last, at the same centre and baseline as the outlines, so the glow
  // does not dull it.
  SetColor(cr, Mix(color, Hex(0xFFFFFF), 0.6));
  DrawText(cr, word, cx, y, Align::Center);
}

// Paints from back to front: desk, envelope, photograph, tape, cup, letter, then the darkening and
// the bands over everything. Each paper object is drawn around its own centre inside a save and
// restore, so its tilt does not reach the next one.
void Board1(cairo_t* cr) {
  const StoryBoardText& t = kStoryBoards[0];
  WoodDesk(cr, 1024, 768);
  // An envelope and a photograph of Pellam beside the letter.
  cairo_save(cr);
  // Moves the origin to the envelope's middle, so the numbers below run from -150 to 150 and from
  // -95 to 95 and the turn is about the centre. The angle is in radians: 0.12 is about 7 degrees
  // clockwise, as y points down.
  cairo_translate(cr, 800, 250);
  cairo_rotate(cr, 0.12);
  cairo_rectangle(cr, -150 + 5, -95 + 8, 300, 190);
  SetColor(cr, Hex(0x000000), 0.35);
  cairo_fill(cr);
  cairo_rectangle(cr, -150, -95, 300, 190);
  SetColor(cr, Hex(0xEADBB8));
  cairo_fill(cr);
  // The flap is an open V that is only stroked, so the paper colour shows on both sides of it.
  cairo_move_to(cr, -150, -95);
  cairo_line_to(cr, 0, 10);
  cairo_line_to(cr, 150, -95);
  SetColor(cr, Hex(0xB99E6E));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_rectangle(cr, 88, -84, 50, 58);
  SetColor(cr, Hex(0x8A3038));
  cairo_fill(cr);
  DrawEmojiCentred(cr, U'\U0001F33F', 113, -55, 34);
  cairo_arc(cr, 70, -48, 26, 0, 2 * M_PI);
  SetColor(cr, Hex(0x2E3E66), 0.7);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  SetFont(cr, Font::SansBold, 10);
  DrawText(cr, "FERNHOLLOW", 70, -45, Align::Center);
  SetColor(cr, Hex(0x223A5E));
  SetFont(cr, Font::Hand, 26);
  DrawText(cr, "Miss K. Drevlin", -10, 50, Align::Center);
  cairo_restore(cr);
  // The photograph.
  cairo_save(cr);
  cairo_translate(cr, 820, 500);
  cairo_rotate(cr, -0.1);
  cairo_rectangle(cr, -100 + 5, -115 + 8, 200, 230);
  SetColor(cr, Hex(0x000000), 0.35);
  cairo_fill(cr);
  cairo_rectangle(cr, -100, -115, 200, 230);
  SetColor(cr, Hex(0xFFFBF0));
  cairo_fill(cr);
  cairo_rectangle(cr, -86, -101, 172, 170);
  // The gradient runs over exactly the picture area, from -101 to -101 + 170 = 69, in the tilted
  // coordinates of the photograph.
  cairo_pattern_t* sepia = cairo_pattern_create_linear(0, -101, 0, 69);
  AddStop(sepia, 0, Hex(0xC9B48A));
  AddStop(sepia, 1, Hex(0x8C7450));
  cairo_set_source(cr, sepia);
  cairo_fill(cr);
  cairo_pattern_destroy(sepia);
  DrawEmojiCentred(cr, U'\U0001F474', 0, -16, 120);
  SetColor(cr, Hex(0x223A5E));
  SetFont(cr, Font::Hand, 24);
  DrawText(cr, "Grandpa Pellam", 0, 100, Align::Center);
  cairo_restore(cr);
  // Back in board coordinates after the restore. The tilted photograph has the middle of its top
  // edge near (808, 386), so the tape lies across that edge, a little to the left. Tape takes
  // degrees, unlike the radians of cairo_rotate above.
  Tape(cr, 790, 392, 70, -8);
  DrawEmojiCentred(cr, U'\U0001F375', 640, 640, 100);
  // The letter itself, with Ulvara's words.
  cairo_save(cr);
  cairo_translate(cr, 345, 372);
  cairo_rotate(cr, -0.035);
  double lw = 520, lh = 610;
  cairo_rectangle(cr, -lw / 2 + 6, -lh / 2 + 10, lw, lh);
  SetColor(cr, Hex(0x000000), 0.4);
  cairo_fill(cr);
  cairo_rectangle(cr, -lw / 2, -lh / 2, lw, lh);
  FillParchment(cr, -lw / 2, -lh / 2, lw, lh, 811);
  SetColor(cr, kWine);
  SetFont(cr, Font::Title, 32);
  DrawText(cr, t.title, 0, -lh / 2 + 52, Align::Center);
  SetColor(cr, kBrass);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, -150, -lh / 2 + 68);
  cairo_curve_to(cr, -50, -lh / 2 + 60, 50, -lh / 2 + 76, 150, -lh / 2 + 68);
  cairo_stroke(cr);
  // Ulvara signs below her last paragraph.
  std::string body = t.body, signature;
  // Looks for the last " - " and takes what follows as the signature, but only if no line break
  // comes after it, so a dash in an earlier paragraph stays in the text. A last paragraph ending
  // in "soon. - Ulvara" gives the signature "Ulvara". Without a match the whole body is drawn and
  // nothing is signed.
  size_t dash = body.rfind(" - ");
  if (dash != std::string::npos && body.find('\n', dash) == std::string::npos) {
    signature = body.substr(dash + 3);
    body = body.substr(0, dash);
  }
  double size = 40, pitch = 0;
  std::vector<std::string> lines;
  // Shrinks the handwriting from 40 in half steps until the lines plus two spare ones fit in 610 -
  // 110 = 500 px; the spare ones hold the signature. At size 40 the pitch is 48.8, which allows 8
  // lines, while at size 20 it is 24.4 and allows 18. The pitch lives outside the loop because the
  // drawing below needs it.
  for (; size > 16; size -= 0.5) {
    SetFont(cr, Font::Hand, size);
    pitch = size * 1.22;
    lines = WrapText(cr, body, lw - 70);
    if ((lines.size() + 2) * pitch <= lh - 110) break;
  }
  SetColor(cr, Hex(0x223A5E));
  double y = -lh / 2 + 100 + size * 0.8;
  for (const auto& l : lines) {
    DrawText(cr, l, -lw / 2 + 35, y);
    y += pitch;
  }
  if (!signature.empty()) {
    SetFont(cr, Font::HandBold, size * 1.2);
    // After the loop y is already one pitch below the last line, so the signature's baseline lies
    // one and a half pitches under the text.
    DrawText(cr, signature, lw / 2 - 50, y + pitch * 0.5, Align::Right);
  }
  cairo_restore(cr);
  // Called after the restore, so the shading is centred on the board and not on the tilted letter.
  DarkenEdges(cr, 1024, 768, 0.5);
  TopBand(cr);
  BottomBand(cr);
}

// Uses fixed board coordinates. The wall ends at 300 + 150 = 450, which is where Board2 lays its
// road, so moving one means moving the other.
void Motel(cairo_t* cr) {
  // The long low building by the lake, its windows lit.
  double x = 430, y = 300, w = 520, h = 150;
  cairo_move_to(cr, x - 20, y);
  cairo_line_to(cr, x + w / 2, y - 40);
  cairo_line_to(cr, x + w + 20, y);
  cairo_close_path(cr);
  SetColor(cr, Hex(0x3B2230));
  cairo_fill(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_pattern_t* wall = cairo_pattern_create_linear(0, y, 0, y + h);
  AddStop(wall, 0, Hex(0x5C4A4A));
  AddStop(wall, 1, Hex(0x2E2430));
  cairo_set_source(cr, wall);
  cairo_fill(cr);
  cairo_pattern_destroy(wall);
  for (int i = 0; i < 7; ++i) {
    // Seven rooms, 72 px apart. Each has a window 34 px wide and a door from 40 to 62, leaving a
    // gap of 10 px. The last door ends at 946, inside the wall's right edge at 950. Doors start 50
    // px down and are 100 tall, so they stand on the ground.
    double wx = x + 22 + i * 72;
    // Rooms 2 and 5, counted from zero, stay dark and get no glow; the other five are lit.
    bool lit = i != 2 && i != 5;
    cairo_rectangle(cr, wx, y + 40, 34, 40);
    SetColor(cr, lit ? Hex(0xFFD98A) : Hex(0x1A2430));
    cairo_fill(cr);
    cairo_rectangle(cr, wx + 40, y + 50, 22, 100);
    SetColor(cr, Hex(0x6B3A2A));
    cairo_fill(cr);
    if (lit) {
      cairo_pattern_t* glow = cairo_pattern_create_radial(wx + 17, y + 60, 4, wx + 17, y + 60, 60);
      AddStop(glow, 0, kLampGlow, 0.3);
      AddStop(glow, 1, kLampGlow, 0);
      cairo_arc(cr, wx + 17, y + 60, 60, 0, 2 * M_PI);
      cairo_set_source(cr, glow);
      cairo_fill(cr);
      cairo_pattern_destroy(glow);
    }
  }
  SetFont(cr, Font::SansBold, 16);
  SetColor(cr, Hex(0xF6E7C4));
  // Centred on the fourth door: 3 * 72 steps to room index 3, and 51 is the middle of a door that
  // runs from 40 to 62.
  DrawText(cr, "7", x + 22 + 3 * 72 + 51, y + 72, Align::Center);
  // The sign on its pole.
  SetColor(cr, Hex(0x1A1410));
  // The pole is drawn before the sign board, which then covers its top. Board, pole and word share
  // a centre line near x 895.
  cairo_rectangle(cr, x + w - 60, y - 170, 8, 170);
  cairo_fill(cr);
  RoundedRectPath(cr, x + w - 150, y - 200, 190, 70, 12);
  SetColor(cr, Hex(0x14202A));
  cairo_fill_preserve(cr);
  SetColor(cr, Hex(0x3A4A55));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  NeonSign(cr, "Motel", x + w - 55, y - 150, 44, Hex(0xFF5E7E));
}

// The order of the layers carries the depth: sky, hills, lake, motel, reflections, road, bus,
// rain, Kessa, panel, bands. The rain falls over the scenery but behind Kessa and the panel, so
// her face and the words stay clear of streaks.
void Board2(cairo_t* cr) {
  const StoryBoardText& t = kStoryBoards[1];
  NightSky(cr, 0, 0, 1024, 768, 2024);
  // Moon behind the clouds.
  cairo_pattern_t* moon = cairo_pattern_create_radial(230, 120, 10, 230, 120, 140);
  AddStop(moon, 0, Hex(0xFFF4D0), 0.5);
  AddStop(moon, 1, Hex(0xFFF4D0), 0);
  cairo_set_source(cr, moon);
  // Painting the whole board is harmless: a gradient keeps its last colour beyond its outer
  // circle, and here that colour is fully transparent. Only the disc of radius 140 is tinted.
  cairo_paint(cr);
  cairo_pattern_destroy(moon);
  cairo_arc(cr, 230, 120, 34, 0, 2 * M_PI);
  SetColor(cr, Hex(0xFFF4D0));
  cairo_fill(cr);
  // Far hills and the lake.
  cairo_move_to(cr, 0, 330);
  cairo_curve_to(cr, 200, 250, 380, 300, 560, 270);
  cairo_curve_to(cr, 760, 240, 900, 290, 1024, 260);
  cairo_line_to(cr, 1024, 460);
  // The hills reach down to 460 although the lake begins at 420. The lake covers the overlap, so
  // no sky can show between them.
  cairo_line_to(cr, 0, 460);
  SetColor(cr, Hex(0x0C2A2E));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 420, 1024, 348);
  cairo_pattern_t* lake = cairo_pattern_create_linear(0, 420, 0, 768);
  AddStop(lake, 0, Hex(0x1C4C52));
  AddStop(lake, 1, Hex(0x0A2024));
  cairo_set_source(cr, lake);
  cairo_fill(cr);
  cairo_pattern_destroy(lake);
  Motel(cr);
  // Reflections of the lit windows on the water.
  ArtRandom rng(5);
  for (int i = 0; i < 60; ++i) {
    // The range in x keeps the glints under the motel, which spans 430 to 950. The road covers
    // those above 476 and the text panel those below 520, so the visible ones lie between.
    double rx = rng.Real(440, 940), ry = rng.Real(470, 540);
    SetColor(cr, kLampGlow, rng.Real(0.1, 0.3));
    cairo_rectangle(cr, rx, ry, rng.Real(8, 30), 2);
    cairo_fill(cr);
  }
  // The road and the night bus pulling away.
  cairo_rectangle(cr, 0, 450, 1024, 26);
  SetColor(cr, Hex(0x1E2226));
  cairo_fill(cr);
  DrawEmojiCentred(cr, U'\U0001F68C', 330, 432, 80);
  Rain(cr, 1024, 768, 88);
  // Kessa at the roadside, her knees hidden by the text banner.
  cairo_save(cr);
  // Her frame is 420 tall and ends at 610, while the panel starts at 520. The panel must therefore
  // be drawn after her, to hide the cut at the knees.
  cairo_translate(cr, 40, 190);
  DrawHeroine(cr);
  cairo_restore(cr);
  TextPanel(cr, 40, 520, 944, kTextLimit - 520, t, 812);
  TopBand(cr);
  BottomBand(cr);
}

void Board3(cairo_t* cr) {
  const StoryBoardText& t = kStoryBoards[2];
  // Dawn over the mountains above the clouds.
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 460);
  AddStop(sky, 0, Hex(0x1B3F4E));
  AddStop(sky, 0.45, Hex(0x5E8C8E));
  AddStop(sky, 0.8, Hex(0xF2B887));
  AddStop(sky, 1, Hex(0xFFE2A8));
  // The gradient ends at 460 but the rectangle fills the board; below 460 the last colour simply
  // continues, and the ground drawn later covers it.
  cairo_rectangle(cr, 0, 0, 1024, 768);
  cairo_set_source(cr, sky);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);
  cairo_pattern_t* sun = cairo_pattern_create_radial(770, 150, 10, 770, 150, 320);
  AddStop(sun, 0, Hex(0xFFF4D0), 0.9);
  AddStop(sun, 0.2, Hex(0xFFE2A8), 0.5);
  AddStop(sun, 1, Hex(0xFFE2A8), 0);
  cairo_set_source(cr, sun);
  cairo_paint(cr);
  cairo_pattern_destroy(sun);
  // Mountain ridges, far to near.
  const Rgba ridges[] = {Hex(0x7C8FA0), Hex(0x4E6A78), Hex(0x2C4A50)};
  ArtRandom rng(33);
  for (int r = 0; r < 3; ++r) {
    // The bases lie at 300, 350 and 400, and the random height shrinks with r. Peaks fall between
    // 180 and 280 for the far ridge, 260 and 335 for the middle one, and 340 and 390 for the near
    // one. Each nearer ridge is painted over the foot of the one behind.
    double base = 300 + r * 50;
    cairo_move_to(cr, 0, base);
    for (double x = 0; x <= 1024; x += 64)
      cairo_line_to(cr, x, base - rng.Real(20, 120) * (1.0 - r * 0.25));
    cairo_line_to(cr, 1024, 768);
    cairo_line_to(cr, 0, 768);
    cairo_close_path(cr);
    SetColor(cr, ridges[r]);
    cairo_fill(cr);
  }
  // The sacred garden: soft mounds of blue moss.
  cairo_rectangle(cr, 0, 420, 1024, 348);
  SetColor(cr, Hex(0x23453F));
  cairo_fill(cr);
  for (int i = 0; i < 70; ++i) {
    double mx = rng.Real(0, 1024), my = rng.Real(410, 470), mr = rng.Real(14, 40);
    cairo_pattern_t* g = cairo_pattern_create_radial(mx - mr * 0.3, my - mr * 0.4, 2, mx, my, mr);
    AddStop(g, 0, Hex(0x9FE0F0));
    AddStop(g, 1, Hex(0x2E7A9A));
    cairo_save(cr);
    cairo_translate(cr, mx, my);
    cairo_scale(cr, 1, 0.55);
    cairo_arc(cr, 0, 0, mr, 0, 2 * M_PI);
    // The restore comes before the fill on purpose. The path keeps the flattened shape, 0.55 as
    // high as wide, while the gradient set afterwards is read in plain board coordinates, where
    // its centre was computed.
    cairo_restore(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  for (int i = 0; i < 30; ++i)
    Sparkle(cr, rng.Real(0, 1024), rng.Real(395, 455), rng.Real(3, 7), Hex(0xE8FBFF),
            rng.Real(0.5, 0.9));
  // The stone gate of the machine, with its brass heart.
  cairo_rectangle(cr, 560, 250, 40, 230);
  cairo_rectangle(cr, 800, 250, 40, 230);
  cairo_rectangle(cr, 540, 224, 320, 34);
  cairo_pattern_t* stone = cairo_pattern_create_linear(540, 0, 860, 0);
  AddStop(stone, 0, Hex(0x4A4640));
  AddStop(stone, 0.5, Hex(0x7A7064));
  AddStop(stone, 1, Hex(0x4A4640));
  cairo_set_source(cr, stone);
  cairo_fill(cr);
  cairo_pattern_destroy(stone);
  SetColor(cr, Hex(0x2E2A26), 0.6);
  cairo_set_line_width(cr, 1.5);
  // Joints on the right post sit 18 px, half a step, below those on the left. They collect in one
  // path, which is stroked once after the loop.
  for (double gy = 280; gy < 480; gy += 36) {
    cairo_move_to(cr, 560, gy);
    cairo_line_to(cr, 600, gy);
    cairo_move_to(cr, 800, gy + 18);
    cairo_line_to(cr, 840, gy + 18);
  }
  cairo_stroke(cr);
  cairo_arc(cr, 700, 300, 44, 0, 2 * M_PI);
  cairo_pattern_t* heart = cairo_pattern_create_radial(688, 288, 4, 700, 300, 44);
  AddStop(heart, 0, kBrassLight);
  AddStop(heart, 1, kBrassDark);
  cairo_set_source(cr, heart);
  cairo_fill(cr);
  cairo_pattern_destroy(heart);
  DrawEmojiCentred(cr, U'\U00002699', 700, 300, 60);
  // Pellam and Ulvara greet Kessa.
  DrawEmojiCentred(cr, U'\U0001F474', 640, 398, 110);
  DrawEmojiCentred(cr, U'\U0001F467', 770, 410, 92);
  DrawEmojiCentred(cr, U'\U0001F375', 890, 430, 56);
  cairo_save(cr);
  // Her frame ends at 130 + 420 = 550, and the panel drawn below starts at 462, so it hides the
  // cut at the knees here as well.
  cairo_translate(cr, 300, 130);
  DrawHeroine(cr);
  cairo_restore(cr);
  TextPanel(cr, 40, 462, 944, kTextLimit - 462, t, 813);
  TopBand(cr);
  BottomBand(cr);
}

// Gives each board a fresh canvas, so no drawing state passes from one to the next. The grain
// works on finished pixels and must follow the drawing; its seed is 91, 92 or 93, so the boards do
// not share a noise pattern.
void WriteBoard(const OutputDirs& out, int number, void (*draw)(cairo_t*)) {
  Canvas canvas(1024, 768);
  draw(canvas.Cr());
  AddGrain(canvas.Surface(), 7, 90 + number);
  WriteJpeg(DiskPath(out.game, "media\\Story Boards\\StoryBoard" + std::to_string(number) + ".jpg"),
            canvas.ToImage(), 90);
}

}  // namespace

// The number names the output file and counts from 1, while the drawing functions index
// kStoryBoards from 0. Keep each pair in step when adding a board.
void WriteStoryBoards(const OutputDirs& out) {
  WriteBoard(out, 1, Board1);
  WriteBoard(out, 2, Board2);
  WriteBoard(out, 3, Board3);
}

}  // namespace content::story
