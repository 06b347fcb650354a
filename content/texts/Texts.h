// Generates the game's texts: player messages, button labels, help messages, credits.
#pragma once

#include "common/ContentWriter.h"

namespace content {
void GenerateTexts(const OutputDirs& out);
}
