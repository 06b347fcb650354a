// The game's table of scene kinds and episodes, under the names the generator and the checker use.
#pragma once

#include "formats/SceneKinds.h"

namespace content {

using formats::EpisodeOfScene;
using formats::kFirstEpisode;
using formats::KindOfScene;
using formats::kLastEpisode;
using formats::SceneKind;

}  // namespace content
