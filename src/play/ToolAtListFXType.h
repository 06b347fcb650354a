// The sparkle on the tools tab when a found tool arrives.
#pragma once

#include "play/LocketSparkleFX.h"

class ToolAtListFXType : public LocketSparkleFX {
 public:
  ToolAtListFXType() : LocketSparkleFX(290, 740) {}
  ToolAtListFXType Create();
  void Start(int);
  void Draw(float scale) override;
};

// The sparkle of a tool reaching its list.
extern ToolAtListFXType ToolAtListFX;
