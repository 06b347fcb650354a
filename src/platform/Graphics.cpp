// The drawing state and immediate drawing over SDL's renderer: textured and filled geometry under
// one transform.
#include "platform/Graphics.h"

#include <algorithm>
#include <cmath>

#include "platform/DrawRecorder.h"
#include "platform/ImageAccess.h"
#include "platform/ImageFontImpl.h"
#include "platform/PlatformState.h"

namespace plat {

namespace {

constexpr float kPi = 3.14159265358979f;

struct DrawState {
  int r = 255, g = 255, b = 255;
  float alpha = 1;
  int blend = ALPHABLEND;
  float scaleX = 1, scaleY = 1;
  float rotation = 0;
  float handleX = 0, handleY = 0;
  float originX = 0, originY = 0;
  int vpX = 0, vpY = 0, vpW = 0, vpH = 0;
  int clsR = 0, clsG = 0, clsB = 0;
  float lineWidth = 1;
  int maskR = 255, maskG = 0, maskB = 255;
  ImageFontPtr font;
  float projW = 0, projH = 0;  // 0: the surface size
};

DrawState& DS() {
  static DrawState* s = new DrawState;  // never destroyed: images outlive static destructors
  return *s;
}

SDL_Renderer* R() {
  return detail::State().renderer;
}

// The renderer calls that put pixels on the surface, each noted first while a frame is recorded.
void SetClip(const SDL_Rect* rc) {
  if (detail::RecordingDraws()) detail::NoteClip(rc);
  SDL_RenderSetClipRect(R(), rc);
}

void FillRect(const SDL_FRect& dst, SDL_Color c, SDL_BlendMode blend) {
  if (detail::RecordingDraws()) detail::NoteFill(dst, blend, c);
  SDL_SetRenderDrawColor(R(), c.r, c.g, c.b, c.a);
  SDL_SetRenderDrawBlendMode(R(), blend);
  SDL_RenderFillRectF(R(), &dst);
}

void Copy(ImageImpl& img, SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst,
          SDL_RendererFlip flip) {
  if (detail::RecordingDraws())
    detail::NoteCopy(
        tex, [&img, tex] { return img.PixelsOfTexture(tex); }, img.TextureOrigin(tex), src, dst, 0,
        nullptr, flip);
  SDL_RenderCopyExF(R(), tex, &src, &dst, 0, nullptr, flip);
}

void Geometry(ImageImpl* img, SDL_Texture* tex, const SDL_Vertex* v, int nv, const int* idx,
              int ni) {
  if (detail::RecordingDraws())
    detail::NoteGeometry(
        tex, [img, tex] { return img ? img->PixelsOfTexture(tex) : formats::RgbaImage{}; },
        img ? img->TextureOrigin(tex) : std::string(), v, nv, idx, ni);
  SDL_RenderGeometry(R(), tex, v, nv, idx, ni);
}

void ReadPixels(const SDL_Rect* rc, void* pixels, int pitch, int& result) {
  if (detail::RecordingDraws()) detail::NoteRead(rc);
  result = SDL_RenderReadPixels(R(), rc, SDL_PIXELFORMAT_RGBA32, pixels, pitch);
}

// The current placement: projection-space point = origin + (x, y) + M * local, then the
// projection scales it to surface pixels.
struct Transform {
  float m00, m01, m10, m11;  // rotation * scale
  float tx, ty;              // origin + position
  float px, py;              // projection to surface pixels

  Transform(float x, float y) {
    const DrawState& s = DS();
    float rad = s.rotation * kPi / 180.0f;
    float c = std::cos(rad), sn = std::sin(rad);
    m00 = c * s.scaleX;
    m01 = -sn * s.scaleY;
    m10 = sn * s.scaleX;
    m11 = c * s.scaleY;
    tx = s.originX + x;
    ty = s.originY + y;
    float pw, ph;
    GetProjection(pw, ph);
    int sw = SurfaceWidth(), sh = SurfaceHeight();
    px = pw > 0 ? sw / pw : 1;
    py = ph > 0 ? sh / ph : 1;
  }

  SDL_FPoint Apply(float lx, float ly) const {
    return SDL_FPoint{(tx + m00 * lx + m01 * ly) * px, (ty + m10 * lx + m11 * ly) * py};
  }
};

// True when the renderer draws with the CPU into a surface (SDL's software renderer).
bool SoftwareRenderer() {
  // Asked once per renderer: a mode switch makes a new one, maybe of another kind at the same
  // address, and bumps the generation.
  static unsigned seen = 0;
  static bool software = false;
  if (!R()) return false;
  if (detail::State().rendererGeneration != seen) {
    seen = detail::State().rendererGeneration;
    SDL_RendererInfo info{};
    software = SDL_GetRendererInfo(R(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }
  return software;
}

// The rectangle between two opposite corners of an upright quad.
SDL_FRect UprightRect(SDL_FPoint a, SDL_FPoint b) {
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return SDL_FRect{x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
}

SDL_Color CurrentColor() {
  const DrawState& s = DS();
  float a = std::clamp(s.alpha, 0.0f, 1.0f);
  auto c8 = [](int v) { return static_cast<Uint8>(std::clamp(v, 0, 255)); };
  return SDL_Color{c8(s.r), c8(s.g), c8(s.b), static_cast<Uint8>(std::lround(a * 255.0f))};
}

SDL_BlendMode SdlBlend(int mode) {
  switch (mode) {
    case SOLIDBLEND:
      return SDL_BLENDMODE_NONE;
    case LIGHTBLEND:
      return SDL_BLENDMODE_ADD;
    case SHADEBLEND:
      return SDL_BLENDMODE_MOD;
    default:
      return SDL_BLENDMODE_BLEND;
  }
}

void ApplyClip() {
  const DrawState& s = DS();
  int sw = SurfaceWidth(), sh = SurfaceHeight();
  if (s.vpW <= 0 || s.vpH <= 0 ||
      (s.vpX <= 0 && s.vpY <= 0 && s.vpX + s.vpW >= sw && s.vpY + s.vpH >= sh)) {
    SetClip(nullptr);
  } else {
    SDL_Rect rc{s.vpX, s.vpY, s.vpW, s.vpH};
    SetClip(&rc);
  }
}

// Cuts a scaled copy of `src` to `dst` down to what lands on the surface: the software renderer
// scales a copy that reaches past the surface's edge through a scratch surface of its whole size,
// made anew at every draw (the mist, larger than the screen: megabytes a frame), and blits one
// that stays on it straight. Whole texels are kept, the one cut by an edge squeezed inside it (a
// fraction of a pixel). False when nothing lands on the surface.
bool KeepOnSurface(SDL_Rect& src, SDL_FRect& dst, SDL_RendererFlip flip) {
  // Along one axis: texels [s, s + n) drawn over [d, d + dn), the last first when mirrored.
  auto cut = [](int& s, int& n, float& d, float& dn, float limit, bool mirrored) {
    const float v0 = std::max(d, 0.0f), v1 = std::min(d + dn, limit);
    if (n <= 0 || v1 <= v0) return false;
    const float scale = dn / float(n);
    // Texels counted in drawing order.
    const int i0 = std::clamp(int(std::floor((v0 - d) / scale)), 0, n - 1);
    const int i1 = std::clamp(int(std::ceil((v1 - d) / scale)), i0 + 1, n);
    // Edges on whole pixels, each rounded by itself: two copies side by side (the mist's tiles)
    // meet without a column drawn twice or left out.
    const float e0 = std::floor(std::max(d + float(i0) * scale, 0.0f) + 0.5f);
    const float e1 = std::floor(std::min(d + float(i1) * scale, limit) + 0.5f);
    s += mirrored ? n - i1 : i0;
    n = i1 - i0;
    d = e0;
    dn = e1 - e0;
    return dn > 0;
  };
  return cut(src.x, src.w, dst.x, dst.w, float(SurfaceWidth()), flip & SDL_FLIP_HORIZONTAL) &&
         cut(src.y, src.h, dst.y, dst.h, float(SurfaceHeight()), flip & SDL_FLIP_VERTICAL);
}

// Veils from this many pixels up are blended by BlendFillOnSurface; smaller fills stay SDL's,
// whose cost per fill is lower.
constexpr float kCpuVeilPixels = 16384;

// Blends a rectangle of one colour over the software renderer's surface itself, with the same
// arithmetic as SDL's own rectangle fill (each channel: below * (255 - a) / 255 + colour * a /
// 255, rounded down; an unused fourth byte cleared). SDL's fill takes each pixel apart through
// its format, some 3 ms for a screen's veil on a slow machine; this looks each byte up. False where
// it does not apply (another format or a render target), for SDL to fill.
bool BlendFillOnSurface(const SDL_FRect& dst, SDL_Color c) {
  if (SDL_GetRenderTarget(R())) return false;
  SDL_Surface* surface = SDL_GetWindowSurface(detail::State().window);
  if (!surface || !surface->format || surface->format->BytesPerPixel != 4 ||
      surface->format->BitsPerPixel < 24)
    return false;
  const SDL_PixelFormat& f = *surface->format;
  // Whole pixels as SDL takes them: the corner and the size each cut towards zero.
  SDL_Rect rc{int(dst.x), int(dst.y), std::max(int(dst.w), 1), std::max(int(dst.h), 1)};
  SDL_Rect clip{0, 0, surface->w, surface->h};
  if (SDL_RenderIsClipEnabled(R())) {
    SDL_Rect set;
    SDL_RenderGetClipRect(R(), &set);
    if (!SDL_IntersectRect(&clip, &set, &clip)) return true;
  }
  if (!SDL_IntersectRect(&rc, &clip, &rc)) return true;
  // What SDL has queued lands first.
  if (SDL_RenderFlush(R()) != 0) return false;
  // Per byte of a pixel: what the byte below keeps (of 255) and what the colour adds.
  uint16_t keep[4] = {0, 0, 0, 0};
  uint8_t add[4] = {0, 0, 0, 0};
  const unsigned inva = 255u - c.a;
  auto channel = [&](uint32_t mask, unsigned shift, uint8_t value) {
    if (!mask || shift % 8 != 0) return false;
    // Bytes in memory order on this machine (little-endian: the lowest byte first).
    const unsigned byte = SDL_BYTEORDER == SDL_LIL_ENDIAN ? shift / 8 : 3 - shift / 8;
    keep[byte] = static_cast<uint16_t>(inva);
    add[byte] = static_cast<uint8_t>(unsigned(value) * c.a / 255u);
    return true;
  };
  if (!channel(f.Rmask, f.Rshift, c.r) || !channel(f.Gmask, f.Gshift, c.g) ||
      !channel(f.Bmask, f.Bshift, c.b))
    return false;
  if (f.Amask && !channel(f.Amask, f.Ashift, 255)) return false;
  // Each byte's 256 outcomes worked out once: a look-up per byte, where a division per byte took
  // longer than SDL's own fill.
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

// Fills a convex polygon given in local coordinates, as a fan around its centre. (SDL's software
// renderer turns two triangles that form an upright rectangle into a rectangle fill that ignores
// the additive and multiplicative modes; a centre fan never takes that path.)
void FillLocalPolygon(const Transform& t, const SDL_FPoint* local, int n) {
  if (!R() || n < 3) return;
  ApplyClip();
  SDL_Color col = CurrentColor();
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
  v.reserve(static_cast<size_t>(n) + 1);
  float cx = 0, cy = 0;
  for (int i = 0; i < n; ++i) {
    cx += local[i].x;
    cy += local[i].y;
  }
  v.push_back(SDL_Vertex{t.Apply(cx / n, cy / n), col, {0, 0}});
  for (int i = 0; i < n; ++i) v.push_back(SDL_Vertex{t.Apply(local[i].x, local[i].y), col, {0, 0}});
  for (int i = 0; i < n; ++i) {
    idx.push_back(0);
    idx.push_back(1 + i);
    idx.push_back(1 + (i + 1) % n);
  }
  SDL_SetRenderDrawBlendMode(R(), SdlBlend(DS().blend));
  Geometry(nullptr, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
           static_cast<int>(idx.size()));
}

}  // namespace

namespace detail {

void GraphicsResetState() {
  DS() = DrawState{};
}

void DrawTexturedQuad(ImageImpl& img, const SDL_Rect& src, const Transform* tptr,
                      const SDL_FPoint local[4]) {
  const DrawState& s = DS();
  const Transform& t = *tptr;
  SDL_Color col = CurrentColor();
  const SDL_FPoint p0 = t.Apply(local[0].x, local[0].y), p2 = t.Apply(local[2].x, local[2].y);
  const bool upright = t.m01 == 0 && t.m10 == 0;
  SDL_Color uniform;
  // A picture let go before its first draw is read again straight into its texture, surveyed on
  // the way: asked first whether it is of one colour, it would be read whole for that alone.
  if (img.SurveyWaitsForTexture()) img.Texture(s.blend == MASKBLEND);
  if (upright && (s.blend == ALPHABLEND || s.blend == SOLIDBLEND) && img.UniformColour(uniform)) {
    // A picture of one colour (a darkening veil) is a filled rectangle: no texels to fetch.
    if (!R()) return;
    ApplyClip();
    const SDL_FRect dst = UprightRect(p0, p2);
    auto mod = [](int a, int b) { return static_cast<Uint8>((a * b + 127) / 255); };
    const SDL_Color veil{mod(uniform.r, col.r), mod(uniform.g, col.g), mod(uniform.b, col.b),
                         mod(uniform.a, col.a)};
    // A large veil (the darkened scene behind the mist, a dialog's backdrop) on the CPU.
    if (SoftwareRenderer() && s.blend == ALPHABLEND && veil.a > 0 && veil.a < 255 &&
        dst.w * dst.h >= kCpuVeilPixels && BlendFillOnSurface(dst, veil)) {
      // Noted as the fill it stands for: SDL's own fill gives the same picture.
      if (detail::RecordingDraws()) detail::NoteFill(dst, SDL_BLENDMODE_BLEND, veil);
      return;
    }
    FillRect(dst, veil, SdlBlend(s.blend));
    return;
  }
  SDL_Texture* tex = img.Texture(s.blend == MASKBLEND);
  if (!tex) return;
  ApplyClip();
  if (upright) {
    // Upright, maybe mirrored: a copy of a rectangle, which both renderers do far faster than
    // the same picture as two triangles (the software renderer blits it).
    const SDL_FRect dst = UprightRect(p0, p2);
    const auto flip = static_cast<SDL_RendererFlip>((t.m00 < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                                    (t.m11 < 0 ? SDL_FLIP_VERTICAL : 0));
    const float zoomX = dst.w / float(src.w), zoomY = dst.h / float(src.h);
    if (SoftwareRenderer() && img.Filtered() && s.blend != MASKBLEND && zoomX >= 2 && zoomY >= 2 &&
        src.x == 0 && src.y == 0 && src.w == img.Source().width && src.h == img.Source().height) {
      // The software renderer smooths a magnified picture through a scratch copy of the whole
      // magnified size, made and cleared at every draw (the mist: megabytes a frame). The
      // picture magnified once, smoothly, and sampled to the exact size looks the same.
      int mx = 0, my = 0;
      if (SDL_Texture* big =
              img.MagnifiedTexture(int(std::ceil(zoomX)), int(std::ceil(zoomY)), mx, my)) {
        SDL_Rect bigSrc{0, 0, src.w * mx, src.h * my};
        SDL_FRect onSurface = dst;
        if (!KeepOnSurface(bigSrc, onSurface, flip)) return;
        SDL_SetTextureBlendMode(big, SdlBlend(s.blend));
        SDL_SetTextureColorMod(big, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(big, col.a);
        Copy(img, big, bigSrc, onSurface, flip);
        return;
      }
    }
    // An opaque picture blended at full strength is a plain copy, which needs no look at what is
    // underneath: far cheaper for a renderer that blends on the CPU.
    const bool copy = s.blend == ALPHABLEND && col.a == 255 && img.Opaque();
    SDL_SetTextureBlendMode(tex, copy ? SDL_BLENDMODE_NONE : SdlBlend(s.blend));
    // Drawn pixel for pixel, filtering would only average each texel with itself: the nearest
    // texel is the same colour and much cheaper for a renderer that samples on the CPU.
    const bool oneToOne = dst.w == float(src.w) && dst.h == float(src.h) &&
                          dst.x == std::floor(dst.x) && dst.y == std::floor(dst.y);
    SDL_SetTextureScaleMode(
        tex, img.Filtered() && !oneToOne ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    const std::vector<SDL_Rect>* cover = nullptr;
    // A frame around the screen is mostly clear pixels, which a blend leaves as they were; its
    // visible parts alone are the same picture. (Not for a multiplying or a plain copy, where a
    // clear pixel counts; nor scaled by the software renderer, which would clamp its filter at
    // each part's edge.)
    if ((s.blend == ALPHABLEND || s.blend == LIGHTBLEND || s.blend == MASKBLEND) &&
        (oneToOne || !SoftwareRenderer()) && src.x == 0 && src.y == 0 &&
        src.w == img.Source().width && src.h == img.Source().height && img.Cover(cover)) {
      for (const SDL_Rect& part : *cover) {
        const float left = (flip & SDL_FLIP_HORIZONTAL) ? float(src.w - part.x - part.w) : part.x;
        const float top = (flip & SDL_FLIP_VERTICAL) ? float(src.h - part.y - part.h) : part.y;
        const SDL_FRect to{dst.x + left * zoomX, dst.y + top * zoomY, part.w * zoomX,
                           part.h * zoomY};
        Copy(img, tex, part, to, flip);
      }
      return;
    }
    if (SoftwareRenderer() && !oneToOne) {
      // The software renderer cuts a scaled copy's position and its size to whole pixels apart,
      // so a text's glyphs, scaled to a full screen, stood a pixel closer or further at random.
      // Each edge falls on its own pixel, where the pixel grid puts it.
      const float x0 = std::floor(dst.x), y0 = std::floor(dst.y);
      const SDL_FRect snapped{x0, y0, std::floor(dst.x + dst.w) - x0,
                              std::floor(dst.y + dst.h) - y0};
      if (snapped.w > 0 && snapped.h > 0) Copy(img, tex, src, snapped, flip);
      return;
    }
    Copy(img, tex, src, dst, flip);
    return;
  }
  SDL_SetTextureBlendMode(tex, SdlBlend(s.blend));
  SDL_SetTextureScaleMode(tex, img.Filtered() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  float tw = static_cast<float>(img.Source().width), th = static_cast<float>(img.Source().height);
  float u0 = src.x / tw, v0 = src.y / th, u1 = (src.x + src.w) / tw, v1 = (src.y + src.h) / th;
  SDL_Vertex v[4] = {
      {p0, col, {u0, v0}},
      {t.Apply(local[1].x, local[1].y), col, {u1, v0}},
      {p2, col, {u1, v1}},
      {t.Apply(local[3].x, local[3].y), col, {u0, v1}},
  };
  static const int kIdx[6] = {0, 1, 2, 0, 2, 3};
  Geometry(&img, tex, v, 4, kIdx, 6);
}

}  // namespace detail

void SetColor(int r, int g, int b) {
  DS().r = r;
  DS().g = g;
  DS().b = b;
}
void GetColor(int& r, int& g, int& b) {
  r = DS().r;
  g = DS().g;
  b = DS().b;
}
void SetAlpha(float a) {
  DS().alpha = a;
}
float GetAlpha() {
  return DS().alpha;
}
void SetBlend(int mode) {
  DS().blend = mode;
}
int GetBlend() {
  return DS().blend;
}
void SetScale(float sx, float sy) {
  DS().scaleX = sx;
  DS().scaleY = sy;
}
void GetScale(float& sx, float& sy) {
  sx = DS().scaleX;
  sy = DS().scaleY;
}
void SetRotation(float degrees) {
  DS().rotation = degrees;
}
float GetRotation() {
  return DS().rotation;
}
void SetHandle(float x, float y) {
  DS().handleX = x;
  DS().handleY = y;
}
void GetHandle(float& x, float& y) {
  x = DS().handleX;
  y = DS().handleY;
}
void SetOrigin(float x, float y) {
  DS().originX = x;
  DS().originY = y;
}
void GetOrigin(float& x, float& y) {
  x = DS().originX;
  y = DS().originY;
}
void SetViewport(int x, int y, int w, int h) {
  DS().vpX = x;
  DS().vpY = y;
  DS().vpW = w;
  DS().vpH = h;
}
void GetViewport(int& x, int& y, int& w, int& h) {
  const DrawState& s = DS();
  if (s.vpW <= 0 || s.vpH <= 0) {
    // Never set: the whole surface.
    x = 0;
    y = 0;
    w = SurfaceWidth();
    h = SurfaceHeight();
    return;
  }
  x = s.vpX;
  y = s.vpY;
  w = s.vpW;
  h = s.vpH;
}
void SetClsColor(int r, int g, int b) {
  DS().clsR = r;
  DS().clsG = g;
  DS().clsB = b;
}
void GetClsColor(int& r, int& g, int& b) {
  r = DS().clsR;
  g = DS().clsG;
  b = DS().clsB;
}
void SetLineWidth(float w) {
  DS().lineWidth = w;
}
float GetLineWidth() {
  return DS().lineWidth;
}
void SetMaskColor(int r, int g, int b) {
  DS().maskR = r;
  DS().maskG = g;
  DS().maskB = b;
}
void GetMaskColor(int& r, int& g, int& b) {
  r = DS().maskR;
  g = DS().maskG;
  b = DS().maskB;
}
void SetImageFont(ImageFontPtr font) {
  DS().font = std::move(font);
}
ImageFontPtr GetImageFont() {
  return DS().font;
}

void SetProjection(float w, float h) {
  DS().projW = w;
  DS().projH = h;
}
void GetProjection(float& w, float& h) {
  const DrawState& s = DS();
  w = s.projW > 0 ? s.projW : static_cast<float>(SurfaceWidth());
  h = s.projH > 0 ? s.projH : static_cast<float>(SurfaceHeight());
}

int SurfaceWidth() {
  int w = 0, h = 0;
  if (R()) SDL_GetRendererOutputSize(R(), &w, &h);
  return w;
}
int SurfaceHeight() {
  int w = 0, h = 0;
  if (R()) SDL_GetRendererOutputSize(R(), &w, &h);
  return h;
}

void Cls() {
  if (!R()) return;
  const DrawState& s = DS();
  SetClip(nullptr);
  SDL_SetRenderDrawBlendMode(R(), SDL_BLENDMODE_NONE);
  const SDL_Color c{static_cast<Uint8>(std::clamp(s.clsR, 0, 255)),
                    static_cast<Uint8>(std::clamp(s.clsG, 0, 255)),
                    static_cast<Uint8>(std::clamp(s.clsB, 0, 255)), 255};
  if (detail::RecordingDraws()) detail::NoteClear(c);
  SDL_SetRenderDrawColor(R(), c.r, c.g, c.b, c.a);
  SDL_RenderClear(R());
}

void DrawImage(const ImagePtr& image, float x, float y, int frame) {
  if (!image || !R()) return;
  ImageImpl& img = ImageAccess::Impl(*image);
  int cx, cy;
  if (!img.CellOrigin(frame, cx, cy)) return;
  Transform t(x, y);
  float w = static_cast<float>(img.Width()), h = static_cast<float>(img.Height());
  float hx = img.HandleX(), hy = img.HandleY();
  SDL_FPoint local[4] = {{-hx, -hy}, {w - hx, -hy}, {w - hx, h - hy}, {-hx, h - hy}};
  SDL_Rect src{cx, cy, img.Width(), img.Height()};
  detail::DrawTexturedQuad(img, src, &t, local);
}

void DrawRect(float x, float y, float w, float h) {
  Transform t(x, y);
  float hx = DS().handleX, hy = DS().handleY;
  SDL_FPoint local[4] = {{-hx, -hy}, {w - hx, -hy}, {w - hx, h - hy}, {-hx, h - hy}};
  FillLocalPolygon(t, local, 4);
}

void DrawOval(float x, float y, float w, float h) {
  Transform t(x, y);
  float hx = DS().handleX, hy = DS().handleY;
  float rx = w / 2, ry = h / 2;
  // Enough segments that the outline looks round at the drawn size.
  float extent = (std::fabs(rx * DS().scaleX) + std::fabs(ry * DS().scaleY)) * std::max(t.px, t.py);
  int segments = std::clamp(static_cast<int>(extent), 12, 256);
  std::vector<SDL_FPoint> local(static_cast<size_t>(segments));
  for (int i = 0; i < segments; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    local[static_cast<size_t>(i)] = {rx + rx * std::cos(a) - hx, ry + ry * std::sin(a) - hy};
  }
  FillLocalPolygon(t, local.data(), segments);
}

void DrawLine(float x0, float y0, float x1, float y1) {
  Transform t(x0, y0);
  float hx = DS().handleX, hy = DS().handleY;
  float dx = x1 - x0, dy = y1 - y0;
  float len = std::sqrt(dx * dx + dy * dy);
  float half = std::max(DS().lineWidth, 0.0f) / 2;
  // Perpendicular half-width; a zero-length line becomes a square dot.
  float nx = len > 0 ? -dy / len * half : half, ny = len > 0 ? dx / len * half : 0;
  float ex = len > 0 ? 0 : half, ey = len > 0 ? 0 : half;
  SDL_FPoint local[4] = {{-hx + nx - ex, -hy + ny - ey},
                         {dx - hx + nx + ex, dy - hy + ny - ey},
                         {dx - hx - nx + ex, dy - hy - ny + ey},
                         {-hx - nx - ex, -hy - ny + ey}};
  FillLocalPolygon(t, local, 4);
}

void DrawText(const std::string& latin1, float x, float y) {
  auto font = std::dynamic_pointer_cast<ImageFontImpl>(DS().font);
  if (!font || !R()) return;
  Transform t(x, y);
  float hx = DS().handleX, hy = DS().handleY;
  float pen = 0;
  for (unsigned char c : latin1) {
    const ImageFontImpl::Glyph* g = font->GlyphFor(c);
    if (!g) continue;
    if (g->w > 0 && g->h > 0) {
      float gx = pen + static_cast<float>(g->left) - hx;
      float gy = static_cast<float>(font->Ascent() - g->top) - hy;
      float gw = static_cast<float>(g->w), gh = static_cast<float>(g->h);
      SDL_FPoint local[4] = {{gx, gy}, {gx + gw, gy}, {gx + gw, gy + gh}, {gx, gy + gh}};
      SDL_Rect src{g->atlasX, g->atlasY, g->w, g->h};
      detail::DrawTexturedQuad(font->Atlas(), src, &t, local);
    }
    pen += static_cast<float>(g->advance);
  }
}

int TextWidth(const std::string& latin1) {
  ImageFontPtr f = DS().font;
  return f ? f->Width(latin1) : 0;
}

int TextHeight(const std::string& latin1) {
  (void)latin1;
  ImageFontPtr f = DS().font;
  return f ? f->Height() : 0;
}

void Flip() {
  // The renderer was made with vertical sync where the backend asked for it.
  if (!R()) return;
  if (detail::RecordingDraws()) detail::NotePresent(R());
  SDL_RenderPresent(R());
  detail::PictureFrameShown();
}

formats::RgbaImage GrabPixels() {
  formats::RgbaImage pm;
  if (!R()) return pm;
  pm.width = SurfaceWidth();
  pm.height = SurfaceHeight();
  pm.rgba.assign(static_cast<size_t>(pm.width) * pm.height * 4, 0);
  if (pm.width <= 0 || pm.height <= 0) return pm;
  SetClip(nullptr);
  int read = 0;
  ReadPixels(nullptr, pm.rgba.data(), pm.width * 4, read);
  if (read != 0) std::fill(pm.rgba.begin(), pm.rgba.end(), 0);
  // The back buffer has no meaningful alpha: a captured picture is opaque.
  for (size_t i = 3; i < pm.rgba.size(); i += 4) pm.rgba[i] = 255;
  return pm;
}

formats::RgbaImage GrabPixels(int x, int y, int w, int h) {
  formats::RgbaImage pm;
  pm.width = std::max(w, 0);
  pm.height = std::max(h, 0);
  pm.rgba.assign(static_cast<size_t>(pm.width) * pm.height * 4, 0);
  if (!R()) return pm;
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + w, SurfaceWidth()), y1 = std::min(y + h, SurfaceHeight());
  if (x1 <= x0 || y1 <= y0) return pm;
  SDL_Rect rc{x0, y0, x1 - x0, y1 - y0};
  std::vector<uint8_t> buf(static_cast<size_t>(rc.w) * rc.h * 4);
  SetClip(nullptr);
  int read = 0;
  ReadPixels(&rc, buf.data(), rc.w * 4, read);
  if (read != 0) return pm;
  for (int row = 0; row < rc.h; ++row) {
    uint8_t* dst = pm.At(x0 - x, y0 - y + row);
    const uint8_t* src = &buf[static_cast<size_t>(row) * rc.w * 4];
    for (int col = 0; col < rc.w; ++col) {
      std::copy(src + col * 4, src + col * 4 + 3, dst + col * 4);
      dst[col * 4 + 3] = 255;
    }
  }
  return pm;
}

ImagePtr GrabImage(int x, int y, int w, int h) {
  ImagePtr img = CreateImage(w, h);
  if (!img || !R()) return img;
  int sw = SurfaceWidth(), sh = SurfaceHeight();
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  int x1 = std::min(x + w, sw), y1 = std::min(y + h, sh);
  if (x1 <= x0 || y1 <= y0) return img;
  SetClip(nullptr);
  formats::RgbaImage& pm = ImageAccess::Impl(*img).MutablePixels();
  // Band by band straight into the picture: a renderer reads a rectangle through a whole copy of
  // its own (OpenGL's to turn it the right way up), so a full screen read at once stood three times
  // in memory, the most the game took at a level's load.
  for (int top = y0; top < y1; top += detail::kBandRows) {
    const SDL_Rect band{x0, top, x1 - x0, std::min(detail::kBandRows, y1 - top)};
    int read = 0;
    ReadPixels(&band, pm.At(x0 - x, top - y), pm.width * 4, read);
    if (read != 0) {
      std::fill(pm.rgba.begin(), pm.rgba.end(), 0);
      return img;
    }
  }
  // The back buffer has no meaningful alpha: a captured picture is opaque where it was read.
  for (int row = y0; row < y1; ++row) {
    uint8_t* dst = pm.At(x0 - x, row - y);
    for (int col = 0; col < x1 - x0; ++col) dst[col * 4 + 3] = 255;
  }
  return img;
}

}  // namespace plat
