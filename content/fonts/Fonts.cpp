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
     {"/usr/share/fonts/opentype/lobster/lobster.otf",
      56,
      0.f,
      {255, 250, 225},
      {255, 214, 130},
      {58, 26, 8},
      3,
      1.f,
      {0, 0, 0},
      0.6f,
      3,
      3}},
    // Kessa's own hand: the subtitle and the link entry.
    {"Fonts\\KessaFont.fmf",
     {"/usr/share/fonts/opentype/dancingscript/DancingScript-Bold.otf",
      56,
      0.f,
      {255, 255, 255},
      {240, 232, 210},
      {40, 22, 14},
      3,
      1.f,
      {0, 0, 0},
      0.55f,
      3,
      3}},
    // Menu entries and the editor: sturdy and clear at two-thirds size.
    {"Fonts\\GameFont.fmf",
     {"/usr/share/fonts/opentype/cantarell/Cantarell-Bold.otf",
      52,
      0.f,
      {255, 255, 255},
      {226, 232, 240},
      {24, 26, 44},
      3,
      1.f,
      {0, 0, 0},
      0.55f,
      3,
      3}},
    // Help balloons have a light body and are always drawn in white, so this face is dark ink
    // with a light rim; everything else is drawn light on dark.
    {"Fonts\\HelpFont.fmf",
     {"/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
      52,
      0.f,
      {48, 30, 24},
      {70, 34, 30},
      {255, 255, 255},
      2,
      0.7f,
      {0, 0, 0},
      0.12f,
      2,
      2}},
    // Lists, labels and small notices: drawn down to a quarter size, so it gets a heavier
    // outline to stay legible there.
    {"Fonts\\ListFont.fmf",
     {"/usr/share/fonts/opentype/cantarell/Cantarell-Bold.otf",
      52,
      0.f,
      {255, 255, 255},
      {238, 238, 238},
      {16, 16, 24},
      4,
      1.f,
      {0, 0, 0},
      0.5f,
      3,
      3}},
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
