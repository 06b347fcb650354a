// The darkening drawn behind the mist, the pause screen and the best-time celebration.
#include "play/DarkenSceneFXType.h"

#include "platform/Graphics.h"

DarkenSceneFXType DarkenSceneFX;

DarkenSceneFXType DarkenSceneFXType::Create() {
  DarkenSceneFXType fx;
  fx.Image = plat::LoadImage("media\\Menus\\Darken.png");
  return fx;
}

void DarkenSceneFXType::Draw() {
  if (!Image) return;
  float sx, sy;
  plat::GetScale(sx, sy);
  plat::SetScale(4, 4);
  // Drawn twice: one layer of the small dark image is not dark enough.
  plat::DrawImage(Image, 0, 0);
  plat::DrawImage(Image, 0, 0);
  plat::SetScale(1, 1);
}
