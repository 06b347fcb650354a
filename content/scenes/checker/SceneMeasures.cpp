// How a scene plays and looks beside the others: the size and cover of its listed objects and how
// much its background resembles every other scene's.
#include "scenes/checker/SceneMeasures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace content::check {

namespace {

// The play area: below the top bar and above the panel.
constexpr int kAreaTop = 28, kAreaRows = 600;
// With 600 rows a block is 15 rows tall, while its width follows the picture: 1024 columns give
// blocks 16 wide.
constexpr int kThumbW = 64, kThumbH = 40;

// Takes its own copy because sorting would otherwise disturb the caller's order, which for listed
// areas has to keep matching listedCoveredBy. An even count averages the middle two, so 4 and 10
// give 7, and an empty list gives 0.
double Median(std::vector<int> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

std::string Fixed(double v, int digits) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", digits, v);
  return buf;
}

}  // namespace

std::vector<double> GreyThumbnail(const formats::RgbaImage& pic) {
  // A narrower picture would leave some blocks without a column and divide by zero below; a
  // shorter one would be read past its last row.
  if (pic.width < kThumbW || pic.height < kAreaTop + kAreaRows) return {};
  std::vector<double> t(static_cast<size_t>(kThumbW) * kThumbH, 0.0);
  for (int by = 0; by < kThumbH; ++by)
    for (int bx = 0; bx < kThumbW; ++bx) {
      // Neighbouring blocks compute their shared edge with the same formula, so no column is
      // missed or counted twice. At width 100, block 0 takes column 0 and block 1 takes columns 1
      // and 2.
      int x0 = bx * pic.width / kThumbW, x1 = (bx + 1) * pic.width / kThumbW;
      int y0 = kAreaTop + by * kAreaRows / kThumbH, y1 = kAreaTop + (by + 1) * kAreaRows / kThumbH;
      double sum = 0;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          const uint8_t* p = &pic.rgba[(static_cast<size_t>(y) * pic.width + x) * 4];
          sum += 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
        }
      t[static_cast<size_t>(by) * kThumbW + bx] = sum / ((x1 - x0) * (y1 - y0));
    }
  double mean = 0;
  for (double v : t) mean += v;
  mean /= static_cast<double>(t.size());
  double norm = 0;
  for (double& v : t) v -= mean, norm += v * v;
  norm = std::sqrt(norm);
  // Less than a grey level of spread over the whole thumbnail is a flat picture.
  if (norm < std::sqrt(static_cast<double>(t.size()))) return {};
  for (double& v : t) v /= norm;
  return t;
}

double Similarity(const std::vector<double>& a, const std::vector<double>& b) {
  if (a.empty() || a.size() != b.size()) return 0;
  double dot = 0;
  for (size_t i = 0; i < a.size(); ++i) dot += a[i] * b[i];
  return dot;
}

double SceneMeasure::MedianArea() const {
  return Median(listedAreas);
}

// Pools the areas before taking the median, so a scene with many objects weighs more: {1, 2, 3}
// and {100} give 2.5, not the 51 that a median of medians would.
double EpisodeMedianArea(const std::vector<SceneMeasure>& measures, int episode) {
  std::vector<int> areas;
  for (const SceneMeasure& m : measures)
    if (m.kind == SceneKind::Hidden && EpisodeOfScene(m.scene) == episode)
      areas.insert(areas.end(), m.listedAreas.begin(), m.listedAreas.end());
  return Median(areas);
}

std::vector<std::string> ReportLines(const std::vector<SceneMeasure>& measures) {
  std::vector<std::string> lines;
  for (const SceneMeasure& m : measures) {
    std::string l = m.folder + " (scene " + std::to_string(m.scene) + ", episode " +
                    std::to_string(EpisodeOfScene(m.scene)) + "):";
    if (!m.listedAreas.empty()) {
      l += " median listed area " + Fixed(m.MedianArea(), 0) + " px; covered %";
      for (double c : m.listedCoveredBy) l += " " + Fixed(100 * c, 0);
      l += ";";
    }
    l += " similar to";
    for (const SceneMeasure& o : measures)
      if (o.scene != m.scene)
        l += " " + std::to_string(o.scene) + ":" + Fixed(Similarity(m.thumbnail, o.thumbnail), 2);
    lines.push_back(l);
  }
  for (int e = kFirstEpisode; e <= kLastEpisode; ++e)
    if (double a = EpisodeMedianArea(measures, e); a > 0)
      lines.push_back("episode " + std::to_string(e) + ": median listed area " + Fixed(a, 0) +
                      " px");
  const SceneMeasure *a = nullptr, *b = nullptr;
  // Lower than a correlation can go, so the first pair of hidden-object scenes is taken even at
  // -1. The pointers stay null when there are fewer than two such scenes, and the strict
  // comparison below keeps the earlier pair on a tie.
  double best = -2;
  for (size_t i = 0; i < measures.size(); ++i)
    for (size_t j = i + 1; j < measures.size(); ++j) {
      if (measures[i].kind != SceneKind::Hidden || measures[j].kind != SceneKind::Hidden) continue;
      double s = Similarity(measures[i].thumbnail, measures[j].thumbnail);
      if (s > best) best = s, a = &measures[i], b = &measures[j];
    }
  if (a)
    lines.push_back("most alike hidden-object backgrounds: " + a->folder + " and " + b->folder +
                    ", " + Fixed(best, 2));
  return lines;
}

}  // namespace content::check
