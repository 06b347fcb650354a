// Bitmap font files (.fmf): a bare sequence of glyph-layer records, each with a PNG picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "formats/RgbaImage.h"

namespace formats {

// The layers a character is drawn in, bottom to top, as a record names them.
inline constexpr const char* kFmfShadow = "SHADOW";
inline constexpr const char* kFmfBorder = "BORDER";
inline constexpr const char* kFmfFace = "FACE";

// One layer of one character. A face picture is drawn with its top-left corner at the pen and its
// offsets are not used; shadow and border pictures sit displaced from the pen by theirs. The
// draw width and height are what measuring uses, and the char width is the pen's advance.
struct FmfRecord {
  int32_t code = 0;  // 0..255
  std::string layer;
  std::string png;  // a whole PNG datastream
  int32_t offsetX = 0, offsetY = 0, drawWidth = 0, drawHeight = 0, charWidth = 0;
};

// Appends a record's bytes: the code, the layer name on a line, the PNG's length and the PNG, a
// line end, a zero, the five numbers and a line end; integers are 32-bit little-endian. Nothing
// is checked, so that tests can write damaged records too.
void AppendFmfRecord(std::string& out, const FmfRecord& record);

enum class FmfError {
  None,
  Truncated,     // the file ends inside a record's numbers
  BadCode,       // a code outside 0..255: the file is damaged or misaligned
  UnknownLayer,  // a layer name other than the three
  BadImage,      // no whole PNG where the picture belongs, or (when decoding) a damaged one
  BadMetrics,    // an offset or size beyond kFmfMaxMetric: the file is damaged or misaligned
};

// Glyph offsets and sizes are at most this far from zero: several screens' worth, far beyond any
// real glyph, and small enough that a line of text measured with them cannot overflow.
inline constexpr int32_t kFmfMaxMetric = 4096;

// Reads records as the game does: the PNG is found by walking its chunks to IEND (the length
// before it is not relied on), CRs at line ends are dropped, and the line end after the last
// record's numbers may be missing. The bytes must outlive the reader.
class FmfReader {
 public:
  explicit FmfReader(std::string_view bytes) : bytes_(bytes) {}
  bool AtEnd() const { return pos_ >= bytes_.size(); }
  size_t Pos() const { return pos_; }
  size_t Size() const { return bytes_.size(); }
  // The next record. With `image`, its picture is decoded as soon as it is reached, so a damaged
  // picture is told apart from a cut later in the record. False on a damaged record, with
  // Error() telling why; nothing more is read then.
  bool Next(FmfRecord& record, RgbaImage* image = nullptr);
  FmfError Error() const { return error_; }

 private:
  bool Int(int32_t& v);
  bool Fail(FmfError e);
  std::string_view bytes_;
  size_t pos_ = 0;
  FmfError error_ = FmfError::None;
};

}  // namespace formats
