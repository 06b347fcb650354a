// The clue book: earned pages, page turning and its full-screen loop.
#pragma once

class ClueBookType {
 public:
};
