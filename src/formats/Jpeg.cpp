// JPEG pictures: decoding into RGBA and encoding with libjpeg, its errors made clean failures.
#include "formats/Jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace formats {

namespace {

constexpr JDIMENSION kMaxDimension = 16384;

struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

void OnJpegError(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<JpegError*>(cinfo->err);
  std::longjmp(err->jump, 1);
}

void OnJpegMessage(j_common_ptr) {}  // warnings of damaged but decodable files stay quiet

// No C++ objects with destructors live here: libjpeg errors leave by longjmp. The pixel buffer is
// sized once the header is known, by the caller's object.
bool DecodeInto(jpeg_decompress_struct* cinfo, JpegError* err, const uint8_t* data, size_t size,
                RgbaImage* out) {
  if (setjmp(err->jump)) {
    jpeg_destroy_decompress(cinfo);
    return false;
  }
  jpeg_create_decompress(cinfo);
  jpeg_mem_src(cinfo, const_cast<unsigned char*>(data), static_cast<unsigned long>(size));
  if (jpeg_read_header(cinfo, TRUE) != JPEG_HEADER_OK) {
    jpeg_destroy_decompress(cinfo);
    return false;
  }
  cinfo->out_color_space = JCS_RGB;
  jpeg_start_decompress(cinfo);
  if (cinfo->output_components != 3 || cinfo->output_width == 0 || cinfo->output_height == 0 ||
      cinfo->output_width > kMaxDimension || cinfo->output_height > kMaxDimension) {
    jpeg_destroy_decompress(cinfo);
    return false;
  }
  out->width = static_cast<int>(cinfo->output_width);
  out->height = static_cast<int>(cinfo->output_height);
  out->rgba.assign(static_cast<size_t>(out->width) * out->height * 4, 255);
  while (cinfo->output_scanline < cinfo->output_height) {
    const int y = static_cast<int>(cinfo->output_scanline);
    uint8_t* row = out->At(0, y);
    // Decode RGB into the end of the RGBA row, then spread it out in place (left to right).
    uint8_t* rgb = row + out->width;
    JSAMPROW rp = rgb;
    jpeg_read_scanlines(cinfo, &rp, 1);
    for (int x = 0; x < out->width; ++x) {
      const uint8_t r = rgb[x * 3], g = rgb[x * 3 + 1], b = rgb[x * 3 + 2];
      row[x * 4] = r;
      row[x * 4 + 1] = g;
      row[x * 4 + 2] = b;
      row[x * 4 + 3] = 255;
    }
  }
  jpeg_finish_decompress(cinfo);
  jpeg_destroy_decompress(cinfo);
  return true;
}

// The same care for the encoder: `mem` receives libjpeg's malloc'ed output, `row` is one RGB row.
bool EncodeInto(jpeg_compress_struct* cinfo, JpegError* err, const RgbaImage* img, int quality,
                unsigned char** mem, unsigned long* memSize, uint8_t* row) {
  if (setjmp(err->jump)) {
    jpeg_destroy_compress(cinfo);
    return false;
  }
  jpeg_create_compress(cinfo);
  jpeg_mem_dest(cinfo, mem, memSize);
  cinfo->image_width = static_cast<JDIMENSION>(img->width);
  cinfo->image_height = static_cast<JDIMENSION>(img->height);
  cinfo->input_components = 3;
  cinfo->in_color_space = JCS_RGB;
  jpeg_set_defaults(cinfo);
  jpeg_set_quality(cinfo, quality, TRUE);
  jpeg_start_compress(cinfo, TRUE);
  while (cinfo->next_scanline < cinfo->image_height) {
    const uint8_t* src = img->At(0, static_cast<int>(cinfo->next_scanline));
    for (int x = 0; x < img->width; ++x) {
      row[x * 3] = src[x * 4];
      row[x * 3 + 1] = src[x * 4 + 1];
      row[x * 3 + 2] = src[x * 4 + 2];
    }
    JSAMPROW r = row;
    jpeg_write_scanlines(cinfo, &r, 1);
  }
  jpeg_finish_compress(cinfo);
  jpeg_destroy_compress(cinfo);
  return true;
}

}  // namespace

bool DecodeJpeg(const uint8_t* data, size_t size, RgbaImage& out) {
  if (!data || size < 4 || data[0] != 0xFF || data[1] != 0xD8) return false;
  jpeg_decompress_struct cinfo;
  JpegError err;
  std::memset(&cinfo, 0, sizeof cinfo);
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = OnJpegError;
  err.mgr.output_message = OnJpegMessage;
  RgbaImage pixels;
  if (!DecodeInto(&cinfo, &err, data, size, &pixels)) return false;
  out = std::move(pixels);
  return true;
}

std::optional<std::string> EncodeJpeg(const RgbaImage& img, int quality) {
  if (!img.Whole()) return std::nullopt;
  jpeg_compress_struct cinfo;
  JpegError err;
  std::memset(&cinfo, 0, sizeof cinfo);
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = OnJpegError;
  unsigned char* mem = nullptr;
  unsigned long memSize = 0;
  std::vector<uint8_t> row(static_cast<size_t>(img.width) * 3);
  const bool ok = EncodeInto(&cinfo, &err, &img, quality, &mem, &memSize, row.data());
  if (!ok) return std::nullopt;  // `mem` may then name a buffer libjpeg has already replaced
  std::string out(reinterpret_cast<const char*>(mem), memSize);
  std::free(mem);
  return out;
}

}  // namespace formats
