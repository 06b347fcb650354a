// placeholder while being written
#include "art/ArtParts.h"
namespace content::art {
void PaintCursors(const std::string&) {}
}  // namespace content::art
