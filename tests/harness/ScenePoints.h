// Where on the screen a player clicks to reach what they see. Everything here runs on the game
// thread: it reads the pictures as the game holds them.
#pragma once

#include <functional>
#include <optional>

#include "platform/Image.h"

class ItemType;

namespace harness {

struct Point {
  float x = 0, y = 0;
};

// Whether the pixel of `image` (drawn at ix, iy under transform t) at (x, y) is solid.
bool SolidAt(const plat::ImagePtr& image, float ix, float iy, const plat::DrawTransform& t, float x,
             float y);
// Whether the cursor's tip at (x, y) touches a solid pixel of `image`.
bool TipOn(const plat::ImagePtr& image, float ix, float iy, const plat::DrawTransform& t, float x,
           float y);
// Where the game sees the pointer after a move to (x, y).
Point Landing(float x, float y);
// The point of a box nearest its middle where `ok` holds where the pointer lands.
std::optional<Point> NearestToMiddle(int left, int top, int width, int height,
                                     const std::function<bool(float, float)>& ok);
// An object a click may still find: selectable, not found, not flying.
bool Findable(const ItemType& item);
// Whether something drawn in front of object i shows at (x, y): a later object still standing,
// listed or not.
bool DrawnInFront(int i, float x, float y);
// A pixel of object i that a player sees (nothing drawn in front of it covers it) and that the
// game's hit test gives to it, nearest its middle.
std::optional<Point> ObjectPoint(int i);
// A solid pixel of one side's patch of pair p that no other difference still to find takes.
std::optional<Point> PatchPoint(int p, int side);
// The board's hint charm where no difference still to find takes the click.
std::optional<Point> BoardCharmPoint();
// A solid pixel of loose piece i, as turned, that no loose piece lying above it covers.
std::optional<Point> PiecePoint(int i);
// A solid pixel of a picture drawn unturned at (ix, iy), nearest its middle.
std::optional<Point> PicturePoint(const plat::ImagePtr& image, int ix, int iy);

}  // namespace harness
