// How a scene plays and looks beside the others: the size and cover of its listed objects and how
// much its background resembles every other scene's.
#pragma once

#include <string>
#include <vector>

#include "common/SceneKinds.h"
#include "formats/RgbaImage.h"

namespace content::check {

// A background reduced to what the eye takes in at a glance: 64 x 40 grey blocks of the play
// area, made zero-mean and unit-length, so that two thumbnails' dot product is their correlation.
// Empty for a picture of one flat colour, which resembles nothing.
std::vector<double> GreyThumbnail(const formats::RgbaImage& picture);
// Correlation of two thumbnails, -1..1; 0 when either is empty.
double Similarity(const std::vector<double>& a, const std::vector<double>& b);

// Two hidden-object backgrounds more alike than this make two places look the same.
constexpr double kMaxBackgroundSimilarity = 0.6;
// The last episode's median listed object is at most this share of the first episode's.
constexpr double kMaxLastToFirstArea = 0.5;

struct SceneMeasure {
  int scene = 0;
  std::string folder;
  SceneKind kind = SceneKind::Hidden;
  std::vector<double> thumbnail;
  std::vector<int> listedAreas;         // solid pixels of each listed object, in list order
  std::vector<double> listedCoveredBy;  // share of each one's solid pixels that others cover
  double MedianArea() const;
};

// The median of the listed objects' solid areas over the hidden-object scenes of `episode`; 0
// when that episode has none.
double EpisodeMedianArea(const std::vector<SceneMeasure>& measures, int episode);

// One line per measured scene: its median listed area, the cover of each listed object, and its
// background's similarity to every other measured scene.
std::vector<std::string> ReportLines(const std::vector<SceneMeasure>& measures);

}  // namespace content::check
