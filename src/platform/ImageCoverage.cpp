// What a picture's pixels amount to when drawn: one colour, wholly opaque, or mostly transparent.
#include <algorithm>
#include <cstring>

#include "platform/ImageAccess.h"

namespace plat {

namespace {

// Side of the squares a picture's visible part is traced in: small enough to hug a frame's thin
// borders, large enough that a screen-sized picture makes a handful of rectangles.
constexpr int kBlock = 32;
// A picture smaller than this is drawn whole: a few extra draws would cost more than they save.
constexpr long long kSmallest = 128 * 128;

}  // namespace

bool ImageImpl::UniformColour(SDL_Color& colour) {
  if (uniform_ < 0) {
    HoldPixels();  // they may have been let go before the picture was ever drawn
    const formats::PixelBytes& p = pixels_.rgba;
    uniform_ = frames_ == 1 && p.size() >= 4 ? 1 : 0;
    for (size_t i = 4; uniform_ && i + 3 < p.size(); i += 4)
      if (std::memcmp(&p[i], &p[0], 4) != 0) uniform_ = 0;
    if (uniform_) uniformColour_ = SDL_Color{p[0], p[1], p[2], p[3]};
  }
  colour = uniformColour_;
  return uniform_ == 1;
}

bool ImageImpl::Opaque() {
  if (opaque_ < 0) {
    HoldPixels();
    const formats::PixelBytes& p = pixels_.rgba;
    opaque_ = frames_ == 1 && !p.empty() ? 1 : 0;
    for (size_t i = 3; opaque_ && i < p.size(); i += 4)
      if (p[i] != 255) opaque_ = 0;
  }
  return opaque_ == 1;
}

bool ImageImpl::Cover(const std::vector<SDL_Rect>*& rects) {
  if (covered_ < 0) {
    HoldPixels();
    covered_ = 0;
    cover_.clear();
    const int w = pixels_.width, h = pixels_.height;
    if (frames_ == 1 && pixels_.Whole() && static_cast<long long>(w) * h >= kSmallest) {
      const int gw = (w + kBlock - 1) / kBlock, gh = (h + kBlock - 1) / kBlock;
      // A block is needed when it, or the pixel around it, holds anything visible.
      std::vector<uint8_t> rowSeen(static_cast<size_t>(w) * gh, 0);
      for (int y = 0; y < h; ++y) {
        const uint8_t* row = pixels_.At(0, y);
        for (int x = 0; x < w; ++x) {
          if (row[x * 4 + 3] == 0) continue;
          for (int by = std::max(0, (y - 1) / kBlock); by <= std::min(gh - 1, (y + 1) / kBlock);
               ++by)
            rowSeen[static_cast<size_t>(by) * w + x] = 1;
        }
      }
      std::vector<uint8_t> needed(static_cast<size_t>(gw) * gh, 0);
      for (int by = 0; by < gh; ++by)
        for (int x = 0; x < w; ++x)
          if (rowSeen[static_cast<size_t>(by) * w + x])
            for (int bx = std::max(0, (x - 1) / kBlock); bx <= std::min(gw - 1, (x + 1) / kBlock);
                 ++bx)
              needed[static_cast<size_t>(by) * gw + bx] = 1;
      // Runs of needed blocks along each row of blocks, a run continued downwards while the row
      // below has the very same run.
      std::vector<SDL_Rect> open, done;
      for (int by = 0; by < gh; ++by) {
        std::vector<SDL_Rect> runs;
        for (int bx = 0; bx < gw;) {
          if (!needed[static_cast<size_t>(by) * gw + bx]) {
            ++bx;
            continue;
          }
          int end = bx;
          while (end < gw && needed[static_cast<size_t>(by) * gw + end]) ++end;
          const int x0 = bx * kBlock, y0 = by * kBlock;
          runs.push_back(
              SDL_Rect{x0, y0, std::min(end * kBlock, w) - x0, std::min(y0 + kBlock, h) - y0});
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
      if (area * 4 <= static_cast<long long>(w) * h * 3) {
        cover_ = std::move(done);
        covered_ = 1;
      }
    }
  }
  rects = &cover_;
  return covered_ == 1;
}

}  // namespace plat
