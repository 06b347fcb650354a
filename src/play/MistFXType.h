// Visual effect MistFX.
#pragma once

class MistFXType {
 public:
};
