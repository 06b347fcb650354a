// The spot-the-difference board: twelve difference pairs built from the scene's objects.
#include "progress/SpotDiffListType.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "app/base/Comfort.h"
#include "app/base/MouseType.h"
#include "platform/Graphics.h"
#include "play/ItemFoundFXType.h"
#include "play/ItemListType.h"
#include "play/TwoToneMarks.h"
#include "progress/PlayersListType.h"
#include "progress/ProgressUi.h"
#include "progress/ScenesListType.h"
#include "ui/HelpMessageType.h"

SpotDiffListType SpotDiffList;

namespace {

// The first spot-the-difference scene teaches the board with its ball.
constexpr int TEACHING_SCENE = 3;
// Compared with the pair's DisplayName after its last character has been cut, so this is the
// trimmed form of the name.
constexpr char TEACHING_DIFFERENCE[] = "Ball";

constexpr float LIST_SCALE = 0.375f;
// The two copies of a horizontal scene are 307 pixels apart; a patch whose
// centre lies below this line belongs to the lower copy.
constexpr float HORZ_COPY_OFFSET = 307;
constexpr float HORZ_LOWER_COPY_Y = 350;
constexpr float VERT_COPY_OFFSET = 512;

// Tests the mouse's tip image, placed at the cursor, against the patch's picture rather than its
// bounding box. The patch position is cut to whole pixels, and a missing image on either side
// counts as no hit.
bool Covers(const plat::ImagePtr& patch, float px, float py, int mx, int my) {
  if (!patch || !Mouse.TipImage) return false;
  const plat::DrawTransform identity;
  return plat::ImagesCollideTransformed(Mouse.TipImage, static_cast<float>(mx),
                                        static_cast<float>(my), 0, identity, patch,
                                        static_cast<float>(static_cast<int>(px)),
                                        static_cast<float>(static_cast<int>(py)), 0, identity);
}

void DrawPatch(const plat::ImagePtr& patch, float x, float y, int mirrored) {
  if (!patch) return;
  // A negative horizontal scale flips the patch. The scale is shared drawing state, so it goes
  // back to 1 afterwards or later images would be drawn flipped too.
  plat::SetScale(mirrored ? -1.0f : 1.0f, 1.0f);
  plat::DrawImage(patch, x, y);
  plat::SetScale(1, 1);
}

// A found difference is ringed on its picture: a shape, not only the patch's change, tells it.
void RingPatch(const plat::ImagePtr& patch, float x, float y, int mirrored) {
  if (!patch) return;
  const float w = float(patch->Width()), h = float(patch->Height());
  const float left = mirrored ? x - w : x;
  DrawTwoToneRing(left + w / 2, y + h / 2, std::max(w, h) / 2 + 6, 5);
}

}  // namespace

int SpotDiffListType::Create() {
  for (int i = 0; i < MAX_SPOTDIFF_LISTS; ++i) SpotDiffs[i].Clear(i);
  HintItemNo = -1;
  return 0;
}

int SpotDiffListType::TransferItemsToSpotDiff() {
  // A board left over from the previous scene must not show through a scene
  // with fewer objects.
  Create();
  // Counts the difference objects without the charm, so a charm in the middle of the item list
  // does not shift the pairing of those after it.
  int a = 0;
  for (int n = 0; n < ItemList.ItemCount; ++n) {
    const ItemType& item = ItemList.Items[n];
    if (item.IsHint()) {
      HintItemNo = n;
      continue;
    }
    // Neighbouring objects form a pair, the even one as side 1 and the odd one as side 2: a = 4
    // and a = 5 both give p = 2. The order of the scene's objects therefore decides the pairs.
    const int p = static_cast<int>(a * 0.5f);
    // With twelve pairs the 25th object (a = 24) gives p = 12 and is the first to be left out.
    if (p >= MAX_SPOTDIFF_LISTS) {
      std::cout << "media\\" << ScenesList.GetCurrFileName() << ": more than "
                << 2 * MAX_SPOTDIFF_LISTS << " difference objects, " << item.FileName << " left out"
                << std::endl;
      ++a;
      continue;
    }
    SpotDiffType& d = SpotDiffs[p];
    d.FileName = item.FileName;
    // The last character of the object's name is dropped. Both objects of a pair write the names,
    // so the second one's remain.
    d.DisplayName = item.DisplayName.empty()
                        ? std::string()
                        : item.DisplayName.substr(0, item.DisplayName.size() - 1);
    if (a % 2 == 0) {
      d.Image1 = item.Image;
      d.Cropped1 = item.Cropped;
      d.Image1X = item.X;
      d.Image1Y = item.Y;
      d.Image1CenterX = item.CenterX;
      d.Image1CenterY = item.CenterY;
      d.Image1Mirrored = 0;
    } else {
      d.Image2 = item.Image;
      d.Cropped2 = item.Cropped;
      d.Image2X = item.X;
      d.Image2Y = item.Y;
      d.Image2CenterX = item.CenterX;
      d.Image2CenterY = item.CenterY;
      d.Image2Mirrored = 0;
    }
    d.Found = 0;
    ++a;
  }
  // A fresh start of the first board (the loader clears the tablet of a level
  // that is not being rebuilt) brings the help that explains it.
  const bool freshTablet =
      !PlayersList.GetRestoreNeeded() || PlayersList.GetTabletEntriesCount() == 0;
  if (ScenesList.GetCurrScene() == TEACHING_SCENE && freshTablet) {
    PlayersList.SetCurrHelpMessage(HELP_SPOT_THE_BALL);
  }
  return 0;
}

// Needs a board already filled by TransferItemsToSpotDiff, which resets Found and the patches. The
// tablet does not record which side was clicked, so side 1 takes over side 2's version for each
// pair. A pair listed twice is skipped the second time, as another swap in a mirrored scene would
// move the patch by its width again.
void SpotDiffListType::RestoreFoundPairs() {
  const int count = PlayersList.GetTabletEntriesCount();
  for (int t = 0; t < count && t < PlayersList.GetMaxTabletEntries(); ++t) {
    const int p = PlayersList.GetTabletEntryNo(t);
    // A damaged profile may name a pair the board does not have.
    if (p < 0 || p >= MAX_SPOTDIFF_LISTS || SpotDiffs[p].Found) continue;
    SpotDiffs[p].Found = 1;
    SwapFoundItems(p, 1);
  }
}

// Overwrites one side's images and position with those derived from the other. The centre stays as
// loaded, so it still tells where the clicked side lies. In a scene of none of the three layouts
// below, the images change and the position stays.
int SpotDiffListType::SwapFoundItems(int i, int side) {
  if (i < 0 || i >= MAX_SPOTDIFF_LISTS) return 0;
  SpotDiffType& d = SpotDiffs[i];
  // The clicked side takes the other side's version, so both pictures agree.
  plat::ImagePtr& image = side == 1 ? d.Image1 : d.Image2;
  plat::ImagePtr& cropped = side == 1 ? d.Cropped1 : d.Cropped2;
  float& x = side == 1 ? d.Image1X : d.Image2X;
  float& y = side == 1 ? d.Image1Y : d.Image2Y;
  int& mirrored = side == 1 ? d.Image1Mirrored : d.Image2Mirrored;
  const float centreY = side == 1 ? d.Image1CenterY : d.Image2CenterY;
  const plat::ImagePtr& otherImage = side == 1 ? d.Image2 : d.Image1;
  const plat::ImagePtr& otherCropped = side == 1 ? d.Cropped2 : d.Cropped1;
  const float otherX = side == 1 ? d.Image2X : d.Image1X;
  const float otherY = side == 1 ? d.Image2Y : d.Image1Y;

  image = otherImage;
  cropped = otherCropped;
  if (ScenesList.IsSpotDiffHorz(-1)) {
    x = otherX;
    // A clicked patch with its centre at y = 500 is in the lower copy, so another side at y = 180
    // puts it at 487. Side numbers do not tell upper from lower here; the centre does.
    y = centreY >= HORZ_LOWER_COPY_Y ? otherY + HORZ_COPY_OFFSET : otherY - HORZ_COPY_OFFSET;
  } else if (ScenesList.IsSpotDiffMirr(-1)) {
    // Drawn flipped, the patch grows leftwards from its x.
    x += image ? static_cast<float>(image->Width()) : 0;
    mirrored = 1;
    y = otherY;
  } else if (ScenesList.IsSpotDiffVert(-1)) {
    // Side 1 is the left copy: with side 2 at x = 700 it goes to 188, and the other way round 188
    // becomes 700.
    x = side == 1 ? otherX - VERT_COPY_OFFSET : otherX + VERT_COPY_OFFSET;
    mirrored = 0;
    y = otherY;
  }
  return 0;
}

// The order of the tests matters: first the hit, then the lesson, then whether the pair is already
// found. A miss leaves `refused` alone, so the caller goes on to other patches, while a refusal
// ends its search.
bool SpotDiffListType::CheckSide(int i, int side, int mx, int my, bool& refused) {
  SpotDiffType& d = SpotDiffs[i];
  const plat::ImagePtr& patch = side == 1 ? d.Cropped1 : d.Cropped2;
  if (!Covers(patch, side == 1 ? d.Image1X : d.Image2X, side == 1 ? d.Image1Y : d.Image2Y, mx,
              my)) {
    return false;
  }
  // Until the lesson's help is done, a hit on another difference is refused. The hit on the taught
  // one ends the lesson and then counts as a normal find.
  if (ScenesList.GetCurrScene() == TEACHING_SCENE && !PlayersList.IsCurrHelpMessageDone()) {
    if (d.DisplayName != TEACHING_DIFFERENCE) {
      refused = true;
      return false;
    }
    PlayersList.SetCurrHelpMessageDone(1);
  }
  // A found pair does not take the click, so an unfound patch overlapping it can still be reached.
  if (d.Found) return false;
  d.Found = 1;
  PlayersList.AddScore(1);
  SwapFoundItems(i, side);
  const float cx = side == 1 ? d.Image1CenterX : d.Image2CenterX;
  const float cy = side == 1 ? d.Image1CenterY : d.Image2CenterY;
  ItemFoundFX.Start(static_cast<int>(cx), static_cast<int>(cy));
  // Stores the pair number, which RestoreFoundPairs later uses as an index into SpotDiffs.
  PlayersList.AddTabletItem(i, -1, 1);
  return true;
}

// Returns the number of the pair found, the charm's index in ItemList, or -1. Pairs are tried from
// last to first, the reverse of the drawing order, so a later pair drawn on top gets the click
// first. The charm is tried after all of them.
int SpotDiffListType::CheckCurrFoundItem() {
  const int mx = static_cast<int>(Mouse.X);
  const int my = static_cast<int>(Mouse.Y);
  for (int i = MAX_SPOTDIFF_LISTS - 1; i >= 0; --i) {
    bool refused = false;
    if (CheckSide(i, 1, mx, my, refused)) return i;
    if (refused) return -1;
    if (CheckSide(i, 2, mx, my, refused)) return i;
    if (refused) return -1;
  }
  if (!ItemList.ValidIndex(HintItemNo)) return -1;
  ItemType& hint = ItemList.Items[HintItemNo];
  // A charm already on its way to the counter is not found twice.
  if (hint.Selected || hint.SelectedTime != 0) return -1;
  if (hint.Check() != 1) return -1;
  // The tablet's reserved last entry remembers the charm, so a rebuilt level
  // does not offer it again; it is marked found when it lands.
  PlayersList.AddTabletItem(HintItemNo, ItemType::HINT_ITEM, 0);
  return HintItemNo;
}

// Maps the cursor to the matching spot in the other copy. Mirrored: mx = 200 gives x = 794. One
// above the other: my = 100 gives y = 380 and my = 400 gives 60. Side by side: mx = 100 gives x =
// 582 and mx = 600 gives 58.
void SpotDiffListType::SecondCursorAt(int mx, int my, float& x, float& y) {
  if (ScenesList.IsSpotDiffMirr(-1)) {
    x = static_cast<float>(1024 - mx - 30);
    y = static_cast<float>(my - 30);
  } else if (ScenesList.IsSpotDiffHorz(-1)) {
    x = static_cast<float>(mx - 25);
    y = static_cast<float>(my < 325 ? my + 310 - 30 : my - 310 - 30);
  } else {
    x = static_cast<float>(mx < 512 ? mx + 512 - 30 : mx - 512 - 30);
    y = static_cast<float>(my - 30);
  }
}

int SpotDiffListType::Draw() {
  for (const SpotDiffType& d : SpotDiffs) {
    DrawPatch(d.Cropped1, d.Image1X, d.Image1Y, d.Image1Mirrored);
    DrawPatch(d.Cropped2, d.Image2X, d.Image2Y, d.Image2Mirrored);
  }
  for (const SpotDiffType& d : SpotDiffs) {
    if (!d.Found) continue;
    RingPatch(d.Cropped1, d.Image1X, d.Image1Y, d.Image1Mirrored);
    RingPatch(d.Cropped2, d.Image2X, d.Image2Y, d.Image2Mirrored);
  }
  if (ItemList.ValidIndex(HintItemNo) && !ItemList.Items[HintItemNo].Selected) {
    ItemList.Items[HintItemNo].Draw();
  }
  if (Mouse.SpotDiffMouse2) {
    float x = 0, y = 0;
    SecondCursorAt(static_cast<int>(Mouse.X), static_cast<int>(Mouse.Y), x, y);
    const float scale = formats::PointerScale(Comfort.Pointer);
    if (scale == 1) {
      plat::DrawImage(Mouse.SpotDiffMouse2, x, y);
    } else {
      // Grown about the point it marks, which SecondCursorAt puts this far inside the picture.
      const float markX = ScenesList.IsSpotDiffHorz(-1) ? 25.0f : 30.0f, markY = 30.0f;
      float sx = 1, sy = 1;
      plat::GetScale(sx, sy);
      plat::SetScale(scale, scale);
      plat::DrawImage(Mouse.SpotDiffMouse2, x + markX * (1 - scale), y + markY * (1 - scale));
      plat::SetScale(sx, sy);
    }
  }
  return 0;
}

int SpotDiffListType::DrawTabletEntries() {
  for (int n = 1; n <= MAX_SPOTDIFF_LISTS; ++n) {
    const SpotDiffType& place = SpotDiffs[n - 1];
    if (n <= 9) {
      progress_ui::DrawText(" " + std::to_string(n) + ":", 1, place.ListX - 30, place.ListY,
                            LIST_SCALE, 0);
    } else {
      progress_ui::DrawText(std::to_string(n) + ":", 1, place.ListX - 40, place.ListY, LIST_SCALE,
                            0);
    }
  }
  int next = 0;
  for (const SpotDiffType& d : SpotDiffs) {
    if (!d.Found) continue;
    const SpotDiffType& place = SpotDiffs[next++];
    progress_ui::DrawTextInWidth(d.DisplayName, 1, place.ListX, place.ListY, LIST_SCALE,
                                 float(SpotDiffType::SPOTDIFF_ENTRY_ROOM));
  }
  return 0;
}

int SpotDiffListType::FirstUnfoundPair() const {
  for (int i = 0; i < MAX_SPOTDIFF_LISTS; ++i) {
    // A place without a side 1 patch is an unused one, so a scene with fewer than twelve pairs can
    // still come to -1.
    if (!SpotDiffs[i].Found && SpotDiffs[i].Cropped1) return i;
  }
  return -1;
}
