// The game's own cursor: reads the pointer into virtual coordinates once per frame and draws the
// cursor images.
#include "app/base/MouseType.h"

#include <string>

#include "app/base/Comfort.h"
#include "app/base/Display.h"
#include "app/base/FatalError.h"
#include "app/base/GameState.h"
#include "app/base/ShellHooks.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Window.h"

MouseType Mouse;

namespace {
plat::ImagePtr LoadCursorImage(const std::string& path) {
  plat::ImagePtr img = plat::LoadImage(path);
  if (!img) FatalError("Cannot load the cursor image " + path);
  return img;
}
}  // namespace

void MouseType::Load() {
  Image = LoadCursorImage("media\\MousePointer.png");
  TipImage = LoadCursorImage("media\\MousePointerTip.png");
  ItemImage = LoadCursorImage("media\\MousePointer.png");
  SpotDiffMouse2 = LoadCursorImage("media\\SpotDiffMouse2.png");
  X = 0;
  Y = 0;
}

bool MouseType::InArea(int x, int width, int y, int height) const {
  return float(x) <= X && X <= float(x + width) && float(y) <= Y && Y <= float(y + height);
}

void MouseType::SurfaceToVirtual(int px, int py, float& vx, float& vy) {
  const float sw = float(ScreenWidth > 0 ? ScreenWidth : 1);
  const float sh = float(ScreenHeight > 0 ? ScreenHeight : 1);
  vx = float(px) * float(ProjectionWidth) / sw - float(LetterboxOriginX);
  vy = float(py) * float(ProjectionHeight) / sh - float(LetterboxOriginY);
}

void MouseType::VirtualToSurface(float vx, float vy, int& px, int& py) {
  const float pw = float(ProjectionWidth > 0 ? ProjectionWidth : 1);
  const float ph = float(ProjectionHeight > 0 ? ProjectionHeight : 1);
  px = int((vx + float(LetterboxOriginX)) * float(ScreenWidth) / pw);
  py = int((vy + float(LetterboxOriginY)) * float(ScreenHeight) / ph);
}

void MouseType::Draw() {
  ReadPointer();
  DrawAtPointer();
}

void MouseType::ReadPointer() {
  if (plat::AppTerminateRequested()) QuitThroughHook();
  // On a 4:3 surface this is x * 1024 / width; elsewhere the pointer maps onto
  // the letterboxed picture so the drawn cursor stays under the real pointer.
  SurfaceToVirtual(plat::MouseX(), plat::MouseY(), X, Y);
  if (GameState != GameStateId::PLACEMENT_EDITOR) {
    if (X >= 1014) X = 1014;
    if (Y >= 758) Y = 758;
  }
}

void MouseType::DrawAtPointer() {
  const bool editor = GameState == GameStateId::PLACEMENT_EDITOR;
  const bool overScene =
      (X <= 280 && Y < 649) || (X >= 850 && Y < 649) || (X > 280 && X < 850 && Y < 635);
  if (editor && ItemImage && overScene) {
    plat::DrawImage(ItemImage, X - 10, Y - 10);
  } else {
    // Each picture has its tip at its top-left corner, where it is drawn: scaled about that
    // point, a larger pointer still clicks where its tip is.
    const float scale = formats::PointerScale(Comfort.Pointer);
    float sx = 1, sy = 1;
    if (scale != 1) {
      plat::GetScale(sx, sy);
      plat::SetScale(scale, scale);
    }
    if (TipImage) plat::DrawImage(TipImage, X, Y);
    if (Image) plat::DrawImage(Image, X, Y);
    if (scale != 1) plat::SetScale(sx, sy);
  }
  if (ShowMouseCoords && !editor) {
    plat::DrawText(std::to_string(int(X)), X - 20, Y);
    plat::DrawText(std::to_string(int(Y)), X - 20, Y + 15);
  }
}

void MouseType::Move(float x, float y) {
  int px, py;
  VirtualToSurface(x, y, px, py);
  plat::MoveMouse(px, py);
}
