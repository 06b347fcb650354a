// Scenarios of tools through the real loop: what can be picked up, and what a drop leaves behind.
#include <gtest/gtest.h>

#include <string>

#include "app/base/GameState.h"
#include "harness/GameHarness.h"
#include "harness/PlayerMoves.h"
#include "platform/Input.h"
#include "play/MistFXType.h"
#include "play/ToolsListType.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "ui/ButtonType.h"

namespace {

using harness::ClickTextButton;
using harness::GameSession;

// The crow bar is found and used in the boat shed, scene 4.
constexpr int kBoatShed = 4;
constexpr int kCrowBar = 0;
// The middle of the first slot of the tools bar.
constexpr float kFirstSlotX = 145, kFirstSlotY = 690;

std::string FreshHiddenLevel() {
  std::string s;
  for (int i = 0; i < 16; ++i) s += std::string(i ? "|" : "") + "-1|-1|0";
  return s;
}

// A player in the boat shed with nothing found yet, the crow bar in her bar.
std::string PlayerWithCrowBar(const std::string& name) {
  return name + "|" + std::to_string(kBoatShed) + "|0|0|0|20|1|-1|0|-1|0|0\r\n" +
         FreshHiddenLevel() + "\r\n$Crow Bar|1|0\r\n";
}

void EnterLevel(GameSession& s) {
  ASSERT_TRUE(
      s.RunUntil([] { return GameState == GameStateId::MAIN_MENU && MenuActive == 1; }, 600));
  ClickTextButton(s, BUTTON_PLAY);
  ASSERT_TRUE(s.RunUntil(harness::Playing, 900)) << s.ExitMessage();
}

bool Carrying() {
  return ToolsList.IsAToolGrabbed() != 0;
}

// A click in the scene's top-left corner, or on the objects list where a tool's icon was last
// drawn, picks up nothing: only an icon in sight can be taken.
TEST(ToolsPlay, OnlyAToolIconInSightCanBePickedUp) {
  GameSession s;
  s.Game().WriteFile("data/Kessa Drevlin 2/Profile.KD2", "0\r\n" + PlayerWithCrowBar("Ann"));
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitMessage();
  ASSERT_NO_FATAL_FAILURE(EnterLevel(s));
  ASSERT_EQ(ScenesList.GetItemsListOn(), 1) << "a level opens on its objects list";

  // The bar has never been drawn in this level.
  s.Click(12, 12);
  s.RunFrames(2);
  EXPECT_FALSE(Carrying()) << "picked up from the scene's corner";

  // The bar, then the list again, over the icon's last place.
  ClickTextButton(s, BUTTON_SHOW_TOOLS);
  s.RunFrames(3);
  ASSERT_EQ(ScenesList.GetItemsListOn(), 0);
  ClickTextButton(s, BUTTON_SHOW_OBJECTS);
  s.RunFrames(3);
  ASSERT_EQ(ScenesList.GetItemsListOn(), 1);
  s.Click(kFirstSlotX, kFirstSlotY);
  s.RunFrames(2);
  EXPECT_FALSE(Carrying()) << "picked up from under the objects list";

  // In sight, the same place gives the crow bar.
  ClickTextButton(s, BUTTON_SHOW_TOOLS);
  s.RunFrames(3);
  s.Click(kFirstSlotX, kFirstSlotY);
  s.RunFrames(2);
  EXPECT_TRUE(Carrying());
  EXPECT_EQ(ToolsList.CurrTool, kCrowBar);
}

// Ann drops the crow bar on the boat and leaves while the obstacle still fades; Bea, who has the
// crow bar too, then plays the same scene: her obstacle stays whole and her crow bar unused.
TEST(ToolsPlay, AFadeLeftUnfinishedUsesNobodyElsesTool) {
  GameSession s;
  s.Game().WriteFile("data/Kessa Drevlin 2/Profile.KD2",
                     "0\r\n" + PlayerWithCrowBar("Ann") + PlayerWithCrowBar("Bea"));
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitMessage();
  ASSERT_NO_FATAL_FAILURE(EnterLevel(s));
  ASSERT_EQ(PlayersList.GetName(), "Ann");

  ClickTextButton(s, BUTTON_SHOW_TOOLS);
  s.RunFrames(3);
  s.Click(kFirstSlotX, kFirstSlotY);
  s.RunFrames(2);
  ASSERT_TRUE(Carrying());
  float x = 0, y = 0;
  s.OnGameThread([&] {
    x = float(ToolsList.Tools[kCrowBar].UsedImageCenterX);
    y = float(ToolsList.Tools[kCrowBar].UsedImageCenterY);
  });
  s.Click(x, y);
  s.RunFrames(10);
  ASSERT_EQ(ToolsList.Tools[kCrowBar].FadeOn, 1) << "the obstacle is fading";
  ClickTextButton(s, BUTTON_MENU);
  ASSERT_TRUE(s.RunUntil([] { return GameState == GameStateId::MAIN_MENU; }, 10));
  s.RunFrames(2);
  ASSERT_TRUE(s.RunUntil([] { return MenuActive == 1; }, 600));

  ClickTextButton(s, BUTTON_PROFILES);
  ASSERT_TRUE(s.RunUntil([] { return GameState == GameStateId::PROFILE_SCREEN; }, 60));
  s.RunFrames(5);
  s.PressKey(plat::KEY_DOWN);
  s.RunFrames(2);
  s.PressKey(plat::KEY_ESCAPE);
  ASSERT_TRUE(s.RunUntil([] { return GameState == GameStateId::MAIN_MENU; }, 600));
  s.RunFrames(2);
  ASSERT_EQ(PlayersList.GetName(), "Bea");
  ASSERT_NO_FATAL_FAILURE(EnterLevel(s));

  // Longer than any fade.
  s.RunFrames(150);
  EXPECT_EQ(PlayersList.IsToolUsed(kCrowBar), 0);
  EXPECT_EQ(PlayersList.IsToolFound(kCrowBar), 1);
  EXPECT_EQ(ToolsList.Tools[kCrowBar].FadeAlpha, 1.0f) << "Bea's obstacle stands whole";
}

}  // namespace
