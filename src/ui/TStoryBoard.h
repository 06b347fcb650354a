// The story boards that open and close the story.
#pragma once

class TStoryBoard {
 public:
};
