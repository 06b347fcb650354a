// Output helpers of the content generator: folders, text files, PNG and JPEG files.
#include "common/ContentWriter.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "formats/Jpeg.h"
#include "formats/Png.h"

namespace content {

// Puts generated content on disk: game paths become real paths, text becomes Latin-1 bytes with CR
// LF ends, and pictures become PNG or JPEG bytes. The text and picture writers build their whole
// output in memory and hand it to WriteBytes, which compares it with the file already there.
// DiskPath creates the parent folders and WriteBytes does not, so the folder must exist before a
// write. Failures surface as std::runtime_error or filesystem exceptions.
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
    // The inner scope closes this reader before the same path is opened for truncation. A missing
    // file simply fails to open and falls through to the write.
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
    // A byte that starts no valid sequence, or a two-byte lead at the very end, keeps these
    // defaults: one '?' and one byte consumed.
    uint32_t cp = '?';
    size_t n = 1;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
      // For example C3 A9 gives (3 << 6) | 0x29 = 0xE9, which is é in Latin-1.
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
        // E2 80 99 gives 0x2019, so a curly apostrophe becomes a plain one.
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
    // Skipping the whole sequence yields one output character for it, not one per byte; a
    // truncated tail steps past the end and stops the loop.
    i += n;
  }
  return out;
}

std::string PngBytes(const formats::RgbaImage& img, int compression) {
  std::optional<std::string> png = formats::EncodePng(img, compression);
  if (!png) throw std::runtime_error("PNG encoding failed");
  // Without the move, returning the optional's content would copy the string.
  return std::move(*png);
}

void WritePng(const std::string& diskPath, const formats::RgbaImage& img, int compression) {
  WriteBytes(diskPath, PngBytes(img, compression));
}

void WriteJpeg(const std::string& diskPath, const formats::RgbaImage& img, int quality) {
  std::optional<std::string> jpeg = formats::EncodeJpeg(img, quality);
  if (!jpeg) throw std::runtime_error("JPEG encoding failed");
  WriteBytes(diskPath, *jpeg);
}

}  // namespace content
