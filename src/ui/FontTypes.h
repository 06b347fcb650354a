// Small value types shared by the bitmap-font code: points, rectangles, blend and layer constants.
#pragma once

#include <memory>

#include "platform/Graphics.h"

class TDrawingPoint {
 public:
  float X = 0;
  float Y = 0;

  TDrawingPoint() = default;
  TDrawingPoint(float x, float y) : X(x), Y(y) {}
  static std::shared_ptr<TDrawingPoint> Create(float x, float y) {
    return std::make_shared<TDrawingPoint>(x, y);
  }
  std::shared_ptr<TDrawingPoint> Clone() const { return std::make_shared<TDrawingPoint>(*this); }
};

class TRectangle {
 public:
  float X = 0;
  float Y = 0;
  float Width = 0;
  float Height = 0;

  TRectangle() = default;
  TRectangle(float x, float y, float w, float h) : X(x), Y(y), Width(w), Height(h) {}
  static std::shared_ptr<TRectangle> Create(float x, float y, float w, float h) {
    return std::make_shared<TRectangle>(x, y, w, h);
  }
  std::shared_ptr<TRectangle> Clone() const { return std::make_shared<TRectangle>(*this); }
};

// The drawing layer's blend modes under the names the font code uses.
struct EConstBlend {
  static constexpr int Mask = plat::MASKBLEND;
  static constexpr int Solid = plat::SOLIDBLEND;
  static constexpr int Alpha = plat::ALPHABLEND;
  static constexpr int Light = plat::LIGHTBLEND;
  static constexpr int Shade = plat::SHADEBLEND;
  static int GetCurrent() { return plat::GetBlend(); }
};

// Which glyph layer a character callback is drawing.
struct eDrawCharStatus {
  static constexpr int Face = 1;
  static constexpr int Border = 2;
  static constexpr int Shadow = 4;
};
