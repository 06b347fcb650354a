// One line of a player's tablet: an object (or difference pair) to find, found or not, with its
// gems.
#include "progress/TabletEntryType.h"

#include <string>

#include "platform/Graphics.h"
#include "play/ItemListType.h"
#include "play/ItemType.h"
#include "play/TwoToneMarks.h"
#include "progress/ProgressUi.h"

// Places run down three rows before the next column starts: index 4 stands in the second column,
// second row. ItemNo = -1 marks the entry as empty, and Draw skips it.
void TabletEntryType::Clear(int index) {
  ItemNo = -1;
  TypeOfItem = -1;
  Found = 0;
  GemCount = 0;
  GemItems.fill(-1);
  X = TABLET_ITEM_X + (index / 3) * TABLET_ITEM_WIDTH;
  Y = TABLET_ITEM_Y + (index % 3) * TABLET_ITEM_HEIGHT;
}

void TabletEntryType::CopyContentTo(TabletEntryType& other) const {
  other.ItemNo = ItemNo;
  other.TypeOfItem = TypeOfItem;
  other.Found = Found;
  other.GemCount = GemCount;
  other.GemItems = GemItems;
}

bool TabletEntryType::HoldsGem(int itemNo) const {
  // The second limit keeps the search inside the array even if GemCount is larger than MAX_GEMS.
  for (int g = 0; g < GemCount && g < MAX_GEMS; ++g) {
    if (GemItems[g] == itemNo) return true;
  }
  return false;
}

void TabletEntryType::Draw() const {
  if (ItemNo < 0 || ItemNo >= ItemListType::MAX_ITEMS) return;
  std::string text = ItemList.Items[ItemNo].DisplayName;
  if (TypeOfItem == ItemType::GEM_ITEM) text += " " + std::to_string(GemCount);
  const float x = static_cast<float>(X), y = static_cast<float>(Y);
  if (Found) plat::SetAlpha(0.5f);
  progress_ui::DrawTextInWidth(text, 1, x, y, 0.375f, float(TABLET_ENTRY_ROOM));
  if (Found) plat::SetAlpha(1.0f);
  if (!Found) return;
  // Greyed alone, a found entry differs from the others only by its shade: it is also ticked and
  // struck through.
  float width = 0, middle = 0;
  progress_ui::TextInWidthExtent(text, 1, 0.375f, float(TABLET_ENTRY_ROOM), width, middle);
  constexpr float TICK = 14;
  DrawTwoToneTick(x - TICK - 3, y + middle - TICK / 2, TICK);
  DrawTwoToneLine(x - 1, y + middle, x + width + 1, y + middle, 4);
}
