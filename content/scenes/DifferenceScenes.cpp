// placeholder
#include "scenes/DifferenceScenes.h"
namespace content::scenes {
void GenerateDifferenceScene(const OutputDirs&, const PairSceneDef&, EmojiSource&) {}
}  // namespace content::scenes
