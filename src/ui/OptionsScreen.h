// The options screen: music and effect sliders, the full-screen box, and the help and credits
// pages.
#pragma once

// Runs while the options screen is the game state; back to the main menu, saving the options.
void OptionsScreen();
// The volume a slider knob dragged to cursor x gives: 0.1 per 23 pixels right of the track start,
// 0..1.
float SliderVolumeAt(float cursorX);
