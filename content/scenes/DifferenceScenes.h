// The eleven spot-the-difference scenes: one picture shown twice in its layout, twelve
// differences as pairs of patches, a hint charm, and the ink blot of the mirrored ones.
#pragma once

#include "common/ContentWriter.h"
#include "scenes/EmojiSource.h"
#include "scenes/SceneTables.h"

namespace content::scenes {

void GenerateDifferenceScene(const OutputDirs& out, const DifferenceSceneDef& def,
                             EmojiSource& emoji);

}  // namespace content::scenes
