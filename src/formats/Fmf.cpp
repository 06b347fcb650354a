// Bitmap font files (.fmf): a bare sequence of glyph-layer records, each with a PNG picture.
#include "formats/Fmf.h"

#include "formats/Png.h"
#include "formats/TextLines.h"

namespace formats {

namespace {

// Writes and reads font records field by field, so AppendFmfRecord and FmfReader::Next must keep
// the same order. The reader moves pos_ through the bytes, and its first error ends all further
// reading. Integers go out low byte first: 258 becomes the bytes 2, 1, 0, 0.
void AppendInt(std::string& out, int32_t v) {
  const uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) out += static_cast<char>((u >> (8 * i)) & 0xFF);
}

}  // namespace

void AppendFmfRecord(std::string& out, const FmfRecord& r) {
  AppendInt(out, r.code);
  out += r.layer;
  out += "\n";
  // The game skips this number; it makes the file easy to walk for other tools.
  AppendInt(out, static_cast<int32_t>(r.png.size()));
  out += r.png;
  out += "\r\n";
  AppendInt(out, 0);
  AppendInt(out, r.offsetX);
  AppendInt(out, r.offsetY);
  AppendInt(out, r.drawWidth);
  AppendInt(out, r.drawHeight);
  AppendInt(out, r.charWidth);
  out += "\r\n";
}

// Moving to the end makes AtEnd() true, so a loop on AtEnd() stops after damage too; only Error()
// tells the two endings apart.
bool FmfReader::Fail(FmfError e) {
  error_ = e;
  pos_ = bytes_.size();
  return false;
}

bool FmfReader::Int(int32_t& v) {
  // Subtracting cannot wrap as long as pos_ never passes the size.
  if (bytes_.size() - pos_ < 4) return false;
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i)
    u |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[pos_ + i])) << (8 * i);
  pos_ += 4;
  v = static_cast<int32_t>(u);
  return true;
}

// Check AtEnd() first, since a call at the end reports Truncated. The record is filled in only on
// success, but the image may already be decoded when a later field fails.
bool FmfReader::Next(FmfRecord& record, RgbaImage* image) {
  if (error_ != FmfError::None) return false;
  FmfRecord r;
  if (!Int(r.code)) return Fail(FmfError::Truncated);
  if (r.code < 0 || r.code > 255) return Fail(FmfError::BadCode);
  r.layer = ReadLine(bytes_, pos_);
  if (r.layer != kFmfShadow && r.layer != kFmfBorder && r.layer != kFmfFace)
    return Fail(FmfError::UnknownLayer);
  int32_t pngLength = 0;
  if (!Int(pngLength)) return Fail(FmfError::Truncated);

  const auto* data = reinterpret_cast<const uint8_t*>(bytes_.data()) + pos_;
  const size_t extent = PngExtent(data, bytes_.size() - pos_);
  if (extent == 0) return Fail(FmfError::BadImage);
  if (image && !DecodePng(data, extent, *image)) return Fail(FmfError::BadImage);
  r.png.assign(bytes_.data() + pos_, extent);
  pos_ += extent;

  ReadLine(bytes_, pos_);
  int32_t zero = 0;
  // The zero is read only to step over it; its value is not checked.
  if (!Int(zero) || !Int(r.offsetX) || !Int(r.offsetY) || !Int(r.drawWidth) || !Int(r.drawHeight) ||
      !Int(r.charWidth))
    return Fail(FmfError::Truncated);
  for (int32_t v : {r.offsetX, r.offsetY, r.drawWidth, r.drawHeight, r.charWidth}) {
    if (v < -kFmfMaxMetric || v > kFmfMaxMetric) return Fail(FmfError::BadMetrics);
  }
  ReadLine(bytes_, pos_);
  record = std::move(r);
  return true;
}

}  // namespace formats
