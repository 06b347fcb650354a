// Visual effect ItemAtLocketFX.
#pragma once

class ItemAtLocketFXType {
 public:
};
