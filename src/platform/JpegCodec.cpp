// JPEG decoding from memory with libjpeg, errors turned into a clean failure.
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include "platform/Image.h"

namespace plat {

namespace {

struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

void OnJpegError(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<JpegError*>(cinfo->err);
  std::longjmp(err->jump, 1);
}

void OnJpegMessage(j_common_ptr) {}  // warnings of damaged but decodable files stay quiet

// No C++ objects with destructors live here: libjpeg errors leave by longjmp. `rgb` is
// caller-owned space for one row; the pixmap buffer is sized by the caller after the header.
bool DecodeInto(jpeg_decompress_struct* cinfo, JpegError* err, const uint8_t* data, size_t size,
                Pixmap* out) {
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
      cinfo->output_width > 16384 || cinfo->output_height > 16384) {
    jpeg_destroy_decompress(cinfo);
    return false;
  }
  out->width = static_cast<int>(cinfo->output_width);
  out->height = static_cast<int>(cinfo->output_height);
  out->rgba.assign(static_cast<size_t>(out->width) * out->height * 4, 255);
  while (cinfo->output_scanline < cinfo->output_height) {
    int y = static_cast<int>(cinfo->output_scanline);
    uint8_t* row = out->Pixel(0, y);
    // Decode RGB into the end of the RGBA row, then spread it out in place (left to right).
    uint8_t* rgb = row + out->width;
    JSAMPROW rp = rgb;
    jpeg_read_scanlines(cinfo, &rp, 1);
    for (int x = 0; x < out->width; ++x) {
      uint8_t r = rgb[x * 3], g = rgb[x * 3 + 1], b = rgb[x * 3 + 2];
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

}  // namespace

bool DecodeJpeg(const uint8_t* data, size_t size, Pixmap& out) {
  if (!data || size < 4 || data[0] != 0xFF || data[1] != 0xD8) return false;
  jpeg_decompress_struct cinfo;
  JpegError err;
  std::memset(&cinfo, 0, sizeof cinfo);
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = OnJpegError;
  err.mgr.output_message = OnJpegMessage;
  Pixmap pm;
  if (!DecodeInto(&cinfo, &err, data, size, &pm)) return false;
  out = std::move(pm);
  return true;
}

}  // namespace plat
