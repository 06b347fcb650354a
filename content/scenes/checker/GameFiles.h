// Reads game data the way the game does: 8-bit lines, "|" fields, C-like numbers, and paths
// whose components match case-insensitively.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/ContentWriter.h"

namespace content::check {

// A disk path for a game path ("media\Tools\Tools.TXT") under `root`, each component matched
// without regard to case as the game's file layer does; nullopt when something is missing.
std::optional<std::string> ResolveGamePath(const std::string& root, const std::string& gamePath);

// Lines of a text file: a line ends at LF or a zero byte, CR is dropped anywhere.
std::optional<std::vector<std::string>> ReadGameLines(const std::string& diskPath);
std::vector<std::string> SplitFields(const std::string& line);
double AtoF(const std::string& s);
long AtoI(const std::string& s);

std::optional<RgbaImage> LoadPngFile(const std::string& diskPath);
std::optional<RgbaImage> LoadJpegFile(const std::string& diskPath);

}  // namespace content::check
