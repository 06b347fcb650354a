// Writes bitmap font files (.fmf): glyph-layer records with embedded PNG images.
#pragma once

#include <cstdint>
#include <string>

#include "common/ContentWriter.h"

namespace content {

// A font file is a bare sequence of records, one per character code and layer, with no header.
// Each record carries the glyph image and where it sits relative to the pen. The game places a
// face image's top-left corner at the pen and ignores its offsets; shadow and border images are
// displaced by their own offsets. DrawWidth and DrawHeight are taken from the image size.
class FmfWriter {
 public:
  enum class Layer { Shadow, Border, Face };

  void Add(int code, Layer layer, const RgbaImage& image, int offsetX, int offsetY, int charWidth);
  const std::string& Bytes() const { return bytes_; }
  int RecordCount() const { return records_; }

 private:
  void Int32(int32_t v);
  std::string bytes_;
  int records_ = 0;
};

}  // namespace content
