// Scenarios of the play modes through the real loop: the hint, the clock and the best-time tables
// of each mode, choosing one in the add dialog, and the PlayModes file across starts.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/base/GameState.h"
#include "formats/RgbaImage.h"
#include "formats/TextLines.h"
#include "harness/GameHarness.h"
#include "harness/PlayerMoves.h"
#include "headless/HeadlessBackend.h"
#include "headless/TestInput.h"
#include "platform/Input.h"
#include "play/HintWindowType.h"
#include "play/MistFXType.h"
#include "progress/ChallengingTimesType.h"
#include "progress/PlayerModes.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "ui/ButtonType.h"
#include "ui/TConfirmRemoveButton.h"
#include "ui/TPlayerNameButton.h"
#include "ui/TProfileButton.h"
#include "ui/TextImageButton.h"

namespace {

namespace fs = std::filesystem;
using harness::ClickImageButton;
using harness::ClickTextButton;
using harness::GameSession;

const char* const kProfile = "data/Kessa Drevlin 2/Profile.KD2";
const char* const kModes = "data/Kessa Drevlin 2/PlayModes";
const char* const kChallenging = "data/Kessa Drevlin 2/ChallengingTimes";
const char* const kBestTimes = "data/Kessa Drevlin 2/SceneList.TXT";

std::string FreshHiddenLevel() {
  std::string s;
  for (int i = 0; i < 16; ++i) s += std::string(i ? "|" : "") + "-1|-1|0";
  return s;
}

// Players at level 1 with nothing of it played yet, help and tools behind them, 100 points each.
std::string ProfileOf(const std::vector<std::string>& names) {
  std::string s = "0\r\n";
  for (const std::string& n : names)
    s += n + "|1|0|0|0|20|1|-1|0|-1|100|1\r\n" + FreshHiddenLevel() + "\r\n\r\n";
  return s;
}

bool MenuReady() {
  return GameState == GameStateId::MAIN_MENU && MenuActive == 1;
}

bool Exists(GameSession& s, const std::string& rel) {
  return fs::exists(fs::path(s.Game().Root()) / rel);
}

// The field of the scene's line in a catalogue-like file ("scene|...").
std::vector<std::string> LineOf(const std::string& text, const std::string& scene) {
  for (const std::string& line : formats::SplitLines(text)) {
    std::vector<std::string> f = formats::SplitFields(line);
    if (!f.empty() && f[0] == scene) return f;
  }
  return {};
}

// The shipped catalogue with every best time set to `ms`.
void ShippedBestTimes(GameSession& s, const std::string& ms) {
  const std::string path = "game/Text Files/SceneList.TXT";
  std::string out;
  for (const std::string& line : formats::SplitLines(s.Game().ReadFile(path))) {
    std::vector<std::string> f = formats::SplitFields(line);
    if (f.size() == 4) f[2] = ms;
    for (size_t i = 0; i < f.size(); ++i) out += (i ? "|" : "") + f[i];
    out += "\r\n";
  }
  s.Game().WriteFile(path, out);
}

// The top right of the panel, where the level clock stands.
formats::RgbaImage ClockArea(GameSession& s) {
  const formats::RgbaImage frame = s.Capture();
  formats::RgbaImage area(270, 30);
  for (int y = 0; y < area.height; ++y)
    for (int x = 0; x < area.width; ++x)
      for (int c = 0; c < 4; ++c)
        area.rgba[size_t((y * area.width + x) * 4 + c)] =
            frame.rgba[size_t((y * frame.width + 745 + x) * 4 + c)];
  return area;
}

void Quit(GameSession& s) {
  ClickTextButton(s, BUTTON_QUIT);
  s.RunFrames(5);
  ASSERT_TRUE(s.Exited());
  ASSERT_EQ(s.ExitStatus(), 0) << s.ExitMessage();
}

// What one mode does to a level of Ann's, from the hint to where the finished level's time goes.
struct Played {
  int hintCost = 0, rechargeCost = 0;
  bool rechargedByCharm = false;
  bool chargingBefore = false, chargedAfter = false;
  int sliderAtHalf = 0, sliderHeight = 0;
  bool clockDrawn = false;
  bool burst = false;
  std::string scene;
  std::string profile, modes, bestTimes, challenging;
  bool challengingWritten = false;
};

// Ann plays level 1 in `mode` (chosen through the game, as the options screen chooses it), from
// the files of `before` when given, the hint looked at around `recharge` milliseconds after it
// was used; `extraSeconds` more pass before the level is finished.
Played PlayLevel(PlayMode mode, int64_t recharge, const std::string& shippedMs,
                 const Played* before = nullptr, int extraSeconds = 0) {
  Played out;
  GameSession s(harness::DeveloperSession());
  ShippedBestTimes(s, shippedMs);
  s.Game().WriteFile(kProfile, ProfileOf({"Ann"}));
  if (before && !before->modes.empty()) s.Game().WriteFile(kModes, before->modes);
  if (before && !before->bestTimes.empty()) s.Game().WriteFile(kBestTimes, before->bestTimes);
  if (before && before->challengingWritten) s.Game().WriteFile(kChallenging, before->challenging);
  s.StartToMenu();
  EXPECT_FALSE(s.Exited()) << s.ExitMessage();
  s.OnGameThread([&] { SetCurrentPlayMode(mode); });
  ClickTextButton(s, BUTTON_PLAY);
  EXPECT_TRUE(s.RunUntil(harness::Playing, 900)) << s.ExitMessage();
  s.MoveTo(500, 400);
  s.RunFrames(120);

  // The clock's corner changes as the seconds go by, where a clock is drawn.
  const formats::RgbaImage early = ClockArea(s);
  s.OnGameThread([] { headless::AdvanceClock(2000); });
  s.RunFrames(2);
  out.clockDrawn = !(ClockArea(s).rgba == early.rgba);

  int score = 0;
  s.OnGameThread([&] { score = PlayersList.GetScore(); });
  ClickTextButton(s, BUTTON_HINT_WINDOW);
  s.MoveTo(500, 400);
  s.RunFrames(2);
  s.OnGameThread([&] {
    out.hintCost = score - PlayersList.GetScore();
    out.chargingBefore = HintWindow.Charging() != 0;
  });
  // Time passes as it does for a player who looks away for a while: the clock jumps.
  const auto pass = [&](int64_t ms) {
    s.OnGameThread([ms] { headless::AdvanceClock(ms); });
    s.RunFrames(2);
  };
  pass(recharge / 2);
  s.OnGameThread([&] {
    out.sliderAtHalf = HintWindow.SliderY;
    out.sliderHeight = HintWindow.SliderHeight;
  });
  pass(recharge / 2 - 1000);
  s.OnGameThread([&] { out.chargingBefore = out.chargingBefore && HintWindow.Charging() != 0; });
  pass(2000);
  s.OnGameThread([&] { out.chargedAfter = HintWindow.Charging() == 0; });
  // Another hint, then a found charm (the developer's H) recharges the window at once.
  ClickTextButton(s, BUTTON_HINT_WINDOW);
  s.MoveTo(500, 400);
  s.PressKey(plat::KEY_H);
  s.RunFrames(2);
  s.OnGameThread([&] { score = PlayersList.GetScore(); });
  ClickTextButton(s, BUTTON_RECHARGE_HINT);
  s.MoveTo(500, 400);
  s.RunFrames(2);
  s.OnGameThread([&] {
    out.rechargeCost = score - PlayersList.GetScore();
    out.rechargedByCharm = HintWindow.Charging() == 0;
  });
  pass(int64_t{extraSeconds} * 1000);

  s.OnGameThread([&] { out.scene = ScenesList.GetCurrFileName(); });
  s.PressKey(plat::KEY_PAGEUP);
  EXPECT_TRUE(s.RunUntil([] { return LevelFinished == 1 && MistFX.IsOn(); }, 30));
  s.RunFrames(2);
  s.OnGameThread([&] { out.burst = PlayersList.BestTimeBurstOn != 0; });
  EXPECT_TRUE(s.RunUntil([] { return PlayersList.BestTimeBurstOn == 0; }, 2000));
  // The window closes, as a desktop closes it: everything is saved.
  headless::PushWindowClose();
  s.RunFrames(3);
  EXPECT_TRUE(s.Exited());
  EXPECT_EQ(s.ExitStatus(), 0) << s.ExitMessage();
  out.profile = s.Game().ReadFile(kProfile);
  out.modes = s.Game().ReadFile(kModes);
  out.bestTimes = s.Game().ReadFile(kBestTimes);
  out.challengingWritten = Exists(s, kChallenging);
  out.challenging = s.Game().ReadFile(kChallenging);
  return out;
}

// The whole of a mode in one table: the hint's recharge and price, the clock, and the table a
// finished level's time goes to (the shipped times, minutes long, are beaten by a quick finish).
TEST(PlayModes, EachModeHasItsHintClockAndBestTimes) {
  const struct {
    PlayMode mode;
    int64_t recharge;
    int hintCost;
    int rechargeCost;
    bool clock;
    bool burst;
    bool standardTable;
    bool challengingTable;
  } cases[] = {
      {PlayMode::Relaxed, 20000, 5, 10, false, false, false, false},
      {PlayMode::Standard, 60000, 5, 10, true, true, true, false},
      {PlayMode::Challenging, 120000, 15, 30, true, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(PlayModeName(c.mode));
    const Played p = PlayLevel(c.mode, c.recharge, "400000");
    ASSERT_FALSE(p.scene.empty());
    EXPECT_EQ(p.hintCost, c.hintCost);
    EXPECT_EQ(p.rechargeCost, c.rechargeCost);
    EXPECT_TRUE(p.rechargedByCharm);
    EXPECT_TRUE(p.chargingBefore) << "still charging a second before the recharge time";
    EXPECT_TRUE(p.chargedAfter) << "charged a second after it";
    // Half the time, half the gauge, whatever the mode's time.
    EXPECT_NEAR(p.sliderAtHalf, HintWindowType::SLIDER_EMPTY_Y - p.sliderHeight / 2, 1);
    EXPECT_EQ(p.clockDrawn, c.clock);
    EXPECT_EQ(p.burst, c.burst);
    const std::vector<std::string> standard = LineOf(p.bestTimes, p.scene);
    ASSERT_EQ(standard.size(), 4u) << p.bestTimes;
    EXPECT_EQ(standard[2] != "400000", c.standardTable) << p.bestTimes;
    EXPECT_EQ(standard[3] == "Ann", c.standardTable);
    EXPECT_EQ(p.challengingWritten, c.challengingTable) << "nothing written for other modes";
    if (c.challengingTable) {
      const std::vector<std::string> f = LineOf(p.challenging, p.scene);
      ASSERT_EQ(f.size(), 3u) << p.challenging;
      EXPECT_LT(std::stoll(f[1]), 400000);
      EXPECT_EQ(f[2], "Ann");
      EXPECT_NE(p.challenging.find("Challenging"), std::string::npos) << "says which table it is";
    }
  }
}

// The Challenging table and the Standard one never meet: each celebrates only its own record,
// starting from the files the game wrote.
TEST(PlayModes, ChallengingTimesCompeteOnlyWithChallengingTimes) {
  // A quick Challenging finish beats the shipped time and sets the Challenging record.
  const Played first = PlayLevel(PlayMode::Challenging, 120000, "400000");
  ASSERT_TRUE(first.burst);
  const std::vector<std::string> record = LineOf(first.challenging, first.scene);
  ASSERT_EQ(record.size(), 3u) << first.challenging;

  // In Standard the same player beats the Standard table; the Challenging one stays.
  const Played standard = PlayLevel(PlayMode::Standard, 60000, "400000", &first);
  EXPECT_TRUE(standard.burst);
  EXPECT_EQ(standard.challenging, first.challenging);
  ASSERT_EQ(LineOf(standard.bestTimes, first.scene).at(3), "Ann");

  // A slower Challenging finish beats nothing, though it beats the shipped time.
  const Played slower = PlayLevel(PlayMode::Challenging, 120000, "400000", &standard, 20);
  EXPECT_FALSE(slower.burst);
  EXPECT_EQ(slower.challenging, first.challenging);
  EXPECT_EQ(slower.bestTimes, standard.bestTimes);

  // A Challenging table that is still the shipped one, unbeaten: no celebration, nothing written.
  const Played unbeaten = PlayLevel(PlayMode::Challenging, 120000, "1");
  EXPECT_FALSE(unbeaten.burst);
  EXPECT_FALSE(unbeaten.challengingWritten);
}

void OpenProfiles(GameSession& s) {
  ClickTextButton(s, BUTTON_PROFILES);
  ASSERT_TRUE(s.RunUntil([] { return GameState == GameStateId::PROFILE_SCREEN; }, 60));
  s.RunFrames(5);
}

void LeaveProfiles(GameSession& s) {
  s.PressKey(plat::KEY_ESCAPE);
  ASSERT_TRUE(s.RunUntil([] { return GameState == GameStateId::MAIN_MENU; }, 600));
  s.RunFrames(2);
  ASSERT_TRUE(s.RunUntil(MenuReady, 600));
}

// Adds a player on the profile screen, stepping the mode button `steps` times first.
void AddPlayer(GameSession& s, const std::string& name, int steps) {
  TProfileButton add;
  s.OnGameThread([&] { add.Create(TProfileButton::ADD_BUTTON); });
  ClickImageButton(s, add);
  s.RunFrames(5);
  TextImageButton mode;
  s.OnGameThread([&] { mode.Create(TPlayerNameButton::ModeLayout(), ""); });
  for (int i = 0; i < steps; ++i) {
    ClickImageButton(s, mode);
    s.RunFrames(3);
  }
  s.Type(name + "\r");
  s.RunFrames(10);
}

void RemoveCurrentPlayer(GameSession& s) {
  TProfileButton remove;
  s.OnGameThread([&] { remove.Create(TProfileButton::REMOVE_BUTTON); });
  ClickImageButton(s, remove);
  s.RunFrames(5);
  TConfirmRemoveButton yes;
  s.OnGameThread([&] { yes.Create(TConfirmRemoveButton::YES_BUTTON); });
  ClickImageButton(s, yes);
  s.RunFrames(10);
}

PlayMode ModeOf(GameSession& s, const std::string& name) {
  PlayMode m = PlayMode::Standard;
  s.OnGameThread([&] { m = PlayModeOf(name); });
  return m;
}

// The mode is picked in the add dialog (Enter alone adds a Standard player, as before), kept in a
// file of its own across starts, and goes when its player is removed; the profile file is as it
// always was.
TEST(PlayModes, TheAddDialogChoosesTheModeAndTheFileKeepsItAcrossStarts) {
  std::string profile, modes;
  {
    GameSession s;
    s.Game().WriteFile(kProfile, ProfileOf({"Ann"}));
    s.StartToMenu();
    ASSERT_FALSE(s.Exited()) << s.ExitMessage();
    ASSERT_NO_FATAL_FAILURE(OpenProfiles(s));
    AddPlayer(s, "Bea", 0);
    EXPECT_FALSE(Exists(s, kModes)) << "a Standard player writes nothing";
    AddPlayer(s, "Cid", 1);  // Challenging
    AddPlayer(s, "Dot", 2);  // and round to Relaxed
    ASSERT_NO_FATAL_FAILURE(LeaveProfiles(s));
    EXPECT_EQ(PlayersList.GetName(), "Dot");
    EXPECT_EQ(ModeOf(s, "Ann"), PlayMode::Standard);
    EXPECT_EQ(ModeOf(s, "Bea"), PlayMode::Standard);
    EXPECT_EQ(ModeOf(s, "Cid"), PlayMode::Challenging);
    EXPECT_EQ(ModeOf(s, "Dot"), PlayMode::Relaxed);
    ASSERT_NO_FATAL_FAILURE(Quit(s));
    profile = s.Game().ReadFile(kProfile);
    modes = s.Game().ReadFile(kModes);
  }
  EXPECT_EQ(profile.find("Challenging"), std::string::npos) << profile;
  EXPECT_EQ(profile.find("Relaxed"), std::string::npos) << profile;

  // The next start reads what this one wrote; removing Cid takes his line, and a new Cid added
  // with Enter alone plays Standard, not the mode of the one before.
  GameSession s;
  s.Game().WriteFile(kProfile, profile);
  s.Game().WriteFile(kModes, modes);
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitMessage();
  EXPECT_EQ(ModeOf(s, "Cid"), PlayMode::Challenging);
  EXPECT_EQ(ModeOf(s, "Dot"), PlayMode::Relaxed);
  PlayMode current = PlayMode::Standard;
  s.OnGameThread([&] { current = CurrentPlayMode(); });
  EXPECT_EQ(current, PlayMode::Relaxed) << "Dot is the current player";

  ASSERT_NO_FATAL_FAILURE(OpenProfiles(s));
  s.OnGameThread([] { PlayersList.CurrPlayer = PlayersList.CheckNameDup("Cid"); });
  RemoveCurrentPlayer(s);
  EXPECT_EQ(PlayersList.CheckNameDup("Cid"), -1) << "Cid is removed";
  const std::string afterRemove = s.Game().ReadFile(kModes);
  EXPECT_EQ(afterRemove.find("Cid"), std::string::npos) << afterRemove;
  EXPECT_NE(afterRemove.find("Relaxed|Dot"), std::string::npos) << afterRemove;
  AddPlayer(s, "Cid", 0);
  ASSERT_NO_FATAL_FAILURE(LeaveProfiles(s));
  EXPECT_EQ(ModeOf(s, "Cid"), PlayMode::Standard);
  EXPECT_EQ(ModeOf(s, "Dot"), PlayMode::Relaxed) << "the others keep theirs, wherever they moved";
}

// A data folder from before the modes (no PlayModes file) plays everyone in Standard and gets no
// such file; a damaged one keeps what it can, says what it could not, and keeps the file as it was.
TEST(PlayModes, AMissingOrDamagedFileLeavesPlayersStandard) {
  std::string modes;
  {
    GameSession s;
    s.Game().WriteFile(kProfile, ProfileOf({"Ann", "Bob"}));
    s.StartToMenu();
    ASSERT_FALSE(s.Exited()) << s.ExitMessage();
    EXPECT_EQ(ModeOf(s, "Ann"), PlayMode::Standard);
    EXPECT_EQ(ModeOf(s, "Bob"), PlayMode::Standard);
    s.OnGameThread([] { SetCurrentPlayMode(PlayMode::Relaxed); });  // Ann
    modes = s.Game().ReadFile(kModes);
    ASSERT_NO_FATAL_FAILURE(Quit(s));
    const std::string profile = s.Game().ReadFile(kProfile);
    GameSession fresh;
    fresh.Game().WriteFile(kProfile, profile);
    fresh.StartToMenu();
    ASSERT_FALSE(fresh.Exited());
    ASSERT_NO_FATAL_FAILURE(Quit(fresh));
    EXPECT_FALSE(Exists(fresh, kModes)) << "nothing is written for Standard players";
  }
  ASSERT_NE(modes.find("Relaxed|Ann"), std::string::npos) << modes;
  const std::string damaged = modes + "Speedy|Bob\r\nno bar here\r\n";
  GameSession s;
  s.Game().WriteFile(kProfile, ProfileOf({"Ann", "Bob"}));
  s.Game().WriteFile(kModes, damaged);
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitMessage();
  EXPECT_EQ(ModeOf(s, "Ann"), PlayMode::Relaxed) << "the readable line is kept";
  EXPECT_EQ(ModeOf(s, "Bob"), PlayMode::Standard);
  EXPECT_EQ(s.Game().ReadFile(std::string(kModes) + ".bad"), damaged) << "kept as it was";
  EXPECT_EQ(s.Game().ReadFile(kModes), modes) << "saved again with what could be read";
}

// A damaged Challenging table keeps the times it can read, says what it could not, and keeps the
// file as it was; the Standard table is never touched by it.
TEST(PlayModes, ADamagedChallengingTableKeepsWhatItCanRead) {
  std::string written, scene;
  {
    GameSession s;
    s.Game().WriteFile(kProfile, ProfileOf({"Ann"}));
    s.StartToMenu();
    ASSERT_FALSE(s.Exited()) << s.ExitMessage();
    int beaten = 0;
    s.OnGameThread([&] {
      scene = ScenesList.GetFileName(3);
      beaten = ChallengingTimes.Record(scene, 1234, "Ann");
    });
    ASSERT_EQ(beaten, 1);
    written = s.Game().ReadFile(kChallenging);
    ASSERT_NO_FATAL_FAILURE(Quit(s));
  }
  ASSERT_EQ(LineOf(written, scene).size(), 3u) << written;
  const std::string damaged = written + "Nowhere|soon|Bob\r\njust words\r\n";
  GameSession s;
  s.Game().WriteFile(kProfile, ProfileOf({"Ann"}));
  s.Game().WriteFile(kChallenging, damaged);
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitMessage();
  int64_t time = 0;
  s.OnGameThread([&] {
    const ChallengingTimesType::Entry* e = ChallengingTimes.Find(scene);
    time = e ? e->Time : -1;
  });
  EXPECT_EQ(time, 1234);
  EXPECT_EQ(s.Game().ReadFile(std::string(kChallenging) + ".bad"), damaged) << "kept as it was";
  EXPECT_EQ(s.Game().ReadFile(kChallenging), written) << "saved again with what could be read";
  ASSERT_NO_FATAL_FAILURE(Quit(s));
  EXPECT_EQ(LineOf(s.Game().ReadFile(kBestTimes), scene).at(2),
            LineOf(s.Game().ReadFile("game/Text Files/SceneList.TXT"), scene).at(2))
      << "the Standard table keeps its own time";
}

}  // namespace
