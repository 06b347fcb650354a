// PNG decoding (libpng's memory reader) with a bounds-checked chunk walk, and PNG writing with a
// compression level.
#include <png.h>

#include <cstdio>
#include <cstring>

#include "platform/Files.h"
#include "platform/Image.h"

namespace plat {

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Larger than any picture the game uses; stops a corrupt header from asking for gigabytes.
constexpr uint32_t kMaxDimension = 16384;

uint32_t ReadBE32(const uint8_t* p) {
  return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
         (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

// Length of the PNG datastream at `data` up to and including the IEND chunk, or 0 when the
// data is not a complete PNG. Every length is checked against what is left before it is used.
size_t PngExtent(const uint8_t* data, size_t size) {
  if (size < 8 || std::memcmp(data, kSignature, 8) != 0) return 0;
  size_t pos = 8;
  bool first = true;
  for (;;) {
    if (size - pos < 12) return 0;
    uint32_t len = ReadBE32(data + pos);
    if (len > 0x7fffffffu) return 0;
    const uint8_t* type = data + pos + 4;
    if (first && std::memcmp(type, "IHDR", 4) != 0) return 0;
    first = false;
    if (size - pos - 12 < len) return 0;
    pos += 12 + static_cast<size_t>(len);
    if (std::memcmp(type, "IEND", 4) == 0) return pos;
  }
}

}  // namespace

bool DecodePng(const uint8_t* data, size_t size, Pixmap& out, size_t* consumed) {
  if (!data) return false;
  size_t extent = PngExtent(data, size);
  if (extent == 0) return false;

  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, extent)) {
    png_image_free(&image);
    return false;
  }
  if (image.width == 0 || image.height == 0 || image.width > kMaxDimension ||
      image.height > kMaxDimension) {
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  // Without this, 16-bit files lacking a gAMA chunk are taken as linear light and come out
  // brightened; picture tools write them as ordinary sRGB.
  image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  Pixmap pm;
  pm.width = static_cast<int>(image.width);
  pm.height = static_cast<int>(image.height);
  pm.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pm.rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  png_image_free(&image);
  out = std::move(pm);
  if (consumed) *consumed = extent;
  return true;
}

bool DecodePngFromStream(Stream& s, Pixmap& out) {
  size_t start = s.Pos();
  size_t consumed = 0;
  if (!DecodePng(s.Data() + start, s.Size() - start, out, &consumed)) return false;
  s.Seek(start + consumed);
  return true;
}

namespace {

// Kept free of C++ objects with destructors: libpng reports errors with longjmp.
bool WritePngFile(FILE* f, const Pixmap* pm, int compression, png_bytep* rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, f);
  png_set_compression_level(png, compression);
  png_set_IHDR(png, info, static_cast<png_uint_32>(pm->width), static_cast<png_uint_32>(pm->height),
               8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool SavePng(const Pixmap& pm, const std::string& diskPath, int compression) {
  if (pm.width <= 0 || pm.height <= 0 ||
      pm.rgba.size() != static_cast<size_t>(pm.width) * pm.height * 4)
    return false;
  if (compression < 0) compression = 0;
  if (compression > 9) compression = 9;
  std::vector<png_bytep> rows(static_cast<size_t>(pm.height));
  for (int y = 0; y < pm.height; ++y)
    rows[static_cast<size_t>(y)] = const_cast<png_bytep>(pm.Pixel(0, y));
  FILE* f = std::fopen(diskPath.c_str(), "wb");
  if (!f) return false;
  bool ok = WritePngFile(f, &pm, compression, rows.data());
  ok = (std::fclose(f) == 0) && ok;
  if (!ok) std::remove(diskPath.c_str());
  return ok;
}

}  // namespace plat
