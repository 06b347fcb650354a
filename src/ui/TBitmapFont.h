// Bitmap fonts read from .fmf files: three glyph layers, measuring and drawing text.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Image.h"
#include "ui/FontTypes.h"
#include "ui/TDrawTextException.h"
#include "ui/TFontKerning.h"
#include "ui/TPrivateBitmapFont.h"
#include "ui/iTextRendererFXBase.h"

// Holds one bitmap font: its glyph tables and settings in PrivateData, its kerning and its
// optional renderers. The setters only store values; TPrivateBitmapFont::DrawTextLine and its
// layer passes read them during a draw, so a change shows from the next text on. Kerning and
// RenderFX reach those passes through the font reference handed to them. The glyph tables own
// their glyphs through unique_ptr, so a font is shared by shared_ptr rather than copied.
class TBitmapFont : public std::enable_shared_from_this<TBitmapFont> {
 public:
  TFontKerning Kerning;
  // Head of the renderer chain. When it is null, the layer passes draw each glyph straight from
  // the table.
  std::shared_ptr<iTextRendererFXBase> RenderFX;
  TPrivateBitmapFont PrivateData;

  TBitmapFont() = default;
  TBitmapFont(const TBitmapFont&) = delete;
  TBitmapFont& operator=(const TBitmapFont&) = delete;

  // Any nonzero value turns the shadow pass on. It starts at 1, so a new font draws its shadow.
  void SetDrawShadow(int i) { PrivateData.DrawShadow = i; }
  int GetDrawShadow() const { return PrivateData.DrawShadow; }
  void SetDrawBorder(int i) { PrivateData.DrawBorder = i; }
  int GetDrawBorder() const { return PrivateData.DrawBorder; }
  void SetProgressFunction(std::function<void(float)> callback) {
    PrivateData.Progress = std::move(callback);
  }
  // Reads a .fmf file. A file that cannot be opened leaves the font unloaded;
  // a damaged one raises TBitmapFontLoadException and leaves the tables as
  // they were.
  int Load(const std::string& path);
  int FontLoaded() const { return PrivateData.FontLoaded; }
  void DrawText(const std::string& text, float x, float y, int applyBlends);
  void DrawTextMaxWidth(const std::string& text, float x, float y, float maxWidth, int applyBlends);
  int GetTxtWidth(const std::string& text) const;
  int GetFontHeight() const;
  plat::ImagePtr GetFaceImage(int c) const;
  plat::ImagePtr GetBorderImage(int c) const;
  plat::ImagePtr GetShadowImage(int c) const;
  std::shared_ptr<TRectangle> GetFaceInfo(int c) const;
  std::shared_ptr<TRectangle> GetBorderInfo(int c) const;
  std::shared_ptr<TRectangle> GetShadowInfo(int c) const;
  int GetCharOffset(int c) const;
  std::shared_ptr<TDrawingPoint> GetCharBorderOffset(int c) const;
  std::shared_ptr<TDrawingPoint> GetCharShadowOffset(int c) const;
  // Takes effect only in draws whose applyBlends is 1; other draws keep the blend mode already
  // set.
  void SetFaceBlend(int i) { PrivateData.FaceBlend = i; }
  int GetFaceBlend() const { return PrivateData.FaceBlend; }
  void SetBorderBlend(int i) { PrivateData.BorderBlend = i; }
  int GetBorderBlend() const { return PrivateData.BorderBlend; }
  void SetShadowBlend(int i) { PrivateData.ShadowBlend = i; }
  int GetShadowBlend() const { return PrivateData.ShadowBlend; }
};
