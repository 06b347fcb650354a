// The paused game: its background and its two lines.
#include "ui/PausedScreen.h"

#include "app/base/Controls.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "ui/ControlGlyph.h"
#include "ui/GameText.h"
#include "ui/PlayerMessages.h"
#include "ui/TBitmapFont.h"

namespace {

// The line that names the key to go on, with the button or key that does it now drawn in place
// of "Escape": the controller's when one was used last, or another key bound to Back.
void DrawCarryOnLine(const std::string& line, float x, float y, float scale) {
  const ControlBinding& back = Controls.Of(ControlAction::Back);
  const size_t at = line.find("Escape");
  if ((!ShowsPadGlyphs() && back.Key == plat::KEY_ESCAPE) || at == std::string::npos) {
    DrawGameText(line, 1, x, y, scale, 0);
    return;
  }
  TBitmapFont* font = GameFontByNumber(1);
  const std::string before = line.substr(0, at), after = line.substr(at + 6);
  auto width = [&](const std::string& s) { return font ? float(font->GetTxtWidth(s)) * scale : 0; };
  const float glyphHeight = font ? float(font->GetFontHeight()) * scale * 0.9f : 24;
  const float glyph = DrawActionGlyph(ControlAction::Back, 0, 0, glyphHeight, false);
  // Centred as the whole line was.
  float left = x + (width(line) - (width(before) + glyph + width(after))) / 2;
  DrawGameText(before, 1, left, y, scale, 0);
  left += width(before);
  DrawActionGlyph(ControlAction::Back, left, y + glyphHeight * 0.08f, glyphHeight);
  DrawGameText(after, 1, left + glyph, y, scale, 0);
}

}  // namespace

void DrawPausedScreen(const plat::ImagePtr& background) {
  if (background) plat::DrawImage(background, 0, 0);
  DrawGameText(PlayerMessages[10], 3, float(MessageX[10]), 270, 1, 0);
  DrawCarryOnLine(PlayerMessages[11], float(MessageX[11]), 380, 0.5f);
}
