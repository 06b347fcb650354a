// The torn-picture puzzle: pieces, dragging, turning and snapping into place.
#pragma once

class TornPictureType {
 public:
};
