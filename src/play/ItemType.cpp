// One object laid over a hidden-object scene: its images, place, kind and the state of finding it.
#include "play/ItemType.h"

#include "app/base/GameSound.h"
#include "app/base/MouseType.h"
#include "play/ClueAtListFXType.h"
#include "play/HintAtBearCounterFXType.h"
#include "play/HintWindowType.h"
#include "play/ItemAtLocketFXType.h"
#include "play/ItemFoundFXType.h"
#include "play/ToolAtListFXType.h"
#include "play/ToolsListType.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "ui/ClueBookType.h"
#include "ui/HelpMessageType.h"

namespace {

constexpr float SCREEN_CENTRE_X = 512;
constexpr float SCREEN_CENTRE_Y = 384;
// Flights of tools and clue pages end at these fixed points; a hint flies to a spot read from
// ScenesList instead.
constexpr float TOOLS_PLACE_X = 290;
constexpr float TOOLS_PLACE_Y = 740;
constexpr float CLUE_PLACE_X = 670;
constexpr float CLUE_PLACE_Y = 740;

// Scores of the rewards.
constexpr int SCORE_ITEM = 1;
// Tool, hint and clue points are added in PutItemInBasket, when the flight lands; SCORE_ITEM is
// added in Check, at the click.
constexpr int SCORE_TOOL = 2;
constexpr int SCORE_HINT = 10;
constexpr int SCORE_CLUE = 5;

// The first tutorial scene and the scene where the first tool is used.
constexpr int TUTORIAL_SCENE = 0;
constexpr int TOOL_TUTORIAL_SCENE = 4;

}  // namespace

// Resets only the identity and the finding state; images, position and measurements stay. The kind
// becomes -1, not NORMAL_ITEM.
void ItemType::ClearOut() {
  ItemNo = -1;
  FileName.clear();
  DisplayName.clear();
  TypeOfItem = -1;
  Selectable = 0;
  Selected = 0;
  SelectedTime = 0;
  SpecialStage = 0;
}

void ItemType::Draw() {
  // During a flight SelectedTime is above 0 and SendSpecialToBasket draws the object, so it must
  // vanish from its resting place here.
  if (Selected || SelectedTime != 0 || !Cropped) return;
  plat::DrawImage(Cropped, X, Y, 0);
}

void ItemType::DrawItemNo() {
  if (Selected || SelectedTime != 0) return;
  int digits = ItemNo < 10 ? 1 : (ItemNo < 100 ? 2 : 3);
  plat::SetColor(0, 0, 0);
  // The box widens by 5 pixels per digit: item 42 has two digits, so it is 12 wide.
  plat::DrawRect(CenterX, CenterY + 2, static_cast<float>(5 * digits + 2), 9);
  plat::SetColor(255, 255, 255);
  plat::DrawText(std::to_string(ItemNo), CenterX, CenterY);
}

// Without a known prefix the kind stays -1, which IsTyped rejects, so SetSelectable and
// RestoreSelectable then leave the object alone.
void ItemType::TypeFromPrefix() {
  TypeOfItem = -1;
  if (FileName.empty()) return;
  switch (FileName[0]) {
    case '^':
      SetDedicated();
      break;
    case '+':
      SetGem();
      break;
    case '$':
      SetTool();
      break;
    case '%':
      SetHint();
      break;
    case '#':
      SetClue();
      break;
    default:
      break;
  }
}

// The centre comes from the current X and Y, so call this again after moving the object. Halves
// are whole pixels: width 25 at X 100 gives centre 112. With no cropped image the centre falls on
// X, Y.
void ItemType::MeasureCropped() {
  Width = Cropped ? Cropped->Width() : 0;
  Height = Cropped ? Cropped->Height() : 0;
  CenterX = X + static_cast<float>(Width / 2);
  CenterY = Y + static_cast<float>(Height / 2);
}

void ItemType::SetSelectable() {
  if (!IsTyped()) return;
  Selectable = 1;
  Selected = 0;
}

// Sets Selected for what was already found but does not clear it otherwise, so Selected must be 0
// beforehand.
void ItemType::RestoreSelectable() {
  if (!IsTyped()) return;
  if (IsGem()) {
    // A found gem leaves its tablet line; the ones still listed are not found.
    if (!PlayersList.IsGemListed(ItemNo)) Selected = 1;
    return;
  }
  if (PlayersList.IsItemFound(ItemNo)) Selected = 1;
}

bool ItemType::TipCovers(const plat::ImagePtr& tip, float mx, float my) const {
  if (!tip || !Cropped) return false;
  // Both positions are cut to whole pixels (10.9 becomes 10), and neither picture is scaled or
  // rotated.
  const plat::DrawTransform identity;
  return plat::ImagesCollideTransformed(tip, static_cast<float>(static_cast<int>(mx)),
                                        static_cast<float>(static_cast<int>(my)), 0, identity,
                                        Cropped, static_cast<float>(static_cast<int>(X)),
                                        static_cast<float>(static_cast<int>(Y)), 0, identity);
}

// Not a pure test: finding the telephone also marks the help message done. Check therefore calls
// it only after the pixel test has passed.
bool ItemType::PassesTutorialGates() const {
  const int scene = ScenesList.GetCurrScene();
  if (scene == TUTORIAL_SCENE) {
    switch (PlayersList.GetCurrHelpMessage()) {
      case HELP_FIND_BACKPACK:
        return FileName == "^Backpack";
      case HELP_FIND_CLUE_BOOK:
        return FileName == "^Clue Book";
      case HELP_FIND_MOTEL_NOTE:
        return FileName == "#Motel Note";
      case HELP_FIND_BEAR:
        return FileName == "%Bear";
      // While either of these messages is current, no object in the scene can be found.
      case HELP_OPEN_CLUE_BOOK:
      case HELP_USE_HINT:
        return false;
      case HELP_FIND_EVERYTHING:
        if (FileName == "^Telephone") PlayersList.SetCurrHelpMessageDone(1);
        return true;
      default:
        return true;
    }
  }
  if (scene == TOOL_TUTORIAL_SCENE && PlayersList.GetCurrHelpMessage() == HELP_USE_CROW_BAR &&
      !PlayersList.IsCurrHelpMessageDone()) {
    return false;
  }
  return true;
}

// Loads stage 3 and its step per frame: from X 212 that is (512 - 212) / 30 = 10 pixels. Selected
// must be 0, because SendSpecialToBasket skips selected objects.
void ItemType::StartFlight() {
  Selected = 0;
  SelectedTime = FLIGHT_TO_CENTRE_FRAMES;
  SpecialStage = 3;
  SelectedDX = (SCREEN_CENTRE_X - X) / FLIGHT_TO_CENTRE_FRAMES;
  SelectedDY = (SCREEN_CENTRE_Y - Y) / FLIGHT_TO_CENTRE_FRAMES;
}

int ItemType::Check() {
  // An obstacle still standing hides whatever lies behind it.
  if (ToolsList.ItemBehind()) return 0;
  if (Selected) return 0;
  if (!TipCovers(Mouse.TipImage, Mouse.X, Mouse.Y)) return 0;
  if (!PassesTutorialGates()) return 0;
  // The entry has to be added before the code below, or PutItemInBasket after a flight, marks or
  // removes the same ItemNo.
  if (ScenesList.IsSpotOdd(-1)) PlayersList.AddTabletItem(ItemNo, TypeOfItem, 1);
  // These kinds return early: Selected, the tablet entry and the score wait for PutItemInBasket at
  // the end of the flight.
  if (TypeOfItem == TOOL_ITEM || TypeOfItem == HINT_ITEM || TypeOfItem == CLUE_ITEM) {
    StartFlight();
    return 1;
  }
  Selected = 1;
  if (TypeOfItem == GEM_ITEM) {
    PlayersList.RemoveGemItem(ItemNo);
  } else {
    PlayersList.SetTabletEntryFound(ItemNo);
    if (ScenesList.GetCurrScene() == TUTORIAL_SCENE) {
      if (FileName == "^Backpack") PlayersList.SetCurrHelpMessage(HELP_FIND_CLUE_BOOK);
      // StartFlight clears the Selected set above so that the book can fly; its tablet entry and
      // score are still settled at the click.
      if (FileName == "^Clue Book") StartFlight();
    }
  }
  PlayersList.AddScore(SCORE_ITEM);
  ItemFoundFX.Start(static_cast<int>(CenterX), static_cast<int>(CenterY));
  return 1;
}

// Advances a flight by one frame per call. SelectedTime counts down within a stage; at 0 the next
// stage loads its own time: 30 frames to the centre, 60 at rest, 30 to the basket, 120 calls in
// all. Stage 0 then delivers. An unselected object with stage and time both 0 would be delivered
// at once, so call this only for objects in flight.
int ItemType::SendSpecialToBasket() {
  if (Selected || SelectedTime < 0) return 0;
  float scale = 1;
  float rotation = 0;
  if (SpecialStage == 3) {
    if (!ItemFoundFX.On) ItemFoundFX.Start(static_cast<int>(CenterX), static_cast<int>(CenterY));
    // Grows from 0 at time 30 to about 0.97 at time 1, while the turn shrinks from 180 to 6
    // degrees.
    scale = 1 - SelectedTime / FLIGHT_TO_CENTRE_FRAMES;
    rotation = SelectedDX > 0 ? -6 * SelectedTime : 6 * SelectedTime;
  } else if (SpecialStage == 2) {
    if (SelectedTime == FLIGHT_REST_FRAMES) SelectedDX = SelectedDY = 0;
  } else if (SpecialStage == 1) {
    // The step is worked out once, on the first frame of the stage; dividing a shrinking distance
    // by 30 on later frames would never reach the target.
    if (SelectedTime == FLIGHT_TO_BASKET_FRAMES) {
      float dx = X, dy = Y;
      bool moves = true;
      if (TypeOfItem == TOOL_ITEM) {
        dx = TOOLS_PLACE_X, dy = TOOLS_PLACE_Y;
      } else if (TypeOfItem == HINT_ITEM) {
        dx = static_cast<float>(ScenesList.BearsFoundCenterX);
        dy = static_cast<float>(ScenesList.BearsFoundY);
      } else if (TypeOfItem == CLUE_ITEM || FileName == "^Clue Book") {
        dx = CLUE_PLACE_X, dy = CLUE_PLACE_Y;
      } else {
        moves = false;
      }
      SelectedDX = moves ? (dx - X) / FLIGHT_TO_BASKET_FRAMES : 0;
      SelectedDY = moves ? (dy - Y) / FLIGHT_TO_BASKET_FRAMES : 0;
    }
    scale = SelectedTime / FLIGHT_TO_BASKET_FRAMES;
    rotation = -6 * SelectedTime;
  }
  if (SelectedTime > 0 && SpecialStage > 0) {
    X += SelectedDX;
    Y += SelectedDY;
    if (Image) {
      plat::SetScale(scale, scale);
      plat::SetRotation(rotation);
      Image->MidHandle();
      plat::DrawImage(Image, X, Y, 0);
      plat::SetRotation(0);
      // The handle goes back to the corner because the turn needed it in the middle.
      Image->SetHandle(0, 0);
    }
    SelectedTime -= 1;
  }
  plat::SetScale(1, 1);
  if (SelectedTime != 0) return 0;
  if (SpecialStage > 0) {
    --SpecialStage;
    if (SpecialStage == 2) SelectedTime = FLIGHT_REST_FRAMES;
    if (SpecialStage == 1) SelectedTime = FLIGHT_TO_BASKET_FRAMES;
  }
  if (SpecialStage == 0) {
    // When IsSpotDiff holds, only a hint is delivered; other kinds end their flight without a
    // reward.
    if (!ScenesList.IsSpotDiff(-1)) {
      PutItemInBasket();
      if (FileName == "^Clue Book") ItemAtLocketFX.Start(690, 740);
      if (TypeOfItem == TOOL_ITEM) {
        ToolAtListFX.Start(1);
        PlayEffect(ToolInBasketSound);
      }
      if (TypeOfItem == CLUE_ITEM) ClueAtListFX.Start(1);
    } else if (TypeOfItem == HINT_ITEM) {
      PutItemInBasket();
    }
  }
  return 0;
}

int ItemType::PutItemInBasket() {
  SelectedTime = 0;
  Selected = 1;
  if (TypeOfItem != GEM_ITEM) PlayersList.SetTabletEntryFound(ItemNo);
  switch (TypeOfItem) {
    case DEDICATED_ITEM:
      if (FileName == "^Clue Book") PlayersList.SetClueBookFound(1);
      break;
    case TOOL_ITEM:
      PlayersList.SetToolFoundByName(FileName, 1);
      PlayersList.AddScore(SCORE_TOOL);
      break;
    case HINT_ITEM:
      HintAtBearCounterFX.Start(0);
      PlayersList.AddHintsFound(1);
      PlayersList.AddScore(SCORE_HINT);
      HintWindow.ResetCharge();
      break;
    case GEM_ITEM:
      PlayersList.RemoveGemItem(ItemNo);
      break;
    case CLUE_ITEM:
      PlayersList.AddClueBookPage(1);
      ClueBook.SetCurrPage(PlayersList.GetClueBookPage());
      PlayersList.AddScore(SCORE_CLUE);
      break;
    default:
      break;
  }
  // Must come before the calls below, so that it closes the old message and not the one they set.
  PlayersList.SetCurrHelpMessageDone(1);
  const int scene = ScenesList.GetCurrScene();
  if (scene == TUTORIAL_SCENE) {
    if (FileName == "^Backpack") PlayersList.SetCurrHelpMessage(HELP_FIND_CLUE_BOOK);
    if (FileName == "^Clue Book") PlayersList.SetCurrHelpMessage(HELP_FIND_MOTEL_NOTE);
    if (FileName == "#Motel Note") PlayersList.SetCurrHelpMessage(HELP_OPEN_CLUE_BOOK);
    if (FileName == "%Bear") PlayersList.SetCurrHelpMessage(HELP_USE_HINT);
  }
  if (scene == TOOL_TUTORIAL_SCENE && FileName == "$Crow Bar") {
    PlayersList.SetCurrHelpMessage(HELP_USE_CROW_BAR);
  }
  return 0;
}
