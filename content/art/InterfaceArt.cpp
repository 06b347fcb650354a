// Generates the interface art: menus, panels, buttons, play-screen frame, cursors, effects, logos,
// controller glyphs.
#include "art/InterfaceArt.h"

#include "art/ArtParts.h"

namespace content {

void GenerateInterfaceArt(const OutputDirs& out) {
  art::PaintButtons(out.game);
  art::PaintMainMenu(out.game);
  art::PaintPlayScreen(out.game);
  art::PaintMenuPanels(out.game);
  art::PaintCursors(out.game);
  art::PaintEffects(out.game);
  art::PaintLogos(out.game);
  art::PaintGlyphs(out.game);
}

}  // namespace content
