// Generates the game's texts: player messages, button labels, help messages, credits.
#include "texts/Texts.h"

namespace content {
void GenerateTexts(const OutputDirs&) {}
}  // namespace content
