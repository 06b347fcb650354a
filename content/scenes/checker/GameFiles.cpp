// Reads game data the way the game does: 8-bit lines, "|" fields, C-like numbers, and paths
// whose components match case-insensitively.
#include "scenes/checker/GameFiles.h"

#include <jpeglib.h>
#include <png.h>
#include <strings.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace content::check {

namespace fs = std::filesystem;

// Walks the path one component at a time from root, so "media\Tools\x.txt" narrows cur to media,
// then Tools, then the file. Both slash kinds separate components, and the result carries the
// spelling found on disk.
std::optional<std::string> ResolveGamePath(const std::string& root, const std::string& gamePath) {
  fs::path cur(root);
  size_t start = 0;
  while (start <= gamePath.size()) {
    size_t end = gamePath.find_first_of("\\/", start);
    if (end == std::string::npos) end = gamePath.size();
    std::string part = gamePath.substr(start, end - start);
    start = end + 1;
    // Leading, doubled or trailing separators yield empty parts. Skipping them keeps a leading
    // slash from replacing root, since appending an absolute path to an fs::path discards what
    // came before.
    if (part.empty()) {
      if (end == gamePath.size()) break;
      continue;
    }
    std::error_code ec;
    // An exact spelling wins; the folder is scanned only without one, which matters where names
    // differing only in case can coexist.
    if (fs::exists(cur / part, ec)) {
      cur /= part;
    } else {
      bool found = false;
      // With ec, a folder that can't be opened gives an empty loop rather than an exception, so
      // the result is nullopt.
      for (const auto& e : fs::directory_iterator(cur, ec)) {
        std::string name = e.path().filename().string();
        if (strcasecmp(name.c_str(), part.c_str()) == 0) {
          cur /= name;
          found = true;
          break;
        }
      }
      if (!found) return std::nullopt;
    }
    if (end == gamePath.size()) break;
  }
  return cur.string();
}

std::optional<std::vector<std::string>> ReadGameLines(const std::string& diskPath) {
  std::ifstream in(diskPath, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> lines;
  std::string cur;
  bool pending = false;
  for (char c : bytes) {
    if (c == '\n' || c == '\0') {
      lines.push_back(cur);
      cur.clear();
      pending = false;
    } else if (c != '\r') {
      cur += c;
      pending = true;
    }
  }
  // Keeps a last line without a terminator: "a\nb" and "a\nb\n" both give two lines.
  if (pending) lines.push_back(cur);
  return lines;
}

// Empty fields are kept, so positions stay stable: "a||b" gives "a", "", "b", and an empty line
// gives one empty field.
std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> f;
  size_t start = 0;
  for (;;) {
    size_t bar = line.find('|', start);
    if (bar == std::string::npos) {
      f.push_back(line.substr(start));
      return f;
    }
    f.push_back(line.substr(start, bar - start));
    start = bar + 1;
  }
}

// Parsing stops at the first character that doesn't fit, so "12px" gives 12. Text without a
// leading number gives 0, indistinguishable from a real zero.
double AtoF(const std::string& s) {
  return std::atof(s.c_str());
}
long AtoI(const std::string& s) {
  return std::atol(s.c_str());
}

std::optional<RgbaImage> LoadPngFile(const std::string& diskPath) {
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, diskPath.c_str())) return std::nullopt;
  // Must be set between the two read calls: libpng then converts any source layout to four 8-bit
  // channels.
  img.format = PNG_FORMAT_RGBA;
  RgbaImage out(static_cast<int>(img.width), static_cast<int>(img.height));
  if (!png_image_finish_read(&img, nullptr, out.rgba.data(), 0, nullptr)) {
    png_image_free(&img);
    return std::nullopt;
  }
  return out;
}

namespace {
struct JpegError {
  // Must stay the first member, because OnJpegError casts the pointer to it back to JpegError.
  jpeg_error_mgr mgr;
  jmp_buf jump;
};
void OnJpegError(j_common_ptr cinfo) {
  // libjpeg requires error_exit not to return, and its default handler ends the process; jumping
  // turns a bad image into nullopt.
  std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}
}  // namespace

std::optional<RgbaImage> LoadJpegFile(const std::string& diskPath) {
  FILE* f = std::fopen(diskPath.c_str(), "rb");
  if (!f) return std::nullopt;
  jpeg_decompress_struct cinfo;
  JpegError err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = OnJpegError;
  // Kept outside the setjmp frame so the result survives a longjmp.
  static thread_local RgbaImage out;
  out = RgbaImage();
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    std::fclose(f);
    return std::nullopt;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_stdio_src(&cinfo, f);
  jpeg_read_header(&cinfo, TRUE);
  // Belongs after the header read, which sets defaults, and before decompression starts. Grayscale
  // files then also arrive as three channels.
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  out = RgbaImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height));
  std::vector<unsigned char> row(static_cast<size_t>(cinfo.output_width) * 3);
  while (cinfo.output_scanline < cinfo.output_height) {
    // Taken before the read, which advances output_scanline.
    int y = static_cast<int>(cinfo.output_scanline);
    unsigned char* rp = row.data();
    jpeg_read_scanlines(&cinfo, &rp, 1);
    for (int x = 0; x < out.width; ++x) {
      uint8_t* o = out.At(x, y);
      o[0] = row[x * 3], o[1] = row[x * 3 + 1], o[2] = row[x * 3 + 2], o[3] = 255;
    }
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  std::fclose(f);
  // A static isn't moved implicitly on return; without std::move the pixels would be copied.
  return std::move(out);
}

}  // namespace content::check
