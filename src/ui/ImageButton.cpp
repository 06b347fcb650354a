// The menu screens' image buttons: loading, glow on hover, captions and hit tests.
#include "ui/ImageButton.h"

#include "app/base/FocusRing.h"
#include "app/base/GameSound.h"
#include "app/base/MouseType.h"
#include "platform/Graphics.h"
#include "ui/ButtonType.h"
#include "ui/GameText.h"

// Loads a button's two images, sizes its hit area from the normal one, and then draws and tests it
// against the mouse. Draw and both Selected forms share that rectangle, so CreateFrom must run
// first; a missing normal image leaves it 0 by 0.
void ImageButton::CreateFrom(int id, const Layout& layout) {
  ID = id;
  Image = plat::LoadImage(layout.ImagePath);
  GlowImage = plat::LoadImage(layout.GlowPath);
  Width = Image ? Image->Width() : 0;
  Height = Image ? Image->Height() : 0;
  // Centred on XBase 500, an image 200 wide starts at 400.
  X = layout.Centred ? layout.XBase - Width / 2 : layout.XBase;
  Y = layout.Y;
  Caption = layout.Caption;
  StartRollOverSound = 1;
}

void ImageButton::Draw(int enabled) {
  if (enabled == 1) FocusRing::Offer(X, Y, Width, Height);
  if (enabled == 1 && Mouse.InArea(X, Width, Y, Height)) {
    if (GlowImage) plat::DrawImage(GlowImage, static_cast<float>(X), static_cast<float>(Y));
    if (StartRollOverSound == 1) PlayEffect(ButtonRollOverSound);
    // The flag is cleared while the pointer rests on the button, so the sound plays once per
    // visit; leaving sets it again.
    StartRollOverSound = 0;
  } else {
    if (Image) plat::DrawImage(Image, static_cast<float>(X), static_cast<float>(Y));
    StartRollOverSound = 1;
    // The caption of a button that does not glow shows slightly faded.
    if (!KeepsAlpha) plat::SetAlpha(0.8f);
  }
  if (Caption >= 0 && Caption < BUTTON_COUNT) {
    const ButtonType& caption = ButtonList[Caption];
    DrawGameText(caption.Text, caption.Font, caption.X, caption.Y, caption.FontScale, 0);
  }
  // Alpha outlasts this call, so the fade is undone before anything else is drawn.
  if (!KeepsAlpha) plat::SetAlpha(1.0f);
}

int ImageButton::Selected() {
  if (!Mouse.InArea(X, Width, Y, Height)) return 0;
  PlayEffect(ButtonSelectedSound);
  return 1;
}

int ImageButton::Selected(int enabled) {
  if (!Mouse.InArea(X, Width, Y, Height)) return 0;
  if (enabled == 1) {
    PlayEffect(ButtonSelectedSound);
    return 1;
  }
  PlayEffect(ItemNotFoundSound);
  return 0;
}
