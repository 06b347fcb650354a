// What a player does with the mouse in a session: clicking buttons and reaching scene objects.
#include "harness/PlayerMoves.h"

#include <optional>

#include "harness/ScenePoints.h"
#include "play/ItemListType.h"
#include "ui/ButtonType.h"
#include "ui/ImageButton.h"

namespace harness {

// Plays the mouse for a test session. Helpers that take a session read the game's lists inside
// OnGameThread, copy what they need into locals, and send any click through ClickAt, which runs
// two frames after the move and two after the click. ObjectFound takes no session and reads
// ItemList directly.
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
  std::optional<Point> at;
  s.OnGameThread([&] { at = ObjectPoint(i); });
  // px and py keep their old values when no point is found.
  if (!at) return false;
  px = at->x;
  py = at->y;
  return true;
}

bool ClickObject(GameSession& s, int i) {
  float x = 0, y = 0;
  if (!ReachablePoint(s, i, x, y)) return false;
  ClickAt(s, x, y);
  return true;
}

bool ObjectFound(int i) {
  // An object still flying has a SelectedTime other than 0.
  return ItemList.Items[i].Selected == 1 && ItemList.Items[i].SelectedTime == 0;
}

std::vector<int> UnfoundListed(GameSession& s) {
  std::vector<int> left;
  s.OnGameThread([&] {
    for (int i = 0; i < ItemList.ItemCount; ++i) {
      const ItemType& item = ItemList.Items[i];
      // Flying objects are left out too, so an empty result does not mean that everything has
      // arrived.
      if (item.Selectable && !item.Selected && item.SelectedTime == 0 && !item.IsHint())
        left.push_back(i);
    }
  });
  return left;
}

}  // namespace harness
