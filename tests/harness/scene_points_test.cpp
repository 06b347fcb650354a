// The scripted player clicks only what a player can see: late in the story things are set down in
// front of the finds, and the pixel the player clicks must still show the find.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/base/MouseType.h"
#include "formats/TextLines.h"
#include "harness/GameHarness.h"
#include "harness/PlayerMoves.h"
#include "harness/ScriptedPlayer.h"
#include "platform/Graphics.h"
#include "play/ItemListType.h"
#include "progress/ScenesListType.h"

namespace {

namespace fs = std::filesystem;
using harness::GameSession;

// The pixel of the window under virtual point (x, y) as the scene draws itself, with and without
// object i: they differ where a player sees the object.
bool ObjectShowsAt(int i, float x, float y) {
  int px = 0, py = 0;
  MouseType::VirtualToSurface(x, y, px, py);
  auto pixelOfScene = [&] {
    plat::Cls();
    ScenesList.Draw(0);
    const formats::RgbaImage frame = plat::GrabPixels();
    const size_t at = (size_t(py) * frame.width + size_t(px)) * 4;
    return std::string(frame.rgba.begin() + long(at), frame.rgba.begin() + long(at) + 3);
  };
  const std::string with = pixelOfScene();
  ItemType& item = ItemList.Items[i];
  const plat::ImagePtr picture = item.Cropped;
  item.Cropped.reset();  // drawn as taken
  const std::string without = pixelOfScene();
  item.Cropped = picture;
  return with != without;
}

// The fixture room of every level, with its plant (clutter: never listed) set down over the middle
// of the telephone (a find), drawn after it.
void PrepareTuckedRoom(GameSession& s) {
  const fs::path media = fs::path(s.Game().GameDir()) / "media";
  fs::remove(media);
  fs::create_directory(media);
  for (const auto& e : fs::directory_iterator(fs::path(KESSA2_GAME_DIR) / "media"))
    fs::create_symlink(e.path(), media / e.path().filename());
  const fs::path room = media / "Fixture Room";
  fs::copy(fs::path(KESSA2_FIXTURES_DIR) / "progress/media/Fixture Room", room,
           fs::copy_options::recursive);
  std::string objects;
  for (const std::string& line : formats::SplitLines(
           s.Game().ReadFile(fs::relative(room / "ObjectList.TXT", s.Game().Root()).string()))) {
    if (line.empty()) continue;
    // The telephone is 20 x 20 at (112, 105): the plant covers its middle and lower right.
    objects += (line.rfind("Plant|", 0) == 0 ? "Plant|Plant|117.000000|110.000000" : line) + "\r\n";
  }
  s.Game().WriteFile(fs::relative(room / "ObjectList.TXT", s.Game().Root()).string(), objects);
  std::string catalogue;
  for (int i = 0; i < LEVEL_COUNT; ++i) catalogue += "Fixture Room|Fixture Room|600000|Nobody\r\n";
  s.Game().WriteFile("game/Text Files/SceneList.TXT", catalogue);
  std::string profile = "0\r\nAnn|1|0|0|0|20|1|-1|0|-1|0|0\r\n";
  for (int i = 0; i < 16; ++i) profile += std::string(i ? "|" : "") + "-1|-1|0";
  s.Game().WriteFile("data/Kessa Drevlin 2/Profile.KD2", profile + "\r\n\r\n");
}

TEST(ScenePoints, AFindWithSomethingSetDownOverItsMiddleIsClickedWhereItShows) {
  GameSession s;  // a window of the virtual screen's own size: one window pixel each
  PrepareTuckedRoom(s);
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitMessage();
  harness::ScriptedPlayer player(s);
  ASSERT_TRUE(player.PressPlay());
  ASSERT_TRUE(player.WaitForLevel()) << s.ExitMessage();
  const int telephone = harness::ItemNamed(s, "^Telephone");
  ASSERT_GE(telephone, 0);
  for (int i : harness::UnfoundListed(s)) {
    float x = 0, y = 0;
    // Behind an obstacle that a tool of the scene takes away: nothing to click yet.
    if (!harness::ReachablePoint(s, i, x, y)) continue;
    bool shows = false;
    std::string name;
    s.OnGameThread([&] {
      shows = ObjectShowsAt(i, x, y);
      name = ItemList.Items[i].FileName;
    });
    EXPECT_TRUE(shows) << name << " is clicked at (" << x << ", " << y
                       << ") where something in front of it shows";
  }
  // And the click there finds it.
  ASSERT_TRUE(harness::ClickObject(s, telephone));
  EXPECT_TRUE(s.RunUntil([telephone] { return harness::ObjectFound(telephone); }, 10));
}

}  // namespace
