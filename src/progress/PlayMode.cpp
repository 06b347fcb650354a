// The play modes a player chooses between, and what each one changes in play: the hint's
// recharge and price, the level clock and where a finished level's time is kept.
#include "progress/PlayMode.h"

#include <algorithm>

#include "play/HintWindowType.h"

namespace {

// A harder game asks three times the usual price for help.
constexpr int CHALLENGING_PRICE_FACTOR = 3;
constexpr int HINT_COST = 5;
constexpr int HINT_RECHARGE_COST = 10;

}  // namespace

const char* PlayModeName(PlayMode mode) {
  switch (mode) {
    case PlayMode::Relaxed:
      return "Relaxed";
    case PlayMode::Challenging:
      return "Challenging";
    case PlayMode::Standard:
      break;
  }
  return "Standard";
}

std::optional<PlayMode> PlayModeNamed(const std::string& name) {
  for (PlayMode mode : PLAY_MODES) {
    if (name == PlayModeName(mode)) return mode;
  }
  return std::nullopt;
}

PlayMode NextPlayMode(PlayMode mode) {
  switch (mode) {
    case PlayMode::Relaxed:
      return PlayMode::Standard;
    case PlayMode::Standard:
      return PlayMode::Challenging;
    case PlayMode::Challenging:
      break;
  }
  return PlayMode::Relaxed;
}

int64_t HintRechargeMs(PlayMode mode) {
  switch (mode) {
    case PlayMode::Relaxed:
      return 20000;
    case PlayMode::Challenging:
      return 120000;
    case PlayMode::Standard:
      break;
  }
  return HintWindowType::RESTORE_TIMER_MAX;
}

int64_t LongestHintRechargeMs() {
  int64_t longest = 0;
  for (PlayMode mode : PLAY_MODES) longest = std::max(longest, HintRechargeMs(mode));
  return longest;
}

int HintCost(PlayMode mode) {
  return mode == PlayMode::Challenging ? HINT_COST * CHALLENGING_PRICE_FACTOR : HINT_COST;
}

int HintRechargeCost(PlayMode mode) {
  return mode == PlayMode::Challenging ? HINT_RECHARGE_COST * CHALLENGING_PRICE_FACTOR
                                       : HINT_RECHARGE_COST;
}

bool ShowsLevelClock(PlayMode mode) {
  return mode != PlayMode::Relaxed;
}
