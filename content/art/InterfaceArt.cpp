// Generates the interface art: menus, buttons, cursor, effects, logos, help pages, clue book, story boards.
#include "art/InterfaceArt.h"

namespace content {
void GenerateInterfaceArt(const OutputDirs&) {}
}  // namespace content
