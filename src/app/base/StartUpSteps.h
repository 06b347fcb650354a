// The part of start-up that the first frames do not need, run a step a frame behind them.
#pragma once

#include <deque>
#include <functional>

// Start-up steps in the order they rely on each other, each run once.
class StartUpSteps {
 public:
  void Add(std::function<void()> step) { steps_.push_back(std::move(step)); }
  // The next step, if any is left.
  void RunOne();
  // Every step left, in order.
  void RunAll();
  bool Done() const { return steps_.empty(); }
  // Forgets the steps left, for a start over in the same process.
  void Clear() { steps_.clear(); }

 private:
  std::deque<std::function<void()>> steps_;
};

// Needed before the menu's first frame: run behind the logo screens, the rest once they end.
extern StartUpSteps BeforeMenu;
// Needed only once the player does something at the menu: run behind the logos when they show
// long enough, else behind the menu's first frames, and all at once wherever the game needs them
// (FinishStartUp).
extern StartUpSteps BehindMenu;

// One step of the start-up left, the menu's own first: for a frame to run behind it.
void RunStartUpStep();
// The whole of start-up, done before the game goes on.
void FinishStartUp();
