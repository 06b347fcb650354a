// How hard the hunt of a hidden-object scene is: it grows with the story, episode by episode,
// while the tutorial stays as easy as it was.
#pragma once

#include <string>

namespace content::scenes {

struct HuntDifficulty {
  double progress = 0;         // 0 in the first episode (and the tutorial), 1 in the last
  double sizeScale = 1;        // listed objects' size, against the first episode's
  double minVisibleShare = 0;  // of a listed object's solid pixels that others leave uncovered
  double camouflage = 0;       // how far a listed object's colours lean to what lies under it
  int decoys = 0;              // look-alikes of listed objects laid about as clutter
  int tucks = 0;               // finds with something set down partly in front of them
};

HuntDifficulty HuntDifficultyOf(int scene);

// Something that looks much like `name` at a glance (same outline or colour), or "" when the
// vocabulary has nothing close.
std::string LookAlikeOf(const std::string& name);

}  // namespace content::scenes
