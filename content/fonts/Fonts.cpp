// Generates the five bitmap fonts (.fmf) and the embedded TrueType font.
#include "fonts/Fonts.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "fonts/FontBaker.h"

namespace content {
namespace {

struct GameFont {
  const char* gamePath;
  FontStyle style;
};

// Buttons are 48 × scale + 8 tall, so a line of about 52 pixels fills a button at any scale.
const GameFont kGameFonts[] = {
    // Titles: a warm, round script in pale gold with a deep brown outline.
    {"Fonts\\TitleFont.fmf",
     {.sourcePath = "/usr/share/fonts/opentype/lobster/lobster.otf",
      .lineHeight = 56,
      .embolden = 0.f,
      .faceTop = {255, 250, 225},
      .faceBottom = {255, 214, 130},
      .border = {58, 26, 8},
      .borderRadius = 3,
      .borderAlpha = 1.f,
      .shadow = {0, 0, 0},
      .shadowAlpha = 0.6f,
      .shadowOffset = 3,
      .shadowBlur = 3}},
    // Kessa's own hand: the subtitle and the link entry.
    {"Fonts\\KessaFont.fmf",
     {.sourcePath = "/usr/share/fonts/opentype/dancingscript/DancingScript-Bold.otf",
      .lineHeight = 56,
      .embolden = 0.f,
      .faceTop = {255, 255, 255},
      .faceBottom = {240, 232, 210},
      .border = {40, 22, 14},
      .borderRadius = 3,
      .borderAlpha = 1.f,
      .shadow = {0, 0, 0},
      .shadowAlpha = 0.55f,
      .shadowOffset = 3,
      .shadowBlur = 3}},
    // Menu entries and the editor: sturdy and clear at two-thirds size.
    {"Fonts\\GameFont.fmf",
     {.sourcePath = "/usr/share/fonts/opentype/cantarell/Cantarell-Bold.otf",
      .lineHeight = 52,
      .embolden = 0.f,
      .faceTop = {255, 255, 255},
      .faceBottom = {226, 232, 240},
      .border = {24, 26, 44},
      .borderRadius = 3,
      .borderAlpha = 1.f,
      .shadow = {0, 0, 0},
      .shadowAlpha = 0.55f,
      .shadowOffset = 3,
      .shadowBlur = 3}},
    // Help balloons have a light body and are always drawn in white, so this face is dark ink
    // with a light rim; everything else is drawn light on dark.
    {"Fonts\\HelpFont.fmf",
     {.sourcePath = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
      .lineHeight = 52,
      .embolden = 0.f,
      .faceTop = {48, 30, 24},
      .faceBottom = {70, 34, 30},
      .border = {255, 255, 255},
      .borderRadius = 2,
      .borderAlpha = 0.7f,
      .shadow = {0, 0, 0},
      .shadowAlpha = 0.12f,
      .shadowOffset = 2,
      .shadowBlur = 2}},
    // Lists, labels and small notices: drawn down to a quarter size, so it gets a heavier
    // outline to stay legible there.
    {"Fonts\\ListFont.fmf",
     {.sourcePath = "/usr/share/fonts/opentype/cantarell/Cantarell-Bold.otf",
      .lineHeight = 52,
      .embolden = 0.f,
      .faceTop = {255, 255, 255},
      .faceBottom = {238, 238, 238},
      .border = {16, 16, 24},
      .borderRadius = 4,
      .borderAlpha = 1.f,
      .shadow = {0, 0, 0},
      .shadowAlpha = 0.5f,
      .shadowOffset = 3,
      .shadowBlur = 3}},
};

}  // namespace

void GenerateFonts(const OutputDirs& out) {
  // The plain font: a free sans face, embedded under the name the game asks for.
  std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
  if (!in) throw std::runtime_error("missing /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  std::string ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  WriteBytes(DiskPath(out.embed, "tahoma.ttf"), ttf);

  for (const GameFont& f : kGameFonts)
    WriteBytes(DiskPath(out.game, f.gamePath), BakeFont(f.style));
}

}  // namespace content
