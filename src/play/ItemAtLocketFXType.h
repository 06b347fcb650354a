// The sparkle where the clue book lands in the player area.
#pragma once

#include "play/LocketSparkleFX.h"

class ItemAtLocketFXType : public LocketSparkleFX {
 public:
  ItemAtLocketFXType() : LocketSparkleFX(0, 0) {}
  ItemAtLocketFXType Create();
  void Start(int x, int y);
  void Draw(float scale) override;
};

// The sparkle of an object reaching the locket.
extern ItemAtLocketFXType ItemAtLocketFX;
