// The scene catalogue: scene kinds, play-screen drawing, the level clock and best times.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/SceneKinds.h"
#include "platform/Graphics.h"
#include "progress/SceneType.h"

constexpr int LEVEL_COUNT = formats::kSceneCount;

class ScenesListType {
 public:
  static constexpr int HIDDEN_OBJECT_TYPE = 0;
  static constexpr int SPOT_DIFF_VERT_TYPE = 1;
  static constexpr int SPOT_DIFF_HORZ_TYPE = 2;
  static constexpr int SPOT_DIFF_MIRR_TYPE = 3;
  static constexpr int SPOT_ODD_TYPE = 4;
  static constexpr int PUZZLE_TYPE = 5;
  static_assert(HIDDEN_OBJECT_TYPE == int(formats::SceneKind::Hidden) &&
                    SPOT_DIFF_VERT_TYPE == int(formats::SceneKind::Vertical) &&
                    SPOT_DIFF_HORZ_TYPE == int(formats::SceneKind::Horizontal) &&
                    SPOT_DIFF_MIRR_TYPE == int(formats::SceneKind::Mirrored) &&
                    SPOT_ODD_TYPE == int(formats::SceneKind::OddOneOut) &&
                    PUZZLE_TYPE == int(formats::SceneKind::Puzzle),
                "the scene types are the shared table's kinds");
  static constexpr int ITEMS_IMAGE_X = 220;
  static constexpr int ITEMS_IMAGE_Y = 707;
  static constexpr int CLUE_BOOK_IMAGE_X = 630;
  static constexpr int CLUE_BOOK_IMAGE_Y = 708;

  std::vector<::SceneType> Scenes;
  int SceneCount = 0;
  int CurrScene = 0;
  int CurrEpisode = 0;
  plat::ImagePtr SceneImage;
  int64_t StartTime = 0;
  // The level clock runs (StartTime counts) or stands (the player's RestoreTime holds the time).
  int TimerRunning = 0;
  float TitleFontSize = 0.41666666f;
  plat::ImagePtr FrameImage;
  plat::ImagePtr FramePuzzleImage;
  plat::ImagePtr ItemsImage;
  plat::ImagePtr ToolsImage;
  plat::ImagePtr PuzzleImage;
  int ItemsListOn = 1;
  plat::ImagePtr ClueBookImage;
  plat::ImagePtr SpotDiffDividerHorz;
  plat::ImagePtr SpotDiffDividerVert;
  plat::ImagePtr InkBlot;
  float InkBlotAlpha = 0;
  int64_t InkBlotTimer = 0;
  plat::ImagePtr BearsFoundBackground;
  int BearsFoundX = 20;
  int BearsFoundY = 705;
  int BearsFoundCenterX = 20;
  plat::ImagePtr PausedBackground;
  int SceneStartTitleFinished = 0;

  // The catalogue file of the game folder.
  static inline const std::string CATALOGUE_PATH = "Text Files\\SceneList.TXT";
  // The catalogue as the player's best times left it, in the data folder: the game folder may be
  // read-only and is the same for every account.
  static constexpr const char* BEST_TIMES_FILE = "SceneList.TXT";
  static constexpr size_t CATALOGUE_MAX_BYTES = 1u << 20;
  static std::string BestTimesPath();

  // Loads the play-screen images (kept out of the constructor: the global is
  // built before the platform is up), then reads the catalogue.
  int Create();
  // The same without the images, which play needs but the menu does not: LoadImages later.
  int CreateWithoutImages();
  int LoadImages();
  // The game's catalogue with the best times of the data folder's copy; the copy is what Write
  // writes.
  int Read();
  // Saves the best times; a failed save is fatal.
  int Write();
  // The save at quit: "" when saved, else what the player is told.
  std::string SaveBestTimes();
  // The same from and to any game path; the file name in reports and errors
  // stays the catalogue's own.
  int ReadFile(const std::string& gamePath);
  int WriteFile(const std::string& gamePath);
  // Takes each scene's best time and holder from a catalogue written before, where its line
  // names the same scene folder; the rest of that file is left unused.
  // A copy this account may not read is left alone and never saved over; a damaged one is kept
  // under another name.
  void ReadBestTimes(const std::string& path);
  void ApplyBestTimes(const std::string& text);
  bool BestTimesHeldBack = false;
  std::string BestTimesHeldBackWhy;
  // Fills the catalogue from the lines of a catalogue file. A line with fewer
  // than four fields is reported on standard output and makes a damaged scene.
  void ParseLines(const std::vector<std::string>& lines, const std::string& fileLabel);
  // The text Write puts in the file.
  std::string FormatCatalogue() const;

  int Draw(int inEditor);
  int DrawPlayerArea();
  int DrawItemsImage();
  int DrawAlertMessage();
  int ToggleItemsListOn();
  int SetItemsListOn(int on);
  int GetItemsListOn() const { return ItemsListOn; }
  int GetCurrImage();
  // The scene of the level before goes once the next one's load begins: nothing draws it again.
  void LetCurrImageGo();
  int GetSceneNoByName(const std::string& name) const;
  int GetCurrScene() const { return CurrScene; }
  int SetCurrScene(int n);
  int GetCurrEpisode() const { return CurrEpisode; }
  int SetCurrEpisode(int n);
  int IsHiddenObject(int index) const;
  int IsSpotDiff(int index) const;
  int IsSpotDiffVert(int index) const;
  int IsSpotDiffHorz(int index) const;
  int IsSpotDiffMirr(int index) const;
  int IsSpotOdd(int index) const;
  int IsPuzzle(int index) const;
  std::string GetCurrFileName() const;
  std::string GetCurrDisplayName() const;
  std::string GetFileName(int index) const;
  std::string GetDisplayName(int index) const;
  int GetLoadingX() const;
  int GetLoadingY() const;
  float GetLoadingFontSize() const;
  int StartTimer();
  int UpdateTimer();
  int SuspendTimer();
  int ResumeTimer();
  // Returns 1 when the level time set a new best time.
  int RecordTimer();
  // The time spent on the level in progress: running, or as it stood when the clock stopped.
  int64_t LevelTime() const;
  int ResetBestTimes();
  int MouseInSceneArea() const;
  static int MouseInSceneArea(float x, float y);

  // Scene kind by its number in the catalogue.
  static int SceneTypeOfNumber(int sceneNo);
  // Kind of a scene (-1 = CurrScene); -1 when there is no such scene.
  int SceneKind(int index) const;
  // The file line of a scene whose catalogue line is damaged; 0 for any other scene.
  int DamagedLine(int index) const;

 private:
  void ComputeLayout(::SceneType& scene) const;
  bool pausedDrawn_ = false;  // the pause screen stood in the last frame drawn
};

// The scene catalogue, and the levels: level i plays scene LevelOrder[i].
extern ScenesListType ScenesList;
extern std::array<int, LEVEL_COUNT> LevelOrder;
// Where each level's entry stands on the developer level selection.
extern std::array<int, LEVEL_COUNT> LevelSelectX;
extern std::array<int, LEVEL_COUNT> LevelSelectY;

int EpisodeOfLevel(int level);
void SetLevelSelectPositions();
void DeveloperLevelSelect();
