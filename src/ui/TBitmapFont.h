// Bitmap fonts read from .fmf files: three glyph layers, measuring and drawing text.
#pragma once

class TBitmapFont {
 public:
};
