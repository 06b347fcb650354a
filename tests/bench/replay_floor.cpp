// The floor of one screen: its recorded draw list replayed by a bare SDL program, frame after
// frame at the game's pace, as the least work that screen's picture needs on this renderer. With
// --start, the floor of start-up: the first main-menu frame drawn once, from its pictures and fonts
// read and decoded.
#include <SDL.h>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/Measures.h"

namespace {

enum class Kind { Clip, ClipOff, Clear, Fill, Copy, Geometry, Read, ReadAll, Present };

struct Op {
  Kind kind = Kind::Present;
  int texture = -1;
  SDL_Rect rect{};  // a clip, a read, a copy's source
  SDL_FRect dst{};
  SDL_Color colour{255, 255, 255, 255};
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_ScaleMode scale = SDL_ScaleModeNearest;
  double angle = 0;
  bool hasCentre = false;
  SDL_FPoint centre{};
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

struct TextureFile {
  int w = 0, h = 0;
  std::string file;
  // Where the game's texture came from: the game's file, magnified mx by my times, alpha tested.
  std::string source;
  int mx = 1, my = 1;
  bool alphaTested = false;
};

struct DrawList {
  int w = 0, h = 0;
  std::map<int, TextureFile> textures;
  std::string frameFile;
  std::string renderer;  // the game's
  std::vector<Op> ops;
};

bool Fail(const std::string& why) {
  std::fprintf(stderr, "replay: %s\n", why.c_str());
  return false;
}

SDL_BlendMode Blend(const std::string& name) {
  if (name == "none") return SDL_BLENDMODE_NONE;
  if (name == "add") return SDL_BLENDMODE_ADD;
  if (name == "mod") return SDL_BLENDMODE_MOD;
  if (name == "mul") return SDL_BLENDMODE_MUL;
  return SDL_BLENDMODE_BLEND;
}

bool ReadColour(std::istream& in, SDL_Color& c) {
  int r, g, b, a;
  if (!(in >> r >> g >> b >> a)) return false;
  c = SDL_Color{Uint8(r), Uint8(g), Uint8(b), Uint8(a)};
  return true;
}

// The texture's state as written after a copy or a shape: blend, sampling, colour and alpha.
bool ReadState(std::istream& in, Op& op) {
  std::string blend, scale;
  if (!(in >> blend >> scale)) return false;
  op.blend = Blend(blend);
  op.scale = scale == "linear" ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
  return ReadColour(in, op.colour);
}

bool Parse(const std::string& folder, DrawList& list) {
  std::ifstream in(folder + "/draws.txt");
  if (!in) return Fail("no " + folder + "/draws.txt");
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::istringstream ls(line);
    std::string word;
    if (!(ls >> word) || word[0] == '#') continue;
    Op op;
    bool ok = true;
    if (word == "kessa2-draws") {
      continue;
    } else if (word == "screen") {
      ok = bool(ls >> list.w >> list.h);
      if (ok) continue;
    } else if (word == "texture") {
      int id;
      TextureFile t;
      ok = bool(ls >> id >> t.w >> t.h >> t.file);
      if (ok) {
        list.textures[id] = t;
        continue;
      }
    } else if (word == "source") {
      int id = -1, alpha = 0;
      ok = bool(ls >> id) && list.textures.count(id) &&
           bool(ls >> list.textures[id].mx >> list.textures[id].my >> alpha);
      std::string rest;
      if (ok && std::getline(ls >> std::ws, rest)) {
        list.textures[id].source = rest;
        list.textures[id].alphaTested = alpha != 0;
        continue;
      }
      ok = false;
    } else if (word == "renderer") {
      ok = bool(ls >> list.renderer);
      if (ok) continue;
    } else if (word == "frame") {
      ok = bool(ls >> list.frameFile);
      if (ok) continue;
    } else if (word == "clip") {
      std::string first;
      ls >> first;
      if (first == "off") {
        op.kind = Kind::ClipOff;
      } else {
        op.kind = Kind::Clip;
        op.rect.x = std::atoi(first.c_str());
        ok = bool(ls >> op.rect.y >> op.rect.w >> op.rect.h);
      }
    } else if (word == "clear") {
      op.kind = Kind::Clear;
      ok = ReadColour(ls, op.colour);
    } else if (word == "fill") {
      op.kind = Kind::Fill;
      std::string blend;
      ok = bool(ls >> op.dst.x >> op.dst.y >> op.dst.w >> op.dst.h >> blend) &&
           ReadColour(ls, op.colour);
      op.blend = Blend(blend);
    } else if (word == "copy") {
      op.kind = Kind::Copy;
      std::string cx, cy;
      int flip = 0;
      ok = bool(ls >> op.texture >> op.rect.x >> op.rect.y >> op.rect.w >> op.rect.h >> op.dst.x >>
                op.dst.y >> op.dst.w >> op.dst.h >> op.angle >> cx >> cy >> flip) &&
           ReadState(ls, op);
      op.flip = SDL_RendererFlip(flip);
      if (cx != "none") {
        op.hasCentre = true;
        op.centre = SDL_FPoint{std::strtof(cx.c_str(), nullptr), std::strtof(cy.c_str(), nullptr)};
      }
    } else if (word == "geometry") {
      op.kind = Kind::Geometry;
      int nv = 0, ni = 0;
      ok = bool(ls >> op.texture) && ReadState(ls, op) && bool(ls >> nv);
      for (int i = 0; ok && i < nv; ++i) {
        SDL_Vertex v{};
        ok = bool(ls >> v.position.x >> v.position.y) && ReadColour(ls, v.color) &&
             bool(ls >> v.tex_coord.x >> v.tex_coord.y);
        op.vertices.push_back(v);
      }
      ok = ok && bool(ls >> ni);
      for (int i = 0; ok && i < ni; ++i) {
        int k;
        ok = bool(ls >> k) && k >= 0 && k < nv;
        op.indices.push_back(k);
      }
    } else if (word == "read") {
      std::string first;
      ls >> first;
      if (first == "all") {
        op.kind = Kind::ReadAll;
      } else {
        op.kind = Kind::Read;
        op.rect.x = std::atoi(first.c_str());
        ok = bool(ls >> op.rect.y >> op.rect.w >> op.rect.h);
      }
    } else if (word == "present") {
      op.kind = Kind::Present;
    } else {
      ok = false;
    }
    if (!ok) return Fail(folder + "/draws.txt line " + std::to_string(number) + ": " + line);
    if ((op.kind == Kind::Copy || (op.kind == Kind::Geometry && op.texture >= 0)) &&
        !list.textures.count(op.texture))
      return Fail("line " + std::to_string(number) + " draws an unlisted texture");
    list.ops.push_back(std::move(op));
  }
  if (list.w <= 0 || list.h <= 0) return Fail("no screen size in " + folder + "/draws.txt");
  if (list.ops.empty() || list.ops.back().kind != Kind::Present)
    return Fail(folder + "/draws.txt does not end with its present");
  return true;
}

bool ReadRaw(const std::string& path, std::vector<unsigned char>& bytes, size_t size) {
  std::ifstream in(path, std::ios::binary);
  bytes.assign(size, 0);
  in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size));
  return bool(in);
}

// The renderer the game would make: SDL's pick when SDL_RENDER_DRIVER names one, with the same
// hints and flags as the game's window.
SDL_Renderer* MakeRenderer(SDL_Window* w) {
  const char* video = SDL_GetCurrentVideoDriver();
  if (video && SDL_strcmp(video, "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  return r;
}

double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Pixels written per frame, in screens: every target rectangle cut to the screen and the clip.
double Fill(const DrawList& list) {
  const SDL_FRect screen{0, 0, float(list.w), float(list.h)};
  SDL_FRect clip = screen;
  double area = 0;
  auto add = [&](SDL_FRect r) {
    const float x0 = std::max(r.x, clip.x), y0 = std::max(r.y, clip.y);
    const float x1 = std::min(r.x + r.w, clip.x + clip.w),
                y1 = std::min(r.y + r.h, clip.y + clip.h);
    if (x1 > x0 && y1 > y0) area += double(x1 - x0) * double(y1 - y0);
  };
  for (const Op& op : list.ops) {
    switch (op.kind) {
      case Kind::Clip:
        clip = SDL_FRect{float(op.rect.x), float(op.rect.y), float(op.rect.w), float(op.rect.h)};
        clip.w = std::min(clip.x + clip.w, screen.w) - std::max(clip.x, 0.0f);
        clip.h = std::min(clip.y + clip.h, screen.h) - std::max(clip.y, 0.0f);
        clip.x = std::max(clip.x, 0.0f);
        clip.y = std::max(clip.y, 0.0f);
        break;
      case Kind::ClipOff:
        clip = screen;
        break;
      case Kind::Clear:
        area += double(list.w) * list.h;
        break;
      case Kind::Fill:
      case Kind::Copy:
        add(op.dst);
        break;
      case Kind::Geometry: {
        // A shape's bounding box: a little more than it covers, never less.
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const SDL_Vertex& v : op.vertices) {
          x0 = std::min(x0, v.position.x);
          y0 = std::min(y0, v.position.y);
          x1 = std::max(x1, v.position.x);
          y1 = std::max(y1, v.position.y);
        }
        if (!op.vertices.empty()) add(SDL_FRect{x0, y0, x1 - x0, y1 - y0});
        break;
      }
      default:
        break;
    }
  }
  return area / (double(list.w) * list.h);
}

// A large veil blended by the CPU straight into the software renderer's surface, as the game's
// platform does (SDL's own fill takes each pixel apart through its format, several times slower):
// the same arithmetic as SDL's fill, so the same picture. False where it does not apply.
bool VeilOnSurface(SDL_Window* window, SDL_Renderer* r, const SDL_FRect& dst, SDL_Color c) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface || !surface->format || surface->format->BytesPerPixel != 4 ||
      surface->format->BitsPerPixel < 24)
    return false;
  const SDL_PixelFormat& f = *surface->format;
  SDL_Rect rc{int(dst.x), int(dst.y), std::max(int(dst.w), 1), std::max(int(dst.h), 1)};
  SDL_Rect clip{0, 0, surface->w, surface->h};
  if (SDL_RenderIsClipEnabled(r)) {
    SDL_Rect set;
    SDL_RenderGetClipRect(r, &set);
    if (!SDL_IntersectRect(&clip, &set, &clip)) return true;
  }
  if (!SDL_IntersectRect(&rc, &clip, &rc)) return true;
  if (SDL_RenderFlush(r) != 0) return false;
  uint16_t keep[4] = {0, 0, 0, 0};
  uint8_t add[4] = {0, 0, 0, 0};
  const unsigned inva = 255u - c.a;
  auto channel = [&](uint32_t mask, unsigned shift, uint8_t value) {
    if (!mask || shift % 8 != 0) return false;
    const unsigned byte = SDL_BYTEORDER == SDL_LIL_ENDIAN ? shift / 8 : 3 - shift / 8;
    keep[byte] = static_cast<uint16_t>(inva);
    add[byte] = static_cast<uint8_t>(unsigned(value) * c.a / 255u);
    return true;
  };
  if (!channel(f.Rmask, f.Rshift, c.r) || !channel(f.Gmask, f.Gshift, c.g) ||
      !channel(f.Bmask, f.Bshift, c.b))
    return false;
  if (f.Amask && !channel(f.Amask, f.Ashift, 255)) return false;
  uint8_t outcome[4][256];
  for (int b = 0; b < 4; ++b)
    for (unsigned v = 0; v < 256; ++v)
      outcome[b][v] = static_cast<uint8_t>(v * keep[b] / 255u + add[b]);
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  for (int y = rc.y; y < rc.y + rc.h; ++y) {
    uint8_t* p = static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch +
                 static_cast<size_t>(rc.x) * 4;
    for (int x = 0; x < rc.w; ++x, p += 4) {
      p[0] = outcome[0][p[0]];
      p[1] = outcome[1][p[1]];
      p[2] = outcome[2][p[2]];
      p[3] = outcome[3][p[3]];
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return true;
}

// ---- The start-up floor: the first menu frame's pictures and fonts read from the game folder
// and decoded with the game's decoders (libpng, libjpeg-turbo), with nothing of the game's code.

struct Picture {
  int w = 0, h = 0;
  std::vector<unsigned char> rgba;
};

bool ReadGameFile(const std::string& gamePath, std::string& bytes) {
  std::string path = gamePath;
  std::replace(path.begin(), path.end(), '\\', '/');
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

uint32_t BigEndian32(const unsigned char* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// A PNG's length found by walking its chunks to IEND, as the game finds it in a font file.
size_t PngExtent(const unsigned char* data, size_t size) {
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (size < 8 || std::memcmp(data, kSignature, 8) != 0) return 0;
  size_t pos = 8;
  while (pos + 12 <= size) {
    const size_t length = BigEndian32(data + pos);
    const bool end = std::memcmp(data + pos + 4, "IEND", 4) == 0;
    if (length > size - pos - 12) return 0;
    pos += 12 + length;
    if (end) return pos;
  }
  return 0;
}

bool DecodePng(const unsigned char* data, size_t size, Picture& out) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size)) return false;
  image.format = PNG_FORMAT_RGBA;
  image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  out.w = int(image.width);
  out.h = int(image.height);
  out.rgba.resize(size_t(out.w) * size_t(out.h) * 4);
  const bool ok = png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

bool DecodeJpeg(const unsigned char* data, size_t size, Picture& out) {
  jpeg_decompress_struct cinfo;
  JpegError err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = [](j_common_ptr c) {
    std::longjmp(reinterpret_cast<JpegError*>(c->err)->jump, 1);
  };
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
  if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  // Straight into RGBA: the same pixels as the game's RGB spread out, with less work.
  cinfo.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&cinfo);
  out.w = int(cinfo.output_width);
  out.h = int(cinfo.output_height);
  out.rgba.resize(size_t(out.w) * size_t(out.h) * 4);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = out.rgba.data() + size_t(cinfo.output_scanline) * size_t(out.w) * 4;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

// The game's mask colour made transparent, as its pictures are loaded.
void Mask(Picture& p) {
  for (size_t i = 0; i + 3 < p.rgba.size(); i += 4)
    if (p.rgba[i] == 255 && p.rgba[i + 1] == 0 && p.rgba[i + 2] == 255) p.rgba[i + 3] = 0;
}

// A font file's glyph pictures decoded on up to four threads and packed into sheets the way the
// game packs them (plain characters, the signs from 128 and the letters from 192 on sheets of their
// own; in each, tallest first, on shelves of a 1024-wide sheet, a clear pixel between); the result
// holds each sheet, then every glyph too large to share one.
bool DecodeFont(const std::string& bytes, std::vector<Picture>& out) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t pos = 0;
  auto int32 = [&](int32_t& v) {
    if (pos + 4 > bytes.size()) return false;
    v = int32_t(uint32_t(data[pos]) | uint32_t(data[pos + 1]) << 8 | uint32_t(data[pos + 2]) << 16 |
                uint32_t(data[pos + 3]) << 24);
    pos += 4;
    return true;
  };
  auto line = [&] {
    std::string l;
    while (pos < bytes.size() && data[pos] != '\n') l += char(data[pos++]);
    if (pos < bytes.size()) ++pos;
    if (!l.empty() && l.back() == '\r') l.pop_back();
    return l;
  };
  // A character's layer given twice keeps its last picture, in the place of its first.
  std::map<std::pair<int32_t, std::string>, size_t> slot;
  std::vector<std::pair<const unsigned char*, size_t>> pngs;
  std::vector<int> groups;
  while (pos < bytes.size()) {
    int32_t code = 0, length = 0, v = 0;
    if (!int32(code)) return false;
    const std::string layer = line();
    if (!int32(length)) return false;
    const size_t extent = PngExtent(data + pos, bytes.size() - pos);
    if (extent == 0) return false;
    auto [at, fresh] = slot.try_emplace({code, layer}, pngs.size());
    if (fresh) {
      pngs.emplace_back(data + pos, extent);
      groups.push_back(code < 128 ? 0 : code < 192 ? 1 : 2);
    } else
      pngs[at->second] = {data + pos, extent};
    pos += extent;
    line();
    for (int i = 0; i < 6; ++i)
      if (!int32(v)) return false;
    line();
  }
  std::vector<Picture> glyphs(pngs.size());
  std::vector<char> decoded(pngs.size(), 0);
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i; (i = next.fetch_add(1)) < pngs.size();)
      decoded[i] = DecodePng(pngs[i].first, pngs[i].second, glyphs[i]);
  };
  const size_t helpers =
      pngs.size() < 16 ? 0 : std::min<size_t>(std::thread::hardware_concurrency(), 4);
  std::vector<std::thread> threads;
  for (size_t t = 1; t < helpers; ++t) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();
  if (std::count(decoded.begin(), decoded.end(), 0) > 0) return false;

  constexpr int kWidth = 1024, kMaxHeight = 2048, kLargest = 256, kGutter = 1;
  struct Place {
    size_t glyph;
    int sheet, x, y;
  };
  std::vector<size_t> order;
  for (size_t i = 0; i < glyphs.size(); ++i)
    if (glyphs[i].w <= kLargest && glyphs[i].h <= kLargest) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return groups[a] != groups[b] ? groups[a] < groups[b] : glyphs[a].h > glyphs[b].h;
  });
  std::vector<Place> places;
  std::vector<int> heights;
  int x = kGutter, y = kGutter, shelf = 0;
  for (size_t i : order) {
    const Picture& g = glyphs[i];
    if (!places.empty() && groups[places.back().glyph] != groups[i]) {
      heights.push_back(0);
      x = y = kGutter;
      shelf = 0;
    }
    if (heights.empty()) heights.push_back(0);
    if (x + g.w + kGutter > kWidth) {
      x = kGutter;
      y += shelf + kGutter;
      shelf = 0;
    }
    if (y + g.h + kGutter > kMaxHeight) {
      heights.push_back(0);
      x = y = kGutter;
      shelf = 0;
    }
    places.push_back({i, int(heights.size()) - 1, x, y});
    heights.back() = std::max(heights.back(), y + g.h + kGutter);
    shelf = std::max(shelf, g.h);
    x += g.w + kGutter;
  }
  for (size_t n = 0; n < heights.size(); ++n) {
    Picture sheet;
    sheet.w = kGutter;
    for (const Place& pl : places)
      if (pl.sheet == int(n)) sheet.w = std::max(sheet.w, pl.x + glyphs[pl.glyph].w + kGutter);
    sheet.h = heights[n];
    sheet.rgba.assign(size_t(sheet.w) * size_t(sheet.h) * 4, 0);
    for (const Place& pl : places) {
      if (pl.sheet != int(n)) continue;
      const Picture& g = glyphs[pl.glyph];
      for (int row = 0; row < g.h; ++row)
        std::memcpy(&sheet.rgba[(size_t(pl.y + row) * size_t(sheet.w) + size_t(pl.x)) * 4],
                    &g.rgba[size_t(row) * size_t(g.w) * 4], size_t(g.w) * 4);
    }
    out.push_back(std::move(sheet));
  }
  for (size_t i = 0; i < glyphs.size(); ++i)
    if (glyphs[i].w > kLargest || glyphs[i].h > kLargest) out.push_back(std::move(glyphs[i]));
  return true;
}

// Every picture a recorded texture came from, read and decoded once per file; a texture's pixels
// are the decoded picture of its size (a font's sheet), alpha tested where the game's was.
bool TexturesFromFiles(SDL_Renderer* r, const DrawList& list, std::map<int, SDL_Texture*>& out) {
  std::map<std::string, std::vector<Picture>> files;
  for (const auto& [id, t] : list.textures) {
    if (t.source.empty()) return Fail("texture " + std::to_string(id) + " came from no file");
    if (t.mx != 1 || t.my != 1)
      return Fail("texture " + std::to_string(id) + " is magnified: not made from its file here");
    auto found = files.find(t.source);
    if (found == files.end()) {
      std::string bytes;
      if (!ReadGameFile(t.source, bytes)) return Fail("cannot read " + t.source);
      std::vector<Picture> pictures;
      const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
      bool ok = false;
      const std::string ext = t.source.size() > 4 ? t.source.substr(t.source.size() - 4) : "";
      if (ext == ".fmf" || ext == ".FMF") {
        ok = DecodeFont(bytes, pictures);
      } else {
        Picture p;
        ok = bytes.size() >= 2 && uint8_t(bytes[0]) == 0xFF && uint8_t(bytes[1]) == 0xD8
                 ? DecodeJpeg(data, bytes.size(), p)
                 : DecodePng(data, bytes.size(), p);
        Mask(p);
        pictures.push_back(std::move(p));
      }
      if (!ok) return Fail("cannot decode " + t.source);
      found = files.emplace(t.source, std::move(pictures)).first;
    }
    const Picture* p = nullptr;
    for (const Picture& c : found->second)
      if (c.w == t.w && c.h == t.h) p = &c;
    if (!p)
      return Fail(t.source + " holds no picture of " + std::to_string(t.w) + "x" +
                  std::to_string(t.h));
    std::vector<unsigned char> tested;
    const unsigned char* pixels = p->rgba.data();
    if (t.alphaTested) {
      tested = p->rgba;
      for (size_t i = 3; i < tested.size(); i += 4) tested[i] = tested[i] >= 128 ? 255 : 0;
      pixels = tested.data();
    }
    SDL_Texture* tex =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.w, t.h);
    if (!tex) return Fail(std::string("texture: ") + SDL_GetError());
    SDL_UpdateTexture(tex, nullptr, pixels, t.w * 4);
    out[id] = tex;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const bool start = argc > 2 && std::strcmp(argv[1], "--start") == 0;
  if (argc < 2 || (std::strcmp(argv[1], "--start") == 0 && !start)) {
    std::fprintf(stderr,
                 "usage: kessa2_bench_replay <recorded folder> [frames] | --start <recorded first "
                 "menu frame> (from the game folder)\n");
    return 2;
  }
  const std::string folder = start ? argv[2] : argv[1];
  const int frames = !start && argc > 2 ? std::max(1, std::atoi(argv[2])) : 300;
  DrawList list;
  if (!Parse(folder, list)) return 1;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail(std::string("no video: ") + SDL_GetError()), 1;
  SDL_Window* window = SDL_CreateWindow("Kessa Drevlin 2", SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, list.w, list.h, SDL_WINDOW_SHOWN);
  SDL_Renderer* r = window ? MakeRenderer(window) : nullptr;
  if (!r) return Fail(std::string("no renderer: ") + SDL_GetError()), 1;
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(r, &ow, &oh);
  if (ow != list.w || oh != list.h)
    return Fail("the window is " + std::to_string(ow) + "x" + std::to_string(oh) + ", not " +
                std::to_string(list.w) + "x" + std::to_string(list.h)),
           1;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(r, &info);

  const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // Only the game's own renderer replays its frame: another would measure other work.
  if (!list.renderer.empty() && list.renderer != "unknown" && list.renderer != info.name)
    return Fail("the game drew with " + list.renderer + ", this replay would with " + info.name), 1;

  std::map<int, SDL_Texture*> textures;
  if (start && !TexturesFromFiles(r, list, textures)) return 1;
  for (const auto& [id, t] : start ? std::map<int, TextureFile>{} : list.textures) {
    std::vector<unsigned char> px;
    if (!ReadRaw(folder + "/" + t.file, px, size_t(t.w) * t.h * 4))
      return Fail("cannot read " + t.file), 1;
    SDL_Texture* tex =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.w, t.h);
    if (!tex) return Fail(std::string("texture: ") + SDL_GetError()), 1;
    SDL_UpdateTexture(tex, nullptr, px.data(), t.w * 4);
    textures[id] = tex;
  }

  std::vector<unsigned char> readBack(size_t(list.w) * list.h * 4);
  std::vector<unsigned char> firstFrame;
  auto state = [&](SDL_Texture* tex, const Op& op) {
    SDL_SetTextureBlendMode(tex, op.blend);
    SDL_SetTextureScaleMode(tex, op.scale);
    SDL_SetTextureColorMod(tex, op.colour.r, op.colour.g, op.colour.b);
    SDL_SetTextureAlphaMod(tex, op.colour.a);
  };
  double presentedMs = 0;  // the first frame's present, from the script's start mark
  auto frame = [&](bool keep) {
    for (const Op& op : list.ops) {
      switch (op.kind) {
        case Kind::Clip:
          SDL_RenderSetClipRect(r, &op.rect);
          break;
        case Kind::ClipOff:
          SDL_RenderSetClipRect(r, nullptr);
          break;
        case Kind::Clear:
          SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
          SDL_SetRenderDrawColor(r, op.colour.r, op.colour.g, op.colour.b, op.colour.a);
          SDL_RenderClear(r);
          break;
        case Kind::Fill:
          if (software && op.blend == SDL_BLENDMODE_BLEND && op.colour.a > 0 && op.colour.a < 255 &&
              op.dst.w * op.dst.h >= 16384 && VeilOnSurface(window, r, op.dst, op.colour))
            break;
          SDL_SetRenderDrawColor(r, op.colour.r, op.colour.g, op.colour.b, op.colour.a);
          SDL_SetRenderDrawBlendMode(r, op.blend);
          SDL_RenderFillRectF(r, &op.dst);
          break;
        case Kind::Copy: {
          SDL_Texture* tex = textures[op.texture];
          state(tex, op);
          SDL_RenderCopyExF(r, tex, &op.rect, &op.dst, op.angle,
                            op.hasCentre ? &op.centre : nullptr, op.flip);
          break;
        }
        case Kind::Geometry: {
          SDL_Texture* tex = op.texture >= 0 ? textures[op.texture] : nullptr;
          if (tex)
            state(tex, op);
          else
            SDL_SetRenderDrawBlendMode(r, op.blend);
          SDL_RenderGeometry(r, tex, op.vertices.data(), int(op.vertices.size()), op.indices.data(),
                             int(op.indices.size()));
          break;
        }
        case Kind::Read:
          SDL_RenderReadPixels(r, &op.rect, SDL_PIXELFORMAT_RGBA32, readBack.data(), op.rect.w * 4);
          break;
        case Kind::ReadAll:
          SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, readBack.data(), list.w * 4);
          break;
        case Kind::Present:
          if (keep) {
            firstFrame.assign(size_t(list.w) * list.h * 4, 0);
            SDL_RenderSetClipRect(r, nullptr);
            SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, firstFrame.data(), list.w * 4);
          }
          SDL_RenderPresent(r);
          if (presentedMs == 0) presentedMs = bench::MsSinceStart();
          break;
      }
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
  };

  // Frames at the game's own pace: 60 a second on a fixed schedule, sleeping between them as the
  // game does. Drawn back to back instead, a frame finds its caches warm and the core at full
  // speed, and costs a third less than the same frame drawn between sleeps: no floor for a game
  // that must wait for its next frame.
  double next = 0;
  auto pace = [&] {
    constexpr double kFrame = 1000.0 / 60.0;
    double now = double(SDL_GetTicks64());
    if (next == 0 || now - next > 5 * kFrame) next = now;
    next += kFrame;
    while ((now = double(SDL_GetTicks64())) < next)
      SDL_Delay(next - now > 2 ? Uint32(next - now - 1) : 1);
  };
  double pacedMs = 0;
  std::vector<double> ms;
  if (start) {
    // Start-up ends at the first frame's present; a second one is read back to be compared.
    frame(false);
    frame(true);
  } else {
    frame(true);
    for (int i = 0; i < 30; ++i) {
      frame(false);
      pace();
    }
    // The mean, as the game's figure is: all the process's CPU over the frames, the waits
    // included.
    const double paced0 = CpuMs();
    for (int i = 0; i < frames; ++i) {
      frame(false);
      pace();
    }
    pacedMs = (CpuMs() - paced0) / frames;
    // The same frames back to back, for comparison only.
    ms.reserve(size_t(frames));
    for (int i = 0; i < frames; ++i) {
      const double c0 = CpuMs();
      frame(false);
      ms.push_back(CpuMs() - c0);
    }
    std::sort(ms.begin(), ms.end());
  }

  // The replay's first frame beside the game's: how many pixels differ and by how much at most
  // (alpha left out: the back buffer has none that means anything).
  {
    std::ofstream out(folder + "/replay-frame.rgba", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(firstFrame.data()), std::streamsize(firstFrame.size()));
  }
  std::vector<unsigned char> game;
  long differing = -1;
  int worst = -1;
  if (!list.frameFile.empty() &&
      ReadRaw(folder + "/" + list.frameFile, game, size_t(list.w) * list.h * 4)) {
    differing = 0;
    worst = 0;
    for (size_t p = 0; p < game.size(); p += 4) {
      int d = 0;
      for (int k = 0; k < 3; ++k)
        d = std::max(d, std::abs(int(game[p + k]) - int(firstFrame[p + k])));
      if (d > 0) ++differing;
      worst = std::max(worst, d);
    }
  }
  std::printf("renderer=%s\n", info.name);
  if (start) {
    bench::Report("startup_ms", presentedMs);
  } else {
    std::printf("frame_ms=%.3f\n", pacedMs);
    std::printf("back_to_back_ms=%.3f\n", ms[ms.size() / 2]);
  }
  std::printf("fill=%.3f\n", Fill(list));
  std::printf("draws=%zu\n", list.ops.size());
  std::printf("textures=%zu\n", list.textures.size());
  std::printf("differing_pixels=%ld\n", differing);
  std::printf("max_difference=%d\n", worst);
  for (auto& [id, tex] : textures) SDL_DestroyTexture(tex);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
