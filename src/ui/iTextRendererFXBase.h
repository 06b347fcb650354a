// Character renderers: callbacks that may move or replace each glyph while a font draws a text.
#pragma once

#include <memory>
#include <string>

class TBitmapFont;

// Handed to the head of the chain at the start and end of each text draw.
class TDrawTextAction {
 public:
  std::string Text;
  float X = 0;
  float Y = 0;
  TBitmapFont* Font = nullptr;
};

// One per character and layer; a renderer may change Char, X, Y and Handled.
class TDrawCharAction {
 public:
  int Char = 0;
  float X = 0;
  float Y = 0;
  float CurrentScaleX = 1;
  float CurrentScaleY = 1;
  TBitmapFont* font = nullptr;
  int Handled = 0;
  int Status = 0;
};

class iTextRendererFXBase {
 public:
  std::shared_ptr<iTextRendererFXBase> ChainFX;

  virtual ~iTextRendererFXBase() = default;
  virtual int DrawTextBegin(TDrawTextAction& /*action*/) { return 0; }
  virtual int DrawTextEnd(TDrawTextAction& /*action*/) { return 0; }
  virtual int DrawShadowChar(TDrawCharAction& /*action*/) { return 0; }
  virtual int DrawBorderChar(TDrawCharAction& /*action*/) { return 0; }
  virtual int DrawFaceChar(TDrawCharAction& /*action*/) { return 0; }
};
