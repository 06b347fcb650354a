// The one seam through which scenes, profiles and objects measure and draw game text and text
// buttons. The bitmap fonts and the text buttons are not in the game yet: until they are, texts
// measure 0 and nothing is drawn, which keeps every layout value well defined (a missing font
// measures 0 as well).
#include "progress/ProgressUi.h"

#include "ui/TBitmapFont.h"

namespace progress_ui {

int TextWidth(const std::shared_ptr<TBitmapFont>& font, const std::string& text) {
  if (!font) return 0;
  (void)text;
  return 0;
}

void DrawText(const std::string&, int, float, float, float, int) {}

void DrawButton(int, int, int, int) {}

bool ButtonSelected(int, int, int) {
  return false;
}

float Pulse() {
  return 0.0f;
}

}  // namespace progress_ui
