// How a frame looks to a player who sees no colour or has one of the common colour-vision
// deficiencies, and how bright a frame is.
#include "harness/ColourVision.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace harness {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes, "A Physiologically-based Model for Simulation of Color Vision
// Deficiency" (2009), severity 1.0, linear RGB.
constexpr Matrix PROTANOPIA = {{{0.152286, 1.052583, -0.204868},
                                {0.114503, 0.786281, 0.099216},
                                {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix DEUTERANOPIA = {{{0.367322, 0.860646, -0.227968},
                                  {0.280085, 0.672501, 0.047413},
                                  {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix TRITANOPIA = {{{1.255528, -0.076749, -0.178779},
                                {-0.078411, 0.930809, 0.147602},
                                {0.004733, 0.691367, 0.303900}}};
// Relative luminance of linear sRGB primaries (ITU-R BT.709).
constexpr std::array<double, 3> LUMA = {0.2126, 0.7152, 0.0722};

double ToLinear(double c) {
  c /= 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double ToSrgb(double l) {
  l = std::clamp(l, 0.0, 1.0);
  const double c = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
  return c * 255.0;
}

// sRGB byte to linear, by table: pictures have a million pixels.
const std::array<double, 256>& LinearTable() {
  static const std::array<double, 256> table = [] {
    std::array<double, 256> t{};
    for (int i = 0; i < 256; ++i) t[size_t(i)] = ToLinear(i);
    return t;
  }();
  return table;
}

uint8_t Byte(double srgb) {
  return uint8_t(std::lround(std::clamp(srgb, 0.0, 255.0)));
}

}  // namespace

const std::vector<VisionCase>& AllVisions() {
  static const std::vector<VisionCase> all = {{Vision::Greyscale, "greyscale"},
                                              {Vision::Protanopia, "protanopia"},
                                              {Vision::Deuteranopia, "deuteranopia"},
                                              {Vision::Tritanopia, "tritanopia"}};
  return all;
}

formats::RgbaImage SeenAs(const formats::RgbaImage& picture, Vision vision) {
  formats::RgbaImage out = picture;
  const auto& lin = LinearTable();
  const Matrix* m = vision == Vision::Protanopia     ? &PROTANOPIA
                    : vision == Vision::Deuteranopia ? &DEUTERANOPIA
                    : vision == Vision::Tritanopia   ? &TRITANOPIA
                                                     : nullptr;
  for (size_t i = 0; i + 3 < out.rgba.size(); i += 4) {
    const double rgb[3] = {lin[out.rgba[i]], lin[out.rgba[i + 1]], lin[out.rgba[i + 2]]};
    if (!m) {
      const uint8_t y = Byte(ToSrgb(LUMA[0] * rgb[0] + LUMA[1] * rgb[1] + LUMA[2] * rgb[2]));
      out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = y;
      continue;
    }
    for (size_t c = 0; c < 3; ++c)
      out.rgba[i + c] =
          Byte(ToSrgb((*m)[c][0] * rgb[0] + (*m)[c][1] * rgb[1] + (*m)[c][2] * rgb[2]));
  }
  return out;
}

double Luminance(const formats::RgbaImage& picture, int x, int y) {
  const auto& lin = LinearTable();
  const size_t i = (size_t(y) * size_t(picture.width) + size_t(x)) * 4;
  return ToSrgb(LUMA[0] * lin[picture.rgba[i]] + LUMA[1] * lin[picture.rgba[i + 1]] +
                LUMA[2] * lin[picture.rgba[i + 2]]);
}

double MeanLuminance(const formats::RgbaImage& picture, int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) x = 0, y = 0, w = picture.width, h = picture.height;
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(picture.width, x + w), y1 = std::min(picture.height, y + h);
  double sum = 0;
  long n = 0;
  for (int py = y0; py < y1; ++py)
    for (int px = x0; px < x1; ++px, ++n) sum += Luminance(picture, px, py);
  return n ? sum / double(n) : 0;
}

double MeanBrightness(const formats::RgbaImage& frame) {
  // Luma of the sRGB bytes as they are: a long run of frames wants it cheap, and a flash moves it
  // as much as it moves the luminance.
  uint64_t sum = 0;
  for (size_t i = 0; i + 3 < frame.rgba.size(); i += 4)
    sum += 2126u * frame.rgba[i] + 7152u * frame.rgba[i + 1] + 722u * frame.rgba[i + 2];
  const size_t n = frame.rgba.size() / 4;
  return n ? double(sum) / 10000.0 / double(n) : 0;
}

void BrightnessSteps::Add(const formats::RgbaImage& frame) {
  const double mean = MeanBrightness(frame);
  if (last_ > 0) {
    const double step = std::fabs(mean - last_) / last_;
    if (step > largest_) largest_ = step, largestAt_ = frames_;
  }
  last_ = mean;
  ++frames_;
}

}  // namespace harness
