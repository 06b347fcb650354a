// The end of every frame (mode switch, focus, letterbox, flip, pacing, music fade), the developer
// overlay and the screen shots.
#include "app/base/FrameEnd.h"

#include <cstdio>
#include <optional>
#include <string>

#include "app/base/DataFolder.h"
#include "app/base/Display.h"
#include "app/base/GameSound.h"
#include "app/base/GameState.h"
#include "app/base/MouseType.h"
#include "app/base/PointerSteering.h"
#include "app/base/ShellHooks.h"
#include "app/base/ZoomLens.h"
#include "formats/Png.h"
#include "platform/Clock.h"
#include "platform/DataFiles.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Window.h"

namespace {

// Away, the game still wakes this often for what comes without an event to wake it (a signal to
// quit is only seen when the window system's events are next read).
constexpr int kAwayWakeMs = 100;

bool MusicFading() {
  return GameState != GameStateId::STARTUP && MusicFadeVolume < MusicVolume;
}

// In the background or out of sight no frame is drawn: the game sleeps until the window system
// has news. Only a music fade, heard though not seen in a window hidden with the focus kept,
// still moves at the frame rate.
void WaitWhileAway() {
  while (AppSuspended || AppHidden) {
    if (!AppSuspended && MusicFading()) {
      plat::WaitFrame();
      MusicFadeStep();
    } else {
      plat::WaitEvents(kAwayWakeMs);
    }
    PollAppEvents();
  }
}

}  // namespace

void FinishFrame(bool drawCursor) {
  if (drawCursor) Mouse.ReadPointer();
  // The lens is centred where the cursor is about to be drawn, and the cursor goes over it.
  ZoomLens::DrawIfHeld();
  if (drawCursor) Mouse.DrawAtPointer();
  EndFrame();
}

void EndFrame() {
  if ((plat::KeyDown(plat::KEY_LALT) || plat::KeyDown(plat::KEY_RALT)) &&
      (plat::KeyHit(plat::KEY_ENTER) || plat::KeyHit(plat::KEY_KP_ENTER))) {
    App::ToggleFullscreen();
    Mouse.Move(float(int(Mouse.X)), float(int(Mouse.Y)));
  }
  PollAppEvents();
  WaitWhileAway();
  PointerSteering::Step();
  if (DeveloperMode) {
    DrawDeveloperOverlay();
    if (plat::KeyHit(plat::KEY_F12)) ShowMouseCoords = !ShowMouseCoords;
  }
  ProjectionMatrix::SetLetterbox(App::VIRTUAL_WIDTH, App::VIRTUAL_HEIGHT);
  plat::SetOrigin(0, 0);
  ProjectionMatrix::DrawLetterbox();
  plat::Flip();
  plat::SetOrigin(float(LetterboxOriginX), float(LetterboxOriginY));
  plat::WaitFrame();
  if (MusicFading()) MusicFadeStep();
}

void PollAppEvents() {
  for (;;) {
    const plat::AppEvent e = plat::PollEvent();
    if (e == plat::AppEvent::None) break;
    switch (e) {
      case plat::AppEvent::Close:
      case plat::AppEvent::Terminate:
        QuitThroughHook();
      case plat::AppEvent::Suspend:
        if (!AppSuspended) {
          AppSuspended = 1;
          if (GameState == GameStateId::PLAY && Hooks().SuspendLevelClock)
            Hooks().SuspendLevelClock();
          MusicChannel.Pause();
        }
        break;
      case plat::AppEvent::Resume:
        if (AppSuspended) {
          AppSuspended = 0;
          // A paused level stays paused: its clock waits for the pause to end.
          if (GameState == GameStateId::PLAY && !Paused && Hooks().ResumeLevelClock)
            Hooks().ResumeLevelClock();
          RestartMusic();
          plat::PostMouseDownEvent();
        }
        break;
      case plat::AppEvent::Hide:
        AppHidden = 1;
        break;
      case plat::AppEvent::Show:
        AppHidden = 0;
        break;
      default:
        break;
    }
  }
}

void DrawDeveloperOverlay() {
  if (!DeveloperMode) return;
  if (GameState == GameStateId::PLACEMENT_EDITOR) {
    plat::DrawText("EDITOR MODE", 5, 10);
  } else {
    plat::DrawText("DEVELOPER MODE", 5, 10);
    plat::DrawText("PGUP = Next Level   PGDN = Prev Level", 5, 20);
    plat::DrawText("F5 = Screen Shot   F9 = Select Specific Level", 5, 30);
  }
}

namespace {
// A screen-shot name comes from scene names; it must stay a plain file name
// inside the screen-shot folder.
std::string SafeFileName(const std::string& name) {
  std::string out;
  for (char c : name) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || u < 32 || u == 127)
      out += '-';
    else
      out += c;
  }
  for (size_t p; (p = out.find("..")) != std::string::npos;) out.replace(p, 2, ".");
  if (out.empty() || out == ".") out = "Screen Shot";
  return out;
}
}  // namespace

void TakeScreenShot(const std::string& name) {
  if (!DeveloperMode) return;
  // The game's own folder may be read-only (an installed copy): shots go with the player's data,
  // into a folder of the game's that is no link, as files that replace a link planted in their
  // place rather than writing through it.
  const std::string data = DataFolderPath();
  if (!plat::IsDirectory(data + "/ScreenShots")) {
    std::printf("Creating ScreenShots folder: %s/ScreenShots\n", data.c_str());
    std::fflush(stdout);
  }
  std::string why = plat::MakeDataSubfolder(data, "ScreenShots");
  const std::optional<std::string> png = formats::EncodePng(plat::GrabPixels(), 5);
  if (why.empty() && !png) why = "the picture could not be encoded";
  if (why.empty())
    why = plat::SaveDataFile(data, "ScreenShots/" + SafeFileName(name) + ".png", *png);
  if (!why.empty()) {
    std::printf("The screen shot %s was not saved: %s.\n", name.c_str(), why.c_str());
    std::fflush(stdout);
  }
}
