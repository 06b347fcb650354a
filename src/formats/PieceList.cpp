// Piece lists of torn-picture puzzles (Pieces.TXT): name, x and y of each solved piece.
#include "formats/PieceList.h"

#include "formats/TextLines.h"

namespace formats {

PieceList ReadPieceList(std::string_view bytes, int maxPieces) {
  PieceList list;
  std::vector<std::string> lines = SplitLines(bytes);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  // Takes a 0-based index into `lines` and returns a copy of `list` as it stands, with the pieces
  // read so far.
  const auto fail = [&list](size_t index, std::string why) {
    list.error = std::move(why);
    list.errorLine = static_cast<int>(index + 1);
    return list;
  };
  // A file of nothing but blank lines ends here too; errorLine stays 0.
  if (lines.empty()) {
    list.error = "it lists no pieces";
    return list;
  }
  for (size_t i = 0; i < lines.size(); i += 3) {
    // Tested before a record is read, so exactly maxPieces records pass and the next one's name
    // line is reported.
    if (list.pieces.size() == static_cast<size_t>(maxPieces))
      return fail(i, "a puzzle holds at most " + std::to_string(maxPieces) + " pieces");
    PieceRecord r;
    r.line = static_cast<int>(i + 1);
    r.name = lines[i];
    if (r.name.empty()) return fail(i, "a piece name is expected");
    if (i + 2 >= lines.size()) {
      return fail(lines.size(),
                  "the record of piece \"" + r.name + "\" ends early (name, x and y expected)");
    }
    if (!TruncatedInt(lines[i + 1], r.x))
      return fail(i + 1, "\"" + lines[i + 1] + "\" is not a number");
    if (!TruncatedInt(lines[i + 2], r.y))
      return fail(i + 2, "\"" + lines[i + 2] + "\" is not a number");
    list.pieces.push_back(std::move(r));
  }
  return list;
}

}  // namespace formats
