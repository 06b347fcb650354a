// The one seam through which scenes, profiles and objects measure and draw game text and text
// buttons.
#include "progress/ProgressUi.h"

#include "ui/ButtonType.h"
#include "ui/GameText.h"
#include "ui/TBitmapFont.h"

namespace progress_ui {

int TextWidth(const std::shared_ptr<TBitmapFont>& font, const std::string& text) {
  return font ? font->GetTxtWidth(text) : 0;
}

void DrawText(const std::string& text, int fontNo, float x, float y, float scale, int pulse) {
  DrawGameText(text, fontNo, x, y, scale, pulse);
}

void DrawTextInWidth(const std::string& text, int fontNo, float x, float y, float scale,
                     float maxWidth) {
  DrawGameTextInWidth(text, fontNo, x, y, scale, maxWidth);
}

void TextInWidthExtent(const std::string& text, int fontNo, float scale, float maxWidth,
                       float& width, float& middle) {
  width = middle = 0;
  const TBitmapFont* font = GameFontByNumber(fontNo);
  if (!font) return;
  width = float(font->GetTxtWidth(text)) * ColumnTextScale(text, fontNo, scale, maxWidth);
  // A grown entry grows about the middle of its row, so the middle stays where it was.
  middle = float(font->GetFontHeight()) * scale / 2;
}

void DrawButton(int n, int x, int y, int active) {
  Buttons.Draw(n, static_cast<float>(x), static_cast<float>(y), active);
}

bool ButtonSelected(int n, int x, int y) {
  return Buttons.Selected(n, static_cast<float>(x), static_cast<float>(y)) != 0;
}

float Pulse() {
  return PulseWave();
}

}  // namespace progress_ui
