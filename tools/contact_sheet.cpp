// Lays screen shots out side by side, shrunk, so that an author can look at many scenes at once:
// kessa2_contact_sheet <out.png or out.jpg> <columns> <thumbnail width> <picture>...
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "formats/ImageFile.h"
#include "formats/Jpeg.h"
#include "formats/Png.h"

namespace {

// Box filter: each thumbnail pixel is the mean of the pixels it covers, so fine detail averages
// out rather than flickering as it would with every n-th pixel.
void Shrink(const formats::RgbaImage& src, formats::RgbaImage& sheet, int ox, int oy, int w,
            int h) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int x0 = x * src.width / w, x1 = std::max(x0 + 1, (x + 1) * src.width / w);
      int y0 = y * src.height / h, y1 = std::max(y0 + 1, (y + 1) * src.height / h);
      unsigned sum[3] = {0, 0, 0};
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
          const uint8_t* p = &src.rgba[(static_cast<size_t>(sy) * src.width + sx) * 4];
          for (int c = 0; c < 3; ++c) sum[c] += p[c];
        }
      unsigned n = static_cast<unsigned>((x1 - x0) * (y1 - y0));
      uint8_t* d = sheet.At(ox + x, oy + y);
      for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>(sum[c] / n);
      d[3] = 255;
    }
}

// A sheet of many screen shots is a photograph-like picture: as a JPEG it is a tenth of the PNG.
bool Save(const formats::RgbaImage& sheet, const std::string& path) {
  if (path.size() < 4 || path.compare(path.size() - 4, 4, ".jpg") != 0)
    return formats::SavePng(sheet, path, 6);
  std::optional<std::string> jpeg = formats::EncodeJpeg(sheet, 88);
  if (!jpeg) return false;
  std::ofstream f(path, std::ios::binary);
  f.write(jpeg->data(), static_cast<std::streamsize>(jpeg->size()));
  return static_cast<bool>(f.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr,
                 "usage: kessa2_contact_sheet <out.png|out.jpg> <columns> <thumbnail width> "
                 "<picture>...\n");
    return 2;
  }
  const int cols = std::atoi(argv[2]), thumbW = std::atoi(argv[3]);
  if (cols < 1 || thumbW < 8) {
    std::fprintf(stderr, "kessa2_contact_sheet: columns must be 1 or more, widths 8 or more\n");
    return 2;
  }
  std::vector<formats::RgbaImage> pictures;
  for (int i = 4; i < argc; ++i) {
    auto img = formats::LoadImageFile(argv[i]);
    if (!img || img->width < 1 || img->height < 1) {
      std::fprintf(stderr, "kessa2_contact_sheet: cannot read %s\n", argv[i]);
      return 1;
    }
    pictures.push_back(std::move(*img));
  }
  const int gap = 4;
  const int thumbH = thumbW * pictures[0].height / pictures[0].width;
  const int rows = (static_cast<int>(pictures.size()) + cols - 1) / cols;
  formats::RgbaImage sheet(cols * (thumbW + gap) + gap, rows * (thumbH + gap) + gap);
  for (size_t i = 3; i < sheet.rgba.size(); i += 4) sheet.rgba[i] = 255;  // black gaps
  for (size_t i = 0; i < pictures.size(); ++i) {
    int c = static_cast<int>(i) % cols, r = static_cast<int>(i) / cols;
    Shrink(pictures[i], sheet, gap + c * (thumbW + gap), gap + r * (thumbH + gap), thumbW, thumbH);
  }
  if (!Save(sheet, argv[1])) {
    std::fprintf(stderr, "kessa2_contact_sheet: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
