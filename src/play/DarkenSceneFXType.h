// Visual effect DarkenSceneFX.
#pragma once

class DarkenSceneFXType {
 public:
};
