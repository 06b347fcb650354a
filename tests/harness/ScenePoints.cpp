// Where on the screen a player clicks to reach what they see: a solid pixel of a find, a patch, a
// piece or a picture, that nothing drawn in front of it covers and that the game's own hit test
// gives to it.
#include "harness/ScenePoints.h"

#include <cmath>

#include "app/base/MouseType.h"
#include "play/ItemListType.h"
#include "play/ToolsListType.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "progress/SpotDiffListType.h"
#include "progress/TornPictureType.h"
#include "ui/ButtonType.h"

namespace harness {

// A one-pixel probe: where it overlaps a picture under the game's own transform, that pixel of
// the picture is solid.
bool SolidAt(const plat::ImagePtr& image, float ix, float iy, const plat::DrawTransform& t, float x,
             float y) {
  static const plat::ImagePtr dot = [] {
    formats::RgbaImage px;
    px.width = px.height = 1;
    px.rgba = {255, 255, 255, 255};
    return plat::CreateImageFromPixels(px, 0);
  }();
  return image && dot && plat::ImagesCollideTransformed(image, ix, iy, 0, t, dot, x, y, 0, {});
}

bool TipOn(const plat::ImagePtr& image, float ix, float iy, const plat::DrawTransform& t, float x,
           float y) {
  return image && Mouse.TipImage &&
         plat::ImagesCollideTransformed(image, ix, iy, 0, t, Mouse.TipImage, float(int(x)),
                                        float(int(y)), 0, {});
}

namespace {

bool OnTextButton(float x, float y) {
  for (int n : {BUTTON_MENU, BUTTON_RECHARGE_HINT, BUTTON_SHOW_TOOLS, BUTTON_SHOW_OBJECTS,
                BUTTON_HINT_WINDOW, BUTTON_CLUE_BOOK, BUTTON_SOLVE_PUZZLE, BUTTON_PUZZLE_DONE}) {
    const ButtonType& b = ButtonList[n];
    if (x >= b.X && x <= b.X + b.Width && y >= b.Y && y <= b.Y + b.Height) return true;
  }
  return false;
}

}  // namespace

// Where the game sees the pointer after a move to (x, y): on a window smaller than the virtual
// screen the pointer lands on a whole window pixel, and the game reads whole virtual pixels.
Point Landing(float x, float y) {
  int px = 0, py = 0;
  MouseType::VirtualToSurface(x, y, px, py);
  float vx = 0, vy = 0;
  MouseType::SurfaceToVirtual(px, py, vx, vy);
  return {float(int(vx)), float(int(vy))};
}

// The point of a box nearest its middle where `ok` holds where the pointer lands, scanning every
// other pixel.
std::optional<Point> NearestToMiddle(int left, int top, int width, int height,
                                     const std::function<bool(float, float)>& ok) {
  const float cx = float(left) + float(width) / 2, cy = float(top) + float(height) / 2;
  std::optional<Point> best;
  float bestD = 0;
  for (int y = top; y < top + height; y += 2) {
    for (int x = left; x < left + width; x += 2) {
      const float d = (float(x) - cx) * (float(x) - cx) + (float(y) - cy) * (float(y) - cy);
      if (best && d >= bestD) continue;
      const Point at = Landing(float(x), float(y));
      if (!ok(at.x, at.y)) continue;
      best = Point{float(x), float(y)};
      bestD = d;
    }
  }
  return best;
}

namespace {

// An obstacle still standing in the scene (its tool not used yet) stops clicks on what it hides.
bool BehindObstacle(float x, float y) {
  for (int i = 0; i < ToolsList.ToolCount; ++i) {
    const ToolType& t = ToolsList.Tools[i];
    if (!ToolsList.UsedInCurrScene(i) || PlayersList.IsToolUsed(i) || !t.IsVanishing()) continue;
    if (TipOn(t.UsedImage, float(t.UsedImageX), float(t.UsedImageY), {}, x, y)) return true;
  }
  return false;
}

}  // namespace

bool Findable(const ItemType& item) {
  return item.Selectable && !item.Selected && item.SelectedTime == 0;
}

// Whether something drawn after object i, in front of it, shows at (x, y): a later object still
// standing, listed or not (the clutter set down in front of a find too).
bool DrawnInFront(int i, float x, float y) {
  for (int j = i + 1; j < ItemList.ItemCount; ++j) {
    const ItemType& above = ItemList.Items[j];
    // Drawn as the scene draws its objects: not found, not flying, with a picture.
    if (above.Selected || above.SelectedTime != 0 || !above.Cropped) continue;
    // The box first: the pixel test is dear under the sanitizers.
    const float ax = float(int(above.X)), ay = float(int(above.Y));
    if (x < ax || y < ay || x >= ax + float(above.Width) || y >= ay + float(above.Height)) continue;
    if (SolidAt(above.Cropped, ax, ay, {}, x, y)) return true;
  }
  return false;
}

std::optional<Point> ObjectPoint(int i) {
  if (!ItemList.ValidIndex(i)) return std::nullopt;
  const ItemType& item = ItemList.Items[i];
  const float ix = float(int(item.X)), iy = float(int(item.Y));
  return NearestToMiddle(int(item.X), int(item.Y), item.Width, item.Height, [&](float x, float y) {
    if (!ScenesListType::MouseInSceneArea(x, y)) return false;
    if (!SolidAt(item.Cropped, ix, iy, {}, x, y) || DrawnInFront(i, x, y)) return false;
    if (!item.TipCovers(Mouse.TipImage, x, y)) return false;
    // The game tries the objects from the highest number down: none above may take the click.
    for (int j = i + 1; j < ItemList.ItemCount; ++j) {
      const ItemType& above = ItemList.Items[j];
      if (Findable(above) && above.TipCovers(Mouse.TipImage, x, y)) return false;
    }
    return !BehindObstacle(x, y);
  });
}

// A solid pixel of one side's patch of pair p that no other difference still to find takes.
std::optional<Point> PatchPoint(int p, int side) {
  const SpotDiffType& d = SpotDiffList.SpotDiffs[p];
  const plat::ImagePtr& patch = side == 1 ? d.Cropped1 : d.Cropped2;
  if (!patch) return std::nullopt;
  const float px = float(int(side == 1 ? d.Image1X : d.Image2X));
  const float py = float(int(side == 1 ? d.Image1Y : d.Image2Y));
  return NearestToMiddle(int(px), int(py), patch->Width(), patch->Height(), [&](float x, float y) {
    if (!ScenesListType::MouseInSceneArea(x, y)) return false;
    if (!SolidAt(patch, px, py, {}, x, y) || !TipOn(patch, px, py, {}, x, y)) return false;
    for (int q = p + 1; q < SpotDiffListType::MAX_SPOTDIFF_LISTS; ++q) {
      const SpotDiffType& o = SpotDiffList.SpotDiffs[q];
      if (o.Found) continue;
      if (TipOn(o.Cropped1, float(int(o.Image1X)), float(int(o.Image1Y)), {}, x, y) ||
          TipOn(o.Cropped2, float(int(o.Image2X)), float(int(o.Image2Y)), {}, x, y))
        return false;
    }
    return true;
  });
}

// The board's hint charm where no difference still to find takes the click.
std::optional<Point> BoardCharmPoint() {
  // The board's charm is not one of the scene's selectable objects: it is taken until found.
  const int h = SpotDiffList.HintItemNo;
  if (!ItemList.ValidIndex(h) || ItemList.Items[h].Selected || ItemList.Items[h].SelectedTime != 0)
    return std::nullopt;
  const ItemType& item = ItemList.Items[h];
  const float ix = float(int(item.X)), iy = float(int(item.Y));
  return NearestToMiddle(int(item.X), int(item.Y), item.Width, item.Height, [&](float x, float y) {
    if (!ScenesListType::MouseInSceneArea(x, y)) return false;
    if (!SolidAt(item.Cropped, ix, iy, {}, x, y) || !item.TipCovers(Mouse.TipImage, x, y))
      return false;
    for (const SpotDiffType& o : SpotDiffList.SpotDiffs) {
      if (o.Found) continue;
      if (TipOn(o.Cropped1, float(int(o.Image1X)), float(int(o.Image1Y)), {}, x, y) ||
          TipOn(o.Cropped2, float(int(o.Image2X)), float(int(o.Image2Y)), {}, x, y))
        return false;
    }
    return true;
  });
}

// A solid pixel of loose piece i, as turned, that no loose piece lying above it covers.
std::optional<Point> PiecePoint(int i) {
  const TornPicturePieceType& p = TornPicture.Pieces[i];
  if (!p.Image) return std::nullopt;
  plat::DrawTransform turned;
  turned.rotation = float(p.Angle);
  int z = 0;
  while (z < TornPicture.PiecesCount && TornPicture.Zorder[z] != i) ++z;
  const int r = int(std::ceil(std::hypot(p.Width, p.Height) / 2));
  return NearestToMiddle(p.CurrX - r, p.CurrY - r, 2 * r, 2 * r, [&](float x, float y) {
    if (!ScenesListType::MouseInSceneArea(x, y) || OnTextButton(x, y)) return false;
    const float cx = float(p.CurrX), cy = float(p.CurrY);
    if (!SolidAt(p.Image, cx, cy, turned, x, y) || !TipOn(p.Image, cx, cy, turned, x, y))
      return false;
    for (int above = 0; above < z; ++above) {
      const TornPicturePieceType& o = TornPicture.Pieces[TornPicture.Zorder[above]];
      plat::DrawTransform t;
      t.rotation = float(o.Angle);
      if (!o.Placed && TipOn(o.Image, float(o.CurrX), float(o.CurrY), t, x, y)) return false;
    }
    return true;
  });
}

// A solid pixel of a picture drawn unturned at (ix, iy), nearest its middle, inside a box.
std::optional<Point> PicturePoint(const plat::ImagePtr& image, int ix, int iy) {
  if (!image) return std::nullopt;
  return NearestToMiddle(ix, iy, image->Width(), image->Height(), [&](float x, float y) {
    return SolidAt(image, float(ix), float(iy), {}, x, y);
  });
}

}  // namespace harness
