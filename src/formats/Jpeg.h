// JPEG pictures: decoding into RGBA and encoding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "formats/RgbaImage.h"

namespace formats {

// Decodes a whole JPEG file into opaque RGBA. False, with `out` untouched, on damage, on
// colour models other than RGB-able ones and on pictures larger than any the game uses; warnings
// about damaged but decodable files stay quiet.
bool DecodeJpeg(const uint8_t* data, size_t size, RgbaImage& out);
// Baseline JPEG bytes of a picture's colours (alpha ignored) at quality 0..100; nullopt when the
// picture is not whole.
std::optional<std::string> EncodeJpeg(const RgbaImage& img, int quality);

}  // namespace formats
