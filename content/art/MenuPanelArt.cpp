// placeholder while being written
#include "art/ArtParts.h"
namespace content::art {
void PaintMenuPanels(const std::string&) {}
}  // namespace content::art
