// Visual effect ClueAtListFX.
#pragma once

class ClueAtListFXType {
 public:
};
