// PNG pictures: where a datastream ends, decoding into RGBA and encoding, with libpng.
#include "formats/Png.h"

#include <png.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <thread>

namespace formats {

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Larger than any picture the game uses; stops a corrupt header from asking for gigabytes.
constexpr uint32_t kMaxDimension = 16384;

uint32_t ReadBE32(const uint8_t* p) {
  return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
         (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

void AppendToString(png_structp png, png_bytep data, png_size_t len) {
  auto* s = static_cast<std::string*>(png_get_io_ptr(png));
  s->append(reinterpret_cast<const char*>(data), len);
}

void NoFlush(png_structp) {}

// Kept free of C++ objects with destructors: libpng reports errors with longjmp.
bool EncodeInto(std::string* out, const RgbaImage* img, int compression) {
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
  png_set_write_fn(png, out, AppendToString, NoFlush);
  png_set_compression_level(png, compression);
  png_set_IHDR(png, info, static_cast<png_uint_32>(img->width),
               static_cast<png_uint_32>(img->height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < img->height; ++y) png_write_row(png, const_cast<png_bytep>(img->At(0, y)));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

struct MemoryReader {
  const uint8_t* data;
  size_t size, pos;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t len) {
  auto* r = static_cast<MemoryReader*>(png_get_io_ptr(png));
  if (len > r->size - r->pos) png_error(png, "past the end");
  std::memcpy(out, r->data + r->pos, len);
  r->pos += len;
}

// Damage ends the read where it is found, as it does for a whole picture; warnings are not ours
// to print.
[[noreturn]] void StopAtDamage(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void IgnoreWarning(png_structp, png_const_charp) {}

}  // namespace

size_t PngExtent(const uint8_t* data, size_t size) {
  if (!data || size < 8 || std::memcmp(data, kSignature, 8) != 0) return 0;
  size_t pos = 8;
  bool first = true;
  for (;;) {
    if (size - pos < 12) return 0;
    const uint32_t len = ReadBE32(data + pos);
    if (len > 0x7fffffffu) return 0;
    const uint8_t* type = data + pos + 4;
    if (first && std::memcmp(type, "IHDR", 4) != 0) return 0;
    first = false;
    if (size - pos - 12 < len) return 0;
    pos += 12 + static_cast<size_t>(len);
    if (std::memcmp(type, "IEND", 4) == 0) return pos;
  }
}

std::vector<bool> DecodePngs(const std::vector<std::string_view>& pngs,
                             std::vector<RgbaImage>& out) {
  out.assign(pngs.size(), RgbaImage{});
  // vector<bool> packs its flags into shared words: each worker writes bytes of its own.
  std::vector<char> decoded(pngs.size(), 0);
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i; (i = next.fetch_add(1)) < pngs.size();)
      decoded[i] =
          DecodePng(reinterpret_cast<const uint8_t*>(pngs[i].data()), pngs[i].size(), out[i]);
  };
  // A few pictures are not worth a thread; the worker count stays small, as the rest of the
  // game's start-up shares the machine.
  const size_t helpers =
      pngs.size() < 16 ? 0 : std::min<size_t>(std::thread::hardware_concurrency(), 4);
  std::vector<std::thread> threads;
  for (size_t t = 1; t < helpers; ++t) {
    try {
      threads.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // no thread to be had: the ones there are do it all
    }
  }
  work();
  for (std::thread& t : threads) t.join();
  return std::vector<bool>(decoded.begin(), decoded.end());
}

bool DecodePng(const uint8_t* data, size_t size, RgbaImage& out, size_t* consumed) {
  const size_t extent = PngExtent(data, size);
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
  RgbaImage pixels =
      RgbaImage::Uncleared(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, pixels.rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  png_image_free(&image);
  out = std::move(pixels);
  if (consumed) *consumed = extent;
  return true;
}

BandDecode DecodePngInBands(const uint8_t* data, size_t size, int width, int height, int bandRows,
                            const std::function<void(int, int, uint8_t*)>& put) {
  const size_t extent = PngExtent(data, size);
  if (extent == 0 || width <= 0 || height <= 0 || bandRows <= 0) return BandDecode::NotThisKind;
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, StopAtDamage, IgnoreWarning);
  if (!png) return BandDecode::NotThisKind;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return BandDecode::NotThisKind;
  }
  // Made before the jump point: a jump back must not skip a destructor.
  const int rows = std::min(bandRows, height);
  PixelBytes band(static_cast<size_t>(width) * 4 * static_cast<size_t>(rows));
  MemoryReader reader{data, extent, 0};
  // Volatile: read again after a jump back, so they must not live in a register.
  volatile int bandsPut = 0;
  volatile BandDecode kind = BandDecode::NotThisKind;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return bandsPut > 0 ? BandDecode::Damaged : BandDecode::NotThisKind;
  }
  png_set_read_fn(png, &reader, ReadFromMemory);
  png_read_info(png, info);
  const int colour = png_get_color_type(png, info);
  // Only what the whole decode turns into the same pixels byte for byte: a gamma, a transparent
  // colour or a palette asks for conversions of its own, and those pictures are decoded whole.
  const bool plain = png_get_bit_depth(png, info) == 8 &&
                     (colour == PNG_COLOR_TYPE_RGBA ||
                      (colour == PNG_COLOR_TYPE_RGB && !png_get_valid(png, info, PNG_INFO_tRNS))) &&
                     png_get_interlace_type(png, info) == PNG_INTERLACE_NONE &&
                     !png_get_valid(png, info, PNG_INFO_gAMA) &&
                     png_get_image_width(png, info) == static_cast<png_uint_32>(width) &&
                     png_get_image_height(png, info) == static_cast<png_uint_32>(height);
  if (plain) {
    if (colour == PNG_COLOR_TYPE_RGB) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    for (int y = 0; y < height; y += rows) {
      const int n = std::min(rows, height - y);
      for (int r = 0; r < n; ++r)
        png_read_row(png, band.data() + static_cast<size_t>(r) * width * 4, nullptr);
      put(y, n, band.data());
      bandsPut = bandsPut + 1;
    }
    // The rest of the datastream is checked as a whole decode checks it.
    png_read_end(png, nullptr);
    kind = BandDecode::Done;
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return kind;
}

std::optional<std::string> EncodePng(const RgbaImage& img, int compression) {
  if (!img.Whole()) return std::nullopt;
  std::string out;
  if (!EncodeInto(&out, &img, compression)) return std::nullopt;
  return out;
}

bool SavePng(const RgbaImage& img, const std::string& diskPath, int compression) {
  if (compression < 0) compression = 0;
  if (compression > 9) compression = 9;
  const std::optional<std::string> bytes = EncodePng(img, compression);
  if (!bytes) return false;
  FILE* f = std::fopen(diskPath.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes->data(), 1, bytes->size(), f) == bytes->size();
  ok = (std::fclose(f) == 0) && ok;
  if (!ok) std::remove(diskPath.c_str());
  return ok;
}

}  // namespace formats
