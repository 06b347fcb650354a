// placeholder
#pragma once

#include "common/ContentWriter.h"
#include "scenes/EmojiSource.h"
#include "scenes/SceneTables.h"

namespace content::scenes {

void GenerateDifferenceScene(const OutputDirs& out, const PairSceneDef& def, EmojiSource& emoji);

}  // namespace content::scenes
