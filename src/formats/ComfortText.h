// The Comfort file: the settings that make the game easier to see and play, one "name|value" line
// each.
#pragma once

#include <string>

namespace formats {

// How much larger than drawn the pointer is: its tip stays the click point at every size.
enum class PointerSize { Normal = 0, Large = 1, ExtraLarge = 2 };

struct ComfortValues {
  bool LargerText = false;
  PointerSize Pointer = PointerSize::Normal;
  // How many times the zoom lens magnifies the scene under it: 2 or 3.
  int LensZoom = 2;
  // Full-screen flashes and fast flicker are drawn as a calm glow instead.
  bool FlashesOff = false;
};

// The pointer's scale for a size: 1, 1.5 or 2.
float PointerScale(PointerSize size);

std::string FormatComfort(const ComfortValues& values);
// Lines it does not know, or whose value is out of its range, keep the defaults.
ComfortValues ParseComfort(const std::string& text);

}  // namespace formats
