// The 2D drawing layer: one current drawing state and immediate drawing calls over SDL's renderer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"

namespace plat {

// Blend modes, numbered as the game's bitmap fonts and effects expect.
enum BlendMode : int {
  MASKBLEND = 1,   // alpha-tested: pixels with alpha >= 128 drawn opaque
  SOLIDBLEND = 2,  // no blending
  ALPHABLEND = 3,  // ordinary alpha blending
  LIGHTBLEND = 4,  // additive, modulated by alpha
  SHADEBLEND = 5,  // multiplicative
};

// Drawing state. Everything drawn is placed in projection space: the
// projection (SetProjection) maps (0..w, 0..h) onto the whole drawing surface.
// An image drawn at (x, y) puts its handle at origin + (x, y); its pixels are
// scaled by the current scale and turned by the current rotation (degrees,
// clockwise on screen since y grows downward) about that point.
void SetColor(int r, int g, int b);
void GetColor(int& r, int& g, int& b);
void SetAlpha(float a);  // clamped to 0..1 when drawing
float GetAlpha();
void SetBlend(int mode);
int GetBlend();
void SetScale(float sx, float sy);
void GetScale(float& sx, float& sy);
void SetRotation(float degrees);
float GetRotation();
// Default handle used by DrawRect/DrawOval; images carry their own handles.
void SetHandle(float x, float y);
void GetHandle(float& x, float& y);
void SetOrigin(float x, float y);
void GetOrigin(float& x, float& y);
// Viewport in surface pixels; drawing outside it is clipped.
void SetViewport(int x, int y, int w, int h);
void GetViewport(int& x, int& y, int& w, int& h);
void SetClsColor(int r, int g, int b);
void GetClsColor(int& r, int& g, int& b);
void SetLineWidth(float w);
float GetLineWidth();
void SetMaskColor(int r, int g, int b);
void GetMaskColor(int& r, int& g, int& b);
void SetImageFont(ImageFontPtr font);
ImageFontPtr GetImageFont();

// Orthographic projection: (0..w, 0..h) covers the whole surface.
void SetProjection(float w, float h);
void GetProjection(float& w, float& h);

// Surface size in pixels (window drawable area or full screen).
int SurfaceWidth();
int SurfaceHeight();

void Cls();
void DrawImage(const ImagePtr& image, float x, float y, int frame = 0);
void DrawRect(float x, float y, float w, float h);
void DrawOval(float x, float y, float w, float h);
void DrawLine(float x0, float y0, float x1, float y1);
// Plain text with the current image font (no-op without one).
void DrawText(const std::string& latin1, float x, float y);
int TextWidth(const std::string& latin1);
int TextHeight(const std::string& latin1);

// Presents the back buffer; a renderer made with vertical sync waits for the blank.
void Flip();

// Copy a rectangle of the back buffer (surface pixels) into a new image of
// the given size (a "dynamic" image whose pixels can be read back).
ImagePtr GrabImage(int x, int y, int w, int h);
// Read the whole back buffer.
formats::RgbaImage GrabPixels();
// Read a rectangle of the back buffer (surface pixels); what lies off the surface is clear.
formats::RgbaImage GrabPixels(int x, int y, int w, int h);

// A TrueType image font (FreeType), Latin-1 glyphs 32..255.
class ImageFont {
 public:
  virtual ~ImageFont() = default;
  virtual int Height() const = 0;
  virtual int Width(const std::string& latin1) const = 0;
};
// Loads from a game path ("embed::tahoma.ttf" or a file). Null on failure.
ImageFontPtr LoadImageFont(const std::string& path, int pixelSize, bool smooth);

}  // namespace plat
