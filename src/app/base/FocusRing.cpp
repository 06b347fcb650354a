// The buttons of the screen that is open, in the order they were drawn, so that Tab and Shift+Tab
// can walk them.
#include "app/base/FocusRing.h"

#include <algorithm>

namespace {

struct Ring {
  std::vector<FocusRing::Target> drawing, shown;
};

Ring& TheRing() {
  static auto* ring = new Ring;
  return *ring;
}

}  // namespace

bool FocusRing::Target::Contains(float x, float y) const {
  return float(X) <= x && x <= float(X + Width) && float(Y) <= y && y <= float(Y + Height);
}

void FocusRing::Offer(int x, int y, int width, int height) {
  if (width <= 0 || height <= 0) return;
  auto& drawing = TheRing().drawing;
  // A button drawn twice in a frame (its glow over it) is one stop.
  const bool known = std::any_of(drawing.begin(), drawing.end(), [&](const Target& t) {
    return t.X == x && t.Y == y && t.Width == width && t.Height == height;
  });
  if (!known) drawing.push_back(Target{x, y, width, height});
}

void FocusRing::EndFrame() {
  Ring& r = TheRing();
  r.shown.swap(r.drawing);
  r.drawing.clear();
}

bool FocusRing::Walk(float x, float y, int direction, Target& to) {
  const auto& shown = TheRing().shown;
  if (shown.empty()) return false;
  const int n = static_cast<int>(shown.size());
  int at = -1;
  for (int i = 0; i < n && at < 0; ++i)
    if (shown[static_cast<size_t>(i)].Contains(x, y)) at = i;
  const int next =
      at < 0 ? (direction >= 0 ? 0 : n - 1) : ((at + (direction >= 0 ? 1 : -1)) % n + n) % n;
  to = shown[static_cast<size_t>(next)];
  return true;
}

const std::vector<FocusRing::Target>& FocusRing::Shown() {
  return TheRing().shown;
}

void FocusRing::Reset() {
  TheRing() = Ring{};
}
