// Paints the rooms and yards made from a kit of furniture: the tutorial's motel room, whose help
// arrows point into its layout, and the backdrops of the odd-one-out boards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/ContentWriter.h"
#include "common/Random.h"
#include "scenes/EmojiSource.h"

namespace content::scenes {

struct Rgb {
  double r, g, b;
};

enum class Pattern { Plain, Stripes, Dots, Planks, Stone, Tiles };

// What a place looks like. Indoor places get a wall, a floor and furniture; outdoor places a
// sky, hills and trees.
struct Theme {
  bool outdoor = false;
  Rgb wall{0.8, 0.7, 0.55};   // indoor wall or outdoor sky top
  Rgb wall2{0.7, 0.6, 0.45};  // pattern colour or sky bottom
  Rgb floor{0.5, 0.35, 0.2};  // floor or ground
  Pattern wallPattern = Pattern::Plain;
  Pattern floorPattern = Pattern::Planks;
  int windows = 1;                 // indoor: windows; outdoor: 1 = distant mountains
  int shelves = 2;                 // indoor wall shelves; outdoor: rocks and stumps
  int bookcases = 0;               // indoor tall bookcases; outdoor: pine trees (x10)
  bool table = true;               // indoor table; outdoor wooden bench
  int tableX = -1;                 // indoor: left end of the table, -1 for anywhere
  bool rug = false;                // indoor rug; outdoor river
  bool night = false;              // darker, warm lamp light
  std::vector<std::string> decor;  // big things painted into the picture (emoji names)
};

// A line objects can stand on (bottom at y) or an area they can lie in.
struct Surface {
  int x0, x1, y;  // standing line
  int depth = 0;  // > 0: an area from y - depth to y (floor, ground)
};

struct Painting {
  formats::RgbaImage image;
  std::vector<Surface> surfaces;
};

// Paints a place of `width` x `height` pixels (the full screen, or one copy of a
// spot-the-difference picture). Objects must stay inside [top, bottom).
Painting PaintPlace(const Theme& theme, int width, int height, int top, int bottom,
                    SceneRandom& rng, EmojiSource& emoji);

// Subtle paper-and-paint grain, so flat cairo fills look painted.
void AddGrain(formats::RgbaImage& img, SceneRandom& rng, int amount);

}  // namespace content::scenes
