// The ChallengingTimes file: the best time of each scene played in the Challenging mode, one line
// per scene, "scene folder|time in milliseconds|player".
#include "formats/ChallengingTimesText.h"

#include "formats/TextLines.h"

namespace formats {

std::string FormatChallengingTimes(const std::vector<ChallengingTimeLine>& lines) {
  std::string out =
      "// Kessa Drevlin 2 best times of the Challenging mode: scene|milliseconds|player\r\n";
  for (const ChallengingTimeLine& l : lines)
    out += l.scene + "|" + std::to_string(l.ms) + "|" + l.player + "\r\n";
  return out;
}

ChallengingTimesText ParseChallengingTimes(const std::string& text) {
  ChallengingTimesText out;
  const std::vector<std::string> lines = SplitLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.empty() || line[0] == '/') continue;
    const std::vector<std::string> f = SplitFields(line);
    ChallengingTimeLine l;
    if (f.size() != 3 || f[0].empty() || !StrictInt(f[1], l.ms) || l.ms < 0) {
      out.problems.push_back("line " + std::to_string(i + 1) +
                             ": not \"scene|milliseconds|player\"");
      continue;
    }
    l.scene = f[0];
    l.player = f[2];
    out.lines.push_back(l);
  }
  return out;
}

}  // namespace formats
