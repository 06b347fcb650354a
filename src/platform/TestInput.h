// Input injection for tests: real SDL events pushed into the queue that play reads.
#pragma once

#include <string>

namespace plat::test {

// Pointer motion to a surface pixel.
void PushMouseMove(int x, int y);
void PushMouseButton(int button, bool down);
void PushKey(int key, bool down);
// A typed character (Latin-1), as a text-input event.
void PushChar(int c);
void PushWindowClose();
void PushFocus(bool gained);

}  // namespace plat::test
