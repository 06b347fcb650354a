// Scenarios of the placement editor through the real game loop in developer mode on a small scene.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/base/GameState.h"
#include "app/base/MouseType.h"
#include "formats/ImageFile.h"
#include "formats/Png.h"
#include "harness/GameHarness.h"
#include "platform/Input.h"
#include "play/ItemListType.h"
#include "play/MistFXType.h"
#include "play/PlacementEditor.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "progress/SpotDiffListType.h"
#include "ui/ButtonType.h"

namespace {

namespace fs = std::filesystem;
using harness::GameSession;

const char* const ROOM = "Editor Room";
// Object numbers of the fixture scene, in file order.
enum : int { KEY, ROPE, VASE, VASE2, OWL, OBJECT_COUNT };
const std::vector<std::string> FILE_ORDER = {"^Key", "$Rope", "Vase", "Vase2", "%Owl"};

// Developer mode, every scene of the catalogue being the fixture room, one player at `level`.
class EditorSession {
 public:
  explicit EditorSession(int level = 1) : s_(Options()) {
    const fs::path media = fs::path(s_.Game().GameDir()) / "media";
    fs::remove(media);
    fs::create_directory(media);
    const fs::path generated = fs::path(KESSA2_GAME_DIR) / "media";
    if (fs::exists(generated)) {
      for (const auto& e : fs::directory_iterator(generated))
        fs::create_symlink(e.path(), media / e.path().filename());
    }
    fs::copy(fs::path(KESSA2_FIXTURES_DIR) / "editor/media" / ROOM, media / ROOM,
             fs::copy_options::recursive);
    std::string catalogue;
    for (int i = 0; i < LEVEL_COUNT; ++i)
      catalogue += std::string(ROOM) + "|Editor Room|600000|Nobody\r\n";
    s_.Game().WriteFile("game/Text Files/SceneList.TXT", catalogue);
    std::string profile = "0\r\nAnn|" + std::to_string(level) + "|0|0|0|20|1|-1|0|-1|0|0\r\n";
    for (int i = 0; i < 16; ++i) profile += std::string(i ? "|" : "") + "-1|-1|0";
    profile += "\r\n\r\n";
    s_.Game().WriteFile("data/Kessa Drevlin 2/Profile.KD2", profile);
  }

  static harness::SessionOptions Options() {
    harness::SessionOptions o;
    o.args = {"tavik"};
    return o;
  }

  GameSession& S() { return s_; }
  std::string RoomDir() { return s_.Game().GameDir() + "/media/" + ROOM; }
  std::string ListFile() { return RoomDir() + "/ObjectList.TXT"; }
  std::string ReadList() {
    std::ifstream in(ListFile(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Menu, play of the saved level, then F1 into the editor.
  void StartEditing() {
    s_.StartToMenu();
    ASSERT_FALSE(s_.Exited()) << s_.ExitMessage();
    ClickButton(BUTTON_PLAY);
    ASSERT_TRUE(s_.RunUntil([] { return Playing(); }, 600)) << "play did not start";
    s_.RunFrames(3);
    s_.PressKey(plat::KEY_F1);
    ASSERT_TRUE(s_.RunUntil([] { return Editing(); }, 600)) << "the editor did not open";
    s_.RunFrames(2);
  }

  static bool Playing() {
    return GameState == GameStateId::PLAY && SceneLoaded == 1 && StartLevelPending == 0 &&
           ItemList.ItemCount == OBJECT_COUNT;
  }
  static bool Editing() {
    return GameState == GameStateId::PLACEMENT_EDITOR && StartLevelPending == 0 && SceneLoaded == 1;
  }

  template <typename T>
  T Read(const std::function<T()>& fn) {
    T v{};
    s_.OnGameThread([&] { v = fn(); });
    return v;
  }

  void ClickAt(float x, float y) {
    s_.MoveTo(x, y);
    s_.RunFrames(2);
    s_.Click(x, y);
    // The press arrives at a frame's end, acts in the next frame and shows in the one after.
    s_.RunFrames(3);
  }
  void ButtonCentre(int n, float& x, float& y) {
    s_.OnGameThread([&] {
      x = ButtonList[n].X + ButtonList[n].Width / 2;
      y = ButtonList[n].Y + ButtonList[n].Height / 2;
    });
  }
  void ClickButton(int n) {
    float x = 0, y = 0;
    ButtonCentre(n, x, y);
    ClickAt(x, y);
  }
  // The pointer off the scene (no carried picture there) and a fresh frame.
  void MoveAway() {
    s_.MoveTo(700, 690);
    s_.RunFrames(2);
  }
  void Key(int key) {
    s_.PressKey(key);
    s_.RunFrames(2);
  }
  void ShiftKey(int key) {
    s_.HoldKey(plat::KEY_LSHIFT, true);
    s_.RunFrames(1);
    s_.PressKey(key);
    s_.RunFrames(2);
    s_.HoldKey(plat::KEY_LSHIFT, false);
    s_.RunFrames(1);
  }

  std::vector<std::string> Order() {
    std::vector<std::string> names;
    s_.OnGameThread([&] {
      for (int i = 0; i < ItemList.ItemCount; ++i) names.push_back(ItemList.Items[i].FileName);
    });
    return names;
  }

 private:
  GameSession s_;
};

// The capture's pixel under a virtual-screen point.
const uint8_t* At(const formats::RgbaImage& pm, int vx, int vy) {
  int px = 0, py = 0;
  MouseType::VirtualToSurface(float(vx), float(vy), px, py);
  if (px < 0 || py < 0 || px >= pm.width || py >= pm.height) return nullptr;
  return pm.At(px, py);
}

// Counts the points of a virtual-screen rectangle that are not black.
int LitPixels(const formats::RgbaImage& pm, int x0, int y0, int w, int h) {
  int lit = 0;
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) {
      const uint8_t* p = At(pm, x, y);
      if (p && (p[0] | p[1] | p[2]) != 0) ++lit;
    }
  }
  return lit;
}

// Counts the points of a virtual-screen rectangle where two captures differ.
int ChangedPixels(const formats::RgbaImage& a, const formats::RgbaImage& b, int x0, int y0, int w,
                  int h) {
  int changed = 0;
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) {
      const uint8_t* p = At(a, x, y);
      const uint8_t* q = At(b, x, y);
      if (p && q && (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2])) > 30)
        ++changed;
    }
  }
  return changed;
}

// Points of the note under the scene drawn in red (a failure) and in white (a success).
int NotePixels(const formats::RgbaImage& pm, bool red) {
  int n = 0;
  for (int y = 643; y < 670; ++y) {
    for (int x = 10; x < 300; ++x) {
      const uint8_t* p = At(pm, x, y);
      if (!p) continue;
      if (red ? (p[0] > 120 && p[1] < 80) : (p[0] > 200 && p[1] > 200 && p[2] > 200)) ++n;
    }
  }
  return n;
}

// Whether the swap field's picture stands where the first (upper) or second field is drawn:
// nearly all of its opaque points are on screen as they are in the file.
bool SwapFieldShown(const formats::RgbaImage& pm, bool second) {
  static const std::optional<formats::RgbaImage> area = formats::LoadImageFile(
      std::string(KESSA2_GAME_DIR) + "/media/Menus/SwapNumbersInputArea.png");
  if (!area) return false;
  const int x0 = 210, y0 = second ? 736 : 676;
  int opaque = 0, same = 0;
  for (int y = 0; y < area->height; ++y) {
    for (int x = 0; x < area->width; ++x) {
      const uint8_t* a = area->At(x, y);
      const uint8_t* p = At(pm, x0 + x, y0 + y);
      if (a[3] < 255 || !p) continue;
      ++opaque;
      if (std::abs(a[0] - p[0]) + std::abs(a[1] - p[1]) + std::abs(a[2] - p[2]) <= 24) ++same;
    }
  }
  // Typed digits and the caret stand on the field.
  return opaque > 0 && same * 10 >= opaque * 8;
}

TEST(PlacementEditor, F1EntersWithoutFindableObjectsAndLeavesForAFreshLoad) {
  EditorSession e;
  ASSERT_NO_FATAL_FAILURE(e.StartEditing());

  // The editor's load makes nothing findable and plays no mist.
  const int selectable = e.Read<int>([] {
    int n = 0;
    for (int i = 0; i < ItemList.ItemCount; ++i) n += ItemList.Items[i].Selectable;
    return n;
  });
  EXPECT_EQ(selectable, 0);
  EXPECT_FALSE(e.Read<bool>([] { return MistFX.IsOn(); }));
  EXPECT_EQ(e.Read<int>([] { return EditItem; }), 0);
  EXPECT_EQ(e.Read<int>([] { return PlacementsChanged; }), 0);
  EXPECT_TRUE(e.Read<bool>([] { return Mouse.ItemImage == ItemList.Items[KEY].Cropped; }));
  EXPECT_TRUE(e.Read<bool>([] { return ItemList.Items[KEY].Cropped != ItemList.Items[KEY].Image; }))
      << "the key has its own cropped picture";

  // An unsaved nudge and "only this object" are forgotten on the way back to play.
  e.ShiftKey(plat::KEY_RIGHT);
  float x, y;
  e.ButtonCentre(BUTTON_EDITOR_ONLY_CURRENT, x, y);
  e.ClickAt(x, y);
  EXPECT_EQ(e.Read<int>([] { return ShowSceneItems; }), 0);
  const std::string before = e.ReadList();

  e.Key(plat::KEY_F1);
  ASSERT_TRUE(e.S().RunUntil([] { return EditorSession::Playing(); }, 600));
  e.S().RunFrames(2);
  EXPECT_EQ(e.Read<int>([] { return ShowSceneItems; }), 1);
  EXPECT_EQ(e.Read<float>([] { return ItemList.Items[KEY].X; }), 100.0f);
  EXPECT_EQ(e.Read<int>([] { return ItemList.Items[KEY].Selectable; }), 1);
  EXPECT_EQ(e.ReadList(), before);
  EXPECT_EQ(e.Read<GameStateId>([] { return GameState; }), GameStateId::PLAY);

  // And F1 goes back in again.
  e.Key(plat::KEY_F1);
  EXPECT_TRUE(e.S().RunUntil([] { return EditorSession::Editing(); }, 600));
  EXPECT_FALSE(e.S().Exited()) << e.S().ExitMessage();
}

TEST(PlacementEditor, ArrowsCycleTheEditedObjectBothWaysAndCarryItsPicture) {
  EditorSession e;
  ASSERT_NO_FATAL_FAILURE(e.StartEditing());
  const struct {
    int key;
    int expected;
  } steps[] = {{plat::KEY_LEFT, OWL},   {plat::KEY_RIGHT, KEY},   {plat::KEY_RIGHT, ROPE},
               {plat::KEY_RIGHT, VASE}, {plat::KEY_RIGHT, VASE2}, {plat::KEY_RIGHT, OWL},
               {plat::KEY_RIGHT, KEY},  {plat::KEY_UP, KEY},      {plat::KEY_DOWN, KEY}};
  int n = 0;
  for (const auto& st : steps) {
    SCOPED_TRACE(n++);
    e.Key(st.key);
    EXPECT_EQ(e.Read<int>([] { return EditItem; }), st.expected);
    EXPECT_TRUE(e.Read<bool>([] {
      const ItemType& it = ItemList.Items[EditItem];
      return Mouse.ItemImage == it.Cropped;
    }));
  }
  // Choosing objects is not a change of the layout.
  EXPECT_EQ(e.Read<int>([] { return PlacementsChanged; }), 0);
}

TEST(PlacementEditor, LeftShiftArrowsNudgeTheObjectAndShowTheSaveButton) {
  EditorSession e;
  ASSERT_NO_FATAL_FAILURE(e.StartEditing());
  e.Key(plat::KEY_RIGHT);  // the rope
  float bx = 0, by = 0, bw = 0, bh = 0;
  e.S().OnGameThread([&] {
    const ButtonType& b = ButtonList[BUTTON_EDITOR_SAVE];
    bx = b.X, by = b.Y, bw = b.Width, bh = b.Height;
  });
  e.MoveAway();
  const formats::RgbaImage unchanged = e.S().Capture();
  const float cx = e.Read<float>([] { return ItemList.Items[ROPE].CenterX; });
  const struct {
    int key;
    float x, y;
  } nudges[] = {{plat::KEY_RIGHT, 201, 100}, {plat::KEY_RIGHT, 202, 100},
                {plat::KEY_LEFT, 201, 100},  {plat::KEY_UP, 201, 99},
                {plat::KEY_DOWN, 201, 100},  {plat::KEY_DOWN, 201, 101}};
  for (const auto& nd : nudges) {
    e.ShiftKey(nd.key);
    EXPECT_EQ(e.Read<float>([] { return ItemList.Items[ROPE].X; }), nd.x);
    EXPECT_EQ(e.Read<float>([] { return ItemList.Items[ROPE].Y; }), nd.y);
  }
  EXPECT_EQ(e.Read<int>([] { return EditItem; }), ROPE);
  EXPECT_EQ(e.Read<int>([] { return PlacementsChanged; }), 1);
  // Nudging leaves the centre alone; only a placement recomputes it.
  EXPECT_EQ(e.Read<float>([] { return ItemList.Items[ROPE].CenterX; }), cx);
  e.MoveAway();
  EXPECT_GT(ChangedPixels(unchanged, e.S().Capture(), int(bx), int(by), int(bw), int(bh)), 50)
      << "the save button appears";
}

TEST(PlacementEditor, AClickPlacesTheObjectAndSaveWritesAListThatReadsBack) {
  EditorSession e;
  ASSERT_NO_FATAL_FAILURE(e.StartEditing());
  e.ClickAt(410.0f, 330.0f);
  EXPECT_EQ(e.Read<float>([] { return ItemList.Items[KEY].X; }), 400.0f);
  EXPECT_EQ(e.Read<float>([] { return ItemList.Items[KEY].Y; }), 320.0f);
  EXPECT_EQ(e.Read<float>([] { return ItemList.Items[KEY].CenterX; }), 410.0f);  // 20 x 20
  EXPECT_EQ(e.Read<float>([] { return ItemList.Items[KEY].CenterY; }), 330.0f);
  EXPECT_EQ(e.Read<int>([] { return EditItem; }), ROPE) << "the next object is up";
  EXPECT_TRUE(e.Read<bool>([] { return Mouse.ItemImage == ItemList.Items[ROPE].Cropped; }));
  EXPECT_EQ(e.Read<int>([] { return PlacementsChanged; }), 1);

  // The last object placed hands over to the first.
  e.Key(plat::KEY_LEFT);
  e.Key(plat::KEY_LEFT);
  ASSERT_EQ(e.Read<int>([] { return EditItem; }), OWL);
  e.ClickAt(130, 60);
  EXPECT_EQ(e.Read<int>([] { return EditItem; }), KEY);

  e.ClickButton(BUTTON_EDITOR_SAVE);
  EXPECT_EQ(e.Read<int>([] { return PlacementsChanged; }), 0);
  const std::string text = e.ReadList();
  EXPECT_EQ(text,
            "^Key|Key|400.000000|320.000000\r\n"
            "$Rope|Rope|200.000000|100.000000\r\n"
            "Vase|Vase|300.000000|100.000000\r\n"
            "Vase2|Vase|812.000000|100.000000\r\n"
            "%Owl|Owl|120.000000|50.0000000\r\n");
  EXPECT_FALSE(fs::exists(e.RoomDir() + "/ObjectList.TXT.tmp"));
  for (const auto& entry : fs::directory_iterator(e.RoomDir()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos);

  // Back in play the level is read from the file again, with the new places.
  e.Key(plat::KEY_F1);
  ASSERT_TRUE(e.S().RunUntil([] { return EditorSession::Playing(); }, 600));
  EXPECT_EQ(e.Read<float>([] { return ItemList.Items[KEY].X; }), 400.0f);
  EXPECT_EQ(e.Read<float>([] { return ItemList.Items[OWL].X; }), 120.0f);
  EXPECT_EQ(e.Read<float>([] { return ItemList.Items[OWL].Y; }), 50.0f);
}

TEST(PlacementEditor, AFailedSaveKeepsTheChangesAndSaysSo) {
  EditorSession e;
  ASSERT_NO_FATAL_FAILURE(e.StartEditing());
  const std::string original = e.ReadList();
  const fs::path list = e.ListFile();
  const fs::path room = e.RoomDir();

  struct Way {
    const char* name;
    std::function<bool()> breakIt;  // false: this way cannot be tested here
    std::function<void()> mendIt;
  };
  const Way ways[] = {
      {"read-only scene folder",
       [&] {
         fs::permissions(room,
                         fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                         fs::perm_options::remove);
         // Root writes anyway; then this way proves nothing.
         return access(room.c_str(), W_OK) != 0;
       },
       [&] { fs::permissions(room, fs::perms::owner_write, fs::perm_options::add); }},
      {"list file replaced by a folder",
       [&] {
         fs::rename(list, room / "kept.txt");
         fs::create_directories(list / "inside");
         return true;
       },
       [&] {
         fs::remove_all(list);
         fs::rename(room / "kept.txt", list);
       }},
  };
  int tested = 0;
  for (const Way& w : ways) {
    SCOPED_TRACE(w.name);
    e.ShiftKey(plat::KEY_DOWN);
    ASSERT_EQ(e.Read<int>([] { return PlacementsChanged; }), 1);
    const bool broken = w.breakIt();
    if (broken) {
      ++tested;
      e.ClickButton(BUTTON_EDITOR_SAVE);
      ASSERT_FALSE(e.S().Exited()) << e.S().ExitMessage();
      EXPECT_EQ(e.Read<int>([] { return PlacementsChanged; }), 1);
      // The failure is told on screen, in red, under the scene.
      EXPECT_GT(NotePixels(e.S().Capture(), true), 30);
    }
    w.mendIt();
    EXPECT_EQ(e.ReadList(), original);
  }
  EXPECT_GE(tested, 1);

  // Once the folder can be written again, the same layout saves.
  e.ClickButton(BUTTON_EDITOR_SAVE);
  EXPECT_EQ(e.Read<int>([] { return PlacementsChanged; }), 0);
  // The red note gives way to a white one.
  const formats::RgbaImage saved = e.S().Capture();
  EXPECT_EQ(NotePixels(saved, true), 0);
  EXPECT_GT(NotePixels(saved, false), 30);
  EXPECT_NE(e.ReadList().find("^Key|Key|100.000000|102.000000\r\n"), std::string::npos)
      << e.ReadList();
}

TEST(PlacementEditor, SwapInputsTakeNumbersAndShrugOffNonsense) {
  EditorSession e;
  ASSERT_NO_FATAL_FAILURE(e.StartEditing());
  std::vector<std::string> expected = FILE_ORDER;
  const struct {
    const char* first;
    const char* second;
    int a, b;  // -1: nothing is exchanged
    bool escapeFirst = false;
  } rows[] = {
      {"1", "3", ROPE, VASE2},  {"3", "70", VASE2, KEY},  // beyond the last wraps to the first
      {"2", "", -1, -1},                                  // an empty second number cancels
      {"abc", "2", KEY, VASE},                            // not a number reads as 0
      {"", "4", KEY, OWL},      {"-1", "1", OWL, ROPE},   // below 0 wraps to the last
      {"4x", "2", OWL, VASE},   {"999", "0", KEY, KEY},
      {"1", "2", -1, -1, true},  // Escape in the first field
  };
  int row = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(row);
    // Every other row opens the swap with its button instead of the key.
    if (row++ % 2) {
      e.ClickButton(BUTTON_EDITOR_SWAP);
    } else {
      e.Key(plat::KEY_S);
    }
    ASSERT_TRUE(SwapFieldShown(e.S().Capture(), false));
    ASSERT_FALSE(SwapFieldShown(e.S().Capture(), true));
    // Keys pressed while typing belong to the field, not to the editor.
    e.Key(plat::KEY_RIGHT);
    e.Key(plat::KEY_F1);
    e.S().Type(r.first);
    e.S().RunFrames(5);
    if (r.escapeFirst) {
      e.Key(plat::KEY_ESCAPE);
    } else {
      e.Key(plat::KEY_ENTER);
      e.S().RunFrames(1);  // the second field opens in one frame and is drawn in the next
      ASSERT_TRUE(SwapFieldShown(e.S().Capture(), true));
      e.S().Type(r.second);
      e.S().RunFrames(5);
      e.Key(plat::KEY_ENTER);
    }
    e.S().RunFrames(1);  // the field closes in one frame and is gone from the next
    const formats::RgbaImage closed = e.S().Capture();
    EXPECT_FALSE(SwapFieldShown(closed, false) || SwapFieldShown(closed, true));
    if (r.a >= 0) std::swap(expected[r.a], expected[r.b]);
    EXPECT_EQ(e.Order(), expected);
    EXPECT_TRUE(e.Read<bool>([] {
      for (int i = 0; i < ItemList.ItemCount; ++i)
        if (ItemList.Items[i].ItemNo != i) return false;
      return true;
    }));
  }
  EXPECT_EQ(e.Read<int>([] { return PlacementsChanged; }), 1);
  // Typing digits and arrows in the fields never reached the editor's keys.
  EXPECT_EQ(e.Read<int>([] { return EditItem; }), 0);
  EXPECT_EQ(e.Read<GameStateId>([] { return GameState; }), GameStateId::PLACEMENT_EDITOR);
}

TEST(PlacementEditor, ButtonsShowEveryObjectOrOnlyTheEditedOne) {
  EditorSession e;
  ASSERT_NO_FATAL_FAILURE(e.StartEditing());
  e.Key(plat::KEY_RIGHT);  // the rope at (200, 100); the key sits at (100, 100)
  e.MoveAway();
  auto lit = [&](int x, int y) { return LitPixels(e.S().Capture(), x + 2, y + 2, 16, 4); };
  EXPECT_GT(lit(100, 100), 0);
  EXPECT_GT(lit(200, 100), 0);

  e.ClickButton(BUTTON_EDITOR_ONLY_CURRENT);
  EXPECT_EQ(e.Read<int>([] { return ShowSceneItems; }), 0);
  e.MoveAway();
  EXPECT_EQ(lit(100, 100), 0) << "other objects are hidden";
  EXPECT_GT(lit(200, 100), 0) << "the edited object stays";

  // Holding the space bar shows the bare scene.
  e.S().HoldKey(plat::KEY_SPACE, true);
  e.S().RunFrames(2);
  EXPECT_EQ(lit(200, 100), 0);
  e.S().HoldKey(plat::KEY_SPACE, false);
  e.S().RunFrames(2);
  EXPECT_GT(lit(200, 100), 0);

  e.ClickButton(BUTTON_EDITOR_SHOW_ALL);
  EXPECT_EQ(e.Read<int>([] { return ShowSceneItems; }), 1);
  e.MoveAway();
  EXPECT_GT(lit(100, 100), 0);

  // The numbers toggle the same way: they go from the scene and come back as they were.
  const formats::RgbaImage numbered = e.S().Capture();
  e.ClickButton(BUTTON_EDITOR_HIDE_NUMBERS);
  e.MoveAway();
  const formats::RgbaImage plain = e.S().Capture();
  e.ClickButton(BUTTON_EDITOR_SHOW_NUMBERS);
  e.MoveAway();
  EXPECT_GT(ChangedPixels(numbered, plain, 0, 40, 1024, 580), 0);
  EXPECT_EQ(ChangedPixels(numbered, e.S().Capture(), 0, 40, 1024, 580), 0);
  EXPECT_EQ(e.Read<int>([] { return PlacementsChanged; }), 0);
}

TEST(PlacementEditor, NewImagesOfTheFolderJoinAfterTheListedOnesOffScreen) {
  EditorSession e;
  ASSERT_NO_FATAL_FAILURE(e.StartEditing());
  e.ClickButton(BUTTON_EDITOR_READ_IMAGES);
  ASSERT_EQ(e.Read<int>([] { return ItemList.ItemCount; }), OBJECT_COUNT + 1);
  std::vector<std::string> order = FILE_ORDER;
  order.push_back("Cup");
  EXPECT_EQ(e.Order(), order);
  EXPECT_EQ(e.Read<float>([] { return ItemList.Items[OBJECT_COUNT].X; }), -1000.0f);
  EXPECT_EQ(e.Read<float>([] { return ItemList.Items[OBJECT_COUNT].Y; }), -1000.0f);
  // The listed objects stay where they were, and the cursor still carries the edited one.
  EXPECT_EQ(e.Read<float>([] { return ItemList.Items[KEY].X; }), 100.0f);
  EXPECT_TRUE(e.Read<bool>([] { return Mouse.ItemImage == ItemList.Items[EditItem].Cropped; }));
  // A second read finds nothing new.
  e.ClickButton(BUTTON_EDITOR_READ_IMAGES);
  EXPECT_EQ(e.Read<int>([] { return ItemList.ItemCount; }), OBJECT_COUNT + 1);

  // The new object is placed like any other and saved after the others.
  e.Key(plat::KEY_LEFT);
  ASSERT_EQ(e.Read<int>([] { return EditItem; }), OBJECT_COUNT);
  e.ClickAt(610, 510);
  e.ClickButton(BUTTON_EDITOR_SAVE);
  const std::string text = e.ReadList();
  EXPECT_NE(text.find("%Owl|Owl|400.000000|200.000000\r\nCup|Cup|600.000000|500.000000\r\n"),
            std::string::npos)
      << text;
}

using Places = std::vector<std::pair<float, float>>;

// The first-picture places of the twelve boards, as the board holds them.
Places BoardPlaces() {
  Places places;
  for (const SpotDiffType& d : SpotDiffList.SpotDiffs) places.emplace_back(d.Image1X, d.Image1Y);
  return places;
}

bool BoardHasPatchAt(float x, float y) {
  for (const SpotDiffType& d : SpotDiffList.SpotDiffs)
    if (d.Image1X == x && d.Image1Y == y) return true;
  return false;
}

TEST(PlacementEditor, PlacingInASpotTheDifferenceSceneRebuildsTheBoards) {
  // Level 8 is a vertical spot-the-difference scene: the second copy sits 512 to the right.
  EditorSession e(8);
  ASSERT_NO_FATAL_FAILURE(e.StartEditing());
  EXPECT_FALSE(e.Read<bool>([] { return BoardHasPatchAt(100, 400); }));
  e.Key(plat::KEY_RIGHT);
  e.Key(plat::KEY_RIGHT);
  e.ClickAt(110, 410);  // the vase
  EXPECT_TRUE(e.Read<bool>([] { return BoardHasPatchAt(100, 400); }))
      << "the boards still show the vase where it was";
  e.ClickButton(BUTTON_EDITOR_SAVE);
  const std::string text = e.ReadList();
  EXPECT_NE(text.find("Vase|Vase|100.000000|400.000000\r\nVase2|Vase|612.000000|400.000000\r\n"),
            std::string::npos)
      << text;
}

TEST(PlacementEditor, HiddenObjectScenesLeaveTheBoardsAlone) {
  EditorSession e;
  ASSERT_NO_FATAL_FAILURE(e.StartEditing());
  const Places before = e.Read<Places>(BoardPlaces);
  e.ClickAt(300, 300);
  EXPECT_EQ(e.Read<Places>(BoardPlaces), before);
}

TEST(PlacementEditor, PageKeysStepLevelsAndAPuzzleSceneOffersNothingToSave) {
  // Level 5 is a torn-picture puzzle; the levels around it are hidden-object scenes.
  EditorSession e(4);
  ASSERT_NO_FATAL_FAILURE(e.StartEditing());
  const std::string before = e.ReadList();
  e.ShiftKey(plat::KEY_RIGHT);
  e.Key(plat::KEY_PAGEUP);
  ASSERT_TRUE(e.S().RunUntil([] { return EditorSession::Editing(); }, 600));
  e.S().RunFrames(2);
  EXPECT_EQ(e.Read<int>([] { return PlayersList.GetCurrLevel(); }), 5);
  EXPECT_EQ(e.Read<int>([] { return ItemList.ItemCount; }), 0);
  EXPECT_EQ(e.Read<int>([] { return PlacementsChanged; }), 0)
      << "the nudge went with the old level";
  // Keys and clicks find no object to work on, and nothing is written.
  e.Key(plat::KEY_RIGHT);
  e.Key(plat::KEY_LEFT);
  e.ShiftKey(plat::KEY_UP);
  e.ClickAt(300, 300);
  e.ClickButton(BUTTON_EDITOR_SAVE);
  EXPECT_GT(NotePixels(e.S().Capture(), true), 30);
  EXPECT_EQ(e.Read<int>([] { return EditItem; }), 0);
  EXPECT_EQ(e.ReadList(), before);

  e.Key(plat::KEY_PAGEDOWN);
  ASSERT_TRUE(e.S().RunUntil([] { return EditorSession::Editing(); }, 600));
  EXPECT_EQ(e.Read<int>([] { return PlayersList.GetCurrLevel(); }), 4);
  EXPECT_EQ(e.Read<int>([] { return ItemList.ItemCount; }), OBJECT_COUNT);
  EXPECT_FALSE(e.S().Exited()) << e.S().ExitMessage();
}

TEST(PlacementEditor, LevelStepsWrapAtBothEnds) {
  EditorSession e(LEVEL_COUNT - 1);
  ASSERT_NO_FATAL_FAILURE(e.StartEditing());
  e.Key(plat::KEY_PAGEUP);
  ASSERT_TRUE(e.S().RunUntil([] { return EditorSession::Editing(); }, 600));
  EXPECT_EQ(e.Read<int>([] { return PlayersList.GetCurrLevel(); }), 0);
  EXPECT_EQ(e.Read<int>([] { return ScenesList.CurrScene; }), 0);
  e.Key(plat::KEY_PAGEDOWN);
  ASSERT_TRUE(e.S().RunUntil([] { return EditorSession::Editing(); }, 600));
  EXPECT_EQ(e.Read<int>([] { return PlayersList.GetCurrLevel(); }), LEVEL_COUNT - 1);
  EXPECT_EQ(e.Read<GameStateId>([] { return GameState; }), GameStateId::PLACEMENT_EDITOR);
}

TEST(PlacementEditor, F9ChoosesALevelAndTheEditorGoesOnThere) {
  EditorSession e;
  ASSERT_NO_FATAL_FAILURE(e.StartEditing());
  e.Key(plat::KEY_F9);
  float lx = 0, ly = 0;
  e.S().OnGameThread([&] {
    lx = float(LevelSelectX[3] + 8);
    ly = float(LevelSelectY[3] + 12);
  });
  e.ClickAt(lx, ly);
  e.ClickButton(BUTTON_LEAVE_LEVEL_SELECT);
  ASSERT_TRUE(e.S().RunUntil(
      [] { return EditorSession::Editing() && PlayersList.GetCurrLevel() == 3; }, 600));
  EXPECT_EQ(e.Read<int>([] { return ItemList.ItemCount; }), OBJECT_COUNT);
  EXPECT_EQ(e.Read<int>([] { return EditItem; }), 0);
}

TEST(PlacementEditor, TheFirstSceneOfTheGameInTheEditor) {
  // The generated game itself, read only: nothing is saved here.
  GameSession s(EditorSession::Options());
  std::string profile = "0\r\nAnn|1|0|0|0|20|1|-1|0|-1|0|0\r\n";
  for (int i = 0; i < 16; ++i) profile += std::string(i ? "|" : "") + "-1|-1|0";
  s.Game().WriteFile("data/Kessa Drevlin 2/Profile.KD2", profile + "\r\n\r\n");
  s.StartToMenu();
  ASSERT_FALSE(s.Exited()) << s.ExitMessage();
  float x = 0, y = 0;
  s.OnGameThread([&] {
    x = ButtonList[BUTTON_PLAY].X + ButtonList[BUTTON_PLAY].Width / 2;
    y = ButtonList[BUTTON_PLAY].Y + ButtonList[BUTTON_PLAY].Height / 2;
  });
  s.MoveTo(x, y);
  s.RunFrames(2);
  s.Click(x, y);
  ASSERT_TRUE(s.RunUntil(
      [] { return GameState == GameStateId::PLAY && SceneLoaded == 1 && !StartLevelPending; },
      900));
  s.PressKey(plat::KEY_F1);
  ASSERT_TRUE(s.RunUntil([] { return EditorSession::Editing(); }, 900));
  // Back one level to the first scene: the editor skips the story board.
  s.PressKey(plat::KEY_PAGEDOWN);
  s.RunFrames(2);
  ASSERT_TRUE(
      s.RunUntil([] { return EditorSession::Editing() && ScenesList.CurrScene == 0; }, 900));
  int count = 0;
  s.OnGameThread([&] {
    count = ItemList.ItemCount;
    x = ButtonList[BUTTON_EDITOR_READ_IMAGES].X + 40;
    y = ButtonList[BUTTON_EDITOR_READ_IMAGES].Y + 15;
  });
  EXPECT_GT(count, 10);
  s.MoveTo(x, y);  // its tooltip shows
  s.RunFrames(3);
  const formats::RgbaImage pm = s.Capture();
  if (const char* path = std::getenv("KESSA2_EDITOR_SHOT")) formats::SavePng(pm, path, 6);

  // The tooltip's three red lines under the scene.
  int red = 0;
  for (int ty = 680; ty < 740; ++ty) {
    for (int tx = 10; tx < 200; ++tx) {
      const uint8_t* p = At(pm, tx, ty);
      if (p && p[0] > 150 && p[1] < 60 && p[2] < 60) ++red;
    }
  }
  EXPECT_GT(red, 200);
  // Every object's number sits on a black label at its centre.
  int labelled = 0;
  s.OnGameThread([&] {
    for (int i = 0; i < ItemList.ItemCount; ++i) {
      const ItemType& it = ItemList.Items[i];
      if (it.CenterX < 0 || it.CenterY < 0 || it.CenterX > 1000 || it.CenterY > 740) continue;
      const uint8_t* p = At(pm, int(it.CenterX) + 1, int(it.CenterY) + 10);
      if (p && p[0] < 10 && p[1] < 10 && p[2] < 10) ++labelled;
    }
  });
  EXPECT_GT(labelled, count / 2);
}

}  // namespace
