// The first torn-picture puzzle as played, from scattered to solved, covers its picture.
// Set KESSA2_PUZZLE_SHOTS to a folder to keep its screen shots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "formats/ImageFile.h"
#include "formats/Png.h"
#include "harness/GameHarness.h"
#include "harness/PlatformFixture.h"
#include "platform/Image.h"
#include "progress/TornPictureType.h"
#include "ui/ButtonType.h"

namespace {

namespace fs = std::filesystem;
using harness::GameSession;

constexpr int kFirstPuzzle = 5;

void ClickAt(GameSession& s, float x, float y, int button = 1) {
  s.MoveTo(x, y);
  s.RunFrames(2);
  s.Click(x, y, button);
  s.RunFrames(2);
}

void ClickButton(GameSession& s, int n) {
  float x = 0, y = 0;
  s.OnGameThread([&] {
    x = ButtonList[n].X + ButtonList[n].Width / 2;
    y = ButtonList[n].Y + ButtonList[n].Height / 2;
  });
  ClickAt(s, x, y);
}

formats::RgbaImage ReadJpeg(const fs::path& path) {
  std::optional<formats::RgbaImage> pm = formats::LoadImageFile(path.string());
  EXPECT_TRUE(pm) << path;
  return pm.value_or(formats::RgbaImage());
}

TEST(PuzzleLook, TheFirstPuzzleFromScatteredToSolved) {
  const char* env = std::getenv("KESSA2_PUZZLE_SHOTS");
  kessa2test::TempDir temp;
  const std::string out = env && *env ? env : temp.Path();
  fs::create_directories(out);

  GameSession s;
  s.Game().WriteFile("data/Kessa Drevlin 2/Profile.KD2",
                     "0\r\nMira|5|0|0|0|8|1|-1|0|-1|40|1\r\n0|\r\n\r\n");
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitMessage();
  ClickButton(s, BUTTON_PLAY);
  ASSERT_TRUE(s.RunUntil([] { return PuzzleActive == 1; }, 600)) << s.ExitMessage();
  s.RunFrames(150);  // the mist clears
  formats::SavePng(s.Capture(), out + "/puzzle-1-start.png", 6);

  // Close the two help balloons on the empty desk top.
  ClickAt(s, 900, 80);
  ClickAt(s, 900, 80);
  int count = 0;
  s.OnGameThread([&] { count = TornPicture.GetPiecesCount(); });
  ASSERT_GT(count, 6);

  // Lay half of the pieces by hand: pick up, turn upright, put down in place.
  for (int k = 0; k < count / 2; ++k) {
    // The loose piece on top, so that nothing covers it.
    int i = -1;
    TornPicturePieceType p;
    s.OnGameThread([&] {
      i = TornPicture.Zorder[0];
      p = TornPicture.Pieces[i];
    });
    ClickAt(s, static_cast<float>(p.CurrX), static_cast<float>(p.CurrY));
    int held = -1, dx = 0, dy = 0;
    s.OnGameThread([&] {
      held = TornPicture.CurrPiece;
      dx = TornPicture.MouseXoffset;
      dy = TornPicture.MouseYoffset;
    });
    ASSERT_EQ(held, i) << "piece " << i << " at " << p.CurrX << "," << p.CurrY;
    const float tx = static_cast<float>(p.PlacedX + dx), ty = static_cast<float>(p.PlacedY + dy);
    s.MoveTo(tx, ty);
    for (int turns = (360 - p.Angle) % 360 / 90; turns > 0; --turns) ClickAt(s, tx, ty, 2);
    ClickAt(s, tx, ty);
    s.OnGameThread([&] { p = TornPicture.Pieces[i]; });
    ASSERT_EQ(p.Placed, 1) << "piece " << i;
  }
  // One more in the hand, turned, over the desk.
  TornPicturePieceType next;
  s.OnGameThread([&] { next = TornPicture.Pieces[TornPicture.Zorder[0]]; });
  ClickAt(s, static_cast<float>(next.CurrX), static_cast<float>(next.CurrY));
  s.MoveTo(560, 520);
  s.RunFrames(20);
  formats::SavePng(s.Capture(), out + "/puzzle-2-part-way.png", 6);
  ClickAt(s, 560, 520);

  ClickButton(s, BUTTON_SOLVE_PUZZLE);
  s.RunFrames(30);
  int solved = 0;
  s.OnGameThread([&] { solved = TornPicture.IsSolved(); });
  ASSERT_EQ(solved, 1);
  s.MoveTo(1000, 400);
  s.RunFrames(20);
  const formats::RgbaImage shot = s.Capture();
  formats::SavePng(shot, out + "/puzzle-3-solved.png", 6);

  // Inside the picture's place nothing of the desk print shows through: every spot is covered by
  // a piece. The torn fringes are pale, so compare with a wide margin.
  std::string folder;
  int left = 1024, top = 768, right = 0, bottom = 0;
  s.OnGameThread([&] {
    folder = TornPicture.DirName.substr(TornPicture.DirName.find('\\') + 1);
    for (int i = 0; i < TornPicture.GetPiecesCount(); ++i) {
      const TornPicturePieceType& p = TornPicture.Pieces[i];
      left = std::min(left, p.PlacedX - p.Width / 2 + 8);
      right = std::max(right, p.PlacedX + p.Width / 2 - 8);
      top = std::min(top, p.PlacedY - p.Height / 2 + 8);
      bottom = std::max(bottom, p.PlacedY + p.Height / 2 - 8);
    }
  });
  EXPECT_EQ(folder, "Ulvara's Puzzle");
  const formats::RgbaImage bg =
      ReadJpeg(fs::path(KESSA2_GAME_DIR) / "media" / folder / "Background.jpg");
  ASSERT_EQ(shot.width, bg.width);
  ASSERT_EQ(shot.height, bg.height);
  int same = 0, total = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const uint8_t* a = shot.At(x, y);
      const uint8_t* b = bg.At(x, y);
      ++total;
      if (std::abs(a[0] - b[0]) < 6 && std::abs(a[1] - b[1]) < 6 && std::abs(a[2] - b[2]) < 6)
        ++same;
    }
  }
  ASSERT_GT(total, 10000);
  EXPECT_LT(same, total / 100) << same << " of " << total << " pixels show the desk";
}

}  // namespace
