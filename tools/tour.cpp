// A guided tour of the game's screens, played headlessly, saving a screen shot of each: for looking
// at the game as a player.
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/base/GameState.h"
#include "formats/Png.h"
#include "harness/GameHarness.h"
#include "platform/Image.h"
#include "platform/Input.h"

// Walks one session through a fixed script: send input, run some frames, capture the screen.
// Clicks go to fixed positions, so each step relies on the one before having opened the right
// screen, and a step put in or taken out shifts all that follow. Two waits watch the game's state;
// the others are plain frame counts.
int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "/tmp/kessa2-tour";
  std::filesystem::create_directories(out);
  harness::SessionOptions o;
  o.optionsLine = "0.8|0.8|0";
  // The first two shots are of the logos, so the session has to include them.
  o.withLogos = true;
  harness::GameSession s(o);
  int shot = 0;
  auto save = [&](const std::string& name) {
    char prefix[8];
    // The number keeps the files in tour order: the 19 shots run from 00-publisher-logo.png to
    // 18-play-paused.png.
    std::snprintf(prefix, sizeof prefix, "%02d-", shot++);
    formats::SavePng(s.Capture(), out + "/" + prefix + name + ".png", 6);
  };
  s.Start();
  s.RunFrames(40);
  save("publisher-logo");
  s.Type(" ");
  s.RunFrames(200);
  save("studio-logo");
  s.Type(" ");
  s.RunUntil([] { return GameState == GameStateId::MAIN_MENU; }, 600);
  // Few frames on purpose, to catch the title still moving; the 120 after it let the menu settle.
  s.RunFrames(12);
  save("menu-title-sliding");
  s.RunFrames(120);
  save("name-dialog");
  s.Type("Mira");
  s.RunFrames(10);
  save("name-typed");
  s.Type("\r");
  s.RunFrames(30);
  save("main-menu");
  s.Click(200, 440);  // options
  s.RunFrames(30);
  save("options");
  s.Click(315, 555);  // help
  s.RunFrames(20);
  save("help-1");
  s.Click(740, 560);
  s.RunFrames(10);
  save("help-2");
  s.PressKey(plat::KEY_ESCAPE);
  s.RunFrames(10);
  s.Click(710, 555);  // credits
  s.RunFrames(200);
  save("credits");
  // Two Escapes, one for the credits and one for the options beneath, since the next click is
  // meant for the main menu.
  s.PressKey(plat::KEY_ESCAPE);
  s.RunFrames(10);
  s.PressKey(plat::KEY_ESCAPE);
  s.RunFrames(30);
  s.Click(200, 520);  // profiles
  s.RunFrames(30);
  save("profiles");
  s.Click(727 + 60, 540);  // remove
  s.RunFrames(20);
  save("confirm-remove");
  // Backs out of the question instead of confirming, as the profile is still needed to play.
  s.PressKey(plat::KEY_ESCAPE);
  s.RunFrames(10);
  s.PressKey(plat::KEY_ESCAPE);
  s.RunFrames(30);
  s.Click(200, 360);  // play
  s.RunFrames(20);
  save("story-board-1");
  s.Click(940, 730);  // next page
  s.RunFrames(10);
  save("story-board-2");
  s.Click(513, 722);  // done
  s.RunFrames(20);
  save("play-loading");
  // Waits for the scene as well as the state, so the frame counts below start from a loaded scene.
  s.RunUntil([] { return GameState == GameStateId::PLAY && SceneLoaded == 1; }, 1200);
  s.RunFrames(30);
  save("play-mist");
  s.RunFrames(150);
  save("play-scene-0");
  s.Click(300, 300);  // a click the tutorial does not allow
  s.RunFrames(10);
  save("play-tutorial");
  s.PressKey(plat::KEY_ESCAPE);
  s.RunFrames(5);
  save("play-paused");
  std::printf("saved %d screen shots to %s (state %d%s%s)\n", shot, out.c_str(),
              static_cast<int>(GameState), s.Exited() ? ", exited: " : "", s.ExitMessage().c_str());
  return 0;
}
