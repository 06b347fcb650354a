// Generates the 33 synthesised sounds and the music.
#pragma once

#include "common/ContentWriter.h"

namespace content {
void GenerateSounds(const OutputDirs& out);
}
