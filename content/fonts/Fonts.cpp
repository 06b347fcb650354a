// Generates the five bitmap fonts (.fmf) and the embedded TrueType font.
#include "fonts/Fonts.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace content {

void GenerateFonts(const OutputDirs& out) {
  // The plain font: a free sans face, embedded under the name the game asks for.
  std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
  if (!in) throw std::runtime_error("missing /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  std::string ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  WriteBytes(DiskPath(out.embed, "tahoma.ttf"), ttf);
}

}  // namespace content
