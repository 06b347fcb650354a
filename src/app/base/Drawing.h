// Small shared drawing and formatting helpers: rounded rectangles and clock texts.
#pragma once

#include <cstdint>
#include <string>

void DrawRoundedRect(int x, int y, int width, int height, int corner);
std::string FormatHMS(int64_t ms);
std::string FormatMS(int64_t ms);
