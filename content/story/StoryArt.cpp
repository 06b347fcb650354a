// Generates the story art: the heroine, the help pages, the clue book and the story boards.
#include "story/StoryArt.h"

#include "story/StoryArtParts.h"

namespace content {

void GenerateStoryArt(const OutputDirs& out) {
  story::WriteHeroine(out);
  story::WriteHelpPages(out);
  story::WriteClueBook(out);
  story::WriteStoryBoards(out);
}

}  // namespace content
