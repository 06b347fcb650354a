// The objects of the scene being played and their object list file.
#include "play/ItemListType.h"

#include <cstdio>
#include <iostream>

#include "app/base/Display.h"
#include "app/base/FatalError.h"
#include "app/base/FrameEnd.h"
#include "app/base/GameSound.h"
#include "app/base/GameState.h"
#include "app/base/MouseType.h"
#include "formats/ObjectList.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "play/ClueAtListFXType.h"
#include "play/HintAtBearCounterFXType.h"
#include "play/ItemAtLocketFXType.h"
#include "play/PlacementEditor.h"
#include "play/ToolAtListFXType.h"
#include "progress/PlayersListType.h"
#include "progress/ProgressUi.h"
#include "progress/ScenesListType.h"
#include "progress/SpotDiffListType.h"
#include "ui/GameFonts.h"
#include "ui/LoadingScreen.h"

// Holds the objects of the scene in a fixed array whose first ItemCount slots are in use. Read
// fills it from the object list file, or from the pictures in the scene's folder when there is no
// such file; ApplyStartMode then prepares a listed scene for a fresh or resumed game. The other
// methods search the array, count what is left, move objects on to the basket, or reorder and save
// the list for the editor. Each loaded object's ItemNo equals its slot, because the tablet refers
// to objects by that number.
ItemListType ItemList;

namespace {

constexpr int64_t LOADING_SOUND_REPEAT_MS = 1000;

bool IsPrefix(char c) {
  return c == '%' || c == '^' || c == '$' || c == '+' || c == '#';
}

std::string FormatPosition(float v) {
  char buf[64];
  // Nine significant digits are enough to read the same float back, and # keeps the point and the
  // zeros: 512 becomes 512.000000.
  std::snprintf(buf, sizeof buf, "%#.9g", static_cast<double>(v));
  return buf;
}

// Full image and its cropped version; the cropped one falls back to the full one.
bool LoadObjectImages(ItemType& item, const std::string& folderPath) {
  item.Image = plat::LoadImage(folderPath + item.FileName + ".png");
  if (!item.Image) return false;
  item.Image->SetHandle(0, 0);
  item.Cropped = plat::LoadImage(folderPath + item.FileName + "(cropped).png");
  // Both members then refer to one image, so a handle set through either holds for both.
  if (!item.Cropped) item.Cropped = item.Image;
  item.Cropped->SetHandle(0, 0);
  return true;
}

}  // namespace

int ItemListType::Create() {
  ItemCount = 0;
  for (ItemType& item : Items) {
    item = ItemType();
    item.ClearOut();
  }
  return 0;
}

int ItemListType::DrawItems() {
  for (int i = 0; i < ItemCount; ++i) Items[i].Draw();
  return 0;
}

// The loading picture must be drawn before the snapshot is taken, and the snapshot taken before
// LoadObjectList, which redraws it for every line. The folder fallback returns without
// ApplyStartMode.
int ItemListType::Read(int scene) {
  (void)scene;  // the loader always takes the catalogue's current scene
  {
    // Drawn once, then copied: the copy is what the loading frames draw.
    const plat::ImagePtr loading = plat::LoadImage("media\\Menus\\Loading.png");
    if (loading) plat::DrawImage(loading, 0, 0);
  }
  CaptureScreenSnapshot();
  ComputeGrabRect();
  const std::string folder = ScenesList.GetCurrFileName();
  // False means the file could not be opened; a list that is empty or full of faulty lines still
  // counts as listed.
  const bool listed = LoadObjectList(folder, true);
  // The loading screen's copy is drawn only while the level loads; every later screen drawn over a
  // snapshot takes its own. Its pixels and texture (six megabytes) need not stay through play.
  ScreenSnapshot = nullptr;
  if (!listed) {
    for (ItemType& item : Items) item.ClearOut();
    ItemCount = 0;
    ReadItemDir(ScenesList.GetCurrScene());
    if (ScenesList.IsSpotDiff(-1)) SpotDiffList.TransferItemsToSpotDiff();
    return 0;
  }
  // The editor gets the objects in file order, before ApplyStartMode could move a hint or change
  // the tablet.
  if (GameState == GameStateId::PLACEMENT_EDITOR) {
    SceneLoaded = 1;
    return 0;
  }
  ApplyStartMode();
  SceneLoaded = 1;
  return 0;
}

// Empties every slot before opening the file, so a failed open leaves no objects of the scene
// before. Faulty and surplus lines are printed and kept in ReadProblems, and loading goes on with
// the next line.
bool ItemListType::LoadObjectList(const std::string& sceneFolder, bool showProgress) {
  for (ItemType& item : Items) item.ClearOut();
  ItemCount = 0;
  ReadProblems.clear();
  const std::string path = formats::ObjectListPath(sceneFolder);
  plat::StreamPtr in = plat::OpenRead(path);
  if (!in) return false;
  const std::vector<formats::ObjectListLine> lines = formats::ReadObjectList(in->Bytes());
  in.reset();
  const int total = static_cast<int>(lines.size());
  const std::string folderPath = "media\\" + sceneFolder + "\\";
  auto report = [&](int line, const std::string& what) {
    std::string text = path + " line " + std::to_string(line) + ": " + what;
    std::cout << text << std::endl;
    ReadProblems.push_back(text);
  };

  int64_t soundTime = 0;
  if (showProgress) {
    PlayEffect(LevelLoadingSound);
    soundTime = plat::Millis();
  }
  for (const formats::ObjectListLine& line : lines) {
    if (showProgress) {
      DrawScreenSnapshot();
      plat::SetScale(1, 1);
      // ItemCount counts loaded objects, not lines read, so a skipped line doesn't move the
      // progress on.
      DrawLoadingProgress(total, ItemCount);
      FinishFrame(false);
      // Tested once per line, so a slow picture can stretch the pause beyond a second.
      if (plat::Millis() - soundTime > LOADING_SOUND_REPEAT_MS) {
        PlayEffect(LevelLoadingSound);
        soundTime = plat::Millis();
      }
    }
    if (!line.IsObject()) {
      report(line.line, line.problem);
      continue;
    }
    if (ItemCount >= MAX_ITEMS) {
      report(line.line, "more than " + std::to_string(MAX_ITEMS) + " objects, skipped");
      continue;
    }
    // The slot is filled before ItemCount goes up, so a line whose picture fails leaves no gap in
    // the numbering.
    ItemType& item = Items[ItemCount];
    item.ItemNo = ItemCount;
    item.FileName = line.fileName;
    item.DisplayName = line.displayName;
    item.TypeOfItem = -1;
    // A missing full image drops the line; the next line takes its number.
    if (!LoadObjectImages(item, folderPath)) {
      item.ClearOut();
      continue;
    }
    item.X = line.x;
    item.Y = line.y;
    // The list font's width at 0.375 scale, cut to whole pixels: 201 gives 75.
    item.NameWidth = static_cast<int>(progress_ui::TextWidth(ListFont, item.DisplayName) * 0.375f);
    item.NameHeight = 14;
    item.MeasureCropped();
    item.Selectable = item.Selected = item.Placed = 0;
    item.SelectedTime = item.SelectedDX = item.SelectedDY = 0;
    item.SpecialStage = 0;
    item.TypeFromPrefix();
    ++ItemCount;
  }
  return true;
}

void ItemListType::ApplyStartMode() {
  enum class Mode { Fresh, Resume, SpotDiff, SpotOdd };
  Mode mode = Mode::Fresh;
  // Later tests win: a saved spot-the-difference scene ends as SpotDiff, not Resume, and its own
  // case below looks at the restore flag again.
  if (PlayersList.GetRestoreNeeded()) mode = Mode::Resume;
  if (ScenesList.IsSpotDiff(-1)) mode = Mode::SpotDiff;
  if (ScenesList.IsSpotOdd(-1)) mode = Mode::SpotOdd;
  // Must come before the transfer to SpotDiffList: pair p is expected in slots 2p and 2p + 1. With
  // a hint in slot 2 of five, the second pair would sit in 3 and 4; after the move it is in 2 and
  // 3, and the hint in 4.
  if (mode == Mode::SpotDiff) MoveHintToEndOfList();

  switch (mode) {
    case Mode::Fresh:
      PlayersList.ClearTabletEntries();
      for (int i = 0; i < ItemCount; ++i) {
        Items[i].SetSelectable();
        if (Items[i].IsTyped()) PlayersList.AddTabletItem(Items[i].ItemNo, Items[i].TypeOfItem, 0);
      }
      // The scene's gems share one tablet line that counts them down.
      PlayersList.ResolveGems();
      break;
    case Mode::Resume:
      for (int i = 0; i < ItemCount; ++i) {
        Items[i].SetSelectable();
        Items[i].RestoreSelectable();
      }
      break;
    case Mode::SpotDiff:
      SpotDiffList.TransferItemsToSpotDiff();
      if (!PlayersList.GetRestoreNeeded()) {
        PlayersList.ClearTabletEntries();
      } else {
        for (int t = 0; t < PlayersList.GetMaxTabletEntries(); ++t) {
          const int n = PlayersList.GetTabletEntryNo(t);
          // Just the hint is restored from the tablet here; the pairs come back through
          // RestoreFoundPairs.
          if (ValidIndex(n) && Items[n].IsHint()) Items[n].RestoreSelectable();
        }
        SpotDiffList.RestoreFoundPairs();
      }
      break;
    case Mode::SpotOdd:
      for (int i = 0; i < ItemCount; ++i) Items[i].SetSelectable();
      if (!PlayersList.GetRestoreNeeded()) {
        PlayersList.ClearTabletEntries();
      } else {
        for (int t = 0; t < PlayersList.GetMaxTabletEntries(); ++t) {
          const int n = PlayersList.GetTabletEntryNo(t);
          if (ValidIndex(n)) Items[n].RestoreSelectable();
        }
      }
      break;
  }
  // Cleared after the cases above have read it, so the next scene starts fresh unless the flag is
  // set again.
  PlayersList.SetRestoreNeeded(0);
}

// Adds to the objects already loaded instead of replacing them: pictures whose names are in the
// list are passed over. Read therefore sets ItemCount to 0 first. A folder that can't be read is a
// fatal error.
int ItemListType::ReadItemDir(int scene) {
  const std::string folder = ScenesList.GetFileName(scene);
  const std::string folderPath = "media\\" + folder + "\\";
  std::vector<std::string> names;
  if (!plat::ListDirectory(folderPath, names)) {
    FatalError("Failed to read directory: media\\" + folder + "\\");
  }
  if (ItemCount < 0) ItemCount = 0;
  for (const std::string& entry : names) {
    if (entry == "." || entry == "..") continue;
    const size_t dot = entry.rfind('.');
    // The ending is compared exactly, so a name in capitals such as KEY.PNG is passed over.
    if (dot == std::string::npos || entry.substr(dot + 1) != "png") continue;
    // Cropped versions are not objects of their own; LoadObjectImages loads them along with the
    // full picture.
    if (entry.find("(cropped)") != std::string::npos) continue;
    const std::string name = entry.substr(0, dot);
    if (GetItemNoFromFileName(name) >= 0) continue;
    if (ItemCount >= MAX_ITEMS) {
      std::cout << folderPath << ": more than " << MAX_ITEMS << " objects, " << entry << " skipped"
                << std::endl;
      continue;
    }
    ItemType& item = Items[ItemCount];
    item.ItemNo = ItemCount;
    item.FileName = name;
    // FileName keeps the prefix because it is part of the path on disk: %key is shown as key.
    item.DisplayName = !name.empty() && IsPrefix(name[0]) ? name.substr(1) : name;
    if (!LoadObjectImages(item, folderPath)) {
      item.ClearOut();
      continue;
    }
    // Off screen until the author places it; its size, centre and name width are its own, not
    // those left in this slot by the scene before.
    item.X = item.Y = -1000;
    item.NameWidth = static_cast<int>(progress_ui::TextWidth(ListFont, item.DisplayName) * 0.375f);
    item.NameHeight = 14;
    item.MeasureCropped();
    item.SelectedTime = item.SelectedDX = item.SelectedDY = 0;
    item.TypeFromPrefix();
    if (item.IsTyped()) {
      item.Selectable = 1;
      item.Selected = 0;
    }
    ++ItemCount;
  }
  Mouse.ItemImage = Items[0].Cropped;
  SceneLoaded = 1;
  return 0;
}

// Changes the objects as well as writing them out: a file name ending in 2 marks the second half
// of a pair, which is placed from the object just before it, and a leading prefix is taken off the
// display name. The two halves must therefore be neighbours in the list, first half first.
std::string ItemListType::FormatObjectList(int sceneKind) {
  std::string out;
  for (int i = 0; i < ItemCount; ++i) {
    ItemType& item = Items[i];
    const bool second = i > 0 && !item.FileName.empty() && item.FileName.back() == '2';
    if (second) {
      const ItemType& prev = Items[i - 1];
      if (sceneKind == 1) {
        item.X = prev.X + 512;
        item.Y = prev.Y;
      } else if (sceneKind == 2) {
        item.X = prev.X;
        item.Y = prev.Y + 307;
      } else if (sceneKind == 3) {
        // Mirrored across a picture 1024 wide: a first half at 100 and a second half 50 wide give
        // 874, which leaves 100 on the right as well.
        item.X = 1024 - prev.X - (item.Image ? item.Image->Width() : 0);
        item.Y = prev.Y;
      }
    }
    if (!item.DisplayName.empty() && IsPrefix(item.DisplayName[0])) {
      item.DisplayName.erase(0, 1);
      if (!item.DisplayName.empty() && item.DisplayName[0] == '+') RemoveGemCount(i);
    }
    out += item.FileName + "|" + item.DisplayName + "|" + FormatPosition(item.X) + "|" +
           FormatPosition(item.Y) + "\r\n";
  }
  return out;
}

int ItemListType::Write(int scene) {
  const std::string folder = ScenesList.GetFileName(scene);
  // Formatting comes first, so the positions and names it adjusts stay changed in memory even when
  // the save fails.
  const std::string text = FormatObjectList(ScenesList.SceneKind(-1));
  // A failed save must not end the game: the editor still holds the only copy
  // of the new layout and tells the author.
  if (!plat::WriteFileAtomic(formats::ObjectListPath(folder), text)) {
    std::cerr << "Could not open file for writing: embed::media\\" << folder << "\\ObjectList.TXT"
              << std::endl;
    return -1;
  }
  return 0;
}

int ItemListType::MoveHintToEndOfList() {
  for (int i = 0; i <= ItemCount - 2; ++i) {
    if (!Items[i].IsHint()) continue;
    // Neighbouring swaps keep the order of the other objects: A, hint, B, C becomes A, B, C, hint.
    // The loop ends after the first hint it finds.
    for (int j = i; j < ItemCount - 1; ++j) SwapItems(j, j + 1);
    break;
  }
  return 0;
}

int ItemListType::SwapItems(int a, int b) {
  if (ItemCount <= 0) return 0;
  // Indexes wrap round the list: with five objects, swapping 4 with 5 exchanges the last and the
  // first.
  if (a > ItemCount - 1) a = 0;
  if (b > ItemCount - 1) b = 0;
  if (a < 0) a = ItemCount - 1;
  if (b < 0) b = ItemCount - 1;
  std::swap(Items[a], Items[b]);
  // The numbers were carried along with the objects, so they are swapped back to match the slots
  // again.
  std::swap(Items[a].ItemNo, Items[b].ItemNo);
  if (EditItem >= 0 && EditItem < MAX_ITEMS) Mouse.ItemImage = Items[EditItem].Cropped;
  return 0;
}

int ItemListType::RemoveGemCount(int i) {
  if (i < 0 || i >= MAX_ITEMS) return 0;
  std::string& name = Items[i].DisplayName;
  // Takes off at most two digits from the end: gem12 becomes gem, gem123 becomes gem1.
  for (int k = 0; k < 2; ++k) {
    if (!name.empty() && name.back() >= '0' && name.back() <= '9') name.pop_back();
  }
  return 0;
}

int ItemListType::CheckCurrFoundItem() {
  // Goes backwards because DrawItems draws upwards from slot 0: where objects overlap, the one
  // drawn last lies on top and is tried first. Objects already in motion have a SelectedTime above
  // 0 and are passed over.
  for (int i = MAX_ITEMS - 1; i >= 0; --i) {
    ItemType& item = Items[i];
    if (item.Selectable && item.SelectedTime == 0 && item.Check() == 1) return i;
  }
  return -1;
}

int ItemListType::IsAnItemInMotion() const {
  for (int i = 0; i < ItemCount; ++i) {
    if (Items[i].SelectedTime > 0) return 1;
  }
  return 0;
}

int ItemListType::CheckQuickSendToBasket() {
  for (int i = 0; i < ItemCount; ++i) {
    // Not yet Selected but with its time running means the object is still on its way.
    if (!Items[i].Selected && Items[i].SelectedTime > 0) Items[i].PutItemInBasket();
  }
  return 0;
}

int ItemListType::CheckSendingToBasket() {
  for (int i = 0; i < ItemCount; ++i) {
    if (!Items[i].Selected && Items[i].SelectedTime > 0) Items[i].SendSpecialToBasket();
  }
  return 0;
}

// An index outside the array gives an empty name instead of reading past it.
std::string ItemListType::GetFileName(int i) const {
  return i >= 0 && i < MAX_ITEMS ? Items[i].FileName : std::string();
}

int ItemListType::GetItemNoFromFileName(const std::string& name) const {
  for (int i = 0; i < ItemCount; ++i) {
    if (Items[i].FileName == name) return i;
  }
  return -1;
}

int ItemListType::CheckItemsLeft() const {
  int n = 0;
  for (int i = 0; i < ItemCount; ++i) {
    if (Items[i].Selectable && !Items[i].Selected) ++n;
  }
  return n;
}

// A hint object still lying in the scene doesn't count here, though CheckItemsLeft includes it.
int ItemListType::CheckNonHintItemsLeft() const {
  int n = 0;
  for (int i = 0; i < ItemCount; ++i) {
    if (Items[i].Selectable && !Items[i].Selected && !Items[i].IsHint()) ++n;
  }
  return n;
}

// Tells whether one of the three arrival sparkles is still running; the one at the locket is asked
// for separately, through ObjectLandingAtLocket.
int ItemListType::RewardLanding() const {
  return ToolAtListFX.On || ClueAtListFX.On || HintAtBearCounterFX.On ? 1 : 0;
}

int ItemListType::ObjectLandingAtLocket() const {
  return ItemAtLocketFX.On ? 1 : 0;
}
