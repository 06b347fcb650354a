// The paused game: its background and its two lines.
#pragma once

#include "platform/Image.h"

void DrawPausedScreen(const plat::ImagePtr& background);
