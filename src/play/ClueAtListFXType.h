// The sparkle on the clue-book button when a clue page arrives; it then opens the book.
#pragma once

#include "play/LocketSparkleFX.h"

class ClueAtListFXType : public LocketSparkleFX {
 public:
  ClueAtListFXType() : LocketSparkleFX(670, 740) {}
  ClueAtListFXType Create();
  void Start(int);
  void Draw(float scale) override;
};

// The sparkle of a clue page reaching the book.
extern ClueAtListFXType ClueAtListFX;
