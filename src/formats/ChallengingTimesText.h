// The ChallengingTimes file: the best time of each scene played in the Challenging mode, one line
// per scene, "scene folder|time in milliseconds|player".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace formats {

struct ChallengingTimeLine {
  std::string scene;
  int64_t ms = 0;
  std::string player;
};

struct ChallengingTimesText {
  std::vector<ChallengingTimeLine> lines;
  // "line N: what is wrong", for each line that could not be read.
  std::vector<std::string> problems;
};

std::string FormatChallengingTimes(const std::vector<ChallengingTimeLine>& lines);
// Comment lines ("/") and blank lines are passed over; a line without three fields, with an empty
// scene or with a time that is no whole number from 0 up is a problem and is left out.
ChallengingTimesText ParseChallengingTimes(const std::string& text);

}  // namespace formats
