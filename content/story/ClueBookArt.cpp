// The clue book: the desk frame, the open book and its 22 handwritten pages.
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/Random.h"
#include "scenes/SceneTables.h"
#include "scenes/Vocabulary.h"
#include "story/StoryArtParts.h"
#include "story/StoryPaint.h"
#include "story/Vignettes.h"
#include "texts/Story.h"

namespace content::story {
namespace {

using namespace palette;

// The spread inside the 1024 x 640 page images (drawn at (0, 50)); the book ends above y 600 so
// the closing lines of a finished game (screen y 660 and 680) fall on the desk below it.
constexpr double kCoverX = 34, kCoverY = 6, kCoverW = 956, kCoverH = 592;
constexpr double kPageX = 58, kPageY = 20, kPageW = 908, kPageH = 562;
constexpr double kSpine = 512;
// Writing areas of the two pages.
constexpr double kLeftX = 100, kRightX = 550, kColumnW = 370;

// The picture of a clue object, as the player found it in its scene: the same emoji that the
// scene's object image is rendered from.
char32_t SketchOf(const ClueBookPage& page) {
  for (const scenes::ClueDef& c : scenes::Clues())
    if (c.fileName == page.clue) return scenes::GlyphOf(c.glyph);
  throw std::runtime_error(std::string("clue-book page for ") + page.clue +
                           ", which no scene holds");
}

void WriteFrame(const OutputDirs& out) {
  Canvas canvas(1024, 768);
  cairo_t* cr = canvas.Cr();
  WoodDesk(cr, 1024, 768);
  // A teal leather blotter with stitching and brass corners; the level list is read on it.
  double bx = 30, by = 40, bw = 964, bh = 648;
  RoundedRectPath(cr, bx + 4, by + 8, bw, bh, 14);
  SetColor(cr, Hex(0x000000), 0.35);
  cairo_fill(cr);
  cairo_pattern_t* leather = cairo_pattern_create_radial(512, 330, 60, 512, 360, 620);
  AddStop(leather, 0, Hex(0x24575A));
  AddStop(leather, 1, Hex(0x0E2E33));
  RoundedRectPath(cr, bx, by, bw, bh, 14);
  cairo_set_source(cr, leather);
  cairo_fill(cr);
  cairo_pattern_destroy(leather);
  RoundedRectPath(cr, bx + 12, by + 12, bw - 24, bh - 24, 8);
  SetColor(cr, Hex(0xC9B88A), 0.45);
  double dash[] = {6, 4};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  for (int c = 0; c < 4; ++c) {
    double cx = c % 2 ? bx + bw : bx, cy = c / 2 ? by + bh : by;
    double sx = c % 2 ? -1 : 1, sy = c / 2 ? -1 : 1;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + sx * 54, cy);
    cairo_line_to(cr, cx, cy + sy * 54);
    cairo_close_path(cr);
    cairo_pattern_t* brass = cairo_pattern_create_linear(cx, cy, cx + sx * 40, cy + sy * 40);
    AddStop(brass, 0, kBrassLight);
    AddStop(brass, 1, kBrassDark);
    cairo_set_source(cr, brass);
    cairo_fill(cr);
    cairo_pattern_destroy(brass);
    cairo_arc(cr, cx + sx * 14, cy + sy * 14, 3, 0, 2 * M_PI);
    SetColor(cr, Hex(0x3A2A10));
    cairo_fill(cr);
  }
  // A few things on the desk around the book.
  DrawEmojiCentred(cr, U'\U0001F58B', 80, 24, 46, 30);
  DrawEmojiCentred(cr, U'\U00002615', 964, 26, 54);
  DrawEmojiCentred(cr, U'\U0001F511', 900, 20, 34, -40);
  // The bottom rail where the buttons sit.
  cairo_pattern_t* rail = cairo_pattern_create_linear(0, 692, 0, 768);
  AddStop(rail, 0, Hex(0x000000), 0.0);
  AddStop(rail, 1, Hex(0x000000), 0.35);
  cairo_rectangle(cr, 0, 692, 1024, 76);
  cairo_set_source(cr, rail);
  cairo_fill(cr);
  DarkenEdges(cr, 1024, 768, 0.55);
  AddGrain(canvas.Surface(), 8, 61);
  WriteJpeg(DiskPath(out.game, "media\\Clue Book\\FrameClueBook.jpg"), canvas.ToImage(), 90);
}

void WriteBackground(const OutputDirs& out) {
  Canvas canvas(1024, 640);
  cairo_t* cr = canvas.Cr();
  // Shadow under the book, then the wine leather cover.
  RoundedRectPath(cr, kCoverX + 6, kCoverY + 10, kCoverW, kCoverH, 18);
  SetColor(cr, Hex(0x000000), 0.45);
  cairo_fill(cr);
  cairo_pattern_t* cover = cairo_pattern_create_linear(0, kCoverY, 0, kCoverY + kCoverH);
  AddStop(cover, 0, Hex(0x8A3038));
  AddStop(cover, 1, Hex(0x561A22));
  RoundedRectPath(cr, kCoverX, kCoverY, kCoverW, kCoverH, 18);
  cairo_set_source(cr, cover);
  cairo_fill(cr);
  cairo_pattern_destroy(cover);
  // Stacked page edges under each page.
  for (int i = 4; i >= 1; --i) {
    double off = i * 2.2;
    RoundedRectPath(cr, kPageX - off * 0.6, kPageY + off, kPageW + off * 1.2, kPageH, 6);
    SetColor(cr, Mix(kParchmentDark, kParchmentEdge, i / 5.0));
    cairo_fill(cr);
  }
  for (int side = 0; side < 2; ++side) {
    double px = side == 0 ? kPageX : kSpine,
           pw = side == 0 ? kSpine - kPageX : kPageX + kPageW - kSpine;
    cairo_rectangle(cr, px, kPageY, pw, kPageH);
    FillParchment(cr, px, kPageY, pw, kPageH, 700 + side);
    // The paper curves into the spine.
    double sx0 = side == 0 ? kSpine - 70 : kSpine, sx1 = side == 0 ? kSpine : kSpine + 70;
    cairo_pattern_t* fold = cairo_pattern_create_linear(sx0, 0, sx1, 0);
    AddStop(fold, 0, kInk, side == 0 ? 0.0 : 0.32);
    AddStop(fold, 1, kInk, side == 0 ? 0.32 : 0.0);
    cairo_rectangle(cr, sx0, kPageY, 70, kPageH);
    cairo_set_source(cr, fold);
    cairo_fill(cr);
    cairo_pattern_destroy(fold);
  }
  SetColor(cr, Hex(0x2A1A10), 0.6);
  cairo_set_line_width(cr, 1.5);
  cairo_move_to(cr, kSpine, kPageY);
  cairo_line_to(cr, kSpine, kPageY + kPageH);
  cairo_stroke(cr);
  // Brass corners on the cover and a ribbon marker.
  for (int c = 0; c < 4; ++c) {
    double cx = c % 2 ? kCoverX + kCoverW : kCoverX, cy = c / 2 ? kCoverY + kCoverH : kCoverY;
    double sx = c % 2 ? -1 : 1, sy = c / 2 ? -1 : 1;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + sx * 40, cy);
    cairo_line_to(cr, cx + sx * 26, cy + sy * 10);
    cairo_line_to(cr, cx + sx * 10, cy + sy * 26);
    cairo_line_to(cr, cx, cy + sy * 40);
    cairo_close_path(cr);
    cairo_pattern_t* brass = cairo_pattern_create_linear(cx, cy, cx + sx * 30, cy + sy * 30);
    AddStop(brass, 0, kBrassLight);
    AddStop(brass, 1, kBrassDark);
    cairo_set_source(cr, brass);
    cairo_fill(cr);
    cairo_pattern_destroy(brass);
  }
  cairo_move_to(cr, kSpine + 6, kPageY + kPageH - 30);
  cairo_line_to(cr, kSpine + 22, kPageY + kPageH - 30);
  cairo_line_to(cr, kSpine + 22, kCoverY + kCoverH + 26);
  cairo_line_to(cr, kSpine + 14, kCoverY + kCoverH + 18);
  cairo_line_to(cr, kSpine + 6, kCoverY + kCoverH + 26);
  cairo_close_path(cr);
  SetColor(cr, kTeal);
  cairo_fill(cr);
  AddGrain(canvas.Surface(), 6, 62);
  WritePng(DiskPath(out.game, "media\\Clue Book\\Background.png"), canvas.ToImage());
}

// A pasted card with the sketch of a clue, tilted and taped.
void SketchCard(cairo_t* cr, double cx, double cy, double w, double h, double tilt, char32_t emoji,
                uint32_t seed) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, tilt * M_PI / 180);
  cairo_rectangle(cr, -w / 2 + 4, -h / 2 + 6, w, h);
  SetColor(cr, Hex(0x3A2416), 0.25);
  cairo_fill(cr);
  cairo_rectangle(cr, -w / 2, -h / 2, w, h);
  SetColor(cr, Hex(0xFFFBF0));
  cairo_fill(cr);
  // The picture area, a soft wash behind the object.
  ArtRandom rng(seed);
  cairo_rectangle(cr, -w / 2 + 12, -h / 2 + 12, w - 24, h - 24);
  cairo_pattern_t* wash = cairo_pattern_create_radial(0, 0, 10, 0, 0, w * 0.6);
  Rgba tint = Mix(kTealLight, kLampGlow, rng.Real(0, 1));
  AddStop(wash, 0, tint, 0.35);
  AddStop(wash, 1, tint, 0.1);
  cairo_set_source(cr, wash);
  cairo_fill(cr);
  cairo_pattern_destroy(wash);
  DrawEmojiCentred(cr, emoji, 0, 0, std::min(w, h) * 0.62, rng.Real(-8, 8));
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, tilt * M_PI / 180);
  Tape(cr, -w / 2 + 10, -h / 2 + 4, 60, -35);
  Tape(cr, w / 2 - 10, -h / 2 + 4, 60, 35);
  cairo_restore(cr);
}

// Faint pencil lines that the handwriting sits on.
void RuledLines(cairo_t* cr, double x, double y0, double w, double pitch, int count) {
  SetColor(cr, Hex(0x7E9AA6), 0.35);
  cairo_set_line_width(cr, 1);
  for (int i = 0; i < count; ++i) {
    cairo_move_to(cr, x, y0 + i * pitch + 6);
    cairo_line_to(cr, x + w, y0 + i * pitch + 6);
  }
  cairo_stroke(cr);
}

// The handwriting of a clue, as large as fits on the right-hand page.
void Handwriting(cairo_t* cr, const std::string& text, double x, double top, double w,
                 double bottom) {
  double size = 34;
  double pitch = 0;
  std::vector<std::string> lines;
  for (; size > 18; size -= 1) {
    SetFont(cr, Font::Hand, size);
    pitch = size * 1.32;
    lines = WrapText(cr, text, w);
    if (lines.size() * pitch <= bottom - top) break;
  }
  double y = top + pitch;
  RuledLines(cr, x - 8, y, w + 16, pitch, static_cast<int>((bottom - top) / pitch));
  SetColor(cr, Hex(0x223A5E));  // blue-black ink
  for (const auto& l : lines) {
    DrawText(cr, l, x, y);
    y += pitch;
  }
}

void WritePage(const OutputDirs& out, int page) {
  Canvas canvas(1024, 640);
  cairo_t* cr = canvas.Cr();
  const ClueBookPage& clue = kClueBookPages[page];
  const char32_t sketch = SketchOf(clue);
  // Players count clues from one.
  const std::string number = std::to_string(page + 1);
  if (page == 0) {
    // The first page also opens the book: title, owner and a portrait on the left; the first
    // clue on the right, with its sketch below the writing.
    SetColor(cr, kWine);
    SetFont(cr, Font::Title, 64);
    DrawText(cr, "Clue Book", kLeftX + kColumnW / 2, 118, Align::Center);
    SetColor(cr, kBrass);
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, kLeftX + 40, 142);
    cairo_curve_to(cr, kLeftX + 140, 128, kLeftX + 230, 156, kLeftX + kColumnW - 40, 142);
    cairo_stroke(cr);
    // Portrait of Kessa in an oval, as pasted in by her.
    double px = kLeftX + kColumnW / 2, py = 290;
    cairo_save(cr);
    cairo_translate(cr, px, py);
    cairo_scale(cr, 1, 1.2);
    cairo_arc(cr, 0, 0, 92, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColor(cr, Hex(0xFFFBF0));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, px, py);
    cairo_scale(cr, 1, 1.2);
    cairo_arc(cr, 0, 0, 80, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_pattern_t* bg = cairo_pattern_create_linear(0, py - 96, 0, py + 96);
    AddStop(bg, 0, kTealLight);
    AddStop(bg, 1, kTeal);
    cairo_set_source(cr, bg);
    cairo_fill(cr);
    cairo_pattern_destroy(bg);
    cairo_translate(cr, px - 142 * 1.25, py - 112 * 1.25);
    cairo_scale(cr, 1.25, 1.25);
    DrawHeroine(cr);
    cairo_restore(cr);
    Tape(cr, px - 70, py - 104, 64, -30);
    Tape(cr, px + 70, py + 104, 64, -30);
    SetColor(cr, Hex(0x223A5E));
    SetFont(cr, Font::HandBold, 30);
    DrawText(cr, "property of", px, 460, Align::Center);
    SetFont(cr, Font::HandBold, 40);
    DrawText(cr, "Kessa Drevlin", px, 506, Align::Center);
    SetColor(cr, kWine);
    SetFont(cr, Font::Title, 40);
    DrawText(cr, "Clue " + number, kRightX + kColumnW / 2, 92, Align::Center);
    Handwriting(cr, clue.text, kRightX, 110, kColumnW, 330);
    SketchCard(cr, kRightX + kColumnW - 90, 430, 170, 150, 4, sketch, 900);
    SetColor(cr, kInkSoft);
    SetFont(cr, Font::Hand, 24);
    DrawText(cr, clue.caption, kRightX + 80, 505, Align::Center);
    InkArrow(cr, kRightX + 80, 482, kRightX + kColumnW - 185, 440, 10, kInkSoft, 1.8);
  } else {
    // Left page: the clue's number and its sketch; right page: what Kessa wrote.
    SetColor(cr, kWine);
    SetFont(cr, Font::Title, 46);
    DrawText(cr, "Clue " + number, kLeftX + kColumnW / 2, 100, Align::Center);
    SetColor(cr, kBrass);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, kLeftX + 90, 120);
    cairo_curve_to(cr, kLeftX + 160, 112, kLeftX + 210, 128, kLeftX + kColumnW - 90, 120);
    cairo_stroke(cr);
    double tilt = (page % 2 ? -4.0 : 3.5) + (page % 5) * 0.6;
    SketchCard(cr, kLeftX + kColumnW / 2, 300, 250, 230, tilt, sketch, 900 + page);
    SetColor(cr, kInkSoft);
    SetFont(cr, Font::Hand, 26);
    DrawText(cr, clue.caption, kLeftX + kColumnW / 2, 470, Align::Center);
    InkArrow(cr, kLeftX + kColumnW / 2 + TextWidth(cr, clue.caption) / 2 + 8, 462,
             kLeftX + kColumnW / 2 + 120, 420, -10, kInkSoft, 1.8);
    Handwriting(cr, clue.text, kRightX, 70, kColumnW, 510);
  }
  SetColor(cr, kInkSoft);
  SetFont(cr, Font::PrintItalic, 18);
  DrawText(cr, number, kRightX + kColumnW, 560, Align::Right);
  std::string name = page < 10 ? "Page0" + std::to_string(page) : "Page" + std::to_string(page);
  WritePng(DiskPath(out.game, "media\\Clue Book\\" + name + ".png"), canvas.ToImage());
}

}  // namespace

void WriteClueBook(const OutputDirs& out) {
  WriteFrame(out);
  WriteBackground(out);
  for (int page = 0; page < kClueBookPageCount; ++page) WritePage(out, page);
}

}  // namespace content::story
