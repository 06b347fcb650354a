// The pictures of keys and controller buttons that the interface shows where it names one: the
// face buttons as each make draws them, any other button or key as a cap with its name.
#pragma once

#include "app/base/Controls.h"
#include "platform/Input.h"

// Draws, with its top left at (x, y) and `height` tall, a keyboard key or a controller button;
// returns its width. With draw false it only measures.
float DrawKeyGlyph(int key, float x, float y, float height, bool draw = true);
float DrawPadGlyph(int button, plat::PadStyle style, float x, float y, float height,
                   bool draw = true);
// What the player presses for the action, on the device in use: the controller's button when a
// controller was used last, the key otherwise.
float DrawActionGlyph(ControlAction a, float x, float y, float height, bool draw = true);
// True when the interface shows controller buttons: a controller was the last thing touched.
bool ShowsPadGlyphs();
