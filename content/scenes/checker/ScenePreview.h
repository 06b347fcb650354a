// Composes what a player sees at the start of a scene (picture, objects, obstacles, patches
// or solved puzzle) into one PNG, so authors can judge a scene without starting the game.
#pragma once

#include <string>

namespace content::check {

// Writes "<outDir>/<NN> <folder>.png" for scene `scene` of the game in `gameDir`; returns
// false when the scene's files cannot be read.
bool WriteScenePreview(const std::string& gameDir, int scene, const std::string& outDir);

}  // namespace content::check
