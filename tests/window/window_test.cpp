// Real-window tests under Xvfb: the real pointer, moved and clicked by xdotool, lands where the
// cursor says; a renderer that samples textures as a graphics card does draws packed pictures
// cleanly.
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/base/Display.h"
#include "app/base/MouseType.h"
#include "harness/PackedPictures.h"
#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/System.h"

namespace {

std::string Shell(const std::string& cmd) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[256];
  while (fgets(buf, sizeof buf, p)) out += buf;
  pclose(p);
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

// Lets the window system deliver what xdotool did.
void Pump(int frames = 20) {
  for (int i = 0; i < frames; ++i) {
    while (plat::PollEvent() != plat::AppEvent::None) {
    }
    plat::WaitFrame();
  }
}

// Pumps frames until `done` holds or the deadline passes: the window server maps windows and
// delivers pointer motion in its own time, which on a busy machine can be seconds.
template <typename Done>
bool PumpUntil(Done done, std::chrono::seconds deadline = std::chrono::seconds(30)) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    Pump(1);
  }
  return true;
}

void PumpUntilCursorAt(float x, float y) {
  PumpUntil([&] {
    Mouse.Draw();
    return std::abs(Mouse.X - x) <= 2 && std::abs(Mouse.Y - y) <= 2;
  });
}

class RealWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    ASSERT_TRUE(plat::Init(plat::RealBackend()));
    Fullscreen = 0;
    WindowWidth = 800;
    WindowHeight = 600;
    const plat::DesktopMode d = plat::DesktopSize();
    App::Create("KessaWindowTest", d.width, d.height, 0, 0);
    Mouse.Load();
    // The display is this test's own (tests/window/on-own-display): the one window so named is
    // ours.
    PumpUntil([&] {
      window_ = Shell("xdotool search --onlyvisible --name KessaWindowTest | head -n 1");
      return !window_.empty();
    });
    ASSERT_FALSE(window_.empty()) << "the window is not on the display";
  }
  void TearDown() override { plat::Shutdown(); }
  std::string window_;
};

TEST_F(RealWindow, ThePointerMapsOntoTheVirtualScreen) {
  EXPECT_EQ(ScreenWidth, 800);
  // 400 x 300 of an 800 x 600 window is the middle of the virtual screen.
  Shell("xdotool mousemove --window " + window_ + " 400 300");
  PumpUntilCursorAt(512, 384);
  EXPECT_NEAR(Mouse.X, 512, 2);
  EXPECT_NEAR(Mouse.Y, 384, 2);

  Shell("xdotool mousemove --window " + window_ + " 100 450 click 1");
  PumpUntilCursorAt(128, 576);
  EXPECT_NEAR(Mouse.X, 128, 2);
  EXPECT_NEAR(Mouse.Y, 576, 2);
  int hits = 0;
  PumpUntil([&] { return (hits += plat::MouseHit(1)) > 0; });
  // A second count would come with the next frames, if at all.
  Pump();
  hits += plat::MouseHit(1);
  EXPECT_EQ(hits, 1) << "a click counts once";
}

TEST_F(RealWindow, FullScreenKeepsTheCursorUnderThePointer) {
  const plat::DesktopMode d = plat::DesktopSize();
  App::ToggleFullscreen();
  PumpUntil([&] { return Fullscreen == 1 && ScreenWidth == d.width; });
  ASSERT_EQ(Fullscreen, 1);
  EXPECT_EQ(ScreenWidth, d.width);
  // The middle of the screen is the middle of the letterboxed picture.
  Shell("xdotool mousemove " + std::to_string(d.width / 2) + " " + std::to_string(d.height / 2));
  PumpUntilCursorAt(512, 384);
  EXPECT_NEAR(Mouse.X, 512, 2);
  EXPECT_NEAR(Mouse.Y, 384, 2);
  App::ToggleFullscreen();
  PumpUntil([] { return Fullscreen == 0 && ScreenWidth == 800; });
  EXPECT_EQ(Fullscreen, 0);
  EXPECT_EQ(ScreenWidth, 800);
}

// Xvfb's OpenGL is Mesa's, drawn on the CPU, as on a machine without a graphics card: the game
// draws with SDL's software renderer there, and shows its frames without an OpenGL detour.
TEST_F(RealWindow, WithoutAGraphicsCardTheSoftwareRendererDrawsAndShowsTheFrames) {
  ASSERT_EQ(std::getenv("SDL_RENDER_DRIVER"), nullptr) << "a renderer named outranks the choice";
  EXPECT_EQ(plat::RendererName(), "software");
  Pump(3);
  EXPECT_FALSE(plat::detail::OpenGLContextInUse());
}

// A renderer named in SDL's variable (here OpenGL, which a graphics card would give) is used.
class RealWindowWithOpenGL : public RealWindow {
 protected:
  void SetUp() override {
    setenv("SDL_RENDER_DRIVER", "opengl", 1);
    RealWindow::SetUp();
  }
  void TearDown() override {
    RealWindow::TearDown();
    unsetenv("SDL_RENDER_DRIVER");
  }
};

// OpenGL samples beyond a picture's rectangle when it filters; the software renderer never does,
// so only a real renderer shows a neighbour in the sheet bleeding in.
TEST_F(RealWindowWithOpenGL, PackedPicturesShowNothingOfTheirNeighbours) {
  ASSERT_EQ(plat::RendererName(), "opengl");
  EXPECT_TRUE(kessa2test::PackedPicturesShowOnlyThemselves());
}

// The same with OpenGL, which also draws the visible parts of a scaled picture.
TEST_F(RealWindowWithOpenGL, AFrameDrawnByItsVisiblePartsLooksAsDrawnWhole) {
  ASSERT_EQ(plat::RendererName(), "opengl");
  EXPECT_TRUE(kessa2test::ClearPartsChangeNothing(2));
}

}  // namespace
