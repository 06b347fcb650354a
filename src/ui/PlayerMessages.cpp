// The game's interface texts, read from PlayerMessages.TXT.
#include "ui/PlayerMessages.h"

#include <cstdio>

#include "platform/Files.h"

// Holds the interface texts and loads them in file order, so a text's index is its place among the
// lines that do not start with '/'.
std::array<std::string, PLAYER_MESSAGE_COUNT> PlayerMessages;
std::array<int, PLAYER_MESSAGE_COUNT> MessageX;

void ReadPlayerMessages() {
  plat::StreamPtr s = plat::OpenRead("Text Files\\PlayerMessages.TXT");
  if (!s) {
    std::printf("ERROR - Unable to open PlayerMessages.TXT\n");
    std::fflush(stdout);
    PlayerMessages.fill("ERROR");
    return;
  }
  int n = 0;
  while (!s->Eof() && n < PLAYER_MESSAGE_COUNT) {
    std::string line = s->ReadLine();
    // A comment line takes up no index, but an empty line does, so adding or removing one shifts
    // the texts after it.
    if (!line.empty() && line[0] == '/') continue;
    PlayerMessages[n++] = line;
  }
}
