// Generates the 47 scenes: catalogue, pictures, objects, tools and puzzles.
#include "scenes/Scenes.h"

namespace content {
void GenerateScenes(const OutputDirs&) {}
}  // namespace content
