// The glyph tables of a bitmap font and the layer passes that draw a text from them.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "ui/TBitMapChar.h"

class TBitmapFont;

// The drawing state captured at the start of each text draw.
class TRenderStatus {
 public:
  int OldBlend = 0;
  float Rotation = 0;
  float ScaleX = 0;
  float ScaleY = 0;
};

class TPrivateBitmapFont {
 public:
  using GlyphTable = std::array<std::unique_ptr<TBitMapChar>, 256>;

  GlyphTable Shadow;
  GlyphTable Border;
  GlyphTable Face;
  std::function<void(float)> Progress;
  int DrawShadow = 1;
  int DrawBorder = 1;
  int FontLoaded = 0;
  int ShadowBlend = 3;
  int FaceBlend = 3;
  int BorderBlend = 3;
  TRenderStatus RenderStatus;

  void DrawFaceText(const std::string& text, float x, float y, TBitmapFont& font);
  void DrawBorderText(const std::string& text, float x, float y, TBitmapFont& font);
  void DrawShadowText(const std::string& text, float x, float y, TBitmapFont& font);
  void DrawTextLine(const std::string& text, float x, float y, int applyBlends, TBitmapFont& font);

  // Distance between two lines before scale and kerning.
  float LineHeight() const;

 private:
  void DrawLayer(const GlyphTable& table, int status, const std::string& text, float x, float y,
                 TBitmapFont& font);
};
