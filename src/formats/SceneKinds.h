// The kind of play and the episode of each scene number, fixed by the game: the game, the content
// generator and its checker all read this one table.
#pragma once

namespace formats {

// In the order of the game's own numbers for them (its scene types 0 to 5).
enum class SceneKind : int { Hidden, Vertical, Horizontal, Mirrored, OddOneOut, Puzzle };

constexpr int kSceneCount = 47;
// The tutorial opens the game; the last scene closes it.
constexpr int kTutorialScene = 0;
constexpr int kLastScene = kSceneCount - 1;

// The game decides a scene's kind by its number alone, so the content must follow the same table.
constexpr SceneKind KindOfScene(int scene) {
  switch (scene) {
    case 8:
    case 13:
    case 32:
    case 38:
    case 44:
      return SceneKind::Vertical;
    case 3:
    case 19:
    case 26:
      return SceneKind::Horizontal;
    case 16:
    case 24:
    case 29:
      return SceneKind::Mirrored;
    case 6:
    case 21:
    case 41:
      return SceneKind::OddOneOut;
    case 5:
    case 10:
    case 15:
    case 23:
    case 28:
    case 34:
    case 39:
    case 43:
      return SceneKind::Puzzle;
    default:
      return SceneKind::Hidden;
  }
}

// The first scene of a kind, where the heroine explains it; -1 when no scene has it.
constexpr int FirstSceneOfKind(SceneKind kind) {
  for (int scene = 0; scene < kSceneCount; ++scene) {
    if (KindOfScene(scene) == kind) return scene;
  }
  return -1;
}

// The episode a scene is played in: level i plays scene i, and the episodes are six levels long
// but for the last, which has five.
constexpr int EpisodeOfScene(int scene) {
  return scene < 42 ? scene / 6 + 1 : 8;
}
constexpr int kFirstEpisode = 1, kLastEpisode = 8;

}  // namespace formats
