// How large the letters drawn are: while a survey runs, every text drawn in a bitmap font notes
// the height its capitals take on the virtual screen, so that the smallest can be found.
#pragma once

#include <functional>
#include <string>

class TBitmapFont;

class TextSizeSurvey {
 public:
  struct Smallest {
    float CapHeight = 0;  // in virtual pixels; 0 when nothing was drawn
    std::string Text;
  };

  // Starts noting (and forgets what was noted), or stops.
  static void Run(bool on);
  static bool Running();
  // A text drawn in `font` at a vertical scale; only what shows counts (not blanks, not a text
  // drawn wholly transparent).
  static void Note(const TBitmapFont& font, const std::string& text, float scaleY, float alpha);
  // The smallest text noted since the last call, then starts afresh; `except` leaves out the texts
  // it holds for, given each with the scale it was drawn at.
  static Smallest TakeSmallest(
      const std::function<bool(const std::string& text, float scale)>& except = {});
  // The height of the font's capitals at scale 1: the rows of its "H" that are solid.
  static int CapHeight(const TBitmapFont& font);
};
