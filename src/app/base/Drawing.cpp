// Small shared drawing and formatting helpers: rounded rectangles and clock texts.
#include "app/base/Drawing.h"

#include <algorithm>

#include "platform/Graphics.h"

// Builds a rounded rectangle from four corner ovals and two crossing rectangles, with corner as
// the ovals' diameter, capped at half of each side, and splits milliseconds into two-digit clock
// fields.
void DrawRoundedRect(int x, int y, int width, int height, int corner) {
  const int c = std::min({corner, width / 2, height / 2});
  const float cf = float(c);
  plat::DrawOval(float(x), float(y), cf, cf);
  plat::DrawOval(float(x + width - c), float(y), cf, cf);
  plat::DrawOval(float(x), float(y + height - c), cf, cf);
  plat::DrawOval(float(x + width - c), float(y + height - c), cf, cf);
  plat::DrawRect(float(x + c / 2), float(y), float(width - c), float(height));
  plat::DrawRect(float(x), float(y + c / 2), float(width), float(height - c));
}

namespace {
std::string TwoDigits(int64_t v) {
  std::string s = std::to_string(v);
  return v < 10 ? "0" + s : s;
}
}  // namespace

// Each field takes what the larger ones leave, and part seconds are dropped: 3723999 gives
// 01:02:03.
std::string FormatHMS(int64_t ms) {
  const int64_t h = ms / 3600000;
  const int64_t m = (ms - h * 3600000) / 60000;
  const int64_t s = (ms - h * 3600000 - m * 60000) / 1000;
  return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
}

// Whole hours are taken out and not shown, so 3723999 gives 02:03.
std::string FormatMS(int64_t ms) {
  const int64_t h = ms / 3600000;
  const int64_t m = (ms - h * 3600000) / 60000;
  const int64_t s = (ms - h * 3600000 - m * 60000) / 1000;
  return TwoDigits(m) + ":" + TwoDigits(s);
}
