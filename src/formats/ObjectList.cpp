// Object lists (ObjectList.TXT): one object of a scene per line, "file|display name|x|y".
#include "formats/ObjectList.h"

#include "formats/TextLines.h"

namespace formats {

std::string ObjectListPath(const std::string& sceneFolder) {
  return "media\\" + sceneFolder + "\\ObjectList.TXT";
}

std::vector<ObjectListLine> ReadObjectList(std::string_view bytes) {
  const std::vector<std::string> lines = SplitLines(bytes);
  // Sized up front so that skipped lines keep an entry too: out[i] is line i + 1 in every case.
  std::vector<ObjectListLine> out(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    ObjectListLine& o = out[i];
    o.line = static_cast<int>(i + 1);
    // Tested before splitting, since SplitFields gives one empty field for a blank line, which
    // would then be reported as too few fields.
    if (lines[i].empty()) {
      o.problem = "blank line, skipped";
      continue;
    }
    const std::vector<std::string> f = SplitFields(lines[i]);
    // "a|b|10" gives three fields and is skipped.
    if (f.size() < 4) {
      o.problem = "fewer than four fields, skipped";
      continue;
    }
    o.fileName = f[0];
    o.displayName = f[1];
    o.x = LenientFloat(f[2]);
    o.y = LenientFloat(f[3]);
  }
  return out;
}

}  // namespace formats
