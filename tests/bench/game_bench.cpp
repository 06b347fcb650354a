// The real game under a display, measured where a player spends time: start-up to its first logo
// and to the main menu, CPU per frame of the screens a player watches longest (each with one
// frame's draws recorded for its replay), the load of a level, peak memory, and the share of a
// core the game takes when nobody is watching.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>

#include "app/GameFlow.h"
#include "app/Globals.h"
#include "app/Startup.h"
#include "app/base/GameState.h"
#include "bench/Measures.h"
#include "harness/GameHarness.h"
#include "harness/GameSurvey.h"
#include "harness/PlayerMoves.h"
#include "harness/ScriptedPlayer.h"
#include "headless/TestInput.h"
#include "platform/Clock.h"
#include "platform/DrawRecording.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Window.h"
#include "play/ItemListType.h"
#include "play/MistFXType.h"
#include "progress/PlayerConstsType.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "progress/TornPictureType.h"
#include "ui/ButtonType.h"
#include "ui/ClueBookType.h"

namespace {

using harness::GameSession;
using harness::LevelOutcome;
using harness::LevelTally;
using harness::ScriptedPlayer;

constexpr const char* kProfile = "data/Kessa Drevlin 2/Profile.KD2";
// A hidden-object level followed by a spot-the-difference board, another hidden-object level and
// a torn picture: every kind of play screen in four levels.
constexpr int kFirstLevel = 7;
constexpr double kFrameMs = 1000.0 / 60.0;
constexpr int kFrames = 240;

harness::SessionOptions WindowOfTheGame() {
  harness::SessionOptions o;
  o.realBackend = true;
  o.optionsLine = "0.8|0.8|0";  // a 1024 x 768 window
  return o;
}

// Where each screen's recorded frame is written (a folder per screen); set by Play's caller.
std::string gDrawsFolder;
std::string gProblem;  // why a screen could not be measured, for the run's failure

// One screen's measure: CPU per frame over at most `frames` frames while `on` holds (checked
// before each frame); `each` runs before every frame (moves of the pointer). At `recordAt` frames
// in, one frame's draws are recorded for the screen's replay and left out of the time; `shows`
// tells whether the recorded frame shows what the screen is about.
struct Screen {
  const char* name;
  int frames;
  std::function<bool()> on = [] { return true; };
  std::function<void(int)> each = {};
  int recordAt = 10;
  std::function<bool(const plat::DrawRecording&)> shows = {};
};

bool Measure(GameSession& s, const Screen& sc) {
  double cpu = 0;
  int64_t counted = 0;
  bool recorded = false;
  for (int i = 0; i < sc.frames && !s.Exited(); ++i) {
    if (!sc.on()) break;
    if (sc.each) sc.each(i);
    const bool record = !recorded && i >= sc.recordAt;
    if (record) {
      // The recording holds a copy of every picture the frame draws: the bench's memory, not the
      // game's, so the peak is taken around it.
      bench::SetAsidePeak();
      s.OnGameThread([] { plat::StartDrawRecording(); });
    }
    const double c0 = bench::CpuMs();
    const int64_t f0 = s.FramesRun();
    s.RunFrames(1);
    if (!record) {
      cpu += bench::CpuMs() - c0;
      counted += s.FramesRun() - f0;
      continue;
    }
    std::string error;
    {
      plat::DrawRecording frame;
      bool took = false;
      s.OnGameThread([&] { took = plat::TakeDrawRecording(frame); });
      // A frame that does not show the screen's point (the lightning between flashes) is tried
      // again at the next frame.
      if (took && (!sc.shows || sc.shows(frame))) {
        recorded = frame.Write(gDrawsFolder + "/" + sc.name, error);
        if (!recorded) error = std::string(sc.name) + ": " + error;
      }
    }
    bench::EndSetAside();
    if (!error.empty()) {
      gProblem = error;
      return false;
    }
  }
  if (counted < 10) {
    gProblem = std::string(sc.name) + ": only " + std::to_string(counted) + " frames measured";
    return false;
  }
  if (!recorded) {
    gProblem = std::string(sc.name) + ": no frame of it could be recorded";
    return false;
  }
  bench::Report((std::string(sc.name) + "_ms").c_str(), cpu / double(counted));
  return true;
}

int Fail(GameSession& s, const std::string& what) {
  std::fprintf(stderr, "benchmark stopped: %s %s\n", what.c_str(), s.ExitMessage().c_str());
  return 1;
}

// The screen's kind, checked before it is measured: a figure of the wrong screen fails the run.
bool IsKind(GameSession& s, const char* name, const std::function<bool()>& is) {
  bool ok = false;
  s.OnGameThread([&] { ok = is(); });
  if (!ok) gProblem = std::string(name) + ": the game is not on that screen";
  return ok;
}

bool HiddenObjectScene() {
  return GameState == GameStateId::PLAY && SceneLoaded == 1 && !ScenesList.IsPuzzle(-1) &&
         !ScenesList.IsSpotDiff(-1) && !ScenesList.IsSpotOdd(-1);
}

// Start-up alone, with one player in the profile: the first frame of any kind (the first logo)
// and the first main-menu frame, each timed at its present. With `recordInto`, that menu frame's
// draws are recorded there for the start-up floor instead, and nothing is timed (a recording
// reads textures and the frame back).
int StartUp(const std::string& recordInto) {
  const bool record = !recordInto.empty();
  double firstFrameMs = 0, menuFrameMs = 0;
  bool recorded = false;
  plat::DrawRecording menuFrame;
  harness::SessionOptions o = WindowOfTheGame();
  o.presented = [&] {
    const double now = bench::MsSinceStart();
    if (firstFrameMs == 0) firstFrameMs = now;
    if (GameState != GameStateId::MAIN_MENU) {
      // Started over after every frame before the menu: whatever the menu draws before its first
      // present (its set-up too) is that frame's.
      if (record) plat::StartDrawRecording();
      return;
    }
    if (menuFrameMs == 0) {
      menuFrameMs = now;
      if (record) recorded = plat::TakeDrawRecording(menuFrame);
    }
  };
  GameSession s(o);
  // One player at the first level, written out: surveying the game for a standing would be timed.
  std::string fresh;
  for (int i = 0; i < PlayerConstsType::MAX_TABLET_ITEMS; ++i)
    fresh += (i ? "|" : "") + std::string("-1|-1|0");
  s.Game().WriteFile(kProfile, "0\r\nBench|0|0|0|0|0|0|-1|0|-1|0|0\r\n" + fresh + "\r\n\r\n");
  s.Start();
  // The logo screens wait for a key or their time; a player in a hurry presses one.
  while (!s.Exited() && menuFrameMs == 0) {
    if (GameState == GameStateId::STARTUP) headless::PushChar(' ');
    s.RunFrames(1);
  }
  if (s.Exited()) return Fail(s, "the game ended before its menu");
  if (record) {
    std::string error;
    if (!recorded) return Fail(s, "the first menu frame could not be recorded");
    if (!menuFrame.Write(recordInto, error)) return Fail(s, error);
    std::printf("recorded=%s\n", recordInto.c_str());
    return 0;
  }
  bench::Report("first_frame_ms", firstFrameMs);
  bench::Report("startup_ms", menuFrameMs);
  bench::Report("peak_mb", bench::PeakMb());
  return 0;
}

int Play() {
  // Surveyed on a platform of its own, before the game's starts.
  const std::string profile = harness::ProfileAt(harness::StandingAt(kFirstLevel), "Bench");
  GameSession s(WindowOfTheGame());
  s.Game().WriteFile(kProfile, profile);
  ScriptedPlayer player(s);
  s.StartToMenu();
  if (s.Exited()) return Fail(s, "the game ended before its menu");
  s.RunFrames(30);
  std::string renderer;
  s.OnGameThread([&] { renderer = plat::RendererName(); });
  std::printf("renderer=%s\n", renderer.c_str());
  auto failed = [&] { return Fail(s, gProblem); };

  // The main menu while the lightning flickers (its sixth and seventh seconds draw it); the
  // recorded frame is one with the flash drawn (added light).
  int64_t flashStart = 0;
  s.OnGameThread([&] {
    LightningFlash(plat::LoadImage("media\\Menus\\MainMenuLightning.png"));
    flashStart = plat::Millis();
  });
  s.RunUntil([&] { return plat::Millis() - flashStart >= 5050; }, 600);
  if (!IsKind(s, "menu_lightning",
              [] { return GameState == GameStateId::MAIN_MENU && LightningOn == 1; }) ||
      !Measure(s, {"menu_lightning",
                   200,
                   [&] { return LightningOn == 1 && plat::Millis() - flashStart < 6950; },
                   {},
                   5,
                   [](const plat::DrawRecording& f) { return f.Count("copy", " add ") > 0; }}))
    return failed();

  // The level's start: from the click on Play to the scene loaded, beyond the frames the loading
  // screen paces at 60 a second. The pointer arrives first; the time starts with the press.
  float px = 0, py = 0;
  s.OnGameThread([&] {
    px = ButtonList[BUTTON_PLAY].X + ButtonList[BUTTON_PLAY].Width / 2;
    py = ButtonList[BUTTON_PLAY].Y + ButtonList[BUTTON_PLAY].Height / 2;
  });
  s.MoveTo(px, py);
  s.RunFrames(2);
  headless::PushMouseButton(1, true);
  headless::PushMouseButton(1, false);
  const double w0 = bench::MsSinceStart();
  const int64_t f0 = s.FramesRun();
  if (!s.RunUntil([] { return GameState == GameStateId::PLAY && SceneLoaded == 1; }, 900))
    return Fail(s, "the level did not load");
  const double loadMs = bench::MsSinceStart() - w0;
  bench::Report("load_ms", loadMs);
  bench::Report("load_beyond_paced_ms",
                std::max(0.0, loadMs - double(s.FramesRun() - f0) * kFrameMs));
  if (!IsKind(s, "level_start_mist", [] { return HiddenObjectScene() && MistFX.IsOn(); }) ||
      !Measure(s, {"level_start_mist", 600, [] { return MistFX.IsOn() != 0; }, {}, 30}))
    return failed();
  if (!player.WaitForLevel()) return Fail(s, "the level did not open");

  // A hidden-object scene in play, the pointer wandering over it.
  if (!IsKind(s, "hidden_object_play", HiddenObjectScene) ||
      !Measure(s, {"hidden_object_play", kFrames, [] { return true; },
                   [&](int i) {
                     s.MoveTo(300.0f + 200.0f * std::cos(i * 0.05f),
                              300.0f + 150.0f * std::sin(i * 0.05f));
                   }}))
    return failed();

  // The same scene paused.
  s.PressKey(plat::KEY_ESCAPE);
  if (!s.RunUntil([] { return Paused == 1; }, 30)) return Fail(s, "the game did not pause");
  s.RunFrames(10);
  if (!IsKind(s, "paused", [] { return HiddenObjectScene() && Paused == 1; }) ||
      !Measure(s, {"paused", kFrames, [] { return Paused == 1; }}))
    return failed();
  s.PressKey(plat::KEY_ESCAPE);
  if (!s.RunUntil([] { return Paused == 0; }, 30)) return Fail(s, "the pause did not end");
  s.RunFrames(10);

  // The clue book, open.
  harness::ClickTextButton(s, BUTTON_CLUE_BOOK);
  if (!s.RunUntil([] { return ClueBook.IsOn() == 1; }, 30))
    return Fail(s, "the clue book did not open");
  s.RunFrames(30);
  if (!IsKind(s, "clue_book", [] { return ClueBook.IsOn() == 1; }) ||
      !Measure(s, {"clue_book", kFrames, [] { return ClueBook.IsOn() == 1; }}))
    return failed();
  if (!player.CloseClueBook()) return Fail(s, "the clue book did not close");

  // The best-time celebration after the level is played through.
  LevelTally tally;
  if (player.PlayLevel(tally) != LevelOutcome::Finished) return Fail(s, player.Why());
  if (!s.RunUntil([] { return PlayersList.BestTimeBurstOn == 1; }, 600))
    return Fail(s, "no best-time celebration");
  if (!IsKind(s, "best_time", [] { return PlayersList.BestTimeBurstOn == 1; }) ||
      !Measure(s, {"best_time", 600, [] { return PlayersList.BestTimeBurstOn == 1; }, {}, 20}))
    return failed();

  // A spot-the-difference board, the second cursor following the pointer.
  if (!player.WaitForNextLevel(kFirstLevel) || !player.WaitForLevel())
    return Fail(s, "the spot-the-difference level did not open");
  if (!IsKind(s, "spot_difference",
              [] { return GameState == GameStateId::PLAY && ScenesList.IsSpotDiff(-1); }) ||
      !Measure(s, {"spot_difference", kFrames, [] { return true; },
                   [&](int i) {
                     s.MoveTo(260.0f + 150.0f * std::cos(i * 0.05f),
                              380.0f + 120.0f * std::sin(i * 0.05f));
                   }}))
    return failed();

  // On to the torn picture, playing the levels between.
  for (int level = kFirstLevel + 1; !ScenesList.IsPuzzle(-1); ++level) {
    if (level > kFirstLevel + 4) return Fail(s, "no torn picture among the next levels");
    tally = LevelTally{};
    if (player.PlayLevel(tally) != LevelOutcome::Finished) return Fail(s, player.Why());
    if (!player.WaitForNextLevel(level) || !player.WaitForLevel())
      return Fail(s, "level " + std::to_string(level + 1) + " did not open");
  }
  if (!player.PickUpLoosePiece()) return Fail(s, "no loose piece could be picked up");
  auto dragging = [] {
    return GameState == GameStateId::PLAY && ScenesList.IsPuzzle(-1) && TornPicture.CurrPiece >= 0;
  };
  if (!IsKind(s, "torn_picture_drag", dragging) ||
      !Measure(s, {"torn_picture_drag", kFrames, dragging, [&](int i) {
                     s.MoveTo(512.0f + 300.0f * std::cos(i * 0.04f),
                              360.0f + 200.0f * std::sin(i * 0.04f));
                   }}))
    return failed();

  bench::Report("peak_mb", bench::PeakMb());
  return 0;
}

// ---- The share of a core at rest, out of sight and in the background ----
//
// The window system's part is played by its own tools, as a player's desktop would: the window
// unmapped (hidden), marked hidden the way a compositing window manager minimises (it stays mapped
// and keeps the focus), and the focus given to the root window (the game in the background). The
// bench's display has no window manager, so the tools do what one would.

double WallMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// A command's first line of output; empty when it fails or prints nothing.
std::string FirstLine(const std::string& command) {
  std::string out;
  if (FILE* p = popen((command + " 2>/dev/null").c_str(), "r")) {
    char buf[256];
    if (std::fgets(buf, sizeof buf, p)) out = buf;
    if (pclose(p) != 0) out.clear();
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

bool Shell(const std::string& command) {
  if (std::system(command.c_str()) == 0) return true;
  gProblem = "'" + command + "' failed";
  return false;
}

// Percent of one core the whole process used over three seconds of wall time, after a second to
// settle. The game is stepped in short runs of frames (or of waits, where it waits for events) so
// that the bench's own thread wakes seldom.
bool CoreShare(GameSession& s, const char* name, const std::function<bool()>& is) {
  auto runFor = [&](double ms) {
    const double w0 = WallMs();
    while (!s.Exited() && WallMs() - w0 < ms) s.RunFrames(6);
  };
  if (!IsKind(s, name, is)) return false;
  runFor(1000);
  const double c0 = bench::CpuMs(), w0 = WallMs();
  runFor(3000);
  const double share = 100.0 * (bench::CpuMs() - c0) / (WallMs() - w0);
  // The state must have held throughout, or the figure is of something else.
  if (s.Exited() || !IsKind(s, name, is)) {
    gProblem = std::string(name) + ": the state did not hold while it was measured";
    return false;
  }
  bench::Report((std::string(name) + "_core_pct").c_str(), share);
  return true;
}

// The game is back on screen, focused and playing the scene.
bool BackInPlay(GameSession& s, const char* from) {
  if (s.RunUntil([] { return !plat::WindowOutOfSight() && !AppSuspended; }, 600)) {
    s.RunFrames(30);
    if (HiddenObjectScene() && !s.Exited()) return true;
  }
  gProblem = std::string(from) + ": the game did not come back to its scene";
  return false;
}

int Idle() {
  const std::string profile = harness::ProfileAt(harness::StandingAt(kFirstLevel), "Bench");
  GameSession s(WindowOfTheGame());
  s.Game().WriteFile(kProfile, profile);
  ScriptedPlayer player(s);
  s.StartToMenu();
  if (s.Exited()) return Fail(s, "the game ended before its menu");
  std::string renderer;
  s.OnGameThread([&] { renderer = plat::RendererName(); });
  std::printf("renderer=%s\n", renderer.c_str());
  auto failed = [&] { return Fail(s, gProblem); };
  const std::string window =
      FirstLine("xdotool search --onlyvisible --pid " + std::to_string(getpid()));
  const std::string root =
      FirstLine("xwininfo -root | sed -n 's/.*Window id: \\(0x[0-9a-f]*\\).*/\\1/p'");
  if (window.empty() || root.empty()) return Fail(s, "the game's window or the root is not found");

  // At rest: the pointer still, where it lights nothing.
  s.MoveTo(30, 30);
  if (!CoreShare(s, "menu_rest",
                 [] { return GameState == GameStateId::MAIN_MENU && MenuActive && !AppSuspended; }))
    return failed();
  harness::ClickTextButton(s, BUTTON_PLAY);
  if (!s.RunUntil([] { return GameState == GameStateId::PLAY && SceneLoaded == 1; }, 900) ||
      !player.WaitForLevel())
    return Fail(s, "the level did not open");
  s.MoveTo(30, 30);
  auto inPlay = [] { return HiddenObjectScene() && !Paused && !AppSuspended; };
  if (!CoreShare(s, "scene_rest", inPlay)) return failed();

  // Hidden: the window unmapped, which takes the focus with it.
  if (!Shell("xdotool windowunmap --sync " + window)) return failed();
  if (!s.RunUntil([] { return plat::WindowOutOfSight(); }, 600))
    return Fail(s, "hidden: the game never heard that its window was hidden");
  if (!CoreShare(s, "hidden", [] { return HiddenObjectScene() && plat::WindowOutOfSight(); }) ||
      !Shell("xdotool windowmap --sync " + window + " windowfocus " + window) ||
      !BackInPlay(s, "hidden"))
    return failed();

  // Minimised, the focus kept.
  const std::string netState = "xprop -id " + window + " -f _NET_WM_STATE 32a ";
  if (!Shell(netState + "-set _NET_WM_STATE _NET_WM_STATE_HIDDEN")) return failed();
  if (!s.RunUntil([] { return plat::WindowOutOfSight(); }, 600))
    return Fail(s, "minimised: the game never heard that its window was minimised");
  if (!CoreShare(s, "minimised",
                 [] { return HiddenObjectScene() && plat::WindowOutOfSight() && !AppSuspended; }) ||
      !Shell("xprop -id " + window + " -remove _NET_WM_STATE") || !BackInPlay(s, "minimised"))
    return failed();

  // In the background: the window in sight, the focus elsewhere, the game paused.
  if (!Shell("xdotool windowfocus " + root)) return failed();
  if (!s.RunUntil([] { return AppSuspended == 1; }, 600))
    return Fail(s, "background: the game never heard that it lost the focus");
  if (!CoreShare(s, "background",
                 [] { return HiddenObjectScene() && AppSuspended && !plat::WindowOutOfSight(); }) ||
      !Shell("xdotool windowfocus " + window) || !BackInPlay(s, "background"))
    return failed();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "start") return StartUp(argc > 2 ? argv[2] : "");
  if (mode == "idle") return Idle();
  if (mode == "play" && argc > 2) {
    gDrawsFolder = argv[2];
    return Play();
  }
  std::fprintf(stderr,
               "usage: kessa2_bench start [folder for the first menu frame's draws] | idle | play "
               "<folder for the recorded frames> (from the game folder)\n");
  return 2;
}
