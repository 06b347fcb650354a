// temporary
#include "story/StoryArtParts.h"
namespace content::story {
void WriteClueBook(const OutputDirs&) {}
void WriteStoryBoards(const OutputDirs&) {}
}  // namespace content::story
