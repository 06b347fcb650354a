// Output helpers of the content generator: folders, text files with CR LF, PNG and JPEG encoding.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace content {

// Where the generator writes: the game folder and the folder of embedded files.
struct OutputDirs {
  std::string game;   // e.g. build/game
  std::string embed;  // e.g. build/embed
};

// Game paths use "\" as the game writes them; this turns them into disk paths
// under `root` and creates the parent folders.
std::string DiskPath(const std::string& root, const std::string& gamePath);

void WriteBytes(const std::string& diskPath, const std::string& bytes);
// Lines of 8-bit text (Latin-1), each ended with CR LF.
void WriteTextLines(const std::string& diskPath, const std::vector<std::string>& lines);
// UTF-8 to Latin-1 (characters outside Latin-1 become '?').
std::string ToLatin1(const std::string& utf8);

// RGBA8 (straight, not premultiplied) pixels.
struct RgbaImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  RgbaImage() = default;
  RgbaImage(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
  uint8_t* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// PNG bytes (deterministic: no time chunks). compression 0..9.
std::string EncodePng(const RgbaImage& img, int compression = 6);
void WritePng(const std::string& diskPath, const RgbaImage& img);
// JPEG bytes (alpha ignored), quality 0..100.
std::string EncodeJpeg(const RgbaImage& img, int quality = 88);
void WriteJpeg(const std::string& diskPath, const RgbaImage& img, int quality = 88);

}  // namespace content
