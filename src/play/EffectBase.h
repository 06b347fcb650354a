// What every effect of play holds and does: its picture, whether it runs, and one frame of its
// drawing; and the animated effects' cell, place and wait.
#pragma once

#include "platform/Image.h"

class EffectBase {
 public:
  virtual ~EffectBase() = default;
  plat::ImagePtr Image;
  int On = 0;
  // Draws this frame of the effect and steps it on; `scale` is the size of the picture where the
  // effect has one.
  virtual void Draw(float scale) = 0;

 protected:
  EffectBase() = default;
  EffectBase(const EffectBase&) = default;
  EffectBase& operator=(const EffectBase&) = default;
};

// An effect that plays the cells of a picture strip one after another.
class AnimatedEffect : public EffectBase {
 public:
  int Frame = 0;
  float X = 0, Y = 0;
  int Wait = 0;

 protected:
  AnimatedEffect() = default;
  AnimatedEffect(float x, float y) : X(x), Y(y) {}
};
