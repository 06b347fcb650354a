// A headless game session for scenario tests: the real start-up and state loop run on their own
// thread, frame by frame under the test's control.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "harness/PlatformFixture.h"
#include "headless/HeadlessBackend.h"
#include "platform/Image.h"

namespace harness {

// A scratch game folder (links to the generated media and fonts, a private
// copy of the text files) and a private shared-data root, removed afterwards.
class ScratchGame {
 public:
  // With `dataRoot` the players' data lives there (a folder that several sessions share, made as
  // an administrator makes it) instead of a root of the scratch game's own.
  explicit ScratchGame(bool withLogos = false, const std::string& dataRoot = "");
  ~ScratchGame();
  const std::string& Root() const { return root_; }
  const std::string& GameDir() const { return game_; }
  const std::string& DataRoot() const { return data_; }  // with a trailing "/"
  // The shared data folder of the game inside the data root.
  std::string SharedDir() const { return data_ + "Kessa Drevlin 2"; }
  void WriteFile(const std::string& relPath, const std::string& bytes) const;
  std::string ReadFile(const std::string& relPath) const;

 private:
  std::string root_, game_, data_, oldCwd_;
  std::unique_ptr<kessa2test::DataRootOverride> dataRoot_;
};

// What the player holds: the mouse (and the keyboard for typing), a controller alone, or the
// keyboard alone. With a controller or the keyboard alone, MoveTo and Click steer the pointer there
// frame by frame with the stick and D-pad or the arrow keys, and press the button that clicks.
enum class InputMode { Mouse, Pad, Keys };

// The controller a session plugs in.
constexpr int kTestPad = 1;

struct SessionOptions {
  int desktopWidth = 1280;
  int desktopHeight = 1024;
  std::vector<std::string> args;  // after the program name
  bool withLogos = false;
  // The real window-system backend (benchmarks under a virtual display).
  bool realBackend = false;
  // With the real backend: called on the game thread just after each frame's present, before
  // its pacing wait (a benchmark's clock for "on screen").
  std::function<void()> presented;
  // Written to the Options file before start-up; empty = the game's defaults.
  std::string optionsLine = "0.800000012|0.800000012|0";
  // A data root that outlives the session (with a trailing "/"); empty: the scratch game's own,
  // with its shared folder made. With one, nothing is written there before start-up.
  std::string dataRoot;
};

class GameSession {
 public:
  explicit GameSession(SessionOptions options = {});
  ~GameSession();

  ScratchGame& Game() { return scratch_; }

  // Starts the game thread: start-up, then the state loop. Returns once the
  // first frame has ended (or the game exited before that).
  void Start();
  // Starts and lets frames run (pressing a key through the logo screens)
  // until the main menu's title has slid in.
  void StartToMenu();
  // Lets the game run n frames; returns while the game waits at a frame end.
  void RunFrames(int n);
  // Runs frames until pred() holds (checked at each frame end) or maxFrames pass.
  bool RunUntil(const std::function<bool()>& pred, int maxFrames);
  // Runs a function on the game thread at the current frame end (drawing
  // calls, read-back); the game stays paused meanwhile.
  void OnGameThread(const std::function<void()>& fn);

  // Input, in virtual screen coordinates; delivered at the next frame. Click
  // moves the pointer and lets two frames pass before it presses.
  void MoveTo(float vx, float vy);
  void Click(float vx, float vy, int button = 1);
  void PressKey(int key);
  void HoldKey(int key, bool down);
  void Type(const std::string& latin1);
  // From now on the player uses this device; a controller is plugged in for Pad.
  void UseInput(InputMode mode);
  InputMode Input() const { return mode_; }

  // The last finished frame as drawn (before the cursor? no: the whole back
  // buffer at the frame end, read on the game thread).
  formats::RgbaImage Capture();

  bool Exited() const { return exited_; }
  int ExitStatus() const { return exitStatus_; }
  const std::string& ExitMessage() const { return exitMessage_; }
  int64_t FramesRun() const { return frames_; }

 private:
  void GameThread();
  void Hook();
  void WaitUntilParked();

  SessionOptions options_;
  InputMode mode_ = InputMode::Mouse;
  bool padPlugged_ = false;
  ScratchGame scratch_;
  std::unique_ptr<headless::ObservedRealBackend> observed_;
  std::thread thread_;
  std::mutex mu_;
  std::condition_variable cv_;
  int framesToRun_ = 0;
  bool parked_ = false;
  bool stop_ = false;
  bool exited_ = false;
  bool started_ = false;
  int exitStatus_ = 0;
  std::string exitMessage_;
  int64_t frames_ = 0;
  std::deque<std::function<void()>> tasks_;
};

// Compares two pictures; true when at most `maxBadFraction` of the pixels
// differ by more than `tolerance` in any channel.
bool SimilarImages(const formats::RgbaImage& a, const formats::RgbaImage& b, int tolerance,
                   double maxBadFraction, std::string* why = nullptr);
// Compares with a golden PNG under tests/golden/; writes the golden instead
// only when KESSA2_UPDATE_GOLDENS=1. A failing comparison saves the actual
// image next to the build for inspection.
bool MatchesGolden(const formats::RgbaImage& actual, const std::string& name, std::string* why);

}  // namespace harness
