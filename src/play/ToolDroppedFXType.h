// Visual effect ToolDroppedFX.
#pragma once

class ToolDroppedFXType {
 public:
};
