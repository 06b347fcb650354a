// The eight torn-picture puzzles: a picture from the story torn into ragged pieces, and the
// background that shows where it belongs.
#pragma once

#include "common/ContentWriter.h"
#include "scenes/EmojiSource.h"
#include "scenes/SceneTables.h"

namespace content::scenes {

void GeneratePuzzle(const OutputDirs& out, const PuzzleDef& def, EmojiSource& emoji);

}  // namespace content::scenes
