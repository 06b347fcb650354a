// The authors' placement editor: lays out a scene's objects and saves them to its object list.
#include "play/PlacementEditor.h"

#include <array>
#include <climits>
#include <iostream>
#include <vector>

#include "app/base/FrameEnd.h"
#include "app/base/GameSound.h"
#include "app/base/GameState.h"
#include "app/base/MouseType.h"
#include "app/base/ShellHooks.h"
#include "formats/TextLines.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "play/ItemListType.h"
#include "play/MistFXType.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "progress/SpotDiffListType.h"
#include "ui/ButtonType.h"
#include "ui/GameText.h"

int EditItem;
int ShowSceneItems;
int PlacementsChanged;

// The editor's values under the scene: which scene, how many objects, the edited one, the pointer.
void DrawEditorInfo() {
  plat::DrawText("      Scene: " + ScenesList.GetCurrDisplayName(), 505, 645);
  plat::DrawText("Total Items: " + std::to_string(ItemList.ItemCount), 505, 655);
  plat::DrawText("  CurrScene: " + std::to_string(ScenesList.CurrScene) +
                     " EditItem: " + std::to_string(EditItem),
                 505, 665);
  plat::DrawText("     MouseX: " + std::to_string(static_cast<int>(Mouse.X)) +
                     " Y: " + std::to_string(static_cast<int>(Mouse.Y)),
                 505, 675);
}

namespace {

constexpr float TIP_SCALE = 5.0f / 3.0f;
constexpr float PROMPT_SCALE = 0.375f;
constexpr float CANCEL_SCALE = 1.0f / 3.0f;
constexpr int SWAP_FIELD_CHARS = 3;
const std::string BLANK_TIP_LINE(22, ' ');

struct Tooltip {
  int Button;
  std::array<std::string, 3> Lines;
};

const std::array<Tooltip, 7> TOOLTIPS = {{
    {BUTTON_EDITOR_READ_IMAGES, {"Read new images ", "from the scene's", "directory.      "}},
    {BUTTON_EDITOR_SWAP,
     {"Swap object numbers.  ", "Higher is drawn on top", "of lower (Z-order).   "}},
    {BUTTON_EDITOR_SAVE,
     {"Save current placements.", "Warning: this will over-", "write the existing file!"}},
    {BUTTON_EDITOR_SHOW_NUMBERS, {"Show item numbers.    ", BLANK_TIP_LINE, BLANK_TIP_LINE}},
    {BUTTON_EDITOR_HIDE_NUMBERS, {"Hide item numbers.    ", BLANK_TIP_LINE, BLANK_TIP_LINE}},
    {BUTTON_EDITOR_ONLY_CURRENT,
     {"Show only current     ", "edit item.            ", BLANK_TIP_LINE}},
    {BUTTON_EDITOR_SHOW_ALL, {"Show all items.       ", BLANK_TIP_LINE, BLANK_TIP_LINE}},
}};

// The swap fields hold outside text: a leading number or 0, never beyond an int.
int SwapNumber(const std::string& text) {
  const int64_t n = formats::LenientInt(text);
  if (n > INT_MAX) return INT_MAX;
  if (n < INT_MIN) return INT_MIN;
  return static_cast<int>(n);
}

std::string SceneFolderPath() {
  return "media\\" + ScenesList.GetCurrFileName() + "\\";
}

}  // namespace

void PlacementEditorLoop() {
  PlacementEditor editor;
  editor.Run();
}

void PlacementEditor::Run() {
  Enter();
  while (GameState == GameStateId::PLACEMENT_EDITOR && !leaving_) Frame();
}

void PlacementEditor::Enter() {
  swapArea_ = plat::LoadImage("media\\Menus\\SwapNumbersInputArea.png");
  FirstSwap.Create("", 220, 680, SWAP_FIELD_CHARS, 0, PROMPT_SCALE);
  SecondSwap.Create("", 220, 740, SWAP_FIELD_CHARS, 0, PROMPT_SCALE);
  StartLevelPending = 1;
  if (ItemList.ItemCount >= 0) SelectItem(0);
  // The key and click that brought us here belong to the play loop.
  plat::FlushKeys();
  plat::FlushMouse();
}

void PlacementEditor::Leave() {
  GameState = GameStateId::PLAY;
  StartLevelPending = 1;
  ShowSceneItems = 1;
  leaving_ = true;
}

bool PlacementEditor::HasEditItem() const {
  return EditItem >= 0 && EditItem < ItemList.ItemCount;
}

void PlacementEditor::SelectItem(int n) {
  EditItem = n;
  if (!HasEditItem()) {
    // No object to carry: the cursor keeps its pointer rather than a picture
    // left over from another scene.
    Mouse.ItemImage.reset();
    return;
  }
  const ItemType& item = ItemList.Items[EditItem];
  Mouse.ItemImage = item.Cropped ? item.Cropped : item.Image;
}

void PlacementEditor::AfterLevelLoad() {
  // A puzzle scene has no object list; what the list still holds belongs to
  // the scene before, and saving it here would plant it in the puzzle's folder.
  if (ScenesList.IsPuzzle(-1)) {
    for (ItemType& item : ItemList.Items) item.ClearOut();
    ItemList.ItemCount = 0;
  }
  // The loader leaves the boards of a spot-the-difference scene to play; the
  // editor shows this scene's pairs, not the last ones played.
  if (ScenesList.IsSpotDiff(-1)) SpotDiffList.TransferItemsToSpotDiff();
  // The editor shows the scene at once: no mist left over from play.
  MistFX.State = MistFXType::MIST_OFF;
  // What is in memory is what the file holds until the author changes it.
  PlacementsChanged = 0;
  note_.clear();
  SelectItem(0);
}

void PlacementEditor::Frame() {
  if (StartLevelPending) {
    if (!Hooks().StartLevel || !Hooks().StartLevel()) return;
    AfterLevelLoad();
  }
  plat::Cls();
  DrawScene();
  DrawButtons();
  DrawGameText("Right Arrow = Prev Item", PLAIN_FONT, 630, 730, TIP_SCALE, 0);
  DrawGameText(" Left Arrow = Next Item", PLAIN_FONT, 630, 750, TIP_SCALE, 0);
  if (!FirstSwap.InputOn && !SecondSwap.InputOn) DrawTooltip();
  DrawNote();
  DrawEditorInfo();

  // While a swap field is open the keyboard belongs to it: arrows move its
  // caret and typed letters are text, not editor commands.
  if (!FirstSwap.InputOn && !SecondSwap.InputOn) HandleKeys();
  if (leaving_ || GameState != GameStateId::PLACEMENT_EDITOR) {
    plat::FlushKeys();
    plat::FlushMouse();
    return;
  }
  HandleClick();
  UpdateSwapInput();

  FinishFrame();
}

void PlacementEditor::DrawScene() {
  ScenesList.Draw(1);
  const bool spaceHeld = plat::KeyDown(plat::KEY_SPACE);
  if (!ShowSceneItems && !spaceHeld && HasEditItem()) ItemList.Items[EditItem].Draw();
  if (ShowNumbers) {
    if (ShowSceneItems) {
      for (int i = 0; i < ItemList.ItemCount; ++i) ItemList.Items[i].DrawItemNo();
    } else if (HasEditItem()) {
      ItemList.Items[EditItem].DrawItemNo();
    }
    plat::SetColor(255, 255, 255);
  }
}

void PlacementEditor::DrawButtons() {
  Buttons.Draw(BUTTON_EDITOR_READ_IMAGES, Mouse.X, Mouse.Y, 1);
  Buttons.Draw(BUTTON_EDITOR_SWAP, Mouse.X, Mouse.Y, 1);
  if (PlacementsChanged) Buttons.Draw(BUTTON_EDITOR_SAVE, Mouse.X, Mouse.Y, 1);
  Buttons.Draw(ShowNumbers ? BUTTON_EDITOR_HIDE_NUMBERS : BUTTON_EDITOR_SHOW_NUMBERS, Mouse.X,
               Mouse.Y, 1);
  Buttons.Draw(ShowSceneItems ? BUTTON_EDITOR_ONLY_CURRENT : BUTTON_EDITOR_SHOW_ALL, Mouse.X,
               Mouse.Y, 1);
}

void PlacementEditor::DrawTooltip() {
  for (const Tooltip& tip : TOOLTIPS) {
    const int b = tip.Button;
    // Only the buttons on screen explain themselves.
    if (b == BUTTON_EDITOR_SAVE && !PlacementsChanged) continue;
    if (b == BUTTON_EDITOR_SHOW_NUMBERS && ShowNumbers) continue;
    if (b == BUTTON_EDITOR_HIDE_NUMBERS && !ShowNumbers) continue;
    if (b == BUTTON_EDITOR_ONLY_CURRENT && !ShowSceneItems) continue;
    if (b == BUTTON_EDITOR_SHOW_ALL && ShowSceneItems) continue;
    if (!Buttons.Hovering(b, Mouse.X, Mouse.Y)) continue;
    for (int line = 0; line < 3; ++line) {
      DrawGameText(tip.Lines[line], PLAIN_FONT, 10, 680.0f + 20.0f * line, TIP_SCALE, 0);
    }
    return;
  }
}

void PlacementEditor::SetNote(const std::string& text, bool error) {
  note_ = text;
  noteIsError_ = error;
  noteTime_ = plat::Millis();
}

void PlacementEditor::DrawNote() {
  if (note_.empty()) return;
  if (!noteIsError_ && plat::Millis() - noteTime_ > SAVED_NOTE_MS) {
    note_.clear();
    return;
  }
  // Two short lines fit left of the buttons.
  const size_t cut = note_.find('\n');
  const std::string lines[2] = {note_.substr(0, cut),
                                cut == std::string::npos ? std::string() : note_.substr(cut + 1)};
  for (int i = 0; i < 2; ++i) {
    const float y = 643.0f + 15.0f * i;
    if (noteIsError_) {
      DrawGameText(lines[i], PLAIN_FONT, 10, y, 1.0f, 0);
    } else {
      plat::SetColor(255, 255, 255);
      plat::DrawText(lines[i], 10, y);
    }
  }
}

void PlacementEditor::HandleKeys() {
  if (plat::KeyHit(plat::KEY_F1)) {
    Leave();
    return;
  }
  const bool shift = plat::KeyDown(plat::KEY_LSHIFT);
  const int count = ItemList.ItemCount;
  if (plat::KeyHit(plat::KEY_RIGHT)) {
    if (shift) {
      Nudge(1, 0);
    } else if (count > 0) {
      SelectItem(EditItem + 1 > count - 1 ? 0 : EditItem + 1);
    }
  }
  if (plat::KeyHit(plat::KEY_LEFT)) {
    if (shift) {
      Nudge(-1, 0);
    } else if (count > 0) {
      SelectItem(EditItem - 1 < 0 ? count - 1 : EditItem - 1);
    }
  }
  if (plat::KeyHit(plat::KEY_UP) && shift) Nudge(0, -1);
  if (plat::KeyHit(plat::KEY_DOWN) && shift) Nudge(0, 1);
  if (plat::KeyHit(plat::KEY_S)) OpenSwap();
  if (plat::KeyHit(plat::KEY_F9)) {
    GameState = GameStateId::PLAY;
    DeveloperLevelSelect();
    GameState = GameStateId::PLACEMENT_EDITOR;
  }
  int levelStep = 0;
  if (plat::KeyHit(plat::KEY_PAGEUP)) levelStep = 1;
  if (plat::KeyHit(plat::KEY_PAGEDOWN)) levelStep = -1;
  if (levelStep != 0) {
    PlayersList.AddCurrLevel(levelStep);
    if (PlayersList.GetCurrLevel() > LEVEL_COUNT - 1) PlayersList.SetCurrLevel(0);
    if (PlayersList.GetCurrLevel() < 0) PlayersList.SetCurrLevel(LEVEL_COUNT - 1);
    ScenesList.SetCurrScene(LevelOrder[PlayersList.GetCurrLevel()]);
    StartLevelPending = 1;
  }
}

void PlacementEditor::Nudge(float dx, float dy) {
  if (!HasEditItem()) return;
  // The centre stays where it was until the next click: only a placement recomputes it.
  ItemList.Items[EditItem].X += dx;
  ItemList.Items[EditItem].Y += dy;
  PlacementsChanged = 1;
}

void PlacementEditor::HandleClick() {
  if (!plat::MouseHit(1)) return;
  if (ScenesList.MouseInSceneArea()) {
    PlaceEditItem(Mouse.X, Mouse.Y);
    return;
  }
  if (Buttons.Selected(BUTTON_EDITOR_READ_IMAGES, Mouse.X, Mouse.Y)) ReadNewImages();
  if (Buttons.Selected(BUTTON_EDITOR_SWAP, Mouse.X, Mouse.Y)) OpenSwap();
  if (Buttons.Selected(BUTTON_EDITOR_SAVE, Mouse.X, Mouse.Y)) Save();
  if (Buttons.Selected(ShowNumbers ? BUTTON_EDITOR_HIDE_NUMBERS : BUTTON_EDITOR_SHOW_NUMBERS,
                       Mouse.X, Mouse.Y))
    ShowNumbers = !ShowNumbers;
  if (Buttons.Selected(ShowSceneItems ? BUTTON_EDITOR_ONLY_CURRENT : BUTTON_EDITOR_SHOW_ALL,
                       Mouse.X, Mouse.Y))
    ShowSceneItems = !ShowSceneItems;
}

void PlacementEditor::PlaceEditItem(float mouseX, float mouseY) {
  if (!HasEditItem()) return;
  ItemType& item = ItemList.Items[EditItem];
  item.X = mouseX - CARRY_OFFSET;
  item.Y = mouseY - CARRY_OFFSET;
  item.MeasureCropped();
  if (ScenesList.IsSpotDiff(-1)) SpotDiffList.TransferItemsToSpotDiff();
  PlacementsChanged = 1;
  SelectItem(EditItem + 1 > ItemList.ItemCount - 1 ? 0 : EditItem + 1);
}

void PlacementEditor::Save() {
  if (ScenesList.IsPuzzle(-1)) {
    SetNote("A puzzle scene has no objects\nto save.", true);
    return;
  }
  const std::string path = SceneFolderPath() + "ObjectList.TXT";
  if (ItemList.Write(ScenesList.CurrScene) != 0) {
    // The layout is still only in memory: say so and keep it marked unsaved.
    SetNote("SAVE FAILED - nothing saved, cannot write\n" + path, true);
    return;
  }
  PlacementsChanged = 0;
  SetNote("Placements saved to\n" + path, false);
}

void PlacementEditor::ReadNewImages() {
  if (ScenesList.IsPuzzle(-1)) {
    SetNote("A puzzle scene has no objects\nto read.", true);
    return;
  }
  // An unlistable folder would stop the game and lose the unsaved layout;
  // check first and tell the author instead.
  std::vector<std::string> names;
  if (!plat::ListDirectory(SceneFolderPath(), names)) {
    SetNote("Could not read the folder\n" + SceneFolderPath(), true);
    return;
  }
  const int before = ItemList.ItemCount;
  ItemList.ReadItemDir(ScenesList.CurrScene);
  SelectItem(HasEditItem() ? EditItem : 0);
  SetNote(std::to_string(ItemList.ItemCount - before) + " new images read.", false);
}

void PlacementEditor::OpenSwap() {
  plat::FlushKeys();
  FirstSwap.InputOn = 1;
  SecondSwap.InputOn = 0;
  FirstSwap.Init("");
  SecondSwap.Init("");
}

void PlacementEditor::CloseSwap() {
  FirstSwap.InputOn = 0;
  SecondSwap.InputOn = 0;
  // Keys pressed while typing must not fire as editor commands afterwards.
  plat::FlushKeys();
}

void PlacementEditor::FinishSwap() {
  if (!SecondSwap.InputString.empty() && ItemList.ItemCount > 0) {
    ItemList.SwapItems(SwapNumber(FirstSwap.InputString), SwapNumber(SecondSwap.InputString));
    PlacementsChanged = 1;
  }
  CloseSwap();
}

void PlacementEditor::UpdateSwapInput() {
  if (!FirstSwap.InputOn && !SecondSwap.InputOn) return;
  const std::string firstPrompt = "1st Item (Max " + std::to_string(ItemList.ItemCount - 1) + "):";
  DrawGameText(firstPrompt, GAME_FONT, 10, 680, PROMPT_SCALE, 0);
  DrawGameText("Esc to cancel swap", GAME_FONT, 60, 710, CANCEL_SCALE, 0);
  if (swapArea_) plat::DrawImage(swapArea_, 210, 676);
  if (FirstSwap.InputOn) {
    const int r = FirstSwap.Update();
    if (r == 13) {
      FirstSwap.InputOn = 0;
      SecondSwap.InputOn = 1;
    } else if (r == 27) {
      PlayEffect(EscapeKeyHitSound);
      CloseSwap();
    }
    return;
  }
  DrawGameText(FirstSwap.InputString, GAME_FONT, 220, 680, PROMPT_SCALE, 0);
  const std::string secondPrompt = "2nd Item (Max " + std::to_string(ItemList.ItemCount - 1) + "):";
  DrawGameText(secondPrompt, GAME_FONT, 10, 740, PROMPT_SCALE, 0);
  DrawGameText("Esc to cancel swap", GAME_FONT, 60, 710, CANCEL_SCALE, 0);
  if (swapArea_) plat::DrawImage(swapArea_, 210, 736);
  const int r = SecondSwap.Update();
  if (r == 13) {
    FinishSwap();
  } else if (r == 27) {
    PlayEffect(EscapeKeyHitSound);
    CloseSwap();
  }
}
