// Bakes one TrueType/OpenType font into the three-layer bitmap glyphs of an .fmf file.
#pragma once

#include <cstdint>
#include <string>

namespace content {

struct Rgb {
  uint8_t r, g, b;
};

// How one game font looks. Faces are mostly light because the game tints text with its drawing
// colour; the outline and the soft shadow keep it readable over busy scene pictures.
struct FontStyle {
  const char* sourcePath;   // the font file to rasterise
  int lineHeight;           // wanted height of a line (and of every face image), in pixels
  float embolden;           // extra stroke weight in pixels (0 for none)
  Rgb faceTop, faceBottom;  // vertical gradient of the face
  Rgb border;
  int borderRadius;   // outline thickness in pixels
  float borderAlpha;  // 0..1
  Rgb shadow;
  float shadowAlpha;  // 0..1
  int shadowOffset;   // down and right, in pixels
  int shadowBlur;     // box-blur radius in pixels
};

// Produces the bytes of an .fmf file holding codes 32 to 255 (Latin-1; 128-159 take the
// typographic characters that Windows text files put there), each with face, border and shadow.
std::string BakeFont(const FontStyle& style);

}  // namespace content
