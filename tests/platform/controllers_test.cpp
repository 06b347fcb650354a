// Controllers through SDL itself: a virtual controller plugged in, pressed, moved and pulled out,
// read by the real backend as the game reads any controller.
#include <gtest/gtest.h>

#include <functional>

#include "platform/Backend.h"
#include "platform/Input.h"
#include "platform/System.h"
#include "platform/VirtualPad.h"
#include "platform/Window.h"

namespace {

// Lets the real backend read SDL's events until `done` holds, or a deadline of a few hundred
// polls passes (SDL's virtual devices report at the next poll).
bool PollUntil(const std::function<bool()>& done) {
  for (int i = 0; i < 400; ++i) {
    while (plat::PollEvent() != plat::AppEvent::None) {
    }
    if (done()) return true;
    plat::WaitEvents(5);
  }
  return done();
}

struct RealControllers : ::testing::Test {
  void SetUp() override { ASSERT_TRUE(plat::Init(plat::RealBackend())); }
  void TearDown() override { plat::Shutdown(); }
};

TEST_F(RealControllers, APluggedInControllerIsOpenedReadAndForgottenWhenPulledOut) {
  plat::VirtualPad pad;
  ASSERT_TRUE(pad.Plug(plat::PadStyle::PlayStation)) << pad.Error();
  ASSERT_TRUE(PollUntil([] { return plat::PadCount() == 1; })) << "the controller was not opened";
  EXPECT_EQ(plat::LastPadStyle(), plat::PadStyle::PlayStation);

  pad.SetButton(plat::PAD_A, true);
  ASSERT_TRUE(PollUntil([] { return plat::PadDown(plat::PAD_A); }));
  EXPECT_EQ(plat::PadPresses(plat::PAD_A), 1);
  EXPECT_EQ(plat::LastDevice(), plat::InputDevice::Pad);
  // A trigger pressed far enough is a button, and lets go.
  pad.SetButton(plat::PAD_LEFT_TRIGGER, true);
  ASSERT_TRUE(PollUntil([] { return plat::PadDown(plat::PAD_LEFT_TRIGGER); }));
  pad.SetButton(plat::PAD_LEFT_TRIGGER, false);
  ASSERT_TRUE(PollUntil([] { return !plat::PadDown(plat::PAD_LEFT_TRIGGER); }));
  pad.SetAxis(plat::PAD_LEFT_X, -1);
  ASSERT_TRUE(PollUntil([] { return plat::PadStick(plat::PAD_LEFT_X) < -0.99f; }));
  pad.SetAxis(plat::PAD_LEFT_X, 0);
  ASSERT_TRUE(PollUntil([] { return plat::PadStick(plat::PAD_LEFT_X) == 0; }));

  // Pulled out with A held: nothing stays held, and a controller plugged in before a start is
  // announced at that start.
  pad.Unplug();
  ASSERT_TRUE(PollUntil([] { return plat::PadCount() == 0; })) << "the controller stays";
  EXPECT_FALSE(plat::PadDown(plat::PAD_A));
  ASSERT_TRUE(pad.Plug(plat::PadStyle::Xbox)) << pad.Error();
  ASSERT_TRUE(plat::Init(plat::RealBackend()));
  ASSERT_TRUE(PollUntil([] { return plat::PadCount() == 1; }))
      << "a controller plugged in before the start was not found";
  EXPECT_EQ(plat::LastPadStyle(), plat::PadStyle::Xbox);
}

}  // namespace
