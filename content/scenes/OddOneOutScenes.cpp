// placeholder
#include "scenes/OddOneOutScenes.h"
namespace content::scenes {
void GenerateOddOneOutScene(const OutputDirs&, const PairSceneDef&, EmojiSource&) {}
}  // namespace content::scenes
