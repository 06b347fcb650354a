// Notes a frame's renderer calls in the order SDL gets them, with the pixels of the textures drawn.
#include "platform/DrawRecording.h"

#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/DrawRecorder.h"
#include "platform/ImageAccess.h"
#include "platform/PlatformState.h"

namespace plat {

namespace detail {
// Set by StartDrawRecording and cleared by NotePresent or TakeDrawRecording. The Note functions
// don't test it themselves, so a renderer call must ask RecordingDraws() first or its line is
// added even while no recording runs.
bool gRecordingDraws = false;
}  // namespace detail

// Collects one frame between StartDrawRecording and TakeDrawRecording. `ids` maps a texture to its
// number, which is also its index in `frame.textures_`; `complete` turns true only at the present,
// so a half-drawn frame is never handed out.
struct DrawRecorder {
  DrawRecording frame;
  std::map<const SDL_Texture*, int> ids;
  bool complete = false;

  static DrawRecorder& Get() {
    static DrawRecorder* r = new DrawRecorder;  // never destroyed, as the drawing state
    return *r;
  }

  // In the format attribute, 2 and 3 count the hidden `this` as argument 1. A line longer than 511
  // characters is cut off, so text of open-ended length goes through Push instead.
  void Line(const char* fmt, ...) __attribute__((format(printf, 2, 3))) {
    char buf[512];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    frame.lines_.emplace_back(buf);
  }

  void Push(std::string line) { frame.lines_.push_back(std::move(line)); }
  // An empty `pixels` means that the back buffer could not be read; Write then leaves out the
  // frame file and its line.
  void Finish(int w, int h, std::vector<unsigned char> pixels, const char* renderer) {
    frame.renderer_ = renderer ? renderer : "";
    frame.screenW_ = w;
    frame.screenH_ = h;
    frame.frame_ = std::move(pixels);
    Line("present");
    complete = true;
  }

  // Gives a texture its number at first sight and keeps its pixels then; later draws reuse the
  // number without asking for the pixels again. The first texture gets 0, the next 1, and -1
  // stands for no texture.
  int TextureId(SDL_Texture* tex, const detail::TexturePixels& pixels, const std::string& origin) {
    if (!tex) return -1;
    auto found = ids.find(tex);
    if (found != ids.end()) return found->second;
    // Taken before the insertion below, so that numbers start at 0 and match the order of
    // `textures_`.
    const int id = int(ids.size());
    ids[tex] = id;
    DrawRecording::Texture t;
    t.id = id;
    t.origin = origin;
    formats::RgbaImage pm = pixels ? pixels() : formats::RgbaImage{};
    int w = 0, h = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
    if (pm.width != w || pm.height != h) {
      // Pixels that cannot be had again are drawn as clear: the replay stays the same work.
      pm = formats::RgbaImage(w, h);
      // Callers ask for the number before adding their own line, so this note lands just ahead of
      // the first draw that uses the texture.
      Line("# texture %d: its pixels could not be had", id);
    }
    t.width = pm.width;
    t.height = pm.height;
    t.rgba.assign(pm.rgba.begin(), pm.rgba.end());
    frame.textures_.push_back(std::move(t));
    return id;
  }
};

namespace {

// A mode outside the five named ones, such as a composed custom mode, is written as "blend".
const char* BlendName(SDL_BlendMode b) {
  switch (b) {
    case SDL_BLENDMODE_NONE:
      return "none";
    case SDL_BLENDMODE_BLEND:
      return "blend";
    case SDL_BLENDMODE_ADD:
      return "add";
    case SDL_BLENDMODE_MOD:
      return "mod";
    case SDL_BLENDMODE_MUL:
      return "mul";
    default:
      return "blend";
  }
}

// The texture's own state as SDL will draw it: blend mode, sampling, colour and alpha.
std::string TextureState(SDL_Texture* tex) {
  // These defaults stay in place for any query below that fails.
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_ScaleMode scale = SDL_ScaleModeNearest;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureBlendMode(tex, &blend);
  SDL_GetTextureScaleMode(tex, &scale);
  SDL_GetTextureColorMod(tex, &r, &g, &b);
  SDL_GetTextureAlphaMod(tex, &a);
  char buf[96];
  std::snprintf(buf, sizeof buf, "%s %s %d %d %d %d", BlendName(blend),
                scale == SDL_ScaleModeNearest ? "nearest" : "linear", r, g, b, a);
  return buf;
}

}  // namespace

// `kind` is matched as a prefix and `detail` anywhere in the line: "geometry -1" counts the
// untextured shapes, "copy 1" also counts "copy 12 ...", and an empty `detail` matches every line.
int DrawRecording::Count(const std::string& kind, const std::string& detail) const {
  int n = 0;
  for (const std::string& l : lines_)
    if (l.compare(0, kind.size(), kind) == 0 && l.find(detail) != std::string::npos) ++n;
  return n;
}

// Writes draws.txt with the header, textures and frame ahead of the draw lines, and each picture
// as bare RGBA bytes whose size stands only in draws.txt. On false, files written so far stay in
// the folder.
bool DrawRecording::Write(const std::string& folder, std::string& error) const {
  namespace fs = std::filesystem;
  std::error_code ec;
  // The result in `ec` is not looked at: if the folder is missing, the streams below fail to open
  // and that is reported instead.
  fs::create_directories(folder, ec);
  auto raw = [&](const std::string& name, const std::vector<unsigned char>& bytes) {
    std::ofstream out(fs::path(folder) / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) error = "could not write " + (fs::path(folder) / name).string();
    return bool(out);
  };
  std::ofstream list(fs::path(folder) / "draws.txt", std::ios::trunc);
  list << "kessa2-draws 1\n";
  list << "screen " << screenW_ << " " << screenH_ << "\n";
  list << "renderer " << (renderer_.empty() ? "unknown" : renderer_) << "\n";
  for (const Texture& t : textures_) {
    const std::string name = "texture-" + std::to_string(t.id) + ".rgba";
    list << "texture " << t.id << " " << t.width << " " << t.height << " " << name << "\n";
    if (!t.origin.empty()) list << "source " << t.id << " " << t.origin << "\n";
    if (!raw(name, t.rgba)) return false;
  }
  if (!frame_.empty()) {
    list << "frame frame.rgba\n";
    if (!raw("frame.rgba", frame_)) return false;
  }
  for (const std::string& l : lines_) list << l << "\n";
  if (!list) {
    error = "could not write " + (fs::path(folder) / "draws.txt").string();
    return false;
  }
  return true;
}

void NoteImageFile(const ImagePtr& image, const std::string& file) {
  if (image) ImageAccess::Impl(*image).SetSourceFile(file);
}

void StartDrawRecording() {
  DrawRecorder& r = DrawRecorder::Get();
  r.frame = DrawRecording{};
  // Numbers must not outlive a recording: SDL may reuse a destroyed texture's address for a
  // different texture.
  r.ids.clear();
  r.complete = false;
  detail::gRecordingDraws = true;
}

// Stops recording in any case. Without a present since the start it returns false and leaves `out`
// alone, as does a second call for the same frame.
bool TakeDrawRecording(DrawRecording& out) {
  DrawRecorder& r = DrawRecorder::Get();
  detail::gRecordingDraws = false;
  if (!r.complete) return false;
  out = std::move(r.frame);
  r.frame = DrawRecording{};
  r.ids.clear();
  r.complete = false;
  return true;
}

namespace detail {

void NoteClip(const SDL_Rect* clip) {
  if (clip)
    DrawRecorder::Get().Line("clip %d %d %d %d", clip->x, clip->y, clip->w, clip->h);
  else
    DrawRecorder::Get().Line("clip off");
}

void NoteClear(SDL_Color c) {
  DrawRecorder::Get().Line("clear %d %d %d %d", c.r, c.g, c.b, c.a);
}

// Nine significant digits bring a float back exactly: 0.1f is written as 0.100000001.
void NoteFill(const SDL_FRect& d, SDL_BlendMode blend, SDL_Color c) {
  DrawRecorder::Get().Line("fill %.9g %.9g %.9g %.9g %s %d %d %d %d", d.x, d.y, d.w, d.h,
                           BlendName(blend), c.r, c.g, c.b, c.a);
}

void NoteCopy(SDL_Texture* tex, const TexturePixels& pixels, const std::string& origin,
              const SDL_Rect& s, const SDL_FRect& d, double angle, const SDL_FPoint* centre,
              SDL_RendererFlip flip) {
  DrawRecorder& r = DrawRecorder::Get();
  const int id = r.TextureId(tex, pixels, origin);
  char c[64] = "none";
  if (centre) std::snprintf(c, sizeof c, "%.9g %.9g", centre->x, centre->y);
  // A missing centre is written as two words, "none none", so that the line has the same number of
  // fields as one with x and y.
  r.Line("copy %d %d %d %d %d %.9g %.9g %.9g %.9g %.9g %s %d %s", id, s.x, s.y, s.w, s.h, d.x, d.y,
         d.w, d.h, angle, centre ? c : "none none", int(flip), TextureState(tex).c_str());
}

void NoteGeometry(SDL_Texture* tex, const TexturePixels& pixels, const std::string& origin,
                  const SDL_Vertex* v, int nv, const int* idx, int ni) {
  DrawRecorder& r = DrawRecorder::Get();
  std::string line;
  char buf[160];
  if (tex) {
    std::snprintf(buf, sizeof buf, "geometry %d %s", r.TextureId(tex, pixels, origin),
                  TextureState(tex).c_str());
  } else {
    // An untextured shape has no texture state, so the renderer's blend mode and neutral values
    // fill the same six fields. A triangle without a texture begins "geometry -1 blend nearest 255
    // 255 255 255 3", then come eight values per vertex, the index count and the indices.
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(State().renderer, &blend);
    std::snprintf(buf, sizeof buf, "geometry -1 %s nearest 255 255 255 255", BlendName(blend));
  }
  line = buf;
  std::snprintf(buf, sizeof buf, " %d", nv);
  line += buf;
  for (int i = 0; i < nv; ++i) {
    std::snprintf(buf, sizeof buf, " %.9g %.9g %d %d %d %d %.9g %.9g", v[i].position.x,
                  v[i].position.y, v[i].color.r, v[i].color.g, v[i].color.b, v[i].color.a,
                  v[i].tex_coord.x, v[i].tex_coord.y);
    line += buf;
  }
  std::snprintf(buf, sizeof buf, " %d", ni);
  line += buf;
  for (int i = 0; i < ni; ++i) {
    std::snprintf(buf, sizeof buf, " %d", idx[i]);
    line += buf;
  }
  r.Push(std::move(line));
}

void NoteRead(const SDL_Rect* rc) {
  if (rc)
    DrawRecorder::Get().Line("read %d %d %d %d", rc->x, rc->y, rc->w, rc->h);
  else
    DrawRecorder::Get().Line("read all");
}

// Must run before SDL presents, since the back buffer's contents are not dependable afterwards.
void NotePresent(SDL_Renderer* ren) {
  DrawRecorder& r = DrawRecorder::Get();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(ren, &w, &h);
  // Read with the clip lifted, as the game's own read-backs do; the replay sets its clip per
  // line, so nothing drawn later depends on it.
  SDL_Rect clip{};
  const bool clipped = SDL_RenderIsClipEnabled(ren);
  if (clipped) SDL_RenderGetClipRect(ren, &clip);
  SDL_RenderSetClipRect(ren, nullptr);
  // Four bytes per pixel without row padding, hence the pitch of `w * 4`: 640 by 480 takes 1228800
  // bytes.
  std::vector<unsigned char> pixels(size_t(w) * size_t(h) * 4, 0);
  if (SDL_RenderReadPixels(ren, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0)
    pixels.clear();
  // Null when no clip was set, because passing a rectangle would switch clipping on.
  SDL_RenderSetClipRect(ren, clipped ? &clip : nullptr);
  SDL_RendererInfo info{};
  r.Finish(w, h, std::move(pixels), SDL_GetRendererInfo(ren, &info) == 0 ? info.name : nullptr);
  // One recording covers one frame: later draws are not noted, and the finished frame waits for
  // TakeDrawRecording.
  gRecordingDraws = false;
}

}  // namespace detail

}  // namespace plat
