// The image buttons of the options screen.
#pragma once

class TOptionsButton {
 public:
};
