// One object laid over a hidden-object scene: its images, place, kind and the state of finding it.
#pragma once

#include <string>

#include "platform/Graphics.h"

class ItemType {
 public:
  static constexpr int NORMAL_ITEM = 0;
  static constexpr int TOOL_ITEM = 1;
  static constexpr int HINT_ITEM = 2;
  static constexpr int DEDICATED_ITEM = 3;
  static constexpr int GEM_ITEM = 4;
  static constexpr int CLUE_ITEM = 5;

  // Frames of the three stages of a special object's flight.
  static constexpr int FLIGHT_TO_CENTRE_FRAMES = 30;
  static constexpr int FLIGHT_REST_FRAMES = 60;
  static constexpr int FLIGHT_TO_BASKET_FRAMES = 30;

  int ItemNo = 0;
  std::string FileName;
  std::string DisplayName;
  int TypeOfItem = NORMAL_ITEM;
  plat::ImagePtr Image;
  plat::ImagePtr Cropped;
  float X = 0;
  float Y = 0;
  int NameWidth = 0;
  int NameHeight = 0;
  int Width = 0;
  int Height = 0;
  float CenterX = 0;
  float CenterY = 0;
  int Selectable = 0;
  int Selected = 0;
  int Placed = 0;
  float SelectedTime = 0;
  float SelectedDX = 0;
  float SelectedDY = 0;
  int SpecialStage = 0;

  virtual ~ItemType() = default;
  virtual void ClearOut();
  virtual void Draw();
  virtual void DrawItemNo();
  virtual int Check();
  virtual int SendSpecialToBasket();
  virtual int PutItemInBasket();
  virtual void SetSelectable();
  virtual void RestoreSelectable();
  virtual void SetDedicated() { TypeOfItem = DEDICATED_ITEM; }
  virtual int IsDedicated() const { return TypeOfItem == DEDICATED_ITEM; }
  virtual void SetHint() { TypeOfItem = HINT_ITEM; }
  virtual int IsHint() const { return TypeOfItem == HINT_ITEM; }
  virtual void SetClue() { TypeOfItem = CLUE_ITEM; }
  virtual int IsClue() const { return TypeOfItem == CLUE_ITEM; }
  virtual void SetTool() { TypeOfItem = TOOL_ITEM; }
  virtual int IsTool() const { return TypeOfItem == TOOL_ITEM; }
  virtual void SetGem() { TypeOfItem = GEM_ITEM; }
  virtual int IsGem() const { return TypeOfItem == GEM_ITEM; }

  // One of the five kinds that can be found (tool, hint, story object, gem, clue page).
  bool IsTyped() const { return TypeOfItem >= TOOL_ITEM && TypeOfItem <= CLUE_ITEM; }
  // Sets the kind from the prefix character of FileName; -1 without one.
  void TypeFromPrefix();
  // Width, height and centre from the cropped image.
  void MeasureCropped();
  // Starts the three-stage flight towards the screen centre.
  void StartFlight();
  // The pixel test alone: the cursor tip at (mx, my) covers a solid pixel of Cropped.
  bool TipCovers(const plat::ImagePtr& tip, float mx, float my) const;

 private:
  // Scene-0 tutorial and scene-4 tool gates; true when the click may find this object.
  bool PassesTutorialGates() const;
};
