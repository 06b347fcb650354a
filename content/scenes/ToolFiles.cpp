// Writes media\Tools: Tools.TXT and each tool's used picture and tools-bar icon.
#include "scenes/ToolFiles.h"

#include "scenes/SceneTables.h"
#include "scenes/ToolArt.h"
#include "texts/Story.h"

namespace content::scenes {

// Turns each entry of Tools() into one table row and two PNG files named after the tool, then
// writes the collected rows once the last tool is done.
void GenerateToolFiles(const OutputDirs& out, EmojiSource& emoji) {
  std::vector<std::string> lines = {"/ tool|scene found|scene used|picture x|picture y"};
  for (const ToolDef& t : Tools()) {
    // Both scene numbers index story::kScenes directly and must be valid positions in it; the cast
    // would turn a negative one into a huge index.
    lines.push_back(t.fileName + "|" + story::kScenes[static_cast<size_t>(t.foundScene)].folder +
                    "|" + story::kScenes[static_cast<size_t>(t.usedScene)].folder + "|" +
                    std::to_string(t.x) + "|" + std::to_string(t.y));
    WritePng(DiskPath(out.game, "media\\Tools\\" + t.fileName + ".png"), ToolUsedImage(t));
    WritePng(DiskPath(out.game, "media\\Tools\\" + t.fileName + "(Tablet).png"),
             ToolTabletImage(t, emoji));
  }
  WriteTextLines(DiskPath(out.game, "media\\Tools\\Tools.TXT"), lines);
}

}  // namespace content::scenes
