// Output helpers of the content generator: folders, text files, PNG and JPEG encoding.
#include "common/ContentWriter.h"

#include <jpeglib.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace content {

std::string DiskPath(const std::string& root, const std::string& gamePath) {
  std::string rel = gamePath;
  for (char& c : rel)
    if (c == '\\') c = '/';
  std::filesystem::path p = std::filesystem::path(root) / rel;
  std::filesystem::create_directories(p.parent_path());
  return p.string();
}

void WriteBytes(const std::string& diskPath, const std::string& bytes) {
  // Rewrite only when the bytes differ, so unchanged files keep their times.
  {
    std::ifstream in(diskPath, std::ios::binary);
    if (in) {
      std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (old == bytes) return;
    }
  }
  std::ofstream out(diskPath, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + diskPath);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + diskPath);
}

void WriteTextLines(const std::string& diskPath, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& l : lines) {
    bytes += l;
    bytes += "\r\n";
  }
  WriteBytes(diskPath, bytes);
}

std::string ToLatin1(const std::string& utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    uint32_t cp = '?';
    size_t n = 1;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
      cp = ((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
      n = 2;
    } else if ((c & 0xF0) == 0xE0) {
      n = 3;
    } else if ((c & 0xF8) == 0xF0) {
      n = 4;
    }
    if (n > 2) {
      cp = '?';
      // Typographic quotes and dashes have plain stand-ins in Latin-1.
      if (n == 3 && i + 2 < utf8.size()) {
        uint32_t v = ((c & 0x0F) << 12) | ((static_cast<unsigned char>(utf8[i + 1]) & 0x3F) << 6) |
                     (static_cast<unsigned char>(utf8[i + 2]) & 0x3F);
        if (v == 0x2018 || v == 0x2019)
          cp = '\'';
        else if (v == 0x201C || v == 0x201D)
          cp = '"';
        else if (v == 0x2013 || v == 0x2014)
          cp = '-';
        else if (v == 0x2026)
          cp = '.';
      }
    }
    out += static_cast<char>(cp <= 0xFF ? cp : '?');
    i += n;
  }
  return out;
}

namespace {
void PngWrite(png_structp png, png_bytep data, png_size_t len) {
  auto* s = static_cast<std::string*>(png_get_io_ptr(png));
  s->append(reinterpret_cast<const char*>(data), len);
}
void PngFlush(png_structp) {}
}  // namespace

std::string EncodePng(const RgbaImage& img, int compression) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("PNG encoding failed");
  }
  png_set_write_fn(png, &out, PngWrite, PngFlush);
  png_set_compression_level(png, compression);
  png_set_IHDR(png, info, img.width, img.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < img.height; ++y)
    png_write_row(png, const_cast<png_bytep>(&img.rgba[static_cast<size_t>(y) * img.width * 4]));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

void WritePng(const std::string& diskPath, const RgbaImage& img) {
  WriteBytes(diskPath, EncodePng(img));
}

std::string EncodeJpeg(const RgbaImage& img, int quality) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  unsigned char* mem = nullptr;
  unsigned long memSize = 0;
  jpeg_mem_dest(&cinfo, &mem, &memSize);
  cinfo.image_width = static_cast<JDIMENSION>(img.width);
  cinfo.image_height = static_cast<JDIMENSION>(img.height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<uint8_t> row(static_cast<size_t>(img.width) * 3);
  while (cinfo.next_scanline < cinfo.image_height) {
    const uint8_t* src = &img.rgba[static_cast<size_t>(cinfo.next_scanline) * img.width * 4];
    for (int x = 0; x < img.width; ++x) {
      row[x * 3] = src[x * 4];
      row[x * 3 + 1] = src[x * 4 + 1];
      row[x * 3 + 2] = src[x * 4 + 2];
    }
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&cinfo, &r, 1);
  }
  jpeg_finish_compress(&cinfo);
  std::string out(reinterpret_cast<char*>(mem), memSize);
  jpeg_destroy_compress(&cinfo);
  free(mem);
  return out;
}

void WriteJpeg(const std::string& diskPath, const RgbaImage& img, int quality) {
  WriteBytes(diskPath, EncodeJpeg(img, quality));
}

}  // namespace content
