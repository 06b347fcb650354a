// The Comfort file: the settings that make the game easier to see and play, one "name|value" line
// each.
#include "formats/ComfortText.h"

#include <vector>

#include "formats/TextLines.h"

namespace formats {

std::string FormatComfort(const ComfortValues& values) {
  return "// Kessa Drevlin 2 comfort settings: name|value\r\nLargerText|" +
         std::string(values.LargerText ? "1" : "0") + "\r\n";
}

ComfortValues ParseComfort(const std::string& text) {
  ComfortValues values;
  for (const std::string& line : SplitLines(text)) {
    const std::vector<std::string> f = SplitFields(line);
    int v = 0;
    if (f.size() == 2 && f[0] == "LargerText" && StrictInt32(f[1], v) && (v == 0 || v == 1))
      values.LargerText = v == 1;
  }
  return values;
}

}  // namespace formats
