// The painted places of the hidden-object and spot-the-difference scenes, each by its own
// painter: one scene, one place.
#pragma once

#include <cstdint>
#include <set>

#include "common/Random.h"
#include "scenes/EmojiSource.h"
#include "scenes/ScenePainter.h"

namespace content::scenes::places {

// Paints scene `scene`'s place at `width` x `height` (the full screen or one copy of a
// spot-the-difference picture); objects must stay inside [top, bottom). Landmarks never show a
// picture from `avoid`.
Painting PaintScenePlace(int scene, int width, int height, int top, int bottom, SceneRandom& rng,
                         EmojiSource& emoji, const std::set<uint32_t>& avoid);

}  // namespace content::scenes::places
