// temporary
#include "story/StoryArtParts.h"
namespace content::story {
void WriteStoryBoards(const OutputDirs&) {}
}  // namespace content::story
