// The texts of a level's loading screen: the scene's name, the loading line and the percentage.
#include "ui/LoadingScreen.h"

#include <string>

#include "progress/ScenesListType.h"
#include "ui/GameText.h"
#include "ui/PlayerMessages.h"

void DrawLoadingProgress(int total, int current) {
  DrawGameText(ScenesList.GetCurrDisplayName(), 1, float(ScenesList.GetLoadingX()),
               float(ScenesList.GetLoadingY()), ScenesList.GetLoadingFontSize(), 0);
  DrawGameText(PlayerMessages[9], 1, float(MessageX[9]), 325, 2.0f / 3.0f, 0);
  const float f = total != 0 ? 100.0f / float(total) * float(current - 1) : 0.0f;
  const int p = int(f);
  DrawGameText(std::to_string(p / 10 * 10 + 10) + "%", 1, 390 + f * 2, 380, 0.625f, 0);
}
