// How large the letters drawn are: while a survey runs, every text drawn in a bitmap font notes
// the height its capitals take on the virtual screen, so that the smallest can be found.
#include "ui/TextSizeSurvey.h"

#include <cmath>
#include <map>

#include "ui/TBitMapChar.h"
#include "ui/TBitmapFont.h"

namespace {

struct Survey {
  bool running = false;
  struct Size {
    float cap, scale;
  };
  std::map<std::string, Size> drawn;  // each text, at the smallest size it was drawn
  std::map<const TBitmapFont*, int> capHeights;
};

Survey& TheSurvey() {
  static auto* s = new Survey;
  return *s;
}

}  // namespace

void TextSizeSurvey::Run(bool on) {
  TheSurvey().running = on;
  TheSurvey().drawn.clear();
}

bool TextSizeSurvey::Running() {
  return TheSurvey().running;
}

int TextSizeSurvey::CapHeight(const TBitmapFont& font) {
  auto& known = TheSurvey().capHeights;
  if (auto it = known.find(&font); it != known.end()) return it->second;
  int rows = 0;
  const TBitMapChar* h = font.PrivateData.Face['H'].get();
  if (h && h->Image) {
    for (int y = 0; y < h->Image->Height(); ++y) {
      bool solid = false;
      for (int x = 0; x < h->Image->Width() && !solid; ++x)
        solid = h->Image->AlphaAt(0, x, y) >= 128;
      rows += solid;
    }
  }
  known[&font] = rows;
  return rows;
}

void TextSizeSurvey::Note(const TBitmapFont& font, const std::string& text, float scaleY,
                          float alpha) {
  Survey& s = TheSurvey();
  if (!s.running || alpha < 0.1f || text.find_first_not_of(" \n") == std::string::npos) return;
  const float cap = float(CapHeight(font)) * std::fabs(scaleY);
  if (cap <= 0) return;
  auto [it, added] = s.drawn.emplace(text, Survey::Size{cap, std::fabs(scaleY)});
  if (!added && cap < it->second.cap) it->second = Survey::Size{cap, std::fabs(scaleY)};
}

TextSizeSurvey::Smallest TextSizeSurvey::TakeSmallest(
    const std::function<bool(const std::string& text, float scale)>& except) {
  Smallest out;
  for (const auto& [text, size] : TheSurvey().drawn) {
    if (except && except(text, size.scale)) continue;
    if (out.CapHeight == 0 || size.cap < out.CapHeight) out = Smallest{size.cap, text};
  }
  TheSurvey().drawn.clear();
  return out;
}
