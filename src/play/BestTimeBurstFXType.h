// Visual effect BestTimeBurstFX.
#pragma once

class BestTimeBurstFXType {
 public:
};
