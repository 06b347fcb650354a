// How large the letters a session draws are: the smallest capital over some frames, in pixels of
// the screen, and the texts whose small size the game fixes.
#include "harness/TextSizes.h"

#include <algorithm>
#include <cmath>

#include "app/base/Display.h"
#include "harness/GameHarness.h"
#include "ui/TextSizeSurvey.h"

namespace harness {

bool FixedSmallText(float scale) {
  return std::fabs(scale - 0.25f) < 1e-4f || std::fabs(scale - 0.29166666f) < 1e-4f;
}

Letters SmallestLetters(GameSession& s, int frames, Counted counted) {
  s.OnGameThread([] { TextSizeSurvey::Run(true); });
  s.RunFrames(frames);
  Letters out;
  s.OnGameThread([&] {
    const TextSizeSurvey::Smallest smallest =
        TextSizeSurvey::TakeSmallest([counted](const std::string&, float scale) {
          if (counted == Counted::All) return false;
          return FixedSmallText(scale) != (counted == Counted::FixedSmall);
        });
    TextSizeSurvey::Run(false);
    // Pixels of the screen per pixel of the virtual one: the letterboxed picture's scale.
    const float scale = std::min(float(ScreenWidth) / float(App::VIRTUAL_WIDTH),
                                 float(ScreenHeight) / float(App::VIRTUAL_HEIGHT));
    out = {smallest.CapHeight * scale, smallest.Text};
  });
  return out;
}

}  // namespace harness
