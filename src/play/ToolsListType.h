// All tools of the game: the tools bar, carrying, dropping and the tool pictures in scenes.
#pragma once

class ToolsListType {
 public:
};
