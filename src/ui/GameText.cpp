// Text drawing for the whole game: DrawGameText, the guarded DrawBitmapText and PulseWave.
#include "ui/GameText.h"

#include <cxxabi.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <typeinfo>

#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "ui/GameFonts.h"
#include "ui/TBitmapFont.h"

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

void DrawGameText(const std::string& text, int fontNumber, float x, float y, float scale, int pulse,
                  int applyBlends) {
  // Declared before any scale is set so that every exit restores it. The scale becomes (1, 1), not
  // what the caller had, so a caller must set its own scale again after drawing text.
  ScaleReset reset;
  const float f = 1.0f + 0.1f * PulseWave();
  if (pulse) {
    // The pulse stretches only the height and lifts the text a little. With scale 0.5 and f at its
    // peak of 1.1, the text rises 1.1 pixels and is drawn 0.55 high and 0.5 wide.
    y = y - 2.0f * scale * f;
    plat::SetScale(scale, scale * f);
  } else {
    plat::SetScale(scale, scale);
  }
  const int px = static_cast<int>(x);
  const int py = static_cast<int>(y);
  // This range also guards the index into reported below. Numbers other than these and PLAIN_FONT
  // draw nothing.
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

float PulseWave() {
  // Reduce the clock to one turn first: 0.2 degrees per ms gives 1800 ms.
  const int64_t t = plat::Millis() % 1800;
  // At 450 ms the angle is 90 degrees and the result 1; at 900 ms it is 180 degrees and the result
  // 0. The absolute value makes the second half turn repeat the first.
  return static_cast<float>(std::fabs(std::sin(t * 0.2 * std::numbers::pi / 180.0)));
}
