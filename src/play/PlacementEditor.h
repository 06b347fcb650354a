// The authors' placement editor: lays out a scene's objects and saves them to its object list.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Image.h"
#include "ui/InputStringType.h"

class PlacementEditor {
 public:
  // The carried picture hangs this far up and left of the pointer, so a click
  // puts the object where the author saw it.
  static constexpr float CARRY_OFFSET = 10;

  // How long a "saved" note stays on screen; a failed save stays until the next attempt.
  static constexpr int64_t SAVED_NOTE_MS = 3000;

  // Runs the editor's frames until GameState leaves the editor state.
  void Run();

  int ShowNumbers = 1;
  InputStringType FirstSwap, SecondSwap;

 private:
  void Enter();
  void Frame();
  void Leave();

  bool HasEditItem() const;
  void SelectItem(int n);
  void AfterLevelLoad();
  void PlaceEditItem(float mouseX, float mouseY);
  void Nudge(float dx, float dy);
  void Save();
  void ReadNewImages();
  void OpenSwap();
  void CloseSwap();
  void FinishSwap();

  void DrawScene();
  void DrawButtons();
  void DrawTooltip();
  void DrawNote();
  void HandleKeys();
  void HandleClick();
  void UpdateSwapInput();
  void SetNote(const std::string& text, bool error);

  plat::ImagePtr swapArea_;
  std::string note_;
  bool noteIsError_ = false;
  int64_t noteTime_ = 0;
  bool leaving_ = false;
};

// The object being edited, whether the scene shows all objects or only that one, and whether the
// layout has changes not yet saved.
extern int EditItem;
extern int ShowSceneItems;
extern int PlacementsChanged;

// The state loop's entry to the editor (game state 5).
void PlacementEditorLoop();
