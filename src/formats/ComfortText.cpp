// The Comfort file: the settings that make the game easier to see and play, one "name|value" line
// each.
#include "formats/ComfortText.h"

#include <vector>

#include "formats/TextLines.h"

namespace formats {

// Turns comfort settings into text and back, and maps a pointer size to its scale. Parsing starts
// from the defaults and replaces a field only when its line passes the checks.
float PointerScale(PointerSize size) {
  switch (size) {
    case PointerSize::Large:
      return 1.5f;
    case PointerSize::ExtraLarge:
      return 2.0f;
    case PointerSize::Normal:
      break;
  }
  // Normal lands here, and so would a value outside the enum.
  return 1.0f;
}

std::string FormatComfort(const ComfortValues& values) {
  auto line = [](const char* name, int v) {
    return std::string(name) + "|" + std::to_string(v) + "\r\n";
  };
  return "// Kessa Drevlin 2 comfort settings: name|value\r\n" +
         line("LargerText", values.LargerText ? 1 : 0) +
         line("PointerSize", static_cast<int>(values.Pointer)) + line("LensZoom", values.LensZoom) +
         line("FlashesOff", values.FlashesOff ? 1 : 0);
}

ComfortValues ParseComfort(const std::string& text) {
  ComfortValues values;
  for (const std::string& line : SplitLines(text)) {
    const std::vector<std::string> f = SplitFields(line);
    int v = 0;
    // The header line needs no test of its own: it too has one bar, but its "value" is no number.
    if (f.size() != 2 || !StrictInt32(f[1], v)) continue;
    const bool flag = v == 0 || v == 1;
    // If a name repeats, the last valid line wins.
    if (f[0] == "LargerText" && flag) values.LargerText = v == 1;
    if (f[0] == "FlashesOff" && flag) values.FlashesOff = v == 1;
    // The range check comes before the cast, so only named sizes get through.
    if (f[0] == "PointerSize" && v >= 0 && v <= 2) values.Pointer = static_cast<PointerSize>(v);
    if (f[0] == "LensZoom" && (v == 2 || v == 3)) values.LensZoom = v;
  }
  return values;
}

}  // namespace formats
