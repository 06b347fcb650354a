// Piece lists of torn-picture puzzles (Pieces.TXT): name, x and y of each solved piece.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace formats {

struct PieceRecord {
  std::string name;  // of the piece's picture, "<name>.png" beside the list
  int x = 0, y = 0;
  int line = 0;  // 1-based line of the name
};

struct PieceList {
  std::vector<PieceRecord> pieces;
  // Empty for a sound list. Otherwise the first fault, at 1-based line `errorLine`, or about the
  // whole file when that is 0; the pieces before it are kept.
  std::string error;
  int errorLine = 0;
};

// Blank lines at the end are ignored; coordinates may have a fraction, which is cut off. A list
// of no pieces, of more than `maxPieces`, or with a record cut short is at fault, since a puzzle
// with a missing or invented piece cannot be finished.
PieceList ReadPieceList(std::string_view bytes, int maxPieces);

}  // namespace formats
