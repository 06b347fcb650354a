// Internal view of images for the drawing code: GPU textures made on demand, frame cells, writable
// pixels.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "formats/Png.h"
#include "platform/Image.h"

namespace plat {

class CoverageSurvey;

// The one concrete image: a strip of pixels plus textures made lazily for the current renderer.
class ImageImpl : public Image {
 public:
  ImageImpl(formats::RgbaImage pm, int cellW, int cellH, int first, int count, int flags);
  // A one-frame picture of w x h kept at (x, y) in a sheet shared with others: the sheet's pixels
  // and texture are its own.
  ImageImpl(std::shared_ptr<ImageImpl> sheet, int x, int y, int w, int h, int flags);
  ~ImageImpl() override;
  ImageImpl(const ImageImpl&) = delete;
  ImageImpl& operator=(const ImageImpl&) = delete;

  // The pixels the texture is made of: the picture's own, or its sheet's.
  const formats::RgbaImage& Source() const { return sheet_ ? sheet_->pixels_ : pixels_; }
  // Top-left pixel of a frame's cell in Source(); false when the frame does not exist.
  bool CellOrigin(int frame, int& x, int& y) const;
  // The texture for the current renderer; `alphaTested` gives the 0-or-255 alpha version used by
  // MASKBLEND. Null without a renderer.
  SDL_Texture* Texture(bool alphaTested);
  // Pixels may be rewritten (screen captures); textures are then rebuilt on next use.
  formats::RgbaImage& MutablePixels() {
    HoldPixels(true);
    dirty_ = true;
    uniform_ = opaque_ = covered_ = -1;
    return pixels_;
  }
  uint8_t AlphaAtImpl(int frame, int x, int y) const;
  bool Filtered() const { return (flags_ & FILTEREDIMAGE) != 0; }
  // For a renderer that scales on the CPU: the whole one-frame picture magnified once, smoothly, by
  // at least (fx, fy), to be drawn with nearest sampling. The largest magnification asked for is
  // kept, rounded up to powers of two; `madeX`/`madeY` tell the one made. Null when the picture
  // would grow too large.
  SDL_Texture* MagnifiedTexture(int fx, int fy, int& madeX, int& madeY);
  // Lets the magnified copy go; the next draw that wants it makes it again, the same.
  void DropMagnified();
  // The pixels one of this picture's textures was made of (for a draw recording); empty for a
  // texture not its own.
  formats::RgbaImage PixelsOfTexture(const SDL_Texture* t);
  // The file the picture was read from, empty for one made in memory; a sheet's pictures share
  // the sheet's. For a draw recording, so that a replay can read what the game read.
  const std::string& SourceFile() const { return sheet_ ? sheet_->source_ : source_; }
  void SetSourceFile(std::string file) { (sheet_ ? sheet_->source_ : source_) = std::move(file); }
  // How one of its textures came from the file's pixels, for a draw recording: "<mx> <my>
  // <alpha tested 0/1> <file>", magnified mx by my times; empty for a texture not its own.
  std::string TextureOrigin(const SDL_Texture* t) const {
    if (sheet_) return sheet_->TextureOrigin(t);
    if (!t || source_.empty()) return "";
    if (t == magnified_)
      return std::to_string(magX_) + " " + std::to_string(magY_) + " 0 " + source_;
    if (t == tex_[0] || t == tex_[1])
      return std::string("1 1 ") + (t == tex_[1] ? "1 " : "0 ") + source_;
    return "";
  }
  // What a one-frame picture of its own amounts to, each worked out once (ImageCoverage.cpp).
  // True, with the colour, when every pixel is the same.
  bool UniformColour(SDL_Color& colour);
  // True when every pixel is opaque: blending it over anything is a plain copy.
  bool Opaque();
  // True when the picture's visible part is much smaller than the picture: `rects`, in its pixels,
  // then hold every pixel that is not fully transparent with a pixel of margin (all a filtered
  // draw reads), and may be empty for a picture with nothing to see.
  bool Cover(const std::vector<SDL_Rect>*& rects);
  // How to make the pixels again (a picture's file read anew), so that they need not be held once
  // the texture is made. Only loaders that can set it; other pictures hold their pixels.
  void SetRefetch(std::function<bool(formats::RgbaImage&)> refetch) {
    refetch_ = std::move(refetch);
  }
  // How to read the pixels again a band of rows at a time into a texture, so that a picture let go
  // is made again without the whole of its pixels beside its texture; `put` gets (first row, rows,
  // bytes). NotThisKind for a file it cannot read that way: the pixels are then read whole.
  using BandSink = std::function<void(int, int, uint8_t*)>;
  using BandReader = std::function<formats::BandDecode(int, int, const BandSink&)>;
  void SetBandReader(BandReader reader) { readBands_ = std::move(reader); }
  // The pixels in hand, read again when they were let go; false when that failed. Held `forGood`,
  // they are never let go again.
  bool HoldPixels(bool forGood = false) const;
  // Lets the textures go, with the pixels where they can be read again, when the picture has not
  // been drawn since frame `since`; the next draw makes them again, the same.
  void LetGoUnlessDrawnSince(unsigned since);
  // The same whenever it was last drawn.
  void LetGo();
  // Lets the pixels go where they can be read again and nothing holds them for good; what drawing
  // asks of them is worked out once they are next in hand.
  void LetPixelsGo();
  // True when what drawing asks of the pixels is still to be worked out and the pixels were let
  // go: their texture made first, a band at a time, settles it without reading them whole.
  bool SurveyWaitsForTexture() const {
    return released_ && readBands_ && frames_ == 1 && (uniform_ < 0 || opaque_ < 0 || covered_ < 0);
  }

 private:
  void DropTextures();
  // Lets the pixels go once a texture holds them, when they can be had again and no overlap
  // test or drawing into the picture wants them; what drawing asks of them is settled first.
  void ReleasePixels();
  // Works out what drawing asks of the pixels (the visible part too when `withCover`), each not
  // settled yet, from the pixels in hand; a strip's settle unread, as nothing of it is asked.
  void Survey(bool withCover);
  void Settle(const CoverageSurvey& survey, bool withCover);
  // The texture made from the file a band at a time, what drawing asks of it surveyed on the way;
  // null when that cannot be done.
  SDL_Texture* TextureFromBands(bool alphaTested);
  // The copy magnified (mx, my) times from the pixels in hand; false when no texture was made.
  bool MakeMagnified(int mx, int my);
  // The copy magnified (mx, my) times, handed to `put` a band of rows at a time (first row, rows,
  // bytes): the whole of it need never be in memory beside its texture.
  void MagnifiedBands(int mx, int my,
                      const std::function<void(int, int, const uint8_t*)>& put) const;
  formats::PixelBytes MagnifiedPixels(int mx, int my) const;
  std::function<bool(formats::RgbaImage&)> refetch_;
  BandReader readBands_;
  std::string source_;
  mutable bool released_ = false;    // the pixels are let go; their size stays
  mutable bool keepPixels_ = false;  // asked for by an overlap test or a change: held for good
  std::shared_ptr<ImageImpl> sheet_;
  int sheetX_ = 0, sheetY_ = 0;
  SDL_Texture* magnified_ = nullptr;
  int magX_ = 0, magY_ = 0;
  int first_ = 0;
  int columns_ = 1;
  SDL_Texture* tex_[2] = {nullptr, nullptr};
  unsigned generation_ = 0;
  unsigned lastDrawn_ = 0;  // the frame it was last drawn in, or made in
  bool dirty_ = false;
  int uniform_ = -1;  // -1: not worked out yet
  SDL_Color uniformColour_{};
  int opaque_ = -1;
  int covered_ = -1;
  std::vector<SDL_Rect> cover_;
};

namespace detail {
// Rows a picture is read or made in at a time, where it need not be in memory whole.
constexpr int kBandRows = 64;
// Makes pixels of the mask colour transparent when the flags ask for it.
void ApplyMask(formats::RgbaImage& pm, int flags);
void ApplyMask(uint8_t* rgba, size_t bytes, int flags);
// At the end of each frame shown: the count pictures tell their last draw by.
void PictureFrameShown();
}  // namespace detail

struct ImageAccess {
  static ImageImpl& Impl(Image& i) { return static_cast<ImageImpl&>(i); }
  static const ImageImpl& Impl(const Image& i) { return static_cast<const ImageImpl&>(i); }
};

}  // namespace plat
