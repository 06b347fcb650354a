// placeholder while being written
#include "art/ArtParts.h"
namespace content::art {
void PaintLogos(const std::string&) {}
}  // namespace content::art
