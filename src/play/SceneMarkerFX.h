// A strip of 32 x 32 cells drawn additively at a place in the scene, stepped every few frames.
#pragma once

#include "play/EffectBase.h"

// The hint halo and the two tool marks share this state and stepping; each
// decides what happens at the strip's end.
class SceneMarkerFX : public AnimatedEffect {
 public:
  int Dir = 1;

 protected:
  void LoadStrip(const char* path, int size, int frames);
  // Draws the current cell of a strip of `frames`; after more than
  // `waitFrames` calls moves one cell in Dir and returns true.
  bool DrawAndStep(int frames, int waitFrames);
};
