// The texts of a level's loading screen: the scene's name, the loading line and the percentage.
#pragma once

void DrawLoadingProgress(int total, int current);
