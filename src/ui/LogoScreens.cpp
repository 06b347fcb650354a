// The start-up logo screens: each logo fades in, holds and fades out, and a key or click skips it.
#include "ui/LogoScreens.h"

#include <future>
#include <string>
#include <vector>

#include "app/base/CalmGlow.h"
#include "app/base/Comfort.h"
#include "app/base/Display.h"
#include "app/base/FrameEnd.h"
#include "app/base/GameSound.h"
#include "app/base/MouseType.h"
#include "app/base/StartUpSteps.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"

namespace {

// Shows start-up logos in a blocking loop that redraws the image each frame until ten seconds pass
// or a key or mouse button ends it. ShowLogo keeps the time and takes the fade from LogoAlpha,
// while the two public functions load the images, run the loop and flush the input afterwards. The
// studio logo adds a sound and a flickering overlay.
constexpr int64_t LOGO_TIME = 10000;

// The studio's logo, read beside the rest of start-up.
std::future<plat::ImagePtr> studioLogo;

bool SkipRequested() {
  return plat::GetChar() != 0 || plat::MouseDown(1);
}

void ForgetInput() {
  plat::FlushKeys();
  plat::FlushMouse();
}

float CentredX(const plat::ImagePtr& image) {
  return static_cast<float>((App::VIRTUAL_WIDTH - image->Width()) / 2);
}

float CentredY(const plat::ImagePtr& image) {
  return static_cast<float>((App::VIRTUAL_HEIGHT - image->Height()) / 2);
}

// Shows one logo for its ten seconds or until skipped; true when skipped.
// `overlay` draws over the logo each frame, given the time shown.
template <typename Overlay>
bool ShowLogo(const plat::ImagePtr& logo, Overlay overlay) {
  const int64_t start = plat::Millis();
  while (true) {
    const int64_t t = plat::Millis() - start;
    if (t >= LOGO_TIME) return false;
    plat::Cls();
    const float alpha = LogoAlpha(t);
    plat::SetAlpha(alpha);
    // Unseen at the very start of its fade: the first frame comes sooner without it.
    if (alpha > 0) plat::DrawImage(logo, CentredX(logo), CentredY(logo));
    overlay(t);
    plat::SetAlpha(1);
    if (SkipRequested()) return true;
    FinishFrame();
    // The logo waits seconds anyway: start-up goes on behind it, a step a frame.
    RunStartUpStep();
  }
}

}  // namespace

float LogoAlpha(int64_t t) {
  float alpha = 1;
  if (t < 1000) {
    alpha = static_cast<float>(t) * 0.001f;
  } else if (t > 8000) {
    // At 8500 ms this gives 1.5, which the clamp below cuts to 1. The visible fade therefore
    // starts at 9000; 9500 gives 0.5 and 10000 gives 0.
    alpha = 10 - static_cast<float>(t) * 0.001f;
  }
  if (alpha < 0) return 0;
  if (alpha > 1) return 1;
  return alpha;
}

void ShowPublisherLogos() {
  std::vector<std::string> names;
  if (!plat::ListDirectory("Logos", names)) return;
  for (const std::string& name : names) {
    if (name == "." || name == ".." || name == "Thumbs.db") continue;
    const plat::ImagePtr logo = plat::LoadImage("logos\\" + name);
    if (!logo) continue;
    ShowLogo(logo, [](int64_t) {});
    ForgetInput();
  }
  ForgetInput();
}

void StartReadingStudioLogo() {
  // One an earlier start in the same process left unshown is not used: the file may have changed.
  if (studioLogo.valid()) studioLogo.wait();
  studioLogo =
      std::async(std::launch::async, [] { return plat::LoadImage("media\\WyndlemarLogo.png"); });
}

void SettleStudioLogo() {
  if (studioLogo.valid()) studioLogo.wait();
  studioLogo = {};
}

void ShowStudioLogo() {
  if (!studioLogo.valid()) StartReadingStudioLogo();
  const plat::ImagePtr logo = studioLogo.get();
  // The flash first shows in the logo's third second: read when first drawn, not before the
  // first frame. The sound, decoded behind the publishers' logos, starts before the logo shows.
  plat::ImagePtr flash;
  bool flashRead = false;
  FinishLoadingLogoSound();
  plat::Channel channel = plat::PlaySound(WyndlemarSound);
  channel.SetVolume(1);
  if (logo) {
    // The flash flickers over the logo during seconds 3, 5 and 6.
    const bool skipped = ShowLogo(logo, [&flash, &flashRead](int64_t t) {
      if (t < 3000) return;
      if (!flashRead) flash = plat::LoadImage("media\\WyndlemarLogoFlash.png");
      flashRead = true;
      if (!flash) return;
      if (Comfort.FlashesOff) {
        // Calmed: the bloom swells once and ebbs away instead of flickering.
        plat::SetAlpha(LogoAlpha(t) * CalmGlowAlpha(t, 3000, 7000, 0.5f));
        plat::DrawImage(flash, CentredX(flash), CentredY(flash));
        return;
      }
      const int64_t second = t / 1000;
      double low = 0, high = 0;
      if (second == 3) {
        low = 0.3, high = 0.7;
      } else if (second == 5) {
        low = 0.7, high = 0.9;
      } else if (second == 6) {
        low = 0.6, high = 0.8;
      } else {
        return;
      }
      plat::SetAlpha(static_cast<float>(plat::Rnd(low, high)));
      plat::DrawImage(flash, CentredX(flash), CentredY(flash));
    });
    if (skipped) channel.Stop();
  }
  ForgetInput();
  plat::Cls();
  FinishFrame(false);
}
