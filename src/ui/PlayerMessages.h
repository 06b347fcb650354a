// The game's interface texts, read from PlayerMessages.TXT, and where the centred ones start.
#pragma once

#include <array>
#include <string>

constexpr int PLAYER_MESSAGE_COUNT = 57;

extern std::array<std::string, PLAYER_MESSAGE_COUNT> PlayerMessages;
extern std::array<int, PLAYER_MESSAGE_COUNT> MessageX;

// Fills PlayerMessages from "Text Files\PlayerMessages.TXT" ("ERROR" in each when it is missing).
void ReadPlayerMessages();
