// The Controls file: one line per action, "name|key|controller button", the key an SDL scancode
// (0 for none) and the button a game-controller button (-1 for none).
#include "formats/ControlsText.h"

#include "formats/TextLines.h"

namespace formats {

std::string FormatControls(const std::vector<ControlLine>& lines) {
  std::string out = "// Kessa Drevlin 2 controls: action|key|controller button\r\n";
  for (const ControlLine& l : lines)
    out += l.action + "|" + std::to_string(l.key) + "|" + std::to_string(l.button) + "\r\n";
  return out;
}

std::vector<ControlLine> ParseControls(const std::string& text) {
  std::vector<ControlLine> out;
  for (const std::string& line : SplitLines(text)) {
    if (line.empty() || line[0] == '/') continue;
    const std::vector<std::string> f = SplitFields(line);
    ControlLine l;
    if (f.size() != 3 || !StrictInt32(f[1], l.key) || !StrictInt32(f[2], l.button)) continue;
    l.action = f[0];
    out.push_back(l);
  }
  return out;
}

}  // namespace formats
