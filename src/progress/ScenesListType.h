// The scene catalogue: scene kinds, play-screen drawing, the level clock and best times.
#pragma once

class ScenesListType {
 public:
};
