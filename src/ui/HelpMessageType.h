// The heroine's help balloons of the tutorial.
#pragma once

class HelpMessageType {
 public:
};
