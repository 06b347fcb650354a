// placeholder
#include "scenes/PuzzleScenes.h"
namespace content::scenes {
void GeneratePuzzle(const OutputDirs&, const PuzzleDef&, EmojiSource&) {}
}  // namespace content::scenes
