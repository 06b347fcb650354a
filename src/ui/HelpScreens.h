// The ten help pages opened from the options screen.
#pragma once

constexpr int HELP_PAGE_COUNT = 10;

void HelpScreens();
