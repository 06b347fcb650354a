// The start-up steps left once the first logo is on screen, run a step a frame behind the logos
// and the menu's first frames.
#include "app/base/StartUpSteps.h"

StartUpSteps BeforeMenu;
StartUpSteps BehindMenu;

void StartUpSteps::RunOne() {
  if (steps_.empty()) return;
  // Taken off first: a step that ends the game or runs the steps left must not run again.
  std::function<void()> step = std::move(steps_.front());
  steps_.pop_front();
  step();
}

void StartUpSteps::RunAll() {
  while (!steps_.empty()) RunOne();
}

void RunStartUpStep() {
  if (!BeforeMenu.Done())
    BeforeMenu.RunOne();
  else
    BehindMenu.RunOne();
}

void FinishStartUp() {
  BeforeMenu.RunAll();
  BehindMenu.RunAll();
}
