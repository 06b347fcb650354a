// Generates the five bitmap fonts (.fmf) and the embedded TrueType font.
#pragma once

#include "common/ContentWriter.h"

namespace content {
void GenerateFonts(const OutputDirs& out);
}
