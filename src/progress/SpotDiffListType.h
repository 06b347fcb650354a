// The spot-the-difference board: twelve difference pairs built from the scene's objects.
#pragma once

class SpotDiffListType {
 public:
};
