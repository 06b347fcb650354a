// The headless machine for tests and tools: a manual clock, a queue of pushed events, exits that
// throw.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Backend.h"

namespace headless {

// A process exit of the game, thrown instead of ending the test process.
struct ExitRequest : std::runtime_error {
  ExitRequest(int s, const std::string& m) : std::runtime_error(m), status(s) {}
  int status;
};

// A sound the game started.
struct PlayedSound {
  std::string name;
  float volume = 1;
  float pan = 0;
};

// Events pushed by tests, read by the game as it reads the window system's, and where the pointer
// is going: the last pushed move or warp, so that a pushed click lands where the pointer will be
// once the events before it are applied. One queue serves the process.
class EventQueue {
 public:
  void Push(const plat::Event& event);
  bool Pop(plat::Event& event);
  bool Empty() const;
  void DropWindowEvents();
  void Warp(int x, int y);
  void PointerTarget(int& x, int& y) const;
  void Clear();

 private:
  mutable std::mutex mu_;
  std::deque<plat::Event> events_;
  int targetX_ = 0, targetY_ = 0;
};
EventQueue& Events();

// SDL's dummy video and audio drivers and the software renderer, so that the
// real drawing and mixing code runs without a display or a sound card. The
// clock only moves by 1000/60 ms at each frame wait (or when a test advances
// it), so a scenario runs as fast as the machine allows and always the same way.
class HeadlessBackend : public plat::Backend {
 public:
  const char* VideoDriver() const override { return "dummy"; }
  const char* AudioDriver() const override { return "dummy"; }
  void Start() override;

  int64_t Millis() override;
  void WaitFrame() override;
  [[noreturn]] void Exit(int status, const std::string& message) override;

  plat::DesktopMode DesktopSize() override;
  bool HasDisplayMode(int, int) override { return false; }

  bool HighDpiWindow() const override { return false; }
  std::vector<plat::RendererKind> Renderers() const override {
    return {plat::RendererKind::Software};
  }
  bool EnterFullscreen(plat::WindowControl& window, plat::DesktopMode desktop) override;
  bool LeaveFullscreen(plat::WindowControl&) override { return true; }

  void WarpPointer(int x, int y) override;
  bool PollEvent(plat::Event& event) override;
  // With nothing pending, the wait's time passes on the clock and the frame hook is called, as
  // at a frame wait: a scenario steps through a loop that waits for events as through frames.
  void WaitEvents(int timeoutMs) override;
  void PostWakeUpClick() override;
  void DropWindowEvents() override;

  void SoundStarted(const std::string& name, float volume, float pan) override;

  // What tests set and read.
  void SetDesktop(int width, int height);
  void AdvanceClock(int64_t ms);
  // Called at the end of every frame wait, after the clock moved; a scenario ends by throwing.
  void SetFrameHook(std::function<void()> hook);
  std::vector<PlayedSound> Played() const;
  void ClearPlayed();

 private:
  mutable std::mutex mu_;
  int desktopWidth_ = 1280, desktopHeight_ = 1024;
  int64_t millis_ = 1000000;
  int64_t remainder60_ = 0;  // the fraction of a millisecond the clock owes, in 1/60 ms
  std::function<void()> frameHook_;
  std::vector<PlayedSound> played_;
};

// The one headless machine of the process.
HeadlessBackend& Backend();

// Shorthands for the one headless machine.
inline void AdvanceClock(int64_t ms) {
  Backend().AdvanceClock(ms);
}
inline void SetFrameHook(std::function<void()> hook) {
  Backend().SetFrameHook(std::move(hook));
}
inline std::vector<PlayedSound> PlayedSounds() {
  return Backend().Played();
}
inline void ClearPlayedSounds() {
  Backend().ClearPlayed();
}
// Whether a sound whose name ends with `nameEnd` began after the first `from` recorded ones (sounds
// are named by the path they were loaded from).
bool PlayedSince(size_t from, const std::string& nameEnd);

// The real machine, with a hook called after every frame wait and the pushed
// events before the window system's: benchmarks see real frames through the
// same hook and input that scenarios use. `presented`, when given, is called
// before every frame wait, just after the frame's present.
class ObservedRealBackend : public plat::Backend {
 public:
  explicit ObservedRealBackend(std::function<void()> hook, std::function<void()> presented = {})
      : hook_(std::move(hook)), presented_(std::move(presented)) {}
  int64_t Millis() override { return real().Millis(); }
  void WaitFrame() override;
  [[noreturn]] void Exit(int status, const std::string& message) override {
    real().Exit(status, message);
    std::abort();  // the real machine's Exit ends the process; this line is never reached
  }
  plat::DesktopMode DesktopSize() override { return real().DesktopSize(); }
  bool HasDisplayMode(int w, int h) override { return real().HasDisplayMode(w, h); }
  bool HighDpiWindow() const override { return plat::RealBackend().HighDpiWindow(); }
  std::vector<plat::RendererKind> Renderers() const override {
    return plat::RealBackend().Renderers();
  }
  bool EnterFullscreen(plat::WindowControl& w, plat::DesktopMode d) override {
    return real().EnterFullscreen(w, d);
  }
  bool LeaveFullscreen(plat::WindowControl& w) override { return real().LeaveFullscreen(w); }
  void Start() override { Events().Clear(); }
  void WarpPointer(int x, int y) override {
    Events().Warp(x, y);
    real().WarpPointer(x, y);
  }
  bool PollEvent(plat::Event& e) override { return Events().Pop(e) || real().PollEvent(e); }
  // The hook is called after a wait as after a frame, so a benchmark steps through a loop that
  // waits for events as through one that draws.
  void WaitEvents(int ms) override;
  void PostWakeUpClick() override { real().PostWakeUpClick(); }
  void DropWindowEvents() override {
    Events().DropWindowEvents();
    real().DropWindowEvents();
  }

 private:
  static plat::Backend& real() { return plat::RealBackend(); }
  std::function<void()> hook_;
  std::function<void()> presented_;
};

}  // namespace headless
