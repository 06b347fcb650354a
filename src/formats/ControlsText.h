// The Controls file: one line per action, "name|key|controller button", the key an SDL scancode
// (0 for none) and the button a game-controller button (-1 for none).
#pragma once

#include <string>
#include <vector>

namespace formats {

struct ControlLine {
  std::string action;
  int key = 0;
  int button = -1;
};

std::string FormatControls(const std::vector<ControlLine>& lines);
// The lines with three fields whose numbers are whole; the rest, and what follows a damaged
// number, is left out for the caller's defaults to fill.
std::vector<ControlLine> ParseControls(const std::string& text);

}  // namespace formats
