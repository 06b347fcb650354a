// Noto Color Emoji glyphs as cairo images, for everyday objects and symbols in generated art.
#pragma once

#include <cairo.h>

namespace content {

// The colour bitmap of one emoji code point (136 x 128 at the font's only strike), or
// nullptr when the font has no glyph for it. The surface stays owned by a per-thread cache.
cairo_surface_t* EmojiImage(char32_t codePoint);

// Draws the emoji fitted into the size x size box whose top-left corner is (x, y), keeping its
// proportions and centring it. Throws when the font has no glyph for the code point.
void DrawEmoji(cairo_t* cr, char32_t codePoint, double x, double y, double size,
               double alpha = 1.0);

// Draws the emoji centred on (cx, cy), size pixels across its longer side, turned by
// rotationDeg. Throws when the font has no glyph for the code point.
void DrawEmojiCentred(cairo_t* cr, char32_t codePoint, double cx, double cy, double size,
                      double rotationDeg = 0.0, double alpha = 1.0);

}  // namespace content
