// One torn piece of a torn-picture puzzle.
#include "progress/TornPicturePieceType.h"

void TornPicturePieceType::Clear() {
  *this = TornPicturePieceType{};
}
