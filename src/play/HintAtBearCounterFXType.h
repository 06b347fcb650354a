// Visual effect HintAtBearCounterFX.
#pragma once

class HintAtBearCounterFXType {
 public:
};
