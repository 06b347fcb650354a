// The PlayModes file beside the profiles: "mode|player name", one line for each player who plays
// in a mode other than the usual one.
#include "formats/PlayModesText.h"

#include "formats/TextLines.h"

namespace formats {

std::string FormatPlayModes(const std::vector<PlayModeLine>& lines) {
  std::string out =
      "// Kessa Drevlin 2 play modes: mode|player; a player not named here plays Standard\r\n";
  for (const PlayModeLine& l : lines) out += l.mode + "|" + l.name + "\r\n";
  return out;
}

PlayModesText ParsePlayModes(const std::string& text) {
  PlayModesText out;
  const std::vector<std::string> lines = SplitLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.empty() || line[0] == '/') continue;
    const size_t bar = line.find('|');
    if (bar == std::string::npos || bar == 0 || bar + 1 == line.size()) {
      out.problems.push_back("line " + std::to_string(i + 1) + ": not \"mode|player\"");
      continue;
    }
    out.lines.push_back({line.substr(0, bar), line.substr(bar + 1)});
  }
  return out;
}

}  // namespace formats
