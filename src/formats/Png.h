// PNG pictures: where a datastream ends, decoding into RGBA and encoding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/RgbaImage.h"

namespace formats {

// The length of the PNG datastream at the start of `data`, up to and including its IEND chunk,
// found by walking the chunks; 0 when the data does not hold a complete one. Nothing past `size`
// is read.
size_t PngExtent(const uint8_t* data, size_t size);
// Decodes the PNG datastream at the start of `data` (bytes after its IEND are left alone);
// `consumed` gets its length. False, with `out` untouched, on any damage and on pictures larger
// than any the game uses.
bool DecodePng(const uint8_t* data, size_t size, RgbaImage& out, size_t* consumed = nullptr);
// Decodes a plain datastream (8-bit RGB or RGBA, not interlaced, no gamma of its own: what our
// pictures are) of `width` x `height` a band of up to `bandRows` rows at a time, to the same pixels
// as DecodePng, handing each band to `put` (first row, rows, its RGBA bytes, which `put` may
// change). NotThisKind, before any band, for a datastream of another kind or size; Damaged when
// the damage shows only after some bands were put.
enum class BandDecode { Done, NotThisKind, Damaged };
BandDecode DecodePngInBands(const uint8_t* data, size_t size, int width, int height, int bandRows,
                            const std::function<void(int, int, uint8_t*)>& put);
// Decodes every datastream as DecodePng does, several at a time on the machine's cores, into
// `out` (resized to match); an entry of the result is false where that one did not decode.
std::vector<bool> DecodePngs(const std::vector<std::string_view>& pngs,
                             std::vector<RgbaImage>& out);
// 8-bit RGBA PNG bytes with zlib compression 0..9 and no time chunk, so the same pixels always
// give the same bytes; nullopt when the picture is not whole.
std::optional<std::string> EncodePng(const RgbaImage& img, int compression);
// Encodes into a disk file (the compression clamped into 0..9); false, with no file left
// behind, when it cannot be written.
bool SavePng(const RgbaImage& img, const std::string& diskPath, int compression);

}  // namespace formats
