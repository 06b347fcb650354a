// Visual effect HintSceneFX.
#pragma once

class HintSceneFXType {
 public:
};
