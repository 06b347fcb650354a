// The play modes a player chooses between, and what each one changes in play: the hint's
// recharge and price, the level clock and where a finished level's time is kept.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

enum class PlayMode { Relaxed, Standard, Challenging };

inline constexpr PlayMode PLAY_MODES[] = {PlayMode::Relaxed, PlayMode::Standard,
                                          PlayMode::Challenging};

// "Relaxed", "Standard", "Challenging": shown to the player and kept in the PlayModes file.
const char* PlayModeName(PlayMode mode);
// The mode of that name, exactly as PlayModeName writes it; nothing for any other text.
std::optional<PlayMode> PlayModeNamed(const std::string& name);
// The one after it, Challenging turning back to Relaxed: the add dialog's button steps so.
PlayMode NextPlayMode(PlayMode mode);

// How long the hint window takes to charge again after a hint.
int64_t HintRechargeMs(PlayMode mode);
// The longest of those: a window charged in one mode stays charged in any other.
int64_t LongestHintRechargeMs();
// What a hint from the window costs, and what recharging the window with a found charm costs.
int HintCost(PlayMode mode);
int HintRechargeCost(PlayMode mode);
// Whether the play screen shows the level clock.
bool ShowsLevelClock(PlayMode mode);
