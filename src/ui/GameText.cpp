// Text drawing for the whole game: DrawGameText, the guarded DrawBitmapText and PulseWave.
#include "ui/GameText.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <typeinfo>

#include "app/base/Comfort.h"
#include "app/base/Display.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "ui/GameFonts.h"
#include "ui/TBitmapFont.h"
#include "ui/TextSizeSurvey.h"

namespace {

// The demangler allocates its result with malloc, so the text is copied into name before the
// buffer is freed. If demangling fails, the raw type name is used and free gets a null pointer,
// which is harmless.
std::string TypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : type.name();
  std::free(demangled);
  return name;
}

// The font code's own exceptions carry their text in ToString, so they are told apart from other
// exceptions by their dynamic type.
std::string Describe(const std::exception& e) {
  if (const auto* own = dynamic_cast<const TDrawTextException*>(&e)) return own->ToString();
  return e.what();
}

// Puts the drawing scale back to (1, 1) however the draw ends.
class ScaleReset {
 public:
  ScaleReset() = default;
  ~ScaleReset() { plat::SetScale(1, 1); }
  ScaleReset(const ScaleReset&) = delete;
  ScaleReset& operator=(const ScaleReset&) = delete;
};

}  // namespace

std::shared_ptr<TBitmapFont> LoadBitmapFont(const std::string& path) {
  auto font = std::make_shared<TBitmapFont>();
  font->SetProgressFunction(nullptr);
  font->Load(path);
  return font->FontLoaded() == 1 ? font : nullptr;
}

void DrawBitmapText(TBitmapFont* font, const std::string& text, int x, int y, int applyBlends) {
  // Thrown outside the try block, so this message reaches the caller without being wrapped by the
  // handlers below.
  if (!font) throw TDrawTextException("Can't draw text becouse the bitmapfont is null.");
  try {
    font->DrawText(text, static_cast<float>(x), static_cast<float>(y), applyBlends);
  } catch (const std::exception& e) {
    // Catching by reference lets typeid name the real exception class. A TDrawTextException from
    // the font is wrapped as well. The weak reference ties the error to its font without keeping
    // the font alive.
    throw TDrawTextException(
        "There was an unhandled exception inside this drawtext operation. The exception source "
        "is: " +
            TypeName(typeid(e)) + ":" + Describe(e),
        font->weak_from_this());
  } catch (...) {
    throw TDrawTextException(
        "There was an unhandled exception inside this drawtext operation. The exception source "
        "is: unknown:",
        font->weak_from_this());
  }
}

// The pointer is borrowed: the global shared pointers keep ownership, and it is null while the
// font is not loaded.
TBitmapFont* GameFontByNumber(int fontNumber) {
  switch (fontNumber) {
    case GAME_FONT:
      return GameFont.get();
    case LIST_FONT:
      return ListFont.get();
    case KESSA_FONT:
      return KessaFont.get();
    case TITLE_FONT:
      return TitleFont.get();
    case HELP_FONT:
      return HelpFont.get();
    default:
      return nullptr;
  }
}

float LargerTextScale(int fontNumber, float scale) {
  if (!Comfort.LargerText || fontNumber < GAME_FONT || fontNumber > HELP_FONT) return scale;
  TBitmapFont* font = GameFontByNumber(fontNumber);
  const int cap = font ? TextSizeSurvey::CapHeight(*font) : 0;
  if (cap <= 0) return scale;
  // The larger size in pixels of the screen; on a screen smaller than the virtual one, as large as
  // on the virtual screen itself, so that the layout still holds the texts.
  const float pixelsPerVirtual =
      ProjectionHeight > 0 && ScreenHeight > 0 ? float(ScreenHeight) / float(ProjectionHeight) : 1;
  const float capVirtual = LARGER_TEXT_CAP_PIXELS / std::max(1.0f, pixelsPerVirtual);
  return std::max(scale, capVirtual / float(cap));
}

namespace {

// The text at exactly this scale.
void DrawScaled(const std::string& text, int fontNumber, float x, float y, float scale, int pulse,
                int applyBlends) {
  ScaleReset reset;
  const float f = 1.0f + 0.1f * PulseWave();
  if (pulse) {
    y = y - 2.0f * scale * f;
    plat::SetScale(scale, scale * f);
  } else {
    plat::SetScale(scale, scale);
  }
  const int px = static_cast<int>(x);
  const int py = static_cast<int>(y);
  if (fontNumber >= GAME_FONT && fontNumber <= HELP_FONT) {
    try {
      DrawBitmapText(GameFontByNumber(fontNumber), text, px, py, applyBlends);
    } catch (const TDrawTextException& e) {
      // Start-up refuses to run without its fonts, so this only happens in a
      // broken build; say it once per font rather than on every frame.
      static std::array<bool, 5> reported{};
      if (!reported[fontNumber]) {
        reported[fontNumber] = true;
        std::fprintf(stderr, "DrawGameText font %d: %s\n", fontNumber, e.ToString().c_str());
      }
    }
  } else if (fontNumber == PLAIN_FONT) {
    plat::SetColor(255, 0, 0);
    plat::DrawText(text, static_cast<float>(px), static_cast<float>(py));
    plat::SetColor(255, 255, 255);
  }
}

}  // namespace

void DrawGameText(const std::string& text, int fontNumber, float x, float y, float scale, int pulse,
                  int applyBlends) {
  // Larger text grows a small text about its middle, so that a centred one stays centred.
  const float shown = LargerTextScale(fontNumber, scale);
  if (shown > scale) {
    if (TBitmapFont* font = GameFontByNumber(fontNumber)) {
      x -= float(font->GetTxtWidth(text)) * (shown - scale) / 2;
      y -= float(font->GetFontHeight()) * (shown - scale) / 2;
    }
  }
  DrawScaled(text, fontNumber, x, y, shown, pulse, applyBlends);
}

float ColumnTextScale(const std::string& text, int fontNumber, float scale, float maxWidth) {
  float shown = LargerTextScale(fontNumber, scale);
  TBitmapFont* font = GameFontByNumber(fontNumber);
  if (shown > scale && font) {
    // Back toward the text's own size where the column is too narrow for it.
    const float width = float(font->GetTxtWidth(text));
    if (width > 0 && width * shown > maxWidth) shown = std::max(scale, maxWidth / width);
  }
  return shown;
}

void DrawGameTextInWidth(const std::string& text, int fontNumber, float x, float y, float scale,
                         float maxWidth) {
  // Grown from the left edge, as the column is laid out, and about the middle of its row.
  const float shown = ColumnTextScale(text, fontNumber, scale, maxWidth);
  if (TBitmapFont* font = GameFontByNumber(fontNumber))
    y -= float(font->GetFontHeight()) * (shown - scale) / 2;
  DrawScaled(text, fontNumber, x, y, shown, 0, 1);
}

float PulseWave() {
  // Reduce the clock to one turn first: 0.2 degrees per ms gives 1800 ms.
  const int64_t t = plat::Millis() % 1800;
  // At 450 ms the angle is 90 degrees and the result 1; at 900 ms it is 180 degrees and the result
  // 0. The absolute value makes the second half turn repeat the first.
  return static_cast<float>(std::fabs(std::sin(t * 0.2 * std::numbers::pi / 180.0)));
}
