// The sparkle where the clue book lands in the player area.
#include "play/ItemAtLocketFXType.h"

#include "app/base/GameSound.h"

ItemAtLocketFXType ItemAtLocketFX;

ItemAtLocketFXType ItemAtLocketFXType::Create() {
  ItemAtLocketFXType fx;
  fx.LoadStrip();
  return fx;
}

void ItemAtLocketFXType::Start(int x, int y) {
  X = float(x);
  Y = float(y);
  Restart();
}

void ItemAtLocketFXType::Draw(float scale) {
  Step(scale, ToolInBasketSound);
}
