// Pixel helpers for scene art: cairo surfaces to straight RGBA, trimming, compositing, masks.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>

#include "common/ContentWriter.h"

namespace content::scenes {

// A cairo ARGB32 surface with its context; converts to straight RGBA when done.
class CairoCanvas {
 public:
  CairoCanvas(int width, int height);
  ~CairoCanvas();
  CairoCanvas(const CairoCanvas&) = delete;
  CairoCanvas& operator=(const CairoCanvas&) = delete;
  cairo_t* cr() { return cr_; }
  cairo_surface_t* surface() { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }
  formats::RgbaImage ToRgba();
  // Paints a straight-RGBA image at (x, y) scaled by s (bilinear), with alpha a.
  void DrawImage(const formats::RgbaImage& img, double x, double y, double s = 1.0, double a = 1.0);

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// A cairo surface holding a copy of a straight RGBA image (premultiplied on the way in).
cairo_surface_t* SurfaceFromRgba(const formats::RgbaImage& img);

// Tight box of the pixels with alpha > 0.
struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};
Box VisibleBox(const formats::RgbaImage& img);
formats::RgbaImage Crop(const formats::RgbaImage& img, const Box& b);
formats::RgbaImage Trim(const formats::RgbaImage& img, int* offX = nullptr, int* offY = nullptr);
formats::RgbaImage FlipHorizontal(const formats::RgbaImage& img);
// Straight-alpha "over" of src onto dst at (x, y); pixels outside dst are dropped.
void BlitOver(formats::RgbaImage& dst, const formats::RgbaImage& src, int x, int y,
              double alpha = 1.0);
// Number of pixels the game counts as solid (alpha >= 128).
int SolidCount(const formats::RgbaImage& img);
// Rotates the hue of every pixel by `degrees` and scales the saturation.
formats::RgbaImage HueShift(const formats::RgbaImage& img, double degrees, double saturation = 1.0);
// Multiplies colours by a tint (r, g, b in 0..1) for shading.
formats::RgbaImage Tint(const formats::RgbaImage& img, double r, double g, double b);
// Adds a soft dark drop shadow under the object so it sits on the picture.
formats::RgbaImage WithShadow(const formats::RgbaImage& img, int dx, int dy, double strength);

}  // namespace content::scenes
