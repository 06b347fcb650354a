// Start-up time, CPU time per frame and peak memory of the real game under a display: not a test, a
// measurement.
#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Globals.h"
#include "harness/GameHarness.h"
#include "headless/TestInput.h"
#include "play/MistFXType.h"

namespace {

double CpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 +
         (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

long PeakKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

std::string OneProfile() {
  std::string s = "0\r\nBench|0|0|0|0|6|1|-1|0|-1|0|1\r\n";
  for (int i = 0; i < 16; ++i) s += std::string(i ? "|" : "") + "-1|-1|0";
  return s + "\r\n\r\n";
}

}  // namespace

int main() {
  const auto start = std::chrono::steady_clock::now();
  const char* driver = std::getenv("SDL_RENDER_DRIVER");
  harness::SessionOptions o;
  o.realBackend = std::getenv("KESSA2_BENCH_HEADLESS") == nullptr;
  o.optionsLine = "0.8|0.8|0";  // a 1024 x 768 window
  harness::GameSession s(o);
  s.Game().WriteFile("data/Kessa Drevlin 2/Profile.KD2", OneProfile());

  // Start-up to the first frame of the main menu; the studio logo is skipped with a key.
  s.Start();
  while (!s.Exited() && GameState != GameStateId::MAIN_MENU) {
    if (GameState == GameStateId::STARTUP) headless::PushChar(' ');
    s.RunFrames(1);
  }
  const double firstMenuMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (s.Exited()) {
    std::fprintf(stderr, "the game ended: %s\n", s.ExitMessage().c_str());
    return 1;
  }
  s.RunUntil([] { return MenuActive == 1; }, 600);

  const int frames = 300;
  double c0 = CpuMs();
  s.RunFrames(frames);
  const double menuMs = (CpuMs() - c0) / frames;

  // Into play: the first level loads, then the mist clears.
  s.Click(200, 360);
  s.RunUntil([] { return GameState == GameStateId::PLAY && SceneLoaded == 1 && !MistFX.IsOn(); },
             900);
  c0 = CpuMs();
  s.RunFrames(frames);
  const double playMs = (CpuMs() - c0) / frames;

  std::printf("renderer: %s\n", driver ? driver : "default");
  std::printf("start to first main-menu frame: %.0f ms\n", firstMenuMs);
  std::printf("main-menu frame CPU: %.2f ms\n", menuMs);
  std::printf("play frame CPU: %.2f ms (state %d, scene loaded %d)\n", playMs,
              static_cast<int>(GameState), SceneLoaded);
  std::printf("peak memory: %.1f MB\n", PeakKb() / 1024.0);
  return 0;
}
