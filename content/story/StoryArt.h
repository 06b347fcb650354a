// Generates the story art: the heroine, the help pages, the clue book and the story boards.
#pragma once

#include "common/ContentWriter.h"

namespace content {
void GenerateStoryArt(const OutputDirs& out);
}
