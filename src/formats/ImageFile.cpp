// Picture files of either kind, told apart by their first bytes as the game does.
#include "formats/ImageFile.h"

#include "formats/GamePath.h"
#include "formats/Jpeg.h"
#include "formats/Png.h"

namespace formats {

bool DecodeImage(const uint8_t* data, size_t size, RgbaImage& out) {
  if (!data) return false;
  if (size >= 8 && data[0] == 0x89 && data[1] == 'P') return DecodePng(data, size, out);
  if (size >= 2 && data[0] == 0xFF && data[1] == 0xD8) return DecodeJpeg(data, size, out);
  return false;
}

std::optional<RgbaImage> LoadImageFile(const std::string& diskPath) {
  const std::optional<std::string> bytes = ReadDiskFile(diskPath);
  if (!bytes) return std::nullopt;
  RgbaImage img;
  if (!DecodeImage(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size(), img))
    return std::nullopt;
  return img;
}

}  // namespace formats
