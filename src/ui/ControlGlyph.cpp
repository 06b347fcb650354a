// The pictures of keys and controller buttons that the interface shows where it names one: the
// face buttons as each make draws them, any other button or key as a cap with its name.
#include "ui/ControlGlyph.h"

#include <algorithm>
#include <map>
#include <string>

#include "app/base/Drawing.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "ui/GameText.h"
#include "ui/TBitmapFont.h"

namespace {

// The face buttons' pictures, drawn by the content generator, by style and button.
plat::ImagePtr FaceImage(plat::PadStyle style, int button) {
  static std::map<int, plat::ImagePtr> cache;
  if (button < plat::PAD_A || button > plat::PAD_Y) return nullptr;
  const int key = static_cast<int>(style) * 8 + button;
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  static const char* const kStyle[3] = {"Xbox", "PlayStation", "Nintendo"};
  const std::string path = std::string("media\\Glyphs\\") + kStyle[static_cast<int>(style)] +
                           plat::PadButtonName(button, style) + ".png";
  plat::ImagePtr image = plat::LoadImage(path);
  cache[key] = image;
  return image;
}

// A cap with a name on it: light for a key, dark for a controller's button.
float DrawCap(const std::string& name, bool key, float x, float y, float height, bool draw) {
  TBitmapFont* font = GameFontByNumber(LIST_FONT);
  const float scale =
      font && font->GetFontHeight() > 0 ? height * 0.9f / float(font->GetFontHeight()) : 0.4f;
  const float textWidth = font ? float(font->GetTxtWidth(name)) * scale : height;
  const float pad = height * 0.35f;
  const float width = std::max(height, textWidth + 2 * pad);
  if (!draw) return width;
  int r, g, b;
  plat::GetColor(r, g, b);
  const float alpha = plat::GetAlpha();
  plat::SetColor(key ? 230 : 200, key ? 220 : 190, key ? 200 : 170);
  DrawRoundedRect(int(x), int(y), int(width), int(height), int(height / 3));
  plat::SetColor(key ? 60 : 30, key ? 50 : 34, key ? 40 : 40);
  DrawRoundedRect(int(x) + 2, int(y) + 2, int(width) - 4, int(height) - 4, int(height / 3) - 1);
  plat::SetColor(r, g, b);
  plat::SetAlpha(alpha);
  DrawGameText(name, LIST_FONT, x + (width - textWidth) / 2, y + height * 0.02f, scale, 0);
  return width;
}

}  // namespace

float DrawKeyGlyph(int key, float x, float y, float height, bool draw) {
  return DrawCap(plat::KeyName(key), true, x, y, height, draw);
}

float DrawPadGlyph(int button, plat::PadStyle style, float x, float y, float height, bool draw) {
  if (const plat::ImagePtr face = FaceImage(style, button)) {
    if (draw) {
      const float s = height / float(face->Height());
      plat::SetScale(s, s);
      plat::DrawImage(face, x, y);
      plat::SetScale(1, 1);
    }
    return height;
  }
  return DrawCap(plat::PadButtonName(button, style), false, x, y, height, draw);
}

bool ShowsPadGlyphs() {
  return plat::LastDevice() == plat::InputDevice::Pad;
}

float DrawActionGlyph(ControlAction a, float x, float y, float height, bool draw) {
  const ControlBinding& b = Controls.Of(a);
  if (ShowsPadGlyphs() && b.PadButton >= 0)
    return DrawPadGlyph(b.PadButton, plat::LastPadStyle(), x, y, height, draw);
  return DrawKeyGlyph(b.Key, x, y, height, draw);
}
