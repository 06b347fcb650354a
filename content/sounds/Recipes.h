// The sound recipes: each family of effects lists its sounds with their levels.
#pragma once

#include <vector>

#include "sounds/Synth.h"

namespace content::sounds {

constexpr int kEffectRate = 44100;

struct Recipe {
  const char* name;  // file name without ".ogg", as the game loads it
  double peakDb;     // loudest sample after levelling, in dBFS
  synth::Sound (*make)();
};

// Menus, keys, pages and whooshes.
const std::vector<Recipe>& InterfaceRecipes();
// Finding, tools, hints and the level end.
const std::vector<Recipe>& PlayRecipes();
// Thunder and fireworks.
const std::vector<Recipe>& SkyRecipes();

// "Pellam Vantorum": the looping background music, interleaved stereo.
std::vector<float> RenderMusic(int rate);

}  // namespace content::sounds
