// The groups of interface art, each painted by its own file and run by GenerateInterfaceArt.
#pragma once

#include <cairo.h>

#include <string>

namespace content::art {

void PaintButtons(const std::string& gameDir);     // ButtonArt.cpp
void PaintMainMenu(const std::string& gameDir);    // MainMenuArt.cpp
void PaintPlayScreen(const std::string& gameDir);  // PlayScreenArt.cpp
void PaintMenuPanels(const std::string& gameDir);  // MenuPanelArt.cpp
void PaintCursors(const std::string& gameDir);     // CursorArt.cpp
void PaintEffects(const std::string& gameDir);     // EffectArt.cpp
void PaintLogos(const std::string& gameDir);       // LogoArt.cpp
void PaintGlyphs(const std::string& gameDir);      // GlyphArt.cpp

// The studio's mark (an owl perched on a lantern in a brass ring), centred, `size` across.
void StudioEmblem(cairo_t* cr, double cx, double cy, double size);  // LogoArt.cpp

}  // namespace content::art
