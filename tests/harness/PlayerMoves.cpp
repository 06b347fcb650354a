// What a player does with the mouse in a session: clicking buttons and reaching scene objects.
#include "harness/PlayerMoves.h"

#include "app/MouseType.h"
#include "play/ItemListType.h"
#include "progress/ScenesListType.h"
#include "ui/ButtonType.h"
#include "ui/ImageButton.h"

namespace harness {

void ClickAt(GameSession& s, float x, float y) {
  s.MoveTo(x, y);
  s.RunFrames(2);
  s.Click(x, y);
  s.RunFrames(2);
}

void ClickTextButton(GameSession& s, int index) {
  float x = 0, y = 0;
  s.OnGameThread([&] {
    x = ButtonList[index].X + ButtonList[index].Width / 2;
    y = ButtonList[index].Y + ButtonList[index].Height / 2;
  });
  ClickAt(s, x, y);
}

void ClickImageButton(GameSession& s, const ImageButton& b) {
  ClickAt(s, float(b.X + b.Width / 2), float(b.Y + b.Height / 2));
}

int ItemNamed(GameSession& s, const std::string& fileName) {
  int n = -1;
  s.OnGameThread([&] { n = ItemList.GetItemNoFromFileName(fileName); });
  return n;
}

bool ReachablePoint(GameSession& s, int i, float& px, float& py) {
  bool found = false;
  s.OnGameThread([&] {
    if (i < 0 || i >= ItemList.ItemCount) return;
    const ItemType& item = ItemList.Items[i];
    const int tipW = Mouse.TipImage ? Mouse.TipImage->Width() : 1;
    const int tipH = Mouse.TipImage ? Mouse.TipImage->Height() : 1;
    for (int y = int(item.Y); y < int(item.Y) + item.Height && !found; y += 2) {
      for (int x = int(item.X); x < int(item.X) + item.Width && !found; x += 2) {
        if (!ScenesListType::MouseInSceneArea(float(x), float(y))) continue;
        if (!item.TipCovers(Mouse.TipImage, float(x), float(y))) continue;
        bool covered = false;
        for (int j = i + 1; j < ItemList.ItemCount && !covered; ++j) {
          const ItemType& above = ItemList.Items[j];
          // The box first: the pixel test is dear under the sanitizers.
          covered = above.Selectable && !above.Selected && above.SelectedTime == 0 &&
                    x + tipW > int(above.X) && x < int(above.X) + above.Width &&
                    y + tipH > int(above.Y) && y < int(above.Y) + above.Height &&
                    above.TipCovers(Mouse.TipImage, float(x), float(y));
        }
        if (!covered) {
          px = float(x);
          py = float(y);
          found = true;
        }
      }
    }
  });
  return found;
}

bool ClickObject(GameSession& s, int i) {
  float x = 0, y = 0;
  if (!ReachablePoint(s, i, x, y)) return false;
  ClickAt(s, x, y);
  return true;
}

bool ObjectFound(int i) {
  return ItemList.Items[i].Selected == 1 && ItemList.Items[i].SelectedTime == 0;
}

std::vector<int> UnfoundListed(GameSession& s) {
  std::vector<int> left;
  s.OnGameThread([&] {
    for (int i = 0; i < ItemList.ItemCount; ++i) {
      const ItemType& item = ItemList.Items[i];
      if (item.Selectable && !item.Selected && item.SelectedTime == 0 && !item.IsHint())
        left.push_back(i);
    }
  });
  return left;
}

}  // namespace harness
