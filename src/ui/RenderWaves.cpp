// The title font's wave renderer.
#include "ui/RenderWaves.h"

#include <cmath>
#include <numbers>

#include "platform/Clock.h"
#include "ui/TBitmapFont.h"

namespace {

// The wave's phase in radians: one degree per 8 ms plus one degree per pixel
// of x. The clock is reduced to a full turn first so that a long-running game
// keeps the float precise.
double WavePhase(float x) {
  const int64_t t = plat::Millis() / 8;
  const double degrees = static_cast<double>(t % 360) + static_cast<double>(x);
  return degrees * std::numbers::pi / 180.0;
}

}  // namespace

int RenderWaves::DrawTextBegin(TDrawTextAction& action) {
  if (action.Font) {
    InitialVKerning = action.Font->Kerning.GetVKerning();
    InitialHKerning = action.Font->Kerning.GetHKerning();
  }
  return 0;
}

int RenderWaves::DrawTextEnd(TDrawTextAction& action) {
  if (action.Font) {
    action.Font->Kerning.SetHKerning(InitialHKerning);
    action.Font->Kerning.SetVKerning(InitialVKerning);
  }
  return 0;
}

int RenderWaves::DrawShadowChar(TDrawCharAction& action) {
  const double phase = WavePhase(action.X);
  action.Y = static_cast<float>(action.Y + 2.0 * std::cos(phase));
  if (action.font) action.font->Kerning.SetHKerning(static_cast<float>(3.0 * std::cos(phase)));
  return 0;
}

int RenderWaves::DrawBorderChar(TDrawCharAction& action) {
  const double phase = WavePhase(action.X);
  action.Y = static_cast<float>(action.Y + 2.0 * std::sin(phase));
  if (action.font) action.font->Kerning.SetHKerning(static_cast<float>(3.0 * std::sin(phase)));
  return 0;
}

int RenderWaves::DrawFaceChar(TDrawCharAction& action) {
  const double phase = WavePhase(action.X);
  action.Y = static_cast<float>(action.Y + 2.0 * std::sin(phase));
  if (action.font) action.font->Kerning.SetHKerning(static_cast<float>(3.0 * std::sin(phase)));
  return 0;
}
