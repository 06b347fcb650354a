// Visual effect ToolAtListFX.
#pragma once

class ToolAtListFXType {
 public:
};
