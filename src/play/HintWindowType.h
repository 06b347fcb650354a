// The recharging hint window in the middle of the player area.
#pragma once

class HintWindowType {
 public:
};
