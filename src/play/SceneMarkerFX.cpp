// A strip of 32 x 32 cells drawn additively at a place in the scene, stepped every few frames.
#include "play/SceneMarkerFX.h"

#include "play/EffectDrawing.h"

void SceneMarkerFX::LoadStrip(const char* path, int size, int frames) {
  Image = LoadEffectStrip(path, size, size, frames, true);
}

bool SceneMarkerFX::DrawAndStep(int frames, int waitFrames) {
  if (Frame >= 0 && Frame < frames) DrawAdditiveFrame(Image, X, Y, Frame, 8);
  if (++Wait <= waitFrames) return false;
  Wait = 0;
  Frame += Dir;
  return true;
}
