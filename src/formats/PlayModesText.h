// The PlayModes file beside the profiles: "mode|player name", one line for each player who plays
// in a mode other than the usual one.
#pragma once

#include <string>
#include <vector>

namespace formats {

struct PlayModeLine {
  std::string mode;
  std::string name;  // everything after the first "|": a name may hold any byte a line can
};

struct PlayModesText {
  std::vector<PlayModeLine> lines;
  // "line N: what is wrong", for each line that could not be read.
  std::vector<std::string> problems;
};

std::string FormatPlayModes(const std::vector<PlayModeLine>& lines);
// Comment lines ("/") and blank lines are passed over; a line without "|", or with an empty mode
// or name, is a problem and is left out.
PlayModesText ParsePlayModes(const std::string& text);

}  // namespace formats
