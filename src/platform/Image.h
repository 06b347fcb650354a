// Images: pictures loaded from PNG/JPEG files, GPU textures, animation strips, handles and
// pixel-exact overlap tests.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "formats/RgbaImage.h"
#include "platform/Files.h"

namespace plat {

// Image load flags.
enum ImageFlags : int {
  FILTEREDIMAGE = 1,  // bilinear filtering
  MIPMAPPEDIMAGE = 2,
  MASKEDIMAGE = 4,  // pixels equal to the mask colour become transparent
  DYNAMICIMAGE = 8,
  // Loaded long before it is first drawn (at start-up, for play): once it is known to decode, its
  // pixels wait in its file rather than in memory, and are read again at its first draw.
  DRAWNLATERIMAGE = 16,
  DEFAULT_IMAGE_FLAGS = FILTEREDIMAGE | MIPMAPPEDIMAGE | MASKEDIMAGE,
};

class Image;
using ImagePtr = std::shared_ptr<Image>;
// Declared here so that code holding fonts needs no drawing header (defined in Graphics.h).
class ImageFont;
using ImageFontPtr = std::shared_ptr<ImageFont>;

class Image {
 public:
  virtual ~Image() = default;
  int Width() const { return cellWidth_; }    // one cell (frame)
  int Height() const { return cellHeight_; }  // one cell (frame)
  int Frames() const { return frames_; }
  float HandleX() const { return handleX_; }
  float HandleY() const { return handleY_; }
  void SetHandle(float x, float y) {
    handleX_ = x;
    handleY_ = y;
  }
  void MidHandle() {
    handleX_ = cellWidth_ / 2.0f;
    handleY_ = cellHeight_ / 2.0f;
  }
  // Pixels of the whole strip, for read-back (read again from the file when they were let go
  // after the texture was made). Empty for a picture made by CreateImagesInSheets: its pixels
  // are its sheet's.
  const formats::RgbaImage& Pixels() const;
  // Alpha of a pixel of a frame (0 outside).
  uint8_t AlphaAt(int frame, int x, int y) const;

 protected:
  formats::RgbaImage pixels_;
  int cellWidth_ = 0, cellHeight_ = 0, frames_ = 1;
  float handleX_ = 0, handleY_ = 0;
  int flags_ = 0;
  friend struct ImageAccess;
};

// Load from a game path ("media\x.png", "embed::name"). The format is found
// from the data (PNG signature or JPEG SOI). Null when missing or undecodable.
ImagePtr LoadImage(const std::string& path, int flags = DEFAULT_IMAGE_FLAGS);
// The picture that starts at the stream's position, for files that hold pictures among other
// data. A PNG leaves the stream just past its end so that what follows can be read; a JPEG has no
// reliable end marker and takes the rest of the stream. Null, with the stream where it was, when
// there is no picture there.
ImagePtr LoadImage(Stream& stream, int flags = DEFAULT_IMAGE_FLAGS);
// An animation strip: cells of cellW x cellH, left to right, top to bottom.
ImagePtr LoadAnimImage(const std::string& path, int cellW, int cellH, int first, int count,
                       int flags = DEFAULT_IMAGE_FLAGS);
// Of pixels already in memory; null unless the picture is whole.
ImagePtr CreateImageFromPixels(formats::RgbaImage pixels, int flags = DEFAULT_IMAGE_FLAGS);
// Many small pictures (a font's glyphs) packed into shared sheets, one texture each, so that a
// run of them drawn one after another keeps to one texture and the renderer can queue the draws.
// One image per picture, in order; null for a picture that is not whole. A large picture gets a
// texture of its own. Given `readAgain`, which makes picture i anew as it was given, a sheet lets
// its pixels go once its texture holds them. Given `groups` (one a picture), pictures of different
// groups never share a sheet, so that a group seldom drawn (a font's accented letters) holds no
// texture while it is not. A negative group's sheets, given `readAgain`, keep their pixels only in
// their files until first drawn.
std::vector<ImagePtr> CreateImagesInSheets(
    std::vector<formats::RgbaImage> pictures, int flags = DEFAULT_IMAGE_FLAGS,
    std::function<bool(size_t, formats::RgbaImage&)> readAgain = {}, std::vector<int> groups = {});
// A renderer that scales on the CPU keeps a smoothly magnified copy of a picture drawn large (the
// mist: megabytes); a picture that will not be drawn so for a while lets it go. The next such draw
// makes it again, the same.
void FreeMagnifiedCopy(const ImagePtr& image);
// Frames shown so far, to name the start of a screen by.
unsigned FramesShown();
// At a change of screen: pictures neither made nor drawn since frame `since` let their textures
// go, and their pixels where their file can be read again (those loaded but never drawn too). The
// next draw makes them again, the same, best where a hitch goes unseen (a level's load) rather
// than while a screen is watched. Pictures tested for overlaps keep their pixels.
void LetUnseenPicturesGo(unsigned since);
// The same for pictures not drawn in the last few frames (a level about to load).
void LetUnseenPicturesGo();
// Lets the picture's textures go now, and its pixels where its file can be read again: for a
// picture that will not be drawn for a while (a book's page once the book is closed). The next
// draw makes them again, the same, at the cost of reading its file.
void LetPictureGo(const ImagePtr& image);
// Makes the picture's texture now, its pixels read again if they were let go: for a picture
// whose first draw would otherwise fall on a screen the player watches.
void MakeReady(const ImagePtr& image);
// Empty dynamic image (for screen captures).
ImagePtr CreateImage(int w, int h, int flags = DYNAMICIMAGE | FILTEREDIMAGE);

// Pixel-exact overlap test of two images drawn at (x1, y1) and (x2, y2), each
// at its own handle and frame, both under the current scale and rotation
// (the drawing state's). Solid = alpha >= 128.
bool ImagesCollide(const ImagePtr& a, float x1, float y1, int frame1, const ImagePtr& b, float x2,
                   float y2, int frame2);
// The same with separate transforms for each image (scale and rotation).
struct DrawTransform {
  float scaleX = 1, scaleY = 1, rotation = 0;
};
bool ImagesCollideTransformed(const ImagePtr& a, float x1, float y1, int frame1,
                              const DrawTransform& t1, const ImagePtr& b, float x2, float y2,
                              int frame2, const DrawTransform& t2);

}  // namespace plat
