// The interface art's shared look: palette, panels, plaques, ornaments and glow versions.
#pragma once

#include <string>

#include "common/Canvas.h"
#include "common/ContentWriter.h"

namespace content::art {

// Night teal, brass and parchment: the colours every interface image is painted in.
namespace palette {
inline const Rgba kNightDeep = Hex(0x071419);
inline const Rgba kNight = Hex(0x0E2731);
inline const Rgba kTeal = Hex(0x1B4A57);
inline const Rgba kTealLight = Hex(0x3A8290);
inline const Rgba kGold = Hex(0xD9AE52);
inline const Rgba kGoldLight = Hex(0xF6DE92);
inline const Rgba kGoldDark = Hex(0x6E4B17);
inline const Rgba kParchment = Hex(0xE6D3A3);
inline const Rgba kInk = Hex(0x2B1A0C);
inline const Rgba kGlowWarm = Hex(0xFFD27A);
inline const Rgba kGlowTeal = Hex(0x9AF2EA);
}  // namespace palette

// Writes a canvas as PNG (straight alpha) under the game folder at a game path like
// "media\Menus\Frame.png".
void SavePng(const std::string& gameDir, const std::string& gamePath, const Canvas& c);
void SaveJpeg(const std::string& gameDir, const std::string& gamePath, const Canvas& c,
              int quality = 90);

// A dark teal panel with a textured face, an inner gold line, a brass rim, corner
// ornaments and a soft shadow around it.
void NightPanel(cairo_t* cr, double x, double y, double w, double h, double radius, uint32_t seed);
// A parchment plate with a brass rim (lighter insets: list areas, counters).
void ParchmentPlate(cairo_t* cr, double x, double y, double w, double h, double radius,
                    uint32_t seed);
// A sunken dark well inside a panel (text fields, gauges, list areas).
void SunkenWell(cairo_t* cr, double x, double y, double w, double h, double radius,
                double darkness = 0.55);
// A brass rivet / stud.
void Rivet(cairo_t* cr, double cx, double cy, double r);
// A symmetric brass flourish centred at (cx, cy), `w` wide; `flip` mirrors it vertically.
void Flourish(cairo_t* cr, double cx, double cy, double w, bool flip = false);
// A single curl ornament pointing left (dir = -1) or right (dir = +1) inside the box.
void CurlOrnament(cairo_t* cr, double x, double y, double w, double h, int dir);

// The glowing twin of a button image: the same picture brightened, with a warm halo
// around its solid parts, on a canvas of the same size.
void MakeGlowVersion(const Canvas& normal, Canvas& glow, const Rgba& halo, double brighten);

}  // namespace content::art
