// Picture files of either kind, told apart by their first bytes as the game does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "formats/RgbaImage.h"

namespace formats {

// A PNG (by its signature) or a JPEG (by its start marker), whatever the file is called.
bool DecodeImage(const uint8_t* data, size_t size, RgbaImage& out);
// The picture in a disk file; nullopt when it is missing or does not decode.
std::optional<RgbaImage> LoadImageFile(const std::string& diskPath);

}  // namespace formats
