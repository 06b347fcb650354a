// A headless game session for scenario tests: the real start-up and state loop run on their own
// thread, frame by frame under the test's control.
#include "harness/GameHarness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "app/Startup.h"
#include "app/base/DataFolder.h"
#include "app/base/GameState.h"
#include "app/base/MouseType.h"
#include "formats/Png.h"
#include "harness/PointerDriver.h"
#include "headless/HeadlessBackend.h"
#include "headless/TestInput.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/OsServices.h"
#include "platform/System.h"

namespace fs = std::filesystem;

namespace harness {

namespace {
// Thrown by Hook at a frame end once stop_ is set, to unwind RunGame on the game thread;
// GameThread catches it, so it marks a stopped session and not an exit.
struct StopScenario {};

// mkdtemp replaces the X's inside the string's own buffer, so the string returned is already the
// name of the new folder.
std::string MakeTempDir() {
  std::string tmpl = (fs::temp_directory_path() / "kessa2-test-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  return tmpl;
}
}  // namespace

ScratchGame::ScratchGame(bool withLogos, const std::string& dataRoot) {
  root_ = MakeTempDir();
  game_ = root_ + "/game";
  // The trailing slash matters because SharedDir() appends the game's folder name by plain
  // concatenation.
  data_ = dataRoot.empty() ? root_ + "/data/" : dataRoot;
  fs::create_directories(game_);
  fs::create_directories(data_);
  const fs::path src = KESSA2_GAME_DIR;
  for (const char* linked : {"media", "Fonts"})
    if (fs::exists(src / linked))
      fs::create_directory_symlink(src / linked, fs::path(game_) / linked);
  if (withLogos && fs::exists(src / "Logos"))
    fs::create_directory_symlink(src / "Logos", fs::path(game_) / "Logos");
  // Text files are rewritten by the game (the scene catalogue at quit): a private copy.
  if (fs::exists(src / "Text Files"))
    fs::copy(src / "Text Files", fs::path(game_) / "Text Files", fs::copy_options::recursive);
  oldCwd_ = fs::current_path().string();
  fs::current_path(game_);
  if (!dataRoot.empty()) {
    // The player's own folder stays with the scratch game: another account may not write in
    // the shared root.
    dataRoot_ = std::make_unique<kessa2test::DataRootOverride>(data_, root_ + "/home-data");
    return;
  }
  dataRoot_ = std::make_unique<kessa2test::DataRootOverride>(data_);
  // A shared data folder made by an administrator: the session's data is where the tests look.
  fs::create_directories(SharedDir());
}

ScratchGame::~ScratchGame() {
  // Reset by hand, since members are otherwise destroyed after this body, when the folders under
  // root_ are already gone.
  dataRoot_.reset();
  std::error_code ec;
  fs::current_path(oldCwd_, ec);
  // Removes the media, font and logo links themselves without following them, so the game folder
  // they point to keeps its files. The error code keeps a failed clean-up from throwing out of the
  // destructor.
  fs::remove_all(root_, ec);
}

// The path is relative to the scratch root, not to the game folder, so game files start with
// "game/" and data files with "data/".
void ScratchGame::WriteFile(const std::string& relPath, const std::string& bytes) const {
  fs::path p = fs::path(root_) / relPath;
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

// A file that can't be opened reads as an empty string, the same as an empty file.
std::string ScratchGame::ReadFile(const std::string& relPath) const {
  std::ifstream in(fs::path(root_) / relPath, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// scratch_ is built from options_, not from the moved-from parameter; this relies on options_
// being declared before scratch_ in the class.
GameSession::GameSession(SessionOptions options)
    : options_(std::move(options)), scratch_(options_.withLogos, options_.dataRoot) {
  if (!options_.optionsLine.empty() && options_.dataRoot.empty())
    scratch_.WriteFile("data/Kessa Drevlin 2/Options", options_.optionsLine + "\r\n");
}

// The thread uses the members until it ends, so it is joined before they are destroyed. A parked
// Hook wakes on stop_ and throws; a game that has already ended only needs the join.
GameSession::~GameSession() {
  if (thread_.joinable()) {
    {
      std::lock_guard<std::mutex> lk(mu_);
      stop_ = true;
    }
    cv_.notify_all();
    thread_.join();
  }
}

// Body of the game thread. A normal return of RunGame, an ExitRequest and a StopScenario all lead
// to the same shutdown below; only ExitRequest records a status and message.
void GameSession::GameThread() {
  try {
    if (options_.realBackend) {
      observed_ =
          std::make_unique<headless::ObservedRealBackend>([this] { Hook(); }, options_.presented);
      plat::Init(*observed_);
    } else {
      plat::Init(headless::Backend());
      headless::Backend().SetDesktop(options_.desktopWidth, options_.desktopHeight);
      headless::SetFrameHook([this] { Hook(); });
    }
    std::vector<std::string> args = {"kessa2"};
    args.insert(args.end(), options_.args.begin(), options_.args.end());
    // argv points into the strings of args, so it is filled only after args is complete: growing
    // args later could move them. The closing null is not counted in the argument count.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    RunGame(int(args.size()), argv.data());
  } catch (const headless::ExitRequest& e) {
    std::lock_guard<std::mutex> lk(mu_);
    exitStatus_ = e.status;
    exitMessage_ = e.what();
  } catch (const StopScenario&) {
  }
  headless::SetFrameHook(nullptr);
  // What the end of the game's process would do: the lock goes, the window closes.
  ReleaseInstanceMutex();
  plat::Shutdown();
  {
    // Set last, after the platform is shut down, so that a test woken by exited_ finds the
    // shutdown finished.
    std::lock_guard<std::mutex> lk(mu_);
    exited_ = true;
    parked_ = true;
  }
  cv_.notify_all();
}

// Runs on the game thread at each frame end and holds the game there until the test asks for more.
// After RunFrames(3) the parked call returns and three frames run; their calls count 3 down to 2,
// 1 and 0, and the last one parks again.
void GameSession::Hook() {
  std::unique_lock<std::mutex> lk(mu_);
  ++frames_;
  if (framesToRun_ > 0) --framesToRun_;
  for (;;) {
    while (!tasks_.empty()) {
      auto task = std::move(tasks_.front());
      tasks_.pop_front();
      // The lock is released while a task runs because the task takes mu_ itself to report that it
      // is done, and the mutex is not recursive.
      lk.unlock();
      task();
      lk.lock();
    }
    if (stop_) throw StopScenario{};
    if (framesToRun_ > 0) break;
    parked_ = true;
    cv_.notify_all();
    cv_.wait(lk, [this] { return stop_ || framesToRun_ > 0 || !tasks_.empty(); });
    parked_ = false;
  }
}

void GameSession::WaitUntilParked() {
  std::unique_lock<std::mutex> lk(mu_);
  cv_.wait(lk, [this] { return parked_ || exited_; });
}

void GameSession::Start() {
  if (started_) return;
  started_ = true;
  // Needs no lock, as the thread does not exist yet. The first Hook call counts this down to 0 and
  // parks, which ends the wait below.
  framesToRun_ = 1;
  thread_ = std::thread([this] { GameThread(); });
  WaitUntilParked();
  // Plugged in once the machine started, as a controller held when the game starts is announced.
  if (mode_ == InputMode::Pad && !padPlugged_) {
    headless::PushPadAdded(kTestPad);
    padPlugged_ = true;
  }
}

// Before the start only the mode is noted and Start plugs the controller in. It is announced once
// and stays plugged in when the mode changes later.
void GameSession::UseInput(InputMode mode) {
  mode_ = mode;
  if (mode == InputMode::Pad && started_ && !padPlugged_) {
    headless::PushPadAdded(kTestPad);
    padPlugged_ = true;
  }
}

// On a session not yet started, Start's own first frame comes on top: RunFrames(5) then leaves
// frames_ at 6.
void GameSession::RunFrames(int n) {
  if (!started_) Start();
  {
    std::lock_guard<std::mutex> lk(mu_);
    if (exited_) return;
    framesToRun_ = n;
    // Cleared here and not left to the game thread; otherwise WaitUntilParked could see the old
    // value and return before a frame has run.
    parked_ = false;
  }
  cv_.notify_all();
  WaitUntilParked();
}

// pred is called on the test's thread while the game is parked: before each frame and once after
// the last. If it holds at once, no frame runs.
bool GameSession::RunUntil(const std::function<bool()>& pred, int maxFrames) {
  if (!started_) Start();
  for (int i = 0; i < maxFrames; ++i) {
    if (exited_) return false;
    if (pred()) return true;
    RunFrames(1);
  }
  return !exited_ && pred();
}

// The task refers to this call's locals, which is sound because the call blocks until the task has
// run or the game has ended. After an exit fn is silently not called.
void GameSession::OnGameThread(const std::function<void()>& fn) {
  bool done = false;
  {
    std::lock_guard<std::mutex> lk(mu_);
    if (exited_) return;
    tasks_.push_back([&] {
      fn();
      std::lock_guard<std::mutex> inner(mu_);
      done = true;
    });
    parked_ = false;
  }
  cv_.notify_all();
  std::unique_lock<std::mutex> lk(mu_);
  // done alone is not enough: the test may go on only when Hook has parked again.
  cv_.wait(lk, [&] { return (done && parked_) || exited_; });
}

void GameSession::StartToMenu() {
  Start();
  // Logo screens end on a typed key; the menu is ready once its buttons are live.
  for (int i = 0; i < 3000 && !exited_; ++i) {
    if (GameState == GameStateId::MAIN_MENU && MenuActive) return;
    // One key now and then: keys pushed while a screen closes would reach the next one.
    if (GameState == GameStateId::STARTUP && i % 30 == 10) {
      if (mode_ == InputMode::Mouse)
        headless::PushChar(' ');
      else
        PressKey(plat::KEY_ESCAPE);  // B on a controller
    }
    RunFrames(1);
  }
}

void GameSession::MoveTo(float vx, float vy) {
  if (mode_ != InputMode::Mouse) {
    if (!SteerPointer(*this, vx, vy))
      ADD_FAILURE() << "the pointer was not steered to " << vx << ", " << vy;
    return;
  }
  int px, py;
  MouseType::VirtualToSurface(vx, vy, px, py);
  headless::PushMouseMove(px, py);
}

void GameSession::Click(float vx, float vy, int button) {
  // The game reads the pointer when it draws the cursor at a frame's end, and
  // tests a click against that position in the next frame, as with a real
  // pointer: the pointer arrives first, the press follows.
  MoveTo(vx, vy);
  // Skipped before the start, since RunFrames would start the game itself.
  if (started_ && !exited_) RunFrames(2);
  if (mode_ != InputMode::Mouse) {
    PressClickButton(*this, button);
    return;
  }
  headless::PushMouseButton(button, true);
  headless::PushMouseButton(button, false);
}

void GameSession::PressKey(int key) {
  if (mode_ == InputMode::Pad) {
    // A controller has Escape as B and Enter as A; it has no other keys.
    if (key == plat::KEY_ESCAPE || key == plat::KEY_ENTER) {
      const int button = key == plat::KEY_ESCAPE ? plat::PAD_B : plat::PAD_A;
      headless::PushPadButton(kTestPad, button, true);
      headless::PushPadButton(kTestPad, button, false);
    } else {
      ADD_FAILURE() << "a controller has no key " << key;
    }
    return;
  }
  headless::PushKey(key, true);
  headless::PushKey(key, false);
}

// Sends a single press or release, so the caller must send the release later. It goes out as a
// keyboard key in every input mode.
void GameSession::HoldKey(int key, bool down) {
  headless::PushKey(key, down);
}

void GameSession::Type(const std::string& latin1) {
  if (mode_ == InputMode::Pad) {
    if (!TypeOnScreenKeyboard(*this, latin1))
      ADD_FAILURE() << "could not type \"" << latin1 << "\"";
    return;
  }
  // The cast keeps Latin-1 letters above 127 positive: byte 0xE9 is sent as 233, not as -23 where
  // char is signed.
  for (char c : latin1) headless::PushChar(static_cast<unsigned char>(c));
}

// Pixels are read on the game thread, which does the drawing. After the game has exited the
// picture comes back as default-constructed.
formats::RgbaImage GameSession::Capture() {
  formats::RgbaImage pm;
  OnGameThread([&] { pm = plat::GrabPixels(); });
  return pm;
}

bool SimilarImages(const formats::RgbaImage& a, const formats::RgbaImage& b, int tolerance,
                   double maxBadFraction, std::string* why) {
  if (a.width != b.width || a.height != b.height) {
    if (why)
      *why = "size " + std::to_string(a.width) + "x" + std::to_string(a.height) + " vs " +
             std::to_string(b.width) + "x" + std::to_string(b.height);
    return false;
  }
  size_t bad = 0;
  const size_t n = size_t(a.width) * a.height;
  for (size_t i = 0; i < n; ++i) {
    // Alpha is not compared, and the break counts a pixel once however many channels differ. With
    // tolerance 24, values 100 and 124 match while 100 and 125 don't.
    for (int c = 0; c < 3; ++c) {
      if (std::abs(int(a.rgba[i * 4 + c]) - int(b.rgba[i * 4 + c])) > tolerance) {
        ++bad;
        break;
      }
    }
  }
  // Two pictures of equal size without pixels count as similar. The limit is inclusive.
  const double fraction = n ? double(bad) / double(n) : 0;
  if (why) *why = std::to_string(bad) + " of " + std::to_string(n) + " pixels differ";
  return fraction <= maxBadFraction;
}

bool MatchesGolden(const formats::RgbaImage& actual, const std::string& name, std::string* why) {
  const fs::path golden = fs::path(KESSA2_FIXTURES_DIR).parent_path() / "golden" / (name + ".png");
  const char* update = std::getenv("KESSA2_UPDATE_GOLDENS");
  // Only the exact value "1" rewrites the golden, and then the call passes without comparing
  // anything.
  if (update && std::strcmp(update, "1") == 0) {
    fs::create_directories(golden.parent_path());
    formats::SavePng(actual, golden.string(), 9);
    return true;
  }
  std::ifstream in(golden, std::ios::binary);
  if (!in) {
    if (why) *why = "missing golden " + golden.string() + " (set KESSA2_UPDATE_GOLDENS=1)";
    return false;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  formats::RgbaImage expected;
  if (!formats::DecodePng(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), expected)) {
    if (why) *why = "undecodable golden " + golden.string();
    return false;
  }
  if (SimilarImages(actual, expected, 24, 0.01, why)) return true;
  const fs::path out = fs::temp_directory_path() / ("kessa2-actual-" + name + ".png");
  formats::SavePng(actual, out.string(), 6);
  // Appends to the pixel count or size mismatch that SimilarImages has already written.
  if (why) *why += "; actual saved to " + out.string();
  return false;
}

}  // namespace harness
