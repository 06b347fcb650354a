// Writes media\Tools: Tools.TXT and each tool's used picture and tools-bar icon.
#pragma once

#include "common/ContentWriter.h"
#include "scenes/EmojiSource.h"

namespace content::scenes {

void GenerateToolFiles(const OutputDirs& out, EmojiSource& emoji);

}  // namespace content::scenes
