// The headless machine for tests and tools: a manual clock, a queue of pushed events, exits that
// throw.
#include "headless/HeadlessBackend.h"

namespace headless {

using plat::Event;

// A move changes the pointer target when it is pushed, not when it is popped: after a move to (40,
// 30) is queued, PointerTarget already gives (40, 30), so a click pushed next can use that place.
void EventQueue::Push(const Event& event) {
  std::lock_guard<std::mutex> lk(mu_);
  if (event.type == Event::Type::MouseMove) {
    targetX_ = event.x;
    targetY_ = event.y;
  }
  events_.push_back(event);
}

// On an empty queue this returns false and leaves `event` as the caller passed it.
bool EventQueue::Pop(Event& event) {
  std::lock_guard<std::mutex> lk(mu_);
  if (events_.empty()) return false;
  event = std::move(events_.front());
  events_.pop_front();
  return true;
}

bool EventQueue::Empty() const {
  std::lock_guard<std::mutex> lk(mu_);
  return events_.empty();
}

void EventQueue::DropWindowEvents() {
  std::lock_guard<std::mutex> lk(mu_);
  // Input events stay queued in their order, and the pointer target is kept.
  std::erase_if(events_, [](const Event& e) {
    return e.type == Event::Type::WindowClose || e.type == Event::Type::FocusLost ||
           e.type == Event::Type::FocusGained || e.type == Event::Type::Quit;
  });
}

void EventQueue::Warp(int x, int y) {
  std::lock_guard<std::mutex> lk(mu_);
  targetX_ = x;
  targetY_ = y;
}

void EventQueue::PointerTarget(int& x, int& y) const {
  std::lock_guard<std::mutex> lk(mu_);
  x = targetX_;
  y = targetY_;
}

void EventQueue::Clear() {
  std::lock_guard<std::mutex> lk(mu_);
  events_.clear();
  targetX_ = targetY_ = 0;
}

// Never destroyed, so code that runs during static destruction can still use the queue.
EventQueue& Events() {
  static EventQueue* queue = new EventQueue;
  return *queue;
}

// Puts the desktop, clock and queue back to their first values and drops the frame hook, so a hook
// must be set after this call. Recorded sounds stay until ClearPlayed.
void HeadlessBackend::Start() {
  std::lock_guard<std::mutex> lk(mu_);
  desktopWidth_ = 1280;
  desktopHeight_ = 1024;
  millis_ = 1000000;
  remainder60_ = 0;
  frameHook_ = nullptr;
  Events().Clear();
}

int64_t HeadlessBackend::Millis() {
  std::lock_guard<std::mutex> lk(mu_);
  return millis_;
}

void HeadlessBackend::WaitFrame() {
  std::function<void()> hook;
  {
    std::lock_guard<std::mutex> lk(mu_);
    // Exactly 1000/60 ms per frame on average: 16, 17, 17, ...
    remainder60_ += 1000;
    // Worked through from 0: 1000 gives 16 ms and leaves 40, 1040 gives 17 and leaves 20, 1020
    // gives 17 and leaves 0, so three frames take exactly 50 ms.
    millis_ += remainder60_ / 60;
    remainder60_ %= 60;
    hook = frameHook_;  // the hook may replace itself
  }
  // Called with the lock released, because a hook that moves the clock or sets another hook takes
  // the same non-recursive mutex.
  if (hook) hook();
}

void HeadlessBackend::WaitEvents(int timeoutMs) {
  // With an event already queued, neither the clock moves nor the hook runs.
  if (!Events().Empty()) return;
  std::function<void()> hook;
  {
    std::lock_guard<std::mutex> lk(mu_);
    if (timeoutMs > 0) millis_ += timeoutMs;
    hook = frameHook_;
  }
  if (hook) hook();
}

void HeadlessBackend::Exit(int status, const std::string& message) {
  throw ExitRequest(status, message);
}

plat::DesktopMode HeadlessBackend::DesktopSize() {
  std::lock_guard<std::mutex> lk(mu_);
  return {desktopWidth_, desktopHeight_};
}

bool HeadlessBackend::EnterFullscreen(plat::WindowControl& window, plat::DesktopMode desktop) {
  // The dummy display has no modes worth switching; a desktop-sized surface is what counts.
  window.Resize(desktop.width, desktop.height);
  return true;
}

void HeadlessBackend::WarpPointer(int x, int y) {
  Events().Warp(x, y);
}

bool HeadlessBackend::PollEvent(Event& event) {
  return Events().Pop(event);
}

// Queues a press without a release; the queue is then not empty, so the next WaitEvents returns at
// once.
void HeadlessBackend::PostWakeUpClick() {
  Event e;
  e.type = Event::Type::MouseDown;
  e.button = 0;
  Events().Push(e);
}

void HeadlessBackend::DropWindowEvents() {
  Events().DropWindowEvents();
}

void HeadlessBackend::SoundStarted(const std::string& name, float volume, float pan) {
  std::lock_guard<std::mutex> lk(mu_);
  played_.push_back(PlayedSound{name, volume, pan});
}

void HeadlessBackend::SetDesktop(int width, int height) {
  std::lock_guard<std::mutex> lk(mu_);
  desktopWidth_ = width;
  desktopHeight_ = height;
}

void HeadlessBackend::AdvanceClock(int64_t ms) {
  std::lock_guard<std::mutex> lk(mu_);
  // Zero and negative steps are ignored, so the clock never runs backwards.
  if (ms > 0) millis_ += ms;
}

void HeadlessBackend::SetFrameHook(std::function<void()> hook) {
  std::lock_guard<std::mutex> lk(mu_);
  frameHook_ = std::move(hook);
}

std::vector<PlayedSound> HeadlessBackend::Played() const {
  std::lock_guard<std::mutex> lk(mu_);
  return played_;
}

void HeadlessBackend::ClearPlayed() {
  std::lock_guard<std::mutex> lk(mu_);
  played_.clear();
}

// Searches a copy of the record. A `from` at or past its end gives false, and the length test
// comes first so that the subtraction cannot wrap for names shorter than `nameEnd`.
bool PlayedSince(size_t from, const std::string& nameEnd) {
  const std::vector<PlayedSound> played = PlayedSounds();
  for (size_t i = from; i < played.size(); ++i) {
    const std::string& n = played[i].name;
    if (n.size() >= nameEnd.size() &&
        n.compare(n.size() - nameEnd.size(), nameEnd.size(), nameEnd) == 0)
      return true;
  }
  return false;
}

HeadlessBackend& Backend() {
  // Never destroyed: images and sounds in the game's globals may ask for the time at exit.
  static HeadlessBackend* backend = new HeadlessBackend;
  return *backend;
}

void ObservedRealBackend::WaitEvents(int ms) {
  if (!Events().Empty()) return;
  real().WaitEvents(ms);
  if (hook_) {
    auto hook = hook_;
    hook();
  }
}

// `presented_` runs before the real wait and the hook after it, so the time between the two
// includes the wait.
void ObservedRealBackend::WaitFrame() {
  if (presented_) presented_();
  real().WaitFrame();
  if (hook_) {
    auto hook = hook_;
    hook();
  }
}

}  // namespace headless
