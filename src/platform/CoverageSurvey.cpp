// A picture's coverage traced row by row: one colour, wholly opaque, or the blocks worth drawing.
#include "platform/CoverageSurvey.h"

#include <algorithm>
#include <cstring>

namespace plat {

namespace {

// Side of the squares a picture's visible part is traced in: small enough to hug a frame's thin
// borders, large enough that a screen-sized picture makes a handful of rectangles.
constexpr int kBlock = 32;
// A picture smaller than this is drawn whole: a few extra draws would cost more than they save.
constexpr long long kSmallest = 128 * 128;

}  // namespace

CoverageSurvey::CoverageSurvey(int width, int height, bool traceCover) : w_(width), h_(height) {
  if (traceCover && w_ > 0 && h_ > 0 && static_cast<long long>(w_) * h_ >= kSmallest) {
    gw_ = (w_ + kBlock - 1) / kBlock;
    gh_ = (h_ + kBlock - 1) / kBlock;
    rowSeen_.assign(static_cast<size_t>(w_) * gh_, 0);
  }
}

void CoverageSurvey::Add(int y0, int rows, const uint8_t* rgba) {
  if (w_ <= 0 || rows <= 0) return;
  if (!any_) {
    std::memcpy(first_, rgba, 4);
    any_ = true;
  }
  const size_t bytes = static_cast<size_t>(w_) * rows * 4;
  for (size_t i = 0; (uniform_ || opaque_) && i < bytes; i += 4) {
    if (uniform_ && std::memcmp(rgba + i, first_, 4) != 0) uniform_ = false;
    if (rgba[i + 3] != 255) opaque_ = false;
  }
  if (rowSeen_.empty()) return;
  for (int r = 0; r < rows; ++r) {
    const int y = y0 + r;
    const uint8_t* row = rgba + static_cast<size_t>(r) * w_ * 4;
    const int top = std::max(0, (y - 1) / kBlock), bottom = std::min(gh_ - 1, (y + 1) / kBlock);
    for (int x = 0; x < w_; ++x) {
      if (row[x * 4 + 3] == 0) continue;
      for (int by = top; by <= bottom; ++by) rowSeen_[static_cast<size_t>(by) * w_ + x] = 1;
    }
  }
}

bool CoverageSurvey::Uniform(SDL_Color& colour) const {
  if (!any_ || !uniform_) return false;
  colour = SDL_Color{first_[0], first_[1], first_[2], first_[3]};
  return true;
}

bool CoverageSurvey::Opaque() const {
  return any_ && opaque_;
}

bool CoverageSurvey::Cover(std::vector<SDL_Rect>& rects) const {
  rects.clear();
  if (!any_ || rowSeen_.empty()) return false;
  // A block is needed when it, or the pixel around it, holds anything visible.
  std::vector<uint8_t> needed(static_cast<size_t>(gw_) * gh_, 0);
  for (int by = 0; by < gh_; ++by)
    for (int x = 0; x < w_; ++x)
      if (rowSeen_[static_cast<size_t>(by) * w_ + x])
        for (int bx = std::max(0, (x - 1) / kBlock); bx <= std::min(gw_ - 1, (x + 1) / kBlock);
             ++bx)
          needed[static_cast<size_t>(by) * gw_ + bx] = 1;
  // Runs of needed blocks along each row of blocks, a run continued downwards while the row below
  // has the very same run.
  std::vector<SDL_Rect> open, done;
  for (int by = 0; by < gh_; ++by) {
    std::vector<SDL_Rect> runs;
    for (int bx = 0; bx < gw_;) {
      if (!needed[static_cast<size_t>(by) * gw_ + bx]) {
        ++bx;
        continue;
      }
      int end = bx;
      while (end < gw_ && needed[static_cast<size_t>(by) * gw_ + end]) ++end;
      const int x0 = bx * kBlock, y0 = by * kBlock;
      runs.push_back(
          SDL_Rect{x0, y0, std::min(end * kBlock, w_) - x0, std::min(y0 + kBlock, h_) - y0});
      bx = end;
    }
    std::vector<SDL_Rect> next;
    for (SDL_Rect r : runs) {
      auto same = std::find_if(open.begin(), open.end(),
                               [&](const SDL_Rect& o) { return o.x == r.x && o.w == r.w; });
      if (same != open.end()) {
        r.h += r.y - same->y;
        r.y = same->y;
        open.erase(same);
      }
      next.push_back(r);
    }
    done.insert(done.end(), open.begin(), open.end());
    open = std::move(next);
  }
  done.insert(done.end(), open.begin(), open.end());
  long long area = 0;
  for (const SDL_Rect& r : done) area += static_cast<long long>(r.w) * r.h;
  if (area * 4 > static_cast<long long>(w_) * h_ * 3) return false;
  rects = std::move(done);
  return true;
}

}  // namespace plat
