// Start-up loading of the five bitmap fonts; the game cannot draw a word without them.
#include "ui/GameFonts.h"

#include <memory>
#include <string>

#include "app/base/FatalError.h"
#include "ui/GameText.h"
#include "ui/RenderWaves.h"
#include "ui/TBitmapFont.h"

std::shared_ptr<TBitmapFont> TitleFont, KessaFont, GameFont, HelpFont, ListFont;
plat::ImageFontPtr PlainFont;

namespace {

std::shared_ptr<TBitmapFont> LoadRequiredFont(const std::string& path) {
  std::shared_ptr<TBitmapFont> font;
  try {
    font = LoadBitmapFont(path);
  } catch (const TDrawTextException& e) {
    FatalError("Cannot load font " + path + ": " + e.ToString());
  }
  if (!font) FatalError("Cannot load font " + path + ": the file is missing");
  // Every text needs the space glyph: it sets the line height of the font.
  if (!font->GetFaceInfo(32)) FatalError("Cannot load font " + path + ": it has no space glyph");
  return font;
}

}  // namespace

void LoadGameFonts() {
  TitleFont = LoadRequiredFont("Fonts\\TitleFont.fmf");
  KessaFont = LoadRequiredFont("Fonts\\KessaFont.fmf");
  GameFont = LoadRequiredFont("Fonts\\GameFont.fmf");
  HelpFont = LoadRequiredFont("Fonts\\HelpFont.fmf");
  ListFont = LoadRequiredFont("Fonts\\ListFont.fmf");
  TitleFont->RenderFX = std::make_shared<RenderWaves>();
}
