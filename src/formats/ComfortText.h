// The Comfort file: the settings that make the game easier to see and play, one "name|value" line
// each.
#pragma once

#include <string>

namespace formats {

struct ComfortValues {
  bool LargerText = false;
};

std::string FormatComfort(const ComfortValues& values);
// Lines it does not know, or whose value is not 0 or 1, keep the defaults.
ComfortValues ParseComfort(const std::string& text);

}  // namespace formats
