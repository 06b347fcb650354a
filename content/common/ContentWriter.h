// Output helpers of the content generator: folders, text files with CR LF, PNG and JPEG files.
#pragma once

#include <string>
#include <vector>

#include "formats/RgbaImage.h"

namespace content {

// Where the generator writes: the game folder, the folder of embedded files and the icons.
struct OutputDirs {
  std::string game;   // e.g. build/game
  std::string embed;  // e.g. build/embed
  std::string icons;  // e.g. build/icons, laid out as share/icons/hicolor/
};

// Game paths use "\" as the game writes them; this turns them into disk paths
// under `root` and creates the parent folders.
std::string DiskPath(const std::string& root, const std::string& gamePath);

void WriteBytes(const std::string& diskPath, const std::string& bytes);
// Lines of 8-bit text (Latin-1), each ended with CR LF.
void WriteTextLines(const std::string& diskPath, const std::vector<std::string>& lines);
// UTF-8 to Latin-1 (characters outside Latin-1 become '?').
std::string ToLatin1(const std::string& utf8);

// PNG bytes of a picture (compression 0..9); throws when it cannot be encoded.
std::string PngBytes(const formats::RgbaImage& img, int compression = 6);
void WritePng(const std::string& diskPath, const formats::RgbaImage& img, int compression = 6);
// JPEG (alpha ignored), quality 0..100; throws when it cannot be encoded.
void WriteJpeg(const std::string& diskPath, const formats::RgbaImage& img, int quality = 88);

}  // namespace content
