// Generates the 47 scenes: catalogue, pictures, objects, tools and puzzles.
#pragma once

#include "common/ContentWriter.h"

namespace content {
void GenerateScenes(const OutputDirs& out);
}
