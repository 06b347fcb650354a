// The title font's renderer: letters bob along a travelling wave and their spacing breathes.
#pragma once

#include "ui/iTextRendererFXBase.h"

class RenderWaves : public iTextRendererFXBase {
 public:
  float InitialVKerning = 0;
  float InitialHKerning = 0;

  int DrawTextBegin(TDrawTextAction& action) override;
  int DrawTextEnd(TDrawTextAction& action) override;
  int DrawShadowChar(TDrawCharAction& action) override;
  int DrawBorderChar(TDrawCharAction& action) override;
  int DrawFaceChar(TDrawCharAction& action) override;
};
