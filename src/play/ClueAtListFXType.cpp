// The sparkle on the clue-book button when a clue page arrives; it then opens the book.
#include "play/ClueAtListFXType.h"

#include "app/GameSound.h"
#include "app/Globals.h"
#include "play/EffectDrawing.h"

ClueAtListFXType ClueAtListFXType::Create() {
  ClueAtListFXType fx;
  fx.Image = LoadEffectStrip("media\\FX\\ItemAtLocketFX.png", SIZE, SIZE, FRAMES, true);
  return fx;
}

void ClueAtListFXType::Start(int) {
  Frame = 0;
  Wait = 0;
  On = 1;
}

void ClueAtListFXType::Draw(float scale) {
  if (Frame < FRAMES) {
    DrawAdditiveFrame(Image, X, Y, Frame, scale);
    if (Frame == 0) PlayEffect(ItemAtLocketSound);
  }
  // One cell per call.
  ++Wait;
  if (Wait > 0) {
    ++Frame;
    Wait = 0;
  }
  if (Frame >= FRAMES) {
    Frame = 0;
    On = 0;
    // The first scene teaches the book step by step, so it is not opened for the player there.
    if (ScenesList.GetCurrScene() != 0) ClueBook.DrawClueBook();
  }
}
