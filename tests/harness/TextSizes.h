// How large the letters a session draws are: the smallest capital over some frames, in pixels of
// the screen, and the texts whose small size the game fixes.
#pragma once

#include <string>

namespace harness {

class GameSession;

// The least a player reads on a handheld's screen, in pixels; larger text asks for more.
constexpr float kReadablePixels = 9;

struct Letters {
  float capPixels = 0;  // 0 when nothing was drawn
  std::string text;
};

// The texts drawn at the sizes the game fixes below the readable one: the alert line under the
// scene's name (scale 0.25), the score, the time and the odd-one-out list (0.29166666). Larger text
// lifts them; without it they keep their size.
bool FixedSmallText(float scale);

// Which texts a survey counts: all of them, those of fixed small size, or every other.
enum class Counted { All, FixedSmall, Others };

// The smallest capital drawn over `frames` frames.
Letters SmallestLetters(GameSession& s, int frames, Counted counted);

}  // namespace harness
