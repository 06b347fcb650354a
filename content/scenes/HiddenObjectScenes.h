// The 25 hidden-object scenes: painted place, fifteen listed objects, a hint charm and clutter.
#pragma once

#include "common/ContentWriter.h"
#include "scenes/EmojiSource.h"
#include "scenes/SceneTables.h"

namespace content::scenes {

void GenerateHiddenObjectScene(const OutputDirs& out, const HiddenSceneDef& def,
                               EmojiSource& emoji);

}  // namespace content::scenes
