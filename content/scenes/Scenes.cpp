// Generates the 47 scenes: catalogue, pictures, objects, tools and puzzles.
#include "scenes/Scenes.h"

#include <string>
#include <vector>

#include "scenes/DifferenceScenes.h"
#include "scenes/EmojiSource.h"
#include "scenes/HiddenObjectScenes.h"
#include "scenes/OddOneOutScenes.h"
#include "scenes/PuzzleScenes.h"
#include "scenes/SceneTables.h"
#include "scenes/ToolFiles.h"
#include "texts/Story.h"

namespace content {

// Writes the scene list, one line per story scene with folder, display name, best time and best
// player split by bars. It then generates the tool files and walks the four scene tables, handing
// each row to the generator for its kind.
void GenerateScenes(const OutputDirs& out) {
  std::vector<std::string> catalogue;
  for (const auto& s : story::kScenes)
    catalogue.push_back(std::string(s.folder) + "|" + s.displayName + "|" +
                        std::to_string(s.bestTimeMs) + "|" + s.bestPlayer);
  WriteTextLines(DiskPath(out.game, "Text Files\\SceneList.TXT"), catalogue);

  // One emoji source is passed to each generator below, so it has to outlive them all.
  scenes::EmojiSource emoji;
  scenes::GenerateToolFiles(out, emoji);
  for (const auto& def : scenes::HiddenScenes()) scenes::GenerateHiddenObjectScene(out, def, emoji);
  for (const auto& def : scenes::DifferenceScenes())
    scenes::GenerateDifferenceScene(out, def, emoji);
  for (const auto& def : scenes::OddScenes()) scenes::GenerateOddOneOutScene(out, def, emoji);
  for (const auto& def : scenes::Puzzles()) scenes::GeneratePuzzle(out, def, emoji);
}

}  // namespace content
