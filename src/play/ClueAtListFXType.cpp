// The sparkle on the clue-book button when a clue page arrives; it then opens the book.
#include "play/ClueAtListFXType.h"

#include "app/base/GameSound.h"
#include "progress/ScenesListType.h"
#include "ui/ClueBookType.h"

ClueAtListFXType ClueAtListFX;

ClueAtListFXType ClueAtListFXType::Create() {
  ClueAtListFXType fx;
  fx.LoadStrip();
  return fx;
}

void ClueAtListFXType::Start(int) {
  Restart();
}

void ClueAtListFXType::Draw(float scale) {
  // The first scene teaches the book step by step, so it is not opened for the player there.
  if (Step(scale, ItemAtLocketSound) && ScenesList.GetCurrScene() != 0) ClueBook.DrawClueBook();
}
