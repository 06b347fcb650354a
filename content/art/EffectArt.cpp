// placeholder while being written
#include "art/ArtParts.h"
namespace content::art {
void PaintEffects(const std::string&) {}
}  // namespace content::art
