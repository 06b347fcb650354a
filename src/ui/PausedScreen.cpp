// The paused game: its background and its two lines.
#include "ui/PausedScreen.h"

#include "platform/Graphics.h"
#include "ui/GameText.h"
#include "ui/PlayerMessages.h"

void DrawPausedScreen(const plat::ImagePtr& background) {
  if (background) plat::DrawImage(background, 0, 0);
  DrawGameText(PlayerMessages[10], 3, float(MessageX[10]), 270, 1, 0);
  DrawGameText(PlayerMessages[11], 1, float(MessageX[11]), 380, 0.5f, 0);
}
