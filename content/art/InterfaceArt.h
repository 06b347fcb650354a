// Generates the interface art: menus, buttons, cursor, effects, logos, help pages, clue book, story
// boards.
#pragma once

#include "common/ContentWriter.h"

namespace content {
void GenerateInterfaceArt(const OutputDirs& out);
}
