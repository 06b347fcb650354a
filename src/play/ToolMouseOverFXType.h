// Visual effect ToolMouseOverFX.
#pragma once

class ToolMouseOverFXType {
 public:
};
