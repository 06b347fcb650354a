// The 39 text buttons: labels from Buttons.TXT, glow, roll-over sound and click tests.
#pragma once

class ButtonType {
 public:
};
