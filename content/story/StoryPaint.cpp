// The story art's own look over the shared canvas: palette, fonts, text, parchment, brass, ink.
#include "story/StoryPaint.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/Random.h"

namespace content::story {

namespace {

// There is no default case, so a new Font value needs its own line here. The paths are absolute,
// so the fonts must be installed in these places on the machine that generates the art.
const char* FontFile(Font font) {
  switch (font) {
    case Font::Hand:
      return "/usr/share/fonts/opentype/dancingscript/DancingScript-Regular.otf";
    case Font::HandBold:
      return "/usr/share/fonts/opentype/dancingscript/DancingScript-Bold.otf";
    case Font::Print:
      return "/usr/share/fonts/opentype/linux-libertine/LinLibertine_R.otf";
    case Font::PrintItalic:
      return "/usr/share/fonts/opentype/linux-libertine/LinLibertine_RI.otf";
    case Font::PrintBold:
      return "/usr/share/fonts/opentype/linux-libertine/LinLibertine_RB.otf";
    case Font::Sans:
      return "/usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf";
    case Font::SansBold:
      return "/usr/share/fonts/opentype/cantarell/Cantarell-Bold.otf";
    case Font::Title:
      return "/usr/share/fonts/opentype/lobster/lobster.otf";
    case Font::Comic:
      return "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf";
    case Font::ComicBold:
      return "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";
  }
  return "";
}

}  // namespace

void SetFont(cairo_t* cr, Font font, double size) {
  // The content:: is needed: an unqualified call would find only this function, which takes a Font
  // and not a file path.
  content::SetFont(cr, FontFile(font), size);
}

void DrawText(cairo_t* cr, const std::string& utf8, double x, double y, Align align) {
  // Measured in the current font, so SetFont has to come first. The given x is the left end,
  // middle or right end of the line: at width 80 and x 200, centred text starts at 160 and
  // right-aligned text at 120.
  double w = TextWidth(cr, utf8);
  if (align == Align::Center) x -= w / 2;
  if (align == Align::Right) x -= w;
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, utf8.c_str());
  // cairo_show_text leaves the current point at the end of the text. Without this reset, a
  // following cairo_arc would draw a line from there to its start.
  cairo_new_path(cr);
}

// Breaks greedily: words join the line until the next one would make it too wide. Each newline
// starts a fresh line, so blank paragraphs and a trailing newline give empty lines, and an empty
// string gives one empty line. Callers rely on the line count for their height.
std::vector<std::string> WrapText(cairo_t* cr, const std::string& utf8, double maxWidth) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= utf8.size()) {
    size_t nl = utf8.find('\n', start);
    std::string para = utf8.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    std::string line;
    size_t i = 0;
    while (i < para.size()) {
      size_t sp = para.find(' ', i);
      std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
      std::string candidate = line.empty() ? word : line + " " + word;
      // The check for an empty line lets a first word through whatever its width. Words are never
      // split, so one wider than maxWidth stands alone and sticks out; FitFontSize tests for that
      // case.
      if (!line.empty() && TextWidth(cr, candidate) > maxWidth) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
      if (sp == std::string::npos) break;
      i = sp + 1;
    }
    lines.push_back(line);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

double DrawParagraph(cairo_t* cr, const std::string& utf8, double x, double y, double maxWidth,
                     double lineHeight, Align align) {
  // Turns the left edge of the column into the anchor that DrawText expects. With x 100 and
  // maxWidth 200, the anchor is 100 for left, 200 for centred and 300 for right-aligned text.
  double ax = align == Align::Center ? x + maxWidth / 2 : align == Align::Right ? x + maxWidth : x;
  for (const auto& line : WrapText(cr, utf8, maxWidth)) {
    DrawText(cr, line, ax, y, align);
    y += lineHeight;
  }
  // One lineHeight past the last baseline drawn, so the next paragraph can start right here.
  return y;
}

double FitFontSize(cairo_t* cr, Font font, const std::string& utf8, double maxWidth, int maxLines,
                   double maxSize, double minSize) {
  // Steps down by half a unit and wraps again at each size. The font is left set at the size
  // returned, so a caller can draw at once.
  for (double size = maxSize; size > minSize; size -= 0.5) {
    SetFont(cr, font, size);
    auto lines = WrapText(cr, utf8, maxWidth);
    bool fits = static_cast<int>(lines.size()) <= maxLines;
    // The line count alone is not enough, since WrapText lets a single long word run past
    // maxWidth.
    for (const auto& l : lines) fits = fits && TextWidth(cr, l) <= maxWidth;
    if (fits) return size;
  }
  SetFont(cr, font, minSize);
  // The smallest size is returned without a test, so the text may still be too big for its space.
  return minSize;
}

void FillParchment(cairo_t* cr, double x, double y, double w, double h, uint32_t seed) {
  using namespace palette;
  cairo_save(cr);
  // Needs a current path from the caller. Preserving it lets the fill below use it, while the clip
  // keeps stains, fibres and burnt edges inside the same outline.
  cairo_clip_preserve(cr);
  // Base: light in the middle, toasted towards the edges.
  cairo_pattern_t* base =
      cairo_pattern_create_radial(x + w * 0.5, y + h * 0.45, std::min(w, h) * 0.15, x + w * 0.5,
                                  y + h * 0.5, std::max(w, h) * 0.72);
  AddStop(base, 0.0, Hex(0xF8ECD1));
  AddStop(base, 0.6, kParchment);
  AddStop(base, 1.0, kParchmentDark);
  cairo_set_source(cr, base);
  cairo_fill(cr);
  cairo_pattern_destroy(base);
  // Soft stains and fibres.
  ArtRandom rng(seed);
  for (int i = 0; i < 18; ++i) {
    double cx = x + rng.Real(0, w), cy = y + rng.Real(0, h);
    // The lower limit of 30 keeps the range valid on small sheets: with a short side of 60 px, a
    // quarter is 15, which would fall below the minimum radius of 20.
    double r = rng.Real(20, std::max(30.0, std::min(w, h) * 0.25));
    cairo_pattern_t* blot = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    AddStop(blot, 0.0, kParchmentEdge, rng.Real(0.03, 0.08));
    AddStop(blot, 1.0, kParchmentEdge, 0.0);
    cairo_set_source(cr, blot);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(blot);
  }
  cairo_set_line_width(cr, 0.7);
  for (int i = 0; i < 60; ++i) {
    double fx = x + rng.Real(0, w), fy = y + rng.Real(0, h);
    double len = rng.Real(8, 40), ang = rng.Real(-0.4, 0.4);
    SetColor(cr, kParchmentEdge, rng.Real(0.05, 0.14));
    cairo_move_to(cr, fx, fy);
    // The two control points are pushed 1.5 px to opposite sides, which bends each fibre into a
    // faint S.
    cairo_rel_curve_to(cr, len * 0.3, std::sin(ang) * len * 0.3 + 1.5, len * 0.7,
                       std::sin(ang) * len * 0.7 - 1.5, len * std::cos(ang), len * std::sin(ang));
    cairo_stroke(cr);
  }
  // Edge burn.
  cairo_pattern_t* edge = cairo_pattern_create_linear(x, y, x, y + h);
  AddStop(edge, 0.0, kParchmentEdge, 0.25);
  // The burn fades out within 6% of the height at top and bottom; the second gradient does the
  // same within 5% of the width at the sides. Both are painted over the whole clip.
  AddStop(edge, 0.06, kParchmentEdge, 0.0);
  AddStop(edge, 0.94, kParchmentEdge, 0.0);
  AddStop(edge, 1.0, kParchmentEdge, 0.3);
  cairo_set_source(cr, edge);
  cairo_paint(cr);
  cairo_pattern_destroy(edge);
  edge = cairo_pattern_create_linear(x, y, x + w, y);
  AddStop(edge, 0.0, kParchmentEdge, 0.25);
  AddStop(edge, 0.05, kParchmentEdge, 0.0);
  AddStop(edge, 0.95, kParchmentEdge, 0.0);
  AddStop(edge, 1.0, kParchmentEdge, 0.25);
  cairo_set_source(cr, edge);
  cairo_paint(cr);
  cairo_pattern_destroy(edge);
  cairo_restore(cr);
  // Leaves no path behind, so a caller that wants to outline the sheet must build the path again.
  cairo_new_path(cr);
}

void BrassFrame(cairo_t* cr, double x, double y, double w, double h, double r, double width) {
  using namespace palette;
  cairo_save(cr);
  // Dark seat, then the metal with a diagonal sheen, then a fine highlight inside.
  RoundedRectPath(cr, x, y, w, h, r);
  // The seat is 3 px wider than the metal, so 1.5 px of dark shows on each side. Strokes are
  // centred on the rectangle: at width 6 the frame reaches 4.5 px beyond it, which callers must
  // allow for.
  cairo_set_line_width(cr, width + 3);
  SetColor(cr, kBrassDark);
  cairo_stroke(cr);
  cairo_pattern_t* sheen = cairo_pattern_create_linear(x, y, x + w * 0.6, y + h);
  AddStop(sheen, 0.0, kBrassLight);
  AddStop(sheen, 0.35, kBrass);
  AddStop(sheen, 0.55, Hex(0xE2BC6C));
  AddStop(sheen, 0.8, Hex(0x94692A));
  AddStop(sheen, 1.0, kBrass);
  RoundedRectPath(cr, x, y, w, h, r);
  cairo_set_source(cr, sheen);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_pattern_destroy(sheen);
  // The highlight moves in by a quarter of the width, and its corner radius shrinks by the same
  // amount to stay parallel to the frame. The maximum stops the radius from going negative on
  // nearly square corners.
  RoundedRectPath(cr, x + width * 0.25, y + width * 0.25, w - width * 0.5, h - width * 0.5,
                  std::max(0.0, r - width * 0.25));
  SetColor(cr, Hex(0xFFF1C8), 0.55);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void InkArrow(cairo_t* cr, double x0, double y0, double x1, double y1, double bow, Rgba color,
              double width) {
  double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  // Skips arrows shorter than one pixel, which also keeps the divisions by len below from meeting
  // zero.
  if (len < 1) return;
  // The normal sets the side of the bow. For an arrow from (0, 0) to (100, 0) with bow 20 it is
  // (0, 1), so the control point is (50, 20) and the line sags downwards. Both control points are
  // the same, so the curve itself reaches only three quarters of the bow, 15 px. A negative bow
  // bends the other way.
  double nx = -dy / len, ny = dx / len;
  double mx = (x0 + x1) / 2 + nx * bow, my = (y0 + y1) / 2 + ny * bow;
  cairo_save(cr);
  SetColor(cr, color);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, mx, my, mx, my, x1, y1);
  cairo_stroke(cr);
  // Head along the direction of the curve's end.
  double ex = x1 - mx, ey = y1 - my, el = std::hypot(ex, ey);
  // The length cannot be zero: the control point is at least half the arrow's length away from its
  // tip.
  ex /= el;
  ey /= el;
  double hs = 6 + width * 2.5;
  // Four points make the head: a tip 2 px beyond the end, a barb on each side, and a notch at 0.7
  // of the head's length between them. The head grows with the pen: width 3 gives a length of
  // 13.5.
  cairo_move_to(cr, x1 + ex * 2, y1 + ey * 2);
  cairo_line_to(cr, x1 - ex * hs - ey * hs * 0.55, y1 - ey * hs + ex * hs * 0.55);
  cairo_line_to(cr, x1 - ex * hs * 0.7, y1 - ey * hs * 0.7);
  cairo_line_to(cr, x1 - ex * hs + ey * hs * 0.55, y1 - ey * hs - ex * hs * 0.55);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

void AddGrain(cairo_surface_t* surface, double strength, uint32_t seed) {
  // Cairo requires a flush before its pixels are touched directly and the dirty mark afterwards.
  // The code reads 32-bit pixels with alpha in the top byte, so the surface must have that layout.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  int stride = cairo_image_surface_get_stride(surface);
  ArtRandom rng(seed);
  for (int y = 0; y < h; ++y) {
    // Rows are found through the stride, which may be larger than the width times four.
    uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      uint32_t p = row[x];
      int a = static_cast<int>(p >> 24);
      // Clear pixels stay clear and use up no random number, so the noise pattern depends on the
      // picture's shape as well as on the seed.
      if (a == 0) continue;
      // Premultiplied: the noise is scaled by alpha so colours never exceed it.
      int n = static_cast<int>(rng.Int(-500, 500) * strength * a / 500 / 255);
      auto ch = [&](int shift) {
        int c = static_cast<int>((p >> shift) & 255) + n;
        // No channel of a premultiplied pixel may exceed its alpha, hence the upper limit of a
        // instead of 255.
        return static_cast<uint32_t>(std::clamp(c, 0, a)) << shift;
      };
      row[x] = (p & 0xFF000000u) | ch(16) | ch(8) | ch(0);
    }
  }
  cairo_surface_mark_dirty(surface);
}

}  // namespace content::story
