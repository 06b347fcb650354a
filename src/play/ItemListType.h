// The objects of the scene being played and their object list file.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "play/ItemType.h"

class ItemListType {
 public:
  static constexpr int MAX_ITEMS = 72;

  int ItemCount = 0;
  std::array<ItemType, MAX_ITEMS> Items;

  // Object lines that could not be used at the last Read, as reported.
  std::vector<std::string> ReadProblems;

  virtual ~ItemListType() = default;
  virtual int Create();
  virtual int DrawItems();
  virtual int Read(int scene);
  virtual int MoveHintToEndOfList();
  virtual int ReadItemDir(int scene);
  // 0 when written; -1 when the file cannot be written (the list is kept).
  virtual int Write(int scene);
  virtual int CheckCurrFoundItem();
  virtual int SwapItems(int a, int b);
  virtual int RemoveGemCount(int i);
  virtual int IsAnItemInMotion() const;
  virtual int CheckQuickSendToBasket();
  virtual int CheckSendingToBasket();
  virtual std::string GetFileName(int i) const;
  virtual int GetItemNoFromFileName(const std::string& name) const;
  // A tool, a clue page or a hint charm is still landing in its basket.
  int RewardLanding() const;
  // A found story object is still landing at the locket.
  int ObjectLandingAtLocket() const;
  virtual int CheckItemsLeft() const;
  virtual int CheckNonHintItemsLeft() const;

  // Loads the objects of an object list file from sceneFolder (no loading
  // screen, no start mode): the loading part of Read.
  // Returns false when the file cannot be opened.
  bool LoadObjectList(const std::string& sceneFolder, bool showProgress);
  // Makes the loaded objects findable for the current player by the start
  // mode (fresh, resume, spot-difference, odd-one-out).
  void ApplyStartMode();
  // The text Write puts in the file (positions "%#.9g").
  std::string FormatObjectList(int sceneKind);
  bool ValidIndex(int i) const { return i >= 0 && i < ItemCount; }
};

// The objects of the scene being played.
extern ItemListType ItemList;
