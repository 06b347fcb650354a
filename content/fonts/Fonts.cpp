// Generates the five bitmap fonts (.fmf) and the embedded TrueType font.
#include "fonts/Fonts.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "fonts/FontBaker.h"

namespace content {
namespace {

// What sets one game font apart; all of them share a black shadow and no extra weight.
struct GameFont {
  const char* gamePath;
  const char* sourcePath;
  int lineHeight;
  Rgb faceTop, faceBottom, border;
  int borderRadius;
  float borderAlpha, shadowAlpha;
  int shadowOffset, shadowBlur;
};

constexpr const char* kLobster = "/usr/share/fonts/opentype/lobster/lobster.otf";
constexpr const char* kDancingBold =
    "/usr/share/fonts/opentype/dancingscript/DancingScript-Bold.otf";
constexpr const char* kCantarellBold = "/usr/share/fonts/opentype/cantarell/Cantarell-Bold.otf";
constexpr const char* kComicNeueBold = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";

// Buttons are 48 x scale + 8 tall, so a line of about 52 pixels fills a button at any scale.
// - TitleFont: a warm, round script in pale gold with a deep brown outline.
// - KessaFont: Kessa's own hand, for the subtitle and the link entry.
// - GameFont: menu entries and the editor, sturdy and clear at two-thirds size.
// - HelpFont: help balloons have a light body and are always drawn in white, so this face is
//   dark ink with a light rim; everything else is drawn light on dark.
// - ListFont: lists, labels and small notices are drawn down to a quarter size, so it gets a
//   heavier outline to stay legible there.
// clang-format off
constexpr GameFont kGameFonts[] = {
     // file                 source          line face top         face bottom      border           rim rim a shadow off blur
    {"Fonts\\TitleFont.fmf", kLobster,       56,  {255, 250, 225}, {255, 214, 130}, {58, 26, 8},     3,  1.f,  0.6f,  3,  3},
    {"Fonts\\KessaFont.fmf", kDancingBold,   56,  {255, 255, 255}, {240, 232, 210}, {40, 22, 14},    3,  1.f,  0.55f, 3,  3},
    {"Fonts\\GameFont.fmf",  kCantarellBold, 52,  {255, 255, 255}, {226, 232, 240}, {24, 26, 44},    3,  1.f,  0.55f, 3,  3},
    {"Fonts\\HelpFont.fmf",  kComicNeueBold, 52,  {48, 30, 24},    {70, 34, 30},    {255, 255, 255}, 2,  0.7f, 0.12f, 2,  2},
    {"Fonts\\ListFont.fmf",  kCantarellBold, 52,  {255, 255, 255}, {238, 238, 238}, {16, 16, 24},    4,  1.f,  0.5f,  3,  3},
};
// clang-format on

FontStyle StyleOf(const GameFont& f) {
  return {.sourcePath = f.sourcePath,
          .lineHeight = f.lineHeight,
          .embolden = 0.f,
          .faceTop = f.faceTop,
          .faceBottom = f.faceBottom,
          .border = f.border,
          .borderRadius = f.borderRadius,
          .borderAlpha = f.borderAlpha,
          .shadow = {0, 0, 0},
          .shadowAlpha = f.shadowAlpha,
          .shadowOffset = f.shadowOffset,
          .shadowBlur = f.shadowBlur};
}

}  // namespace

void GenerateFonts(const OutputDirs& out) {
  // The plain font: a free sans face, embedded under the name the game asks for.
  std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
  if (!in) throw std::runtime_error("missing /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  std::string ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  WriteBytes(DiskPath(out.embed, "tahoma.ttf"), ttf);

  for (const GameFont& f : kGameFonts)
    WriteBytes(DiskPath(out.game, f.gamePath), BakeFont(StyleOf(f)));
}

}  // namespace content
