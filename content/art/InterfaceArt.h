// Generates the interface art: menus, panels, buttons, play-screen frame, cursors, effects, logos.
#pragma once

#include "common/ContentWriter.h"

namespace content {
void GenerateInterfaceArt(const OutputDirs& out);
}
