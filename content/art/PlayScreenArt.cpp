// placeholder while being written
#include "art/ArtParts.h"
namespace content::art {
void PaintPlayScreen(const std::string&) {}
}  // namespace content::art
