// The real game under a display, measured where a player spends time: start-up to the main menu,
// CPU per frame of the screens a player watches longest, the load of a level and peak memory.
#include <algorithm>
#include <cmath>
#include <cstdio>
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
#include "platform/Image.h"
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

// CPU per frame over `frames` frames; `each` runs before every frame (moves of the pointer).
double CpuPerFrame(GameSession& s, int frames, const std::function<void(int)>& each = {}) {
  const double c0 = bench::CpuMs();
  const int64_t f0 = s.FramesRun();
  for (int i = 0; i < frames && !s.Exited(); ++i) {
    if (each) each(i);
    s.RunFrames(1);
  }
  const int64_t n = std::max<int64_t>(1, s.FramesRun() - f0);
  return (bench::CpuMs() - c0) / double(n);
}

// CPU per frame while `on` holds, at most `frames` frames.
double CpuPerFrameWhile(GameSession& s, const std::function<bool()>& on, int frames) {
  const double c0 = bench::CpuMs();
  const int64_t f0 = s.FramesRun();
  for (int i = 0; i < frames && on() && !s.Exited(); ++i) s.RunFrames(1);
  const int64_t n = s.FramesRun() - f0;
  return n > 0 ? (bench::CpuMs() - c0) / double(n) : NAN;
}

int Fail(GameSession& s, const std::string& what) {
  std::fprintf(stderr, "benchmark stopped: %s %s\n", what.c_str(), s.ExitMessage().c_str());
  return 1;
}

// Start-up alone, with one player in the profile.
int StartUp() {
  GameSession s(WindowOfTheGame());
  // One player at the first level, written out: surveying the game for a standing would be timed.
  std::string fresh;
  for (int i = 0; i < PlayerConstsType::MAX_TABLET_ITEMS; ++i)
    fresh += (i ? "|" : "") + std::string("-1|-1|0");
  s.Game().WriteFile(kProfile, "0\r\nBench|0|0|0|0|0|0|-1|0|-1|0|0\r\n" + fresh + "\r\n\r\n");
  s.Start();
  // The logo screens wait for a key or their time; a player in a hurry presses one.
  while (!s.Exited() && GameState != GameStateId::MAIN_MENU) {
    if (GameState == GameStateId::STARTUP) headless::PushChar(' ');
    s.RunFrames(1);
  }
  if (s.Exited()) return Fail(s, "the game ended before its menu");
  bench::Report("startup_ms", bench::MsSinceStart());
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

  // The main menu while the lightning flickers (its sixth and seventh seconds draw it).
  int64_t flashStart = 0;
  s.OnGameThread([&] {
    LightningFlash(plat::LoadImage("media\\Menus\\MainMenuLightning.png"));
    flashStart = plat::Millis();
  });
  s.RunUntil([&] { return plat::Millis() - flashStart >= 5050; }, 600);
  bench::Report(
      "menu_lightning_ms",
      CpuPerFrameWhile(
          s, [&] { return LightningOn == 1 && plat::Millis() - flashStart < 6950; }, 200));

  // The level's start: from the click on Play to the scene loaded, beyond the frames the loading
  // screen paces at 60 a second.
  harness::ClickTextButton(s, BUTTON_PLAY);
  const double w0 = bench::MsSinceStart();
  const int64_t f0 = s.FramesRun();
  if (!s.RunUntil([] { return GameState == GameStateId::PLAY && SceneLoaded == 1; }, 900))
    return Fail(s, "the level did not load");
  const double loadMs = bench::MsSinceStart() - w0;
  bench::Report("load_beyond_paced_ms",
                std::max(0.0, loadMs - double(s.FramesRun() - f0) * kFrameMs));
  bench::Report("level_start_mist_ms", CpuPerFrameWhile(
                                           s, [] { return MistFX.IsOn(); }, 600));
  if (!player.WaitForLevel()) return Fail(s, "the level did not open");

  // A hidden-object scene in play, the pointer wandering over it.
  bench::Report("hidden_object_play_ms", CpuPerFrame(s, kFrames, [&](int i) {
                  s.MoveTo(300.0f + 200.0f * std::cos(i * 0.05f),
                           300.0f + 150.0f * std::sin(i * 0.05f));
                }));

  // The clue book, open.
  harness::ClickTextButton(s, BUTTON_CLUE_BOOK);
  if (!s.RunUntil([] { return ClueBook.IsOn() == 1; }, 30))
    return Fail(s, "the clue book did not open");
  s.RunFrames(30);
  bench::Report("clue_book_ms", CpuPerFrame(s, kFrames));
  if (!player.CloseClueBook()) return Fail(s, "the clue book did not close");

  // The best-time celebration after the level is played through.
  LevelTally tally;
  if (player.PlayLevel(tally) != LevelOutcome::Finished) return Fail(s, player.Why());
  if (!s.RunUntil([] { return PlayersList.BestTimeBurstOn == 1; }, 600))
    return Fail(s, "no best-time celebration");
  bench::Report("best_time_ms", CpuPerFrameWhile(
                                    s, [] { return PlayersList.BestTimeBurstOn == 1; }, 600));

  // A spot-the-difference board, the second cursor following the pointer.
  if (!player.WaitForNextLevel(kFirstLevel) || !player.WaitForLevel())
    return Fail(s, "the spot-the-difference level did not open");
  bench::Report("spot_difference_ms", CpuPerFrame(s, kFrames, [&](int i) {
                  s.MoveTo(260.0f + 150.0f * std::cos(i * 0.05f),
                           380.0f + 120.0f * std::sin(i * 0.05f));
                }));

  // On to the torn picture, playing the levels between.
  for (int level = kFirstLevel + 1; !ScenesList.IsPuzzle(-1); ++level) {
    if (level > kFirstLevel + 4) return Fail(s, "no torn picture among the next levels");
    tally = LevelTally{};
    if (player.PlayLevel(tally) != LevelOutcome::Finished) return Fail(s, player.Why());
    if (!player.WaitForNextLevel(level) || !player.WaitForLevel())
      return Fail(s, "level " + std::to_string(level + 1) + " did not open");
  }
  if (!player.PickUpLoosePiece()) return Fail(s, "no loose piece could be picked up");
  bench::Report("torn_picture_drag_ms", CpuPerFrame(s, kFrames, [&](int i) {
                  s.MoveTo(512.0f + 300.0f * std::cos(i * 0.04f),
                           360.0f + 200.0f * std::sin(i * 0.04f));
                }));

  bench::Report("peak_mb", bench::PeakMb());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "start") return StartUp();
  if (mode == "play") return Play();
  std::fprintf(stderr, "usage: kessa2_bench start|play (from the game folder)\n");
  return 2;
}
