// Visual effect ItemFoundFX.
#pragma once

class ItemFoundFXType {
 public:
};
