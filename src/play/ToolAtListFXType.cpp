// The sparkle on the tools tab when a found tool arrives.
#include "play/ToolAtListFXType.h"

#include "app/base/GameSound.h"

ToolAtListFXType ToolAtListFX;

ToolAtListFXType ToolAtListFXType::Create() {
  ToolAtListFXType fx;
  fx.LoadStrip();
  return fx;
}

void ToolAtListFXType::Start(int) {
  Restart();
}

void ToolAtListFXType::Draw(float scale) {
  Step(scale, ItemAtLocketSound);
}
