// The painters of the places, one per scene, grouped by the part of the story they belong to.
#pragma once

#include "scenes/places/PlaceCanvas.h"

namespace content::scenes::places {

// The places of the first three episodes (places/early/).
void PaintMotelOffice(PlaceCanvas& pc);     // scene 1
void PaintMarigoldDiner(PlaceCanvas& pc);   // scene 2
void PaintDinerTerrace(PlaceCanvas& pc);    // scene 3
void PaintBoatShed(PlaceCanvas& pc);        // scene 4
void PaintPellamStudy(PlaceCanvas& pc);     // scene 7
void PaintGreenhouse(PlaceCanvas& pc);      // scene 8
void PaintHerbarium(PlaceCanvas& pc);       // scene 9
void PaintAttic(PlaceCanvas& pc);           // scene 11
void PaintTownLibrary(PlaceCanvas& pc);     // scene 12
void PaintReadingRoom(PlaceCanvas& pc);     // scene 13
void PaintArchiveCellar(PlaceCanvas& pc);   // scene 14
void PaintLisavetParlour(PlaceCanvas& pc);  // scene 16

// The places of the fourth and fifth episodes (places/middle/).
void PaintBookbinderWorkshop(PlaceCanvas& pc);  // scene 17
void PaintRangerStation(PlaceCanvas& pc);       // scene 18
void PaintPineForest(PlaceCanvas& pc);          // scene 19
void PaintForestCamp(PlaceCanvas& pc);          // scene 20
void PaintFireLookout(PlaceCanvas& pc);         // scene 22
void PaintRiverLanding(PlaceCanvas& pc);        // scene 24
void PaintFerryHouse(PlaceCanvas& pc);          // scene 25
void PaintOldMill(PlaceCanvas& pc);             // scene 26
void PaintTinkerWorkshop(PlaceCanvas& pc);      // scene 27
void PaintLanternBridge(PlaceCanvas& pc);       // scene 29
void PaintMountainInn(PlaceCanvas& pc);         // scene 30

// The places of the last three episodes (places/late/).
void PaintFieldLaboratory(PlaceCanvas& pc);  // scene 31
void PaintSeedVault(PlaceCanvas& pc);        // scene 32
void PaintApothecary(PlaceCanvas& pc);       // scene 33
void PaintColdStorage(PlaceCanvas& pc);      // scene 35
void PaintMountainPass(PlaceCanvas& pc);     // scene 36
void PaintHermitCabin(PlaceCanvas& pc);      // scene 37
void PaintCliffVillage(PlaceCanvas& pc);     // scene 38
void PaintWeaverHouse(PlaceCanvas& pc);      // scene 40
void PaintTempleSteps(PlaceCanvas& pc);      // scene 42
void PaintSacredGarden(PlaceCanvas& pc);     // scene 44
void PaintMachineHall(PlaceCanvas& pc);      // scene 45
void PaintPellamRefuge(PlaceCanvas& pc);     // scene 46

}  // namespace content::scenes::places
