// The three odd-one-out scenes: rows of alike things with twelve odd ones among them.
#pragma once

#include "common/ContentWriter.h"
#include "scenes/EmojiSource.h"
#include "scenes/SceneTables.h"

namespace content::scenes {

void GenerateOddOneOutScene(const OutputDirs& out, const OddSceneDef& def, EmojiSource& emoji);

}  // namespace content::scenes
