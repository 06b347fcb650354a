// The profile screen and its dialogs, driven through their frame loops: pick, add, refuse, remove.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/base/DataFolder.h"
#include "app/base/GameSound.h"
#include "app/base/GameState.h"
#include "harness/UiSupport.h"
#include "headless/HeadlessBackend.h"
#include "headless/TestInput.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "progress/PlayersListType.h"
#include "ui/GameFonts.h"
#include "ui/ProfileScreen.h"

namespace {

using uitest::ScreenTest;

// The centre of a button image placed at (x, y), or centred on x when `centred`.
struct Spot {
  float x, y;
};

// PlayersList and GameState are globals shared with other tests, so SetUp saves the list and the
// current index before emptying them and TearDown puts them back. Tests fill the list with
// AddProfiles, play a script with Run and then read the globals.
class ProfileScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // Comes before the fonts and images, whose paths are relative to the game's folder.
    game_ = std::make_unique<uitest::WorkingFolder>(KESSA2_GAME_DIR);
    LoadGameFonts();
    CreateDataFolder();
    savedPlayers_ = PlayersList.Players;
    savedCurrent_ = PlayersList.CurrPlayer;
    PlayersList.CreatePlayers();
    PlayersList.ClearPlayers();
    PlayersList.CurrPlayer = 0;
    const plat::ImagePtr plain = plat::LoadImage("media\\Menus\\Button.png");
    const plat::ImagePtr close = plat::LoadImage("media\\Menus\\CloseButton.png");
    // A failed ASSERT in SetUp leaves it at once and the test body is not run, so the sizes below
    // are never read through a null image.
    ASSERT_TRUE(plain);
    ASSERT_TRUE(close);
    // Half the button's height, added to a top edge to reach the middle. The cast comes before the
    // division, so an odd height keeps its half pixel.
    const float h = static_cast<float>(plain->Height()) / 2;
    spots_ = {{"add", {295, 520 + h}},    {"select", {513, 592 + h}},
              {"remove", {727, 520 + h}}, {"close", {882.0f + close->Width() / 2, 137.0f + 5}},
              {"yes", {390, 370 + h}},    {"no", {640, 370 + h}},
              {"done", {512, 420 + h}}};
    // Leaving the screen shows as a change to MAIN_MENU, so the state has to start as something
    // else.
    GameState = GameStateId::PROFILE_SCREEN;
  }
  void TearDown() override {
    PlayersList.Players = savedPlayers_;
    PlayersList.CurrPlayer = savedCurrent_;
    game_.reset();
    ScreenTest::TearDown();
  }

  // The index goes back to 0 afterwards, so a test starts on the first name whatever Add did to
  // it.
  void AddProfiles(const std::vector<std::string>& names) {
    for (const auto& name : names) PlayersList.Add(name);
    PlayersList.CurrPlayer = 0;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& p : PlayersList.Players) {
      // A slot with an empty name holds no profile and is skipped; the rest keep their order.
      if (!p.Name.empty()) names.push_back(p.Name);
    }
    return names;
  }

  // One step of a script: at frame `at`, point at a button and click, or
  // tap a key, or type a text.
  struct Step {
    // A step fills one of click, key and type; an empty string or a key of 0 means that kind of
    // input is not sent.
    int at = 0;
    std::string click;
    int key = 0;
    std::string type;
  };
  static Step ClickOn(int at, const std::string& button) { return Step{at, button, 0, ""}; }
  static Step Press(int at, int key) { return Step{at, "", key, ""}; }
  static Step TypeIn(int at, const std::string& text) { return Step{at, "", 0, text}; }
  // Plays all steps against one frame count, which goes on while a dialog is open, so a script can
  // open a dialog, answer it and then leave the screen. The frame total is returned for tests that
  // check how soon the screen closed.
  int Run(std::vector<Step> steps) {
    return RunFrames(
        ProfileScreen,
        [&](int frame) {
          for (const Step& s : steps) {
            if (!s.click.empty()) {
              // A click takes four frames: for a step at 5 the cursor moves on 5, the button goes
              // down on 7 and up on 8. The next step must come later than that. A name that spots_
              // lacks throws.
              if (frame == s.at) Cursor(spots_.at(s.click).x, spots_.at(s.click).y);
              if (frame == s.at + 2) headless::PushMouseButton(1, true);
              if (frame == s.at + 3) headless::PushMouseButton(1, false);
            }
            if (s.key) Tap(s.key, frame, s.at);
            if (frame == s.at) {
              // The cast keeps characters above 127 from turning negative where char is signed.
              for (char c : s.type) headless::PushChar(static_cast<unsigned char>(c));
            }
          }
        },
        600);
  }

  std::unique_ptr<uitest::WorkingFolder> game_;
  std::map<std::string, Spot> spots_;
  decltype(PlayersList.Players) savedPlayers_;
  int savedCurrent_ = 0;
};

TEST_F(ProfileScreenTest, EscapeKeepsTheHighlightedProfileAndCloseRestoresTheOpeningOne) {
  AddProfiles({"Ann", "Bob", "Cid"});
  // Down moves from 0 to 1, and Escape keeps it.
  Run({Press(5, plat::KEY_DOWN), Press(10, plat::KEY_ESCAPE)});
  EXPECT_EQ(PlayersList.CurrPlayer, 1);
  EXPECT_EQ(GameState, GameStateId::MAIN_MENU);
  EXPECT_TRUE(std::filesystem::exists(PlayersList.ProfilePath()));

  GameState = GameStateId::PROFILE_SCREEN;
  // Opened at 1, Down highlights 2, and the close button puts 1 back. The next run makes the same
  // move but ends with select, which keeps 2.
  Run({Press(5, plat::KEY_DOWN), ClickOn(10, "close")});
  EXPECT_EQ(PlayersList.CurrPlayer, 1);

  GameState = GameStateId::PROFILE_SCREEN;
  Run({Press(5, plat::KEY_DOWN), ClickOn(10, "select")});
  EXPECT_EQ(PlayersList.CurrPlayer, 2);
}

TEST_F(ProfileScreenTest, ArrowKeysWrapAroundAndComplainWithoutProfiles) {
  AddProfiles({"Ann", "Bob", "Cid"});
  // Up from 0 wraps to the last of three, 2; the next run's Down from 2 wraps to 0.
  Run({Press(5, plat::KEY_UP), Press(10, plat::KEY_ESCAPE)});
  EXPECT_EQ(PlayersList.CurrPlayer, 2);
  Run({Press(5, plat::KEY_DOWN), Press(10, plat::KEY_ESCAPE)});
  EXPECT_EQ(PlayersList.CurrPlayer, 0);

  PlayersList.ClearPlayers();
  PlayersList.CurrPlayer = 0;
  // Forget earlier sounds, so the count below covers this run alone.
  headless::ClearPlayedSounds();
  Run({Press(5, plat::KEY_UP), Press(10, plat::KEY_ESCAPE)});
  EXPECT_EQ(PlayersList.CurrPlayer, 0);
  EXPECT_EQ(uitest::TimesPlayed(ItemNotFoundSound2), 1);
}

TEST_F(ProfileScreenTest, AddingANameMakesItTheCurrentProfile) {
  AddProfiles({"Ann"});
  // Enter closes the dialog at 20, so the Escape at 30 reaches the profile screen itself.
  Run({ClickOn(5, "add"), TypeIn(15, "Dee"), Press(20, plat::KEY_ENTER),
       Press(30, plat::KEY_ESCAPE)});
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Dee"}));
  EXPECT_EQ(PlayersList.CurrPlayer, 1);
  EXPECT_EQ(GameState, GameStateId::MAIN_MENU);
}

TEST_F(ProfileScreenTest, AnExistingNameAddsNothingAndStillClosesTheDialog) {
  AddProfiles({"Ann", "Bob"});
  headless::ClearPlayedSounds();
  Run({ClickOn(5, "add"), TypeIn(15, "Bob"), ClickOn(20, "done"), Press(30, plat::KEY_ESCAPE)});
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_EQ(uitest::TimesPlayed(ItemNotFoundSound2), 1);
}

TEST_F(ProfileScreenTest, AnExistingNameTypedInTheDialogSelectsThatProfile) {
  // Each row opens on a different profile from the one typed, so the expected index cannot be left
  // over from the start.
  const struct {
    const char* name;
    int opened, current;
  } cases[] = {{"Bob", 0, 1}, {"Cid", 1, 2}, {"Ann", 2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // AddProfiles adds to what is there, so the last row's names must go first.
    PlayersList.ClearPlayers();
    PlayersList.CurrPlayer = 0;
    AddProfiles({"Ann", "Bob", "Cid"});
    PlayersList.CurrPlayer = c.opened;
    GameState = GameStateId::PROFILE_SCREEN;
    Run({ClickOn(5, "add"), TypeIn(15, c.name), Press(20, plat::KEY_ENTER),
         Press(30, plat::KEY_ESCAPE)});
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Bob", "Cid"}));
    EXPECT_EQ(PlayersList.CurrPlayer, c.current);
  }
}

TEST_F(ProfileScreenTest, AnEmptyNameAddsNothing) {
  AddProfiles({"Ann"});
  Run({ClickOn(5, "add"), Press(15, plat::KEY_ENTER), Press(30, plat::KEY_ESCAPE)});
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ann"}));
}

TEST_F(ProfileScreenTest, WithSixProfilesTheAddButtonIsDeadAndWithNoneSoAreSelectAndRemove) {
  AddProfiles({"A1", "A2", "A3", "A4", "A5", "A6"});
  headless::ClearPlayedSounds();
  // Were the dialog to open, the Escape would close it and the screen would run on.
  const int frames = Run({ClickOn(5, "add"), Press(15, plat::KEY_ESCAPE)});
  EXPECT_LT(frames, 30);
  // The cursor rested on the button without a roll-over sound, so it does not react to pointing
  // either.
  EXPECT_EQ(uitest::TimesPlayed(ButtonRollOverSound), 0);
  EXPECT_EQ(Names().size(), 6u);

  PlayersList.ClearPlayers();
  PlayersList.CurrPlayer = 0;
  GameState = GameStateId::PROFILE_SCREEN;
  // An opened dialog would take the Escape at 20 and leave the screen running past the limit.
  EXPECT_LT(Run({ClickOn(5, "remove"), ClickOn(10, "select"), Press(20, plat::KEY_ESCAPE)}), 35);
  EXPECT_TRUE(Names().empty());
}

TEST_F(ProfileScreenTest, RemovingAsksFirst) {
  AddProfiles({"Ann", "Bob", "Cid"});
  PlayersList.CurrPlayer = 1;
  Run({ClickOn(5, "remove"), ClickOn(15, "no"), Press(25, plat::KEY_ESCAPE)});
  EXPECT_EQ(Names().size(), 3u);

  PlayersList.CurrPlayer = 1;
  // Bob, at index 1, goes, and the other two keep their order.
  Run({ClickOn(5, "remove"), ClickOn(15, "yes"), Press(25, plat::KEY_ESCAPE)});
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Cid"}));
}

}  // namespace
