// Image loading (PNG/JPEG by signature), mask colour, animation strips and lazily made textures.
#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <unordered_set>
#include <vector>

#include "formats/ImageFile.h"
#include "formats/Png.h"
#include "platform/CoverageSurvey.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/ImageAccess.h"
#include "platform/PlatformState.h"
#include "platform/System.h"

namespace plat {

namespace {

// A static texture for a picture of w x h, sampled and blended as its flags ask; null (told in the
// log) when the renderer refuses it.
SDL_Texture* NewTexture(int w, int h, int flags) {
  SDL_Texture* t = SDL_CreateTexture(detail::State().renderer, SDL_PIXELFORMAT_RGBA32,
                                     SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) {
    DebugLog(std::string("Texture could not be made: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureScaleMode(t, (flags & FILTEREDIMAGE) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

using detail::kBandRows;

// Frames shown so far: a picture's last draw is told by it.
std::atomic<unsigned> gFramesShown{0};

// Every picture with pixels or textures of its own, for letting go those not seen lately.
struct Pictures {
  std::mutex lock;
  std::unordered_set<ImageImpl*> all;
};
Pictures& AllPictures() {
  static Pictures* p = new Pictures;  // never destroyed: images outlive static destructors
  return *p;
}

// Drawn in these last frames, a picture counts as on the screen still.
constexpr unsigned kRecentFrames = 3;

}  // namespace

ImageImpl::ImageImpl(formats::RgbaImage pm, int cellW, int cellH, int first, int count, int flags) {
  lastDrawn_ = gFramesShown.load();
  {
    Pictures& p = AllPictures();
    std::lock_guard<std::mutex> hold(p.lock);
    p.all.insert(this);
  }
  pixels_ = std::move(pm);
  cellWidth_ = cellW;
  cellHeight_ = cellH;
  frames_ = count;
  flags_ = flags;
  first_ = first;
  columns_ = cellW > 0 ? pixels_.width / cellW : 1;
  if (columns_ < 1) columns_ = 1;
}

ImageImpl::ImageImpl(std::shared_ptr<ImageImpl> sheet, int x, int y, int w, int h, int flags)
    : sheet_(std::move(sheet)), sheetX_(x), sheetY_(y) {
  cellWidth_ = w;
  cellHeight_ = h;
  flags_ = flags;
  uniform_ = opaque_ = covered_ = 0;
}

ImageImpl::~ImageImpl() {
  if (!sheet_) {
    Pictures& p = AllPictures();
    std::lock_guard<std::mutex> hold(p.lock);
    p.all.erase(this);
  }
  DropTextures();
}

void ImageImpl::LetGoUnlessDrawnSince(unsigned since) {
  if (lastDrawn_ < since) LetGo();
}

void ImageImpl::LetGo() {
  // A sheet's pictures go with their sheet, not one by one.
  if (sheet_) return;
  // Textures can always be made again: from the pixels in hand, or from the file.
  DropTextures();
  LetPixelsGo();
}

void ImageImpl::LetPixelsGo() {
  if (!refetch_ || keepPixels_ || released_ || (flags_ & DYNAMICIMAGE)) return;
  // What drawing asks of the pixels is worked out when they are next in hand (ImageCoverage.cpp):
  // working it out here for pictures never drawn would cost the load for nothing.
  pixels_.rgba = formats::PixelBytes();
  released_ = true;
}

void ImageImpl::DropTextures() {
  // Textures of an earlier renderer were destroyed with it; only current ones are ours to free.
  if (generation_ == detail::State().rendererGeneration && detail::State().renderer) {
    for (SDL_Texture*& t : tex_)
      if (t) SDL_DestroyTexture(t);
  }
  tex_[0] = tex_[1] = nullptr;
  DropMagnified();
}

void ImageImpl::DropMagnified() {
  if (magnified_ && generation_ == detail::State().rendererGeneration && detail::State().renderer)
    SDL_DestroyTexture(magnified_);
  magnified_ = nullptr;
  magX_ = magY_ = 0;
}

bool ImageImpl::CellOrigin(int frame, int& x, int& y) const {
  if (frame < 0 || frame >= frames_) return false;
  if (sheet_) {
    x = sheetX_;
    y = sheetY_;
    return true;
  }
  int cell = first_ + frame;
  x = (cell % columns_) * cellWidth_;
  y = (cell / columns_) * cellHeight_;
  return x + cellWidth_ <= pixels_.width && y + cellHeight_ <= pixels_.height;
}

bool ImageImpl::HoldPixels(bool forGood) const {
  if (forGood) keepPixels_ = true;
  if (!released_) return true;
  formats::RgbaImage again;
  if (!refetch_(again) || again.width != pixels_.width || again.height != pixels_.height) {
    DebugLog("A picture could not be read again for its pixels");
    return false;
  }
  // Const to callers: the pixels are the same ones, only held again.
  const_cast<ImageImpl*>(this)->pixels_ = std::move(again);
  released_ = false;
  return true;
}

void ImageImpl::ReleasePixels() {
  if (!refetch_ || keepPixels_ || released_ || (flags_ & DYNAMICIMAGE)) return;
  Survey(true);
  pixels_.rgba = formats::PixelBytes();
  released_ = true;
}

uint8_t ImageImpl::AlphaAtImpl(int frame, int x, int y) const {
  // Tested for overlaps (an object under the pointer): tested again and again, so held for good.
  const ImageImpl& owner = sheet_ ? *sheet_ : *this;
  if (owner.released_ && !owner.HoldPixels(true)) return 0;
  int cx, cy;
  if (x < 0 || y < 0 || x >= cellWidth_ || y >= cellHeight_ || !CellOrigin(frame, cx, cy)) return 0;
  return Source().At(cx + x, cy + y)[3];
}

SDL_Texture* ImageImpl::Texture(bool alphaTested) {
  if (sheet_) return sheet_->Texture(alphaTested);
  lastDrawn_ = gFramesShown.load();
  auto& st = detail::State();
  if (!st.renderer || pixels_.width <= 0 || pixels_.height <= 0) return nullptr;
  if (generation_ != st.rendererGeneration) {
    tex_[0] = tex_[1] = nullptr;  // belonged to a renderer that is gone
    magnified_ = nullptr;
    magX_ = magY_ = 0;
    generation_ = st.rendererGeneration;
  }
  if (dirty_) {
    DropTextures();
    dirty_ = false;
  }
  int idx = alphaTested ? 1 : 0;
  if (tex_[idx]) return tex_[idx];
  if (SDL_Texture* t = TextureFromBands(alphaTested)) {
    tex_[idx] = t;
    return t;
  }
  if (!HoldPixels()) return nullptr;
  SDL_Texture* t = NewTexture(pixels_.width, pixels_.height, flags_);
  if (!t) return nullptr;
  if (alphaTested) {
    formats::PixelBytes tested = pixels_.rgba;
    for (size_t i = 3; i < tested.size(); i += 4) tested[i] = tested[i] >= 128 ? 255 : 0;
    SDL_UpdateTexture(t, nullptr, tested.data(), pixels_.width * 4);
  } else {
    SDL_UpdateTexture(t, nullptr, pixels_.rgba.data(), pixels_.width * 4);
  }
  tex_[idx] = t;
  ReleasePixels();
  return t;
}

SDL_Texture* ImageImpl::TextureFromBands(bool alphaTested) {
  if (!released_ || !readBands_) return nullptr;
  if (frames_ != 1) Survey(true);  // settled without a pixel
  const bool surveying = uniform_ < 0 || opaque_ < 0 || covered_ < 0;
  const int w = pixels_.width, h = pixels_.height;
  SDL_Texture* t = NewTexture(w, h, flags_);
  if (!t) return nullptr;
  CoverageSurvey survey(surveying ? w : 0, surveying ? h : 0, covered_ < 0);
  const formats::BandDecode read = readBands_(w, h, [&](int y, int rows, uint8_t* bytes) {
    // Surveyed as the file's pixels are, before the alpha-tested copy's threshold.
    if (surveying) survey.Add(y, rows, bytes);
    if (alphaTested)
      for (size_t i = 3; i < static_cast<size_t>(w) * rows * 4; i += 4)
        bytes[i] = bytes[i] >= 128 ? 255 : 0;
    const SDL_Rect band{0, y, w, rows};
    SDL_UpdateTexture(t, &band, bytes, w * 4);
  });
  if (read == formats::BandDecode::Done) {
    if (surveying) Settle(survey, covered_ < 0);
    return t;
  }
  // Read whole instead, which tells what is wrong with the file; one of another kind (a JPEG) is
  // not tried in bands again.
  if (read == formats::BandDecode::NotThisKind) readBands_ = nullptr;
  SDL_DestroyTexture(t);
  return nullptr;
}

SDL_Texture* ImageImpl::MagnifiedTexture(int fx, int fy, int& madeX, int& madeY) {
  // Through Texture() first: it forgets textures of an earlier renderer and of changed pixels.
  if (sheet_ || frames_ != 1 || fx < 1 || fy < 1 || !Texture(false)) return nullptr;
  if (!magnified_ || fx > magX_ || fy > magY_) {
    // Whole powers of two: a picture whose drawn size wavers (the mist breathes between 9 and 15
    // times its height) is magnified once, not again at every larger factor, each a hitch.
    auto pow2 = [](int v) {
      int p = 1;
      while (p < v) p *= 2;
      return p;
    };
    const int mx = pow2(std::max(fx, magX_)), my = pow2(std::max(fy, magY_));
    // Too large a copy is never made: the picture is then drawn as it is (checked before its
    // pixels are read again, which would be in vain at every draw).
    constexpr long long kMaxPixels = 4 << 20;
    if (static_cast<long long>(pixels_.width) * mx * pixels_.height * my > kMaxPixels)
      return nullptr;
    if (!HoldPixels()) return nullptr;
    const bool made = MakeMagnified(mx, my);
    ReleasePixels();
    if (!made) return nullptr;
  }
  madeX = magX_;
  madeY = magY_;
  return magnified_;
}

void ImageImpl::MagnifiedBands(int mx, int my,
                               const std::function<void(int, int, const uint8_t*)>& put) const {
  const int w = pixels_.width, h = pixels_.height;
  const int W = w * mx, H = h * my;
  // Bilinear between texel centres, as a renderer's linear filter samples them, in two passes
  // (rows widened, then stretched downwards) with weights in 1/256ths: a few milliseconds for
  // the mist, where a per-pixel blend of four texels in floats took a frame's worth many times.
  struct Tap {
    int i0, i1, w1;  // the two texels and the second's weight, 0..256
  };
  auto taps = [](int outSize, int factor, int inSize) {
    std::vector<Tap> t(static_cast<size_t>(outSize));
    for (int o = 0; o < outSize; ++o) {
      const float u = std::clamp((o + 0.5f) / factor - 0.5f, 0.0f, float(inSize - 1));
      const int i0 = int(u);
      t[o] = Tap{i0, std::min(i0 + 1, inSize - 1), int((u - float(i0)) * 256.0f + 0.5f)};
    }
    return t;
  };
  const std::vector<Tap> across = taps(W, mx, w), down = taps(H, my, h);
  // Widened rows keep eight more bits than a texel.
  std::vector<uint16_t> wide(static_cast<size_t>(W) * h * 4);
  for (int y = 0; y < h; ++y) {
    const uint8_t* in = pixels_.rgba.data() + static_cast<size_t>(y) * w * 4;
    uint16_t* o = wide.data() + static_cast<size_t>(y) * W * 4;
    for (int X = 0; X < W; ++X, o += 4) {
      const Tap& t = across[X];
      const uint8_t *a = in + t.i0 * 4, *b = in + t.i1 * 4;
      for (int k = 0; k < 4; ++k) o[k] = static_cast<uint16_t>(a[k] * (256 - t.w1) + b[k] * t.w1);
    }
  }
  // Every byte is written below: clearing the band first would cost as much again. (Not a
  // streaming texture written in place: the software renderer draws one of those through a
  // scratch copy at every frame.)
  formats::PixelBytes band;
  band.resize(static_cast<size_t>(W) * std::min(H, kBandRows) * 4);
  for (int y0 = 0; y0 < H; y0 += kBandRows) {
    const int rows = std::min(kBandRows, H - y0);
    for (int Y = y0; Y < y0 + rows; ++Y) {
      const Tap& tap = down[Y];
      const uint16_t* r0 = wide.data() + static_cast<size_t>(tap.i0) * W * 4;
      const uint16_t* r1 = wide.data() + static_cast<size_t>(tap.i1) * W * 4;
      uint8_t* o = band.data() + static_cast<size_t>(Y - y0) * W * 4;
      const uint32_t w0 = 256 - tap.w1, w1 = tap.w1;
      for (int i = 0; i < W * 4; ++i)
        o[i] = static_cast<uint8_t>((r0[i] * w0 + r1[i] * w1 + 32768) >> 16);
    }
    put(y0, rows, band.data());
  }
}

formats::PixelBytes ImageImpl::MagnifiedPixels(int mx, int my) const {
  const size_t rowBytes = static_cast<size_t>(pixels_.width) * mx * 4;
  formats::PixelBytes out;
  out.resize(rowBytes * pixels_.height * my);
  MagnifiedBands(mx, my, [&](int y0, int rows, const uint8_t* band) {
    std::copy_n(band, rowBytes * rows, out.data() + rowBytes * y0);
  });
  return out;
}

bool ImageImpl::MakeMagnified(int mx, int my) {
  auto& st = detail::State();
  const int W = pixels_.width * mx, H = pixels_.height * my;
  SDL_Texture* t =
      SDL_CreateTexture(st.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, W, H);
  if (!t) return false;
  // Band by band into the texture: the whole copy beside it was twelve megabytes more at a
  // level's start, the game's highest use of memory.
  MagnifiedBands(mx, my, [&](int y0, int rows, const uint8_t* band) {
    const SDL_Rect rc{0, y0, W, rows};
    SDL_UpdateTexture(t, &rc, band, W * 4);
  });
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  if (magnified_) SDL_DestroyTexture(magnified_);
  magnified_ = t;
  magX_ = mx;
  magY_ = my;
  return true;
}

formats::RgbaImage ImageImpl::PixelsOfTexture(const SDL_Texture* t) {
  if (sheet_) return sheet_->PixelsOfTexture(t);
  formats::RgbaImage pm;
  const bool wasReleased = released_;
  if (!t || !HoldPixels()) return pm;
  if (t == magnified_) {
    pm.width = pixels_.width * magX_;
    pm.height = pixels_.height * magY_;
    pm.rgba = MagnifiedPixels(magX_, magY_);
  } else if (t == tex_[0] || t == tex_[1]) {
    pm = pixels_;
    if (t == tex_[1])
      for (size_t i = 3; i < pm.rgba.size(); i += 4) pm.rgba[i] = pm.rgba[i] >= 128 ? 255 : 0;
  }
  // Let go again as they were: a recording leaves the memory the game keeps as it found it.
  if (wasReleased) ReleasePixels();
  return pm;
}

const formats::RgbaImage& Image::Pixels() const {
  ImageAccess::Impl(*this).HoldPixels(true);
  return pixels_;
}

uint8_t Image::AlphaAt(int frame, int x, int y) const {
  return ImageAccess::Impl(*this).AlphaAtImpl(frame, x, y);
}

void FreeMagnifiedCopy(const ImagePtr& image) {
  if (image) ImageAccess::Impl(*image).DropMagnified();
}

void LetPictureGo(const ImagePtr& image) {
  if (image) ImageAccess::Impl(*image).LetGo();
}

unsigned FramesShown() {
  return gFramesShown.load();
}

void LetUnseenPicturesGo(unsigned since) {
  Pictures& p = AllPictures();
  std::lock_guard<std::mutex> hold(p.lock);
  for (ImageImpl* image : p.all) image->LetGoUnlessDrawnSince(since);
}

void LetUnseenPicturesGo() {
  const unsigned now = gFramesShown.load();
  if (now >= kRecentFrames) LetUnseenPicturesGo(now - kRecentFrames);
}

void MakeReady(const ImagePtr& image) {
  if (image) ImageAccess::Impl(*image).Texture(false);
}

namespace detail {

void PictureFrameShown() {
  ++gFramesShown;
}

void ApplyMask(uint8_t* rgba, size_t bytes, int flags) {
  if (!(flags & MASKEDIMAGE)) return;
  int r, g, b;
  GetMaskColor(r, g, b);
  for (size_t i = 0; i + 3 < bytes; i += 4) {
    if (rgba[i] == r && rgba[i + 1] == g && rgba[i + 2] == b) rgba[i + 3] = 0;
  }
}

void ApplyMask(formats::RgbaImage& pm, int flags) {
  ApplyMask(pm.rgba.data(), pm.rgba.size(), flags);
}

}  // namespace detail

namespace {

using detail::ApplyMask;

// A picture's file read again: the same pixels as at its load, unless the file changed meanwhile.
std::function<bool(formats::RgbaImage&)> ReadAgain(const std::string& path, int flags) {
  return [path, flags](formats::RgbaImage& pm) {
    StreamPtr s = OpenRead(path);
    if (!s || !formats::DecodeImage(s->Data(), s->Size(), pm)) return false;
    ApplyMask(pm, flags);
    return true;
  };
}

// The same file read a band at a time, for a texture made without the whole of its pixels.
ImageImpl::BandReader ReadAgainInBands(const std::string& path, int flags) {
  return [path, flags](int w, int h, const ImageImpl::BandSink& put) {
    StreamPtr s = OpenRead(path);
    if (!s) return formats::BandDecode::NotThisKind;
    return formats::DecodePngInBands(s->Data(), s->Size(), w, h, kBandRows,
                                     [&](int y, int rows, uint8_t* bytes) {
                                       ApplyMask(bytes, static_cast<size_t>(w) * rows * 4, flags);
                                       put(y, rows, bytes);
                                     });
  };
}

ImagePtr MakeWhole(formats::RgbaImage pm, int flags) {
  ApplyMask(pm, flags);
  int w = pm.width, h = pm.height;
  return std::make_shared<ImageImpl>(std::move(pm), w, h, 0, 1, flags);
}

}  // namespace

ImagePtr LoadImage(const std::string& path, int flags) {
  StreamPtr s = OpenRead(path);
  if (!s) return nullptr;
  formats::RgbaImage pm;
  if (!formats::DecodeImage(s->Data(), s->Size(), pm)) return nullptr;
  ImagePtr image = MakeWhole(std::move(pm), flags);
  ImageAccess::Impl(*image).SetRefetch(ReadAgain(path, flags));
  ImageAccess::Impl(*image).SetBandReader(ReadAgainInBands(path, flags));
  ImageAccess::Impl(*image).SetSourceFile(path);
  if (flags & DRAWNLATERIMAGE) ImageAccess::Impl(*image).LetPixelsGo();
  return image;
}

ImagePtr LoadImage(Stream& stream, int flags) {
  const uint8_t* data = stream.Data() + stream.Pos();
  const size_t size = stream.Size() - stream.Pos();
  formats::RgbaImage pm;
  size_t used = size;
  static constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  const bool png =
      size >= sizeof kPngSignature && std::memcmp(data, kPngSignature, sizeof kPngSignature) == 0;
  if (png ? !formats::DecodePng(data, size, pm, &used) : !formats::DecodeImage(data, size, pm))
    return nullptr;
  stream.Seek(stream.Pos() + used);
  return MakeWhole(std::move(pm), flags);
}

ImagePtr LoadAnimImage(const std::string& path, int cellW, int cellH, int first, int count,
                       int flags) {
  if (cellW <= 0 || cellH <= 0 || first < 0 || count <= 0) return nullptr;
  StreamPtr s = OpenRead(path);
  if (!s) return nullptr;
  formats::RgbaImage pm;
  if (!formats::DecodeImage(s->Data(), s->Size(), pm)) return nullptr;
  int cols = pm.width / cellW, rows = pm.height / cellH;
  if (static_cast<long long>(first) + count > static_cast<long long>(cols) * rows) return nullptr;
  ApplyMask(pm, flags);
  auto image = std::make_shared<ImageImpl>(std::move(pm), cellW, cellH, first, count, flags);
  image->SetRefetch(ReadAgain(path, flags));
  image->SetBandReader(ReadAgainInBands(path, flags));
  image->SetSourceFile(path);
  if (flags & DRAWNLATERIMAGE) image->LetPixelsGo();
  return image;
}

ImagePtr CreateImageFromPixels(formats::RgbaImage pixels, int flags) {
  if (!pixels.Whole()) return nullptr;
  return MakeWhole(std::move(pixels), flags);
}

ImagePtr CreateImage(int w, int h, int flags) {
  if (w <= 0 || h <= 0) return nullptr;
  return std::make_shared<ImageImpl>(formats::RgbaImage(w, h), w, h, 0, 1, flags);
}

}  // namespace plat
