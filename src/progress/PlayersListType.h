// The six player profiles, the current player and the profile file.
#pragma once

class PlayersListType {
 public:
};
