// Writes bitmap font files (.fmf): glyph-layer records with embedded PNG images.
#include "fonts/FmfWriter.h"

#include <stdexcept>

namespace content {

void FmfWriter::Int32(int32_t v) {
  const uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) bytes_ += static_cast<char>((u >> (8 * i)) & 0xFF);
}

void FmfWriter::Add(int code, Layer layer, const RgbaImage& image, int offsetX, int offsetY,
                    int charWidth) {
  if (code < 0 || code > 255) throw std::runtime_error("font record code out of range");
  if (image.width <= 0 || image.height <= 0) throw std::runtime_error("empty glyph image");
  const std::string png = EncodePng(image, 6);
  Int32(code);
  bytes_ += layer == Layer::Face ? "FACE\n" : layer == Layer::Border ? "BORDER\n" : "SHADOW\n";
  // The loader skips this number; the PNG length makes the file easy to walk by other tools.
  Int32(static_cast<int32_t>(png.size()));
  bytes_ += png;
  bytes_ += "\r\n";
  Int32(0);
  Int32(offsetX);
  Int32(offsetY);
  Int32(image.width);
  Int32(image.height);
  Int32(charWidth);
  bytes_ += "\r\n";
  ++records_;
}

}  // namespace content
