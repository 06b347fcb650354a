// Plays the first levels headlessly as a new player and saves screen shots along the way.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/base/GameState.h"
#include "formats/Png.h"
#include "harness/GameHarness.h"
#include "harness/ScriptedPlayer.h"
#include "play/MistFXType.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"

// Drives one game session through up to six levels, or as many as the second argument says, with a
// scripted player doing the input. The save lambda numbers each capture and reads the current tag,
// which the loop rewrites as it goes; the player holds the same lambda. A level that does not
// start or finish ends the loop, yet the summary is still printed and the exit status is 0; only a
// failed new player gives 1.
int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "/tmp/kessa2-levels";
  const int levels = argc > 2 ? std::atoi(argv[2]) : 6;
  std::filesystem::create_directories(out);
  harness::SessionOptions o;
  o.optionsLine = "0.8|0.8|0";
  harness::GameSession s(o);
  int shots = 0;
  std::string tag = "start";
  auto save = [&](const std::string& name) {
    char prefix[8];
    // Eight bytes hold up to six digits, the dash and the terminator. With shots at 7, tag
    // "level-1" and name "mist", the file is 007-level-1-mist.png.
    std::snprintf(prefix, sizeof prefix, "%03d-", shots++);
    formats::SavePng(s.Capture(), out + "/" + prefix + tag + "-" + name + ".png", 6);
  };
  harness::ScriptedPlayer player(s, save);
  if (!player.StartNewPlayer("Mira")) {
    std::printf("could not start a new player%s%s\n", s.Exited() ? ": " : "",
                s.ExitMessage().c_str());
    return 1;
  }
  for (int level = 0; level < levels && !s.Exited(); ++level) {
    tag = "level-" + std::to_string(level);
    if (!s.RunUntil(harness::ScriptedPlayer::InLevel, 1500)) {
      save("did-not-start");
      break;
    }
    s.RunFrames(20);
    save("mist");
    player.WaitForLevel();
    tag += "-scene-" + std::to_string(ScenesList.GetCurrScene());
    save("start");
    // Fresh for each level, so the stop at 8 counts from zero; both PlayLevel calls below share
    // it.
    harness::LevelTally tally;
    // Half the list found: how the scene looks while the hunt is on.
    if (ScenesList.SceneKind(-1) == ScenesListType::HIDDEN_OBJECT_TYPE &&
        player.PlayLevel(tally, [&] { return tally.story >= 8; }) == harness::LevelOutcome::Stopped)
      save("part-way");
    const harness::LevelOutcome outcome = player.PlayLevel(tally);
    if (outcome != harness::LevelOutcome::Finished) {
      save("stuck");
      std::printf("level %d: %s\n", level, player.Why().c_str());
      break;
    }
    if (MistFX.IsOn()) {
      s.RunFrames(30);
      save("mist-exit");
    }
    // The InLevel wait at the top of the loop is given no level number, so the level just played
    // must be left behind first.
    player.WaitForNextLevel(level);
  }
  std::printf("saved %d screen shots to %s (state %d, level %d%s%s)\n", shots, out.c_str(),
              static_cast<int>(GameState), PlayersList.GetCurrLevel(),
              s.Exited() ? ", exited: " : "", s.ExitMessage().c_str());
  return 0;
}
