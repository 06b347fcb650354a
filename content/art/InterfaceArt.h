// Generates the interface art: menus, panels, buttons, the play-screen frame, cursors, effects and
// logos. boards.
#pragma once

#include "common/ContentWriter.h"

namespace content {
void GenerateInterfaceArt(const OutputDirs& out);
}
