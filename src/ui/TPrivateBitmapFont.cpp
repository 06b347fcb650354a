// Layer passes of a bitmap font: shadow, border and face glyphs placed along the pen.
#include "ui/TPrivateBitmapFont.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Graphics.h"
#include "ui/FontTypes.h"
#include "ui/TBitmapFont.h"
#include "ui/TextSizeSurvey.h"

namespace {

// Draws a text as up to three passes over the same string, shadow first, then border, then face,
// so that each later layer covers the earlier ones. DrawTextLine captures blend, scale and
// rotation in RenderStatus before the passes, and DrawLayer reads them from there, so a layer
// method called on its own works with whatever the last draw left. The pen advances by the face
// table's widths in every layer, which keeps the three in step.
bool InTable(int code) {
  return code >= 0 && code <= 255;
}

// Puts the blend mode back even when a renderer throws half-way.
class BlendRestore {
 public:
  explicit BlendRestore(int mode) : mode_(mode) {}
  ~BlendRestore() { plat::SetBlend(mode_); }
  BlendRestore(const BlendRestore&) = delete;
  BlendRestore& operator=(const BlendRestore&) = delete;

 private:
  int mode_;
};

}  // namespace

float TPrivateBitmapFont::LineHeight() const {
  if (Face[32]) return static_cast<float>(Face[32]->DrawHeight);
  // A font without a space glyph would stack every line on the first one;
  // its tallest face glyph keeps the lines apart instead.
  int tallest = 0;
  for (const auto& g : Face) {
    if (g) tallest = std::max(tallest, g->DrawHeight);
  }
  return static_cast<float>(tallest);
}

void TPrivateBitmapFont::DrawLayer(const GlyphTable& table, int status, const std::string& text,
                                   float x, float y, TBitmapFont& font) {
  const float rotation = RenderStatus.Rotation;
  // Turns of a hundredth of a degree or less count as none and skip the trigonometry.
  const bool turned = std::fabs(rotation) > 0.01f;
  const double radians = rotation * std::numbers::pi / 180.0;
  float lineY = y;
  float pen = x;
  for (unsigned char byte : text) {
    int code = byte;
    if (code == 10) {
      // With scale 0.5, a line height of 40 and vertical kerning of 4, the next line starts 22
      // lower.
      lineY +=
          RenderStatus.ScaleY * LineHeight() + RenderStatus.ScaleY * font.Kerning.GetVKerning();
      pen = x;
      continue;
    }
    const TBitMapChar* glyph = table[code].get();
    // A character without a picture in this layer takes no width in this pass: the pen stays where
    // it is.
    if (!glyph || !glyph->Image) continue;

    float gx = pen;
    float gy = lineY;
    if (turned) {
      // The pen runs along an unturned line, and its distance from the line's start is then swung
      // round that start. At 90 degrees a pen 100 past x draws at x, 100 below lineY.
      const double d = std::fabs(static_cast<double>(pen) - x);
      gx = static_cast<float>(x + d * std::cos(radians));
      gy = static_cast<float>(lineY + d * std::sin(radians));
    }

    if (!font.RenderFX) {
      plat::DrawImage(glyph->Image, gx, gy, 0);
    } else {
      TDrawCharAction action;
      action.Char = code;
      action.X = gx;
      action.Y = gy;
      action.CurrentScaleX = RenderStatus.ScaleX;
      action.CurrentScaleY = RenderStatus.ScaleY;
      action.font = &font;
      action.Handled = 0;
      action.Status = status;
      // The whole chain shares one action, so each renderer sees the position and character as the
      // ones before it left them.
      for (iTextRendererFXBase* fx = font.RenderFX.get(); fx; fx = fx->ChainFX.get()) {
        if (status == eDrawCharStatus::Shadow) {
          fx->DrawShadowChar(action);
        } else if (status == eDrawCharStatus::Border) {
          fx->DrawBorderChar(action);
        } else {
          fx->DrawFaceChar(action);
        }
      }
      // A renderer may swap the character for any number; only codes the
      // tables hold can be drawn or advanced over.
      code = action.Char;
      // A nonzero Handled suppresses only the drawing here; the pen still advances below.
      if (InTable(code) && action.Handled == 0 && Face[code]) {
        const TBitMapChar* swapped = table[code].get();
        if (swapped && swapped->Image) plat::DrawImage(swapped->Image, action.X, action.Y, 0);
      }
    }
    // Kerning is read after the renderers ran, so a value they set for this character already
    // spaces the next. Scale 0.5, width 20 and kerning 2 move the pen by 11.
    if (InTable(code) && Face[code]) {
      pen += RenderStatus.ScaleX * Face[code]->Charwidth +
             RenderStatus.ScaleX * font.Kerning.GetHKerning();
    }
  }
}

void TPrivateBitmapFont::DrawFaceText(const std::string& text, float x, float y,
                                      TBitmapFont& font) {
  DrawLayer(Face, eDrawCharStatus::Face, text, x, y, font);
}

void TPrivateBitmapFont::DrawBorderText(const std::string& text, float x, float y,
                                        TBitmapFont& font) {
  DrawLayer(Border, eDrawCharStatus::Border, text, x, y, font);
}

void TPrivateBitmapFont::DrawShadowText(const std::string& text, float x, float y,
                                        TBitmapFont& font) {
  DrawLayer(Shadow, eDrawCharStatus::Shadow, text, x, y, font);
}

void TPrivateBitmapFont::DrawTextLine(const std::string& text, float x, float y, int applyBlends,
                                      TBitmapFont& font) {
  if (font.RenderFX) {
    TDrawTextAction begin{text, x, y, &font};
    font.RenderFX->DrawTextBegin(begin);
  }
  RenderStatus.OldBlend = plat::GetBlend();
  // Read after DrawTextBegin, so a scale or rotation set by a renderer there counts for this draw.
  plat::GetScale(RenderStatus.ScaleX, RenderStatus.ScaleY);
  RenderStatus.Rotation = plat::GetRotation();
  if (TextSizeSurvey::Running())
    TextSizeSurvey::Note(font, text, RenderStatus.ScaleY, plat::GetAlpha());
  {
    // The inner block ends this object's life before DrawTextEnd is called, so the renderer finds
    // the caller's blend mode back in place.
    BlendRestore restore(RenderStatus.OldBlend);
    if (DrawShadow) {
      // Any value other than 1 leaves the layers in the caller's blend mode.
      if (applyBlends == 1) plat::SetBlend(ShadowBlend);
      DrawShadowText(text, x, y, font);
    }
    if (DrawBorder) {
      if (applyBlends == 1) plat::SetBlend(BorderBlend);
      DrawBorderText(text, x, y, font);
    }
    if (applyBlends == 1) plat::SetBlend(FaceBlend);
    DrawFaceText(text, x, y, font);
  }
  if (font.RenderFX) {
    TDrawTextAction end{text, x, y, &font};
    font.RenderFX->DrawTextEnd(end);
  }
}
