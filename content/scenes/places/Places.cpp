// The painted places of the hidden-object and spot-the-difference scenes, each by its own
// painter: one scene, one place.
#include "scenes/places/Places.h"

#include <map>
#include <stdexcept>
#include <string>

#include "scenes/Sprite.h"
#include "scenes/places/PlacePainters.h"
#include "scenes/places/SetPieces.h"

namespace content::scenes::places {

namespace {

using Painter = void (*)(PlaceCanvas&);

// The table is built on the first call and then shared by HasPlace and PaintScenePlace. Scene
// numbers have gaps, so a number between two entries, such as 5, may have no painter.
const std::map<int, Painter>& Painters() {
  static const std::map<int, Painter> painters = {
      {1, PaintMotelOffice},         {2, PaintMarigoldDiner},
      {3, PaintDinerTerrace},        {4, PaintBoatShed},
      {7, PaintPellamStudy},         {8, PaintGreenhouse},
      {9, PaintHerbarium},           {11, PaintAttic},
      {12, PaintTownLibrary},        {13, PaintReadingRoom},
      {14, PaintArchiveCellar},      {16, PaintLisavetParlour},
      {17, PaintBookbinderWorkshop}, {18, PaintRangerStation},
      {19, PaintPineForest},         {20, PaintForestCamp},
      {22, PaintFireLookout},        {24, PaintRiverLanding},
      {25, PaintFerryHouse},         {26, PaintOldMill},
      {27, PaintTinkerWorkshop},     {29, PaintLanternBridge},
      {30, PaintMountainInn},        {31, PaintFieldLaboratory},
      {32, PaintSeedVault},          {33, PaintApothecary},
      {35, PaintColdStorage},        {36, PaintMountainPass},
      {37, PaintHermitCabin},        {38, PaintCliffVillage},
      {40, PaintWeaverHouse},        {42, PaintTempleSteps},
      {44, PaintSacredGarden},       {45, PaintMachineHall},
      {46, PaintPellamRefuge},
  };
  return painters;
}

}  // namespace

bool HasPlace(int scene) {
  return Painters().count(scene) > 0;
}

Painting PaintScenePlace(int scene, int width, int height, int top, int bottom, SceneRandom& rng,
                         EmojiSource& emoji, const std::set<uint32_t>& avoid) {
  auto it = Painters().find(scene);
  if (it == Painters().end())
    throw std::runtime_error("scene " + std::to_string(scene) + " has no place painter");
  // The canvas is declared before pc because PlaceCanvas keeps only a reference to it, and its
  // pixels are read after the painter is done.
  CairoCanvas canvas(width, height);
  PlaceCanvas pc(canvas, top, bottom, rng, emoji);
  // Landmark checks this set while the painter runs, so it has to be filled before the call below.
  pc.Avoid(avoid);
  it->second(pc);
  // Stand and Lie drop unusable surfaces silently; this is where a place that lost all of them,
  // for instance in a very small picture, is reported.
  if (pc.surfaces().empty())
    throw std::runtime_error("scene " + std::to_string(scene) + ": the place has no surfaces");
  Painting p;
  p.surfaces = pc.surfaces();
  p.image = canvas.ToRgba();
  // Grain goes on the finished pixels and takes rng after the painter has drawn from it, so moving
  // this step would change the random sequence.
  AddGrain(p.image, rng, 10);
  return p;
}

}  // namespace content::scenes::places
