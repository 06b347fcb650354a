// The scene catalogue: scene kinds, play-screen drawing, the level clock and best times.
#include "progress/ScenesListType.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "app/base/DataFolder.h"
#include "app/base/Drawing.h"
#include "app/base/FatalError.h"
#include "app/base/FrameEnd.h"
#include "app/base/GameSound.h"
#include "app/base/GameState.h"
#include "app/base/MouseType.h"
#include "formats/SceneKinds.h"
#include "formats/TextLines.h"
#include "platform/Clock.h"
#include "platform/DataFiles.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "play/AlertMessageFXType.h"
#include "play/DarkenSceneFXType.h"
#include "play/HintWindowType.h"
#include "play/ItemListType.h"
#include "play/MistFXType.h"
#include "play/PlacementEditor.h"
#include "play/ToolsListType.h"
#include "progress/ChallengingTimesType.h"
#include "progress/PlayerModes.h"
#include "progress/PlayersListType.h"
#include "progress/ProgressUi.h"
#include "progress/SpotDiffListType.h"
#include "progress/TornPictureType.h"
#include "ui/AlertMessageType.h"
#include "ui/ButtonType.h"
#include "ui/GameFonts.h"
#include "ui/HelpMessageType.h"
#include "ui/PausedScreen.h"
#include "ui/PlayerMessages.h"

// Holds the scene list in memory, draws the play screen around the current scene and times the
// level being played. Read fills Scenes from the game's catalogue through ParseLines, then lays
// the saved best times over it; RecordTimer changes an entry and SaveBestTimes writes the list
// back through FormatCatalogue. A scene's index in Scenes is its number, which fixes its kind and
// pairs it with its line in the saved copy, so entries must not be dropped or reordered. The level
// clock shares its time with the player's RestoreTime: StartTimer takes the time from there and
// UpdateTimer puts it back.
std::array<int, LEVEL_COUNT> LevelOrder;
// Both position arrays hold zeros until SetLevelSelectPositions has run, which must happen before
// DeveloperLevelSelect draws from them.
std::array<int, LEVEL_COUNT> LevelSelectX;
std::array<int, LEVEL_COUNT> LevelSelectY;
ScenesListType ScenesList;

namespace {

// Must stay equal to TitleFontSize: ComputeLayout centres the title by its width at that scale,
// while DrawPlayerArea draws it at this one. Changing one alone puts the title off centre.
constexpr float TITLE_SCALE = 0.41666666f;
constexpr float PANEL_TEXT_SCALE = 0.29166666f;

// An empty pointer draws nothing, so callers can pass an image that is not held, such as InkBlot
// outside a mirrored scene, without a test of their own.
void DrawAt(const plat::ImagePtr& image, float x, float y) {
  if (image) plat::DrawImage(image, x, y);
}

// Names the developer key M hands out with the made-up best times.
const char* const kDefaultBestPlayers[8] = {"Ann",  "Bram", "Cora", "Dace",
                                            "Edda", "Finn", "Gale", "Hugo"};

}  // namespace

// The kind comes from the scene's number alone, never from the text of its catalogue line. The
// plain cast holds because the header's static_assert ties the type constants to the values of
// formats::SceneKind.
int ScenesListType::SceneTypeOfNumber(int n) {
  return static_cast<int>(formats::KindOfScene(n));
}

int ScenesListType::Create() {
  CurrScene = 0;
  CurrEpisode = 0;
  // Must be set before Read, because ComputeLayout multiplies the title's width by it. The fonts
  // should be there by then too: without them widths count as 0 and a title starts at x = 512
  // instead of being centred.
  TitleFontSize = 0.41666666f;
  LoadImages();
  return Read();
}

int ScenesListType::CreateWithoutImages() {
  CurrScene = 0;
  CurrEpisode = 0;
  TitleFontSize = 0.41666666f;
  return Read();
}

int ScenesListType::LoadImages() {
  // The frames of play, whole screens, are first drawn when a level starts, not at the menu.
  constexpr int kForPlay = plat::DEFAULT_IMAGE_FLAGS | plat::DRAWNLATERIMAGE;
  FrameImage = plat::LoadImage("media\\Menus\\Frame.png", kForPlay);
  FramePuzzleImage = plat::LoadImage("media\\Menus\\FramePuzzle.png", kForPlay);
  ItemsImage = plat::LoadImage("media\\Menus\\Items.png");
  ToolsImage = plat::LoadImage("media\\Menus\\Tools.png");
  PuzzleImage = plat::LoadImage("media\\Menus\\Puzzle.png");
  ClueBookImage = plat::LoadImage("media\\Menus\\ClueBook.png");
  SpotDiffDividerHorz = plat::LoadImage("media\\Menus\\SpotDiffDividerHorz.png");
  SpotDiffDividerVert = plat::LoadImage("media\\Menus\\SpotDiffDividerVert.png");
  BearsFoundBackground = plat::LoadImage("media\\Menus\\BearsFoundBackground.png");
  // Read again from its file when play is first paused.
  PausedBackground = plat::LoadImage("media\\Menus\\PausedBackground.png", kForPlay);
  BearsFoundX = 20;
  BearsFoundY = 705;
  // The 20 repeats BearsFoundX, so this is the middle of the background as drawn: an image 100
  // wide gives 50 + 20 = 70. Without the image it falls back to the left edge, 20.
  BearsFoundCenterX = (BearsFoundBackground ? BearsFoundBackground->Width() / 2 : 0) + 20;
  return 0;
}

// The separator has to be a forward slash, since ReadBestTimes splits the path into folder and
// name at the last '/'.
std::string ScenesListType::BestTimesPath() {
  return DataFolderPath() + "/" + BEST_TIMES_FILE;
}

int ScenesListType::Read() {
  // The catalogue has to be read first: ChallengingTimes.Start is given the filled list, and
  // ApplyBestTimes only updates scenes that already exist.
  ReadFile(CATALOGUE_PATH);
  ChallengingTimes.Start(Scenes);
  ChallengingTimes.Read();
  ReadBestTimes(BestTimesPath());
  return 0;
}

std::string ScenesListType::SaveBestTimes() {
  // Refuses to save while ReadBestTimes has left a file in place that it could neither read nor
  // move aside, so that file is not overwritten.
  if (BestTimesHeldBack) return "The best times were not saved: " + BestTimesHeldBackWhy + ".";
  CreateDataFolder();
  const std::string why = plat::SaveDataFile(DataFolderPath(), BEST_TIMES_FILE, FormatCatalogue());
  if (why.empty()) return "";
  std::cout << "The best times could not be saved: " << why << "." << std::endl;
  // The actual reason goes to standard output only; the caller gets this general text. What
  // matters to callers is that it is not empty, since an empty string means saved.
  return " unable to open Text Files\\SceneList.TXT For writing.";
}

int ScenesListType::Write() {
  // A save that was held back also returns a text, so it ends in FatalError here just as a failed
  // write does. Call SaveBestTimes directly where that must not happen.
  const std::string failed = SaveBestTimes();
  if (!failed.empty()) FatalError(failed);
  return 0;
}

void ScenesListType::ReadBestTimes(const std::string& path) {
  // Cleared on entry, so a later read that succeeds lifts a hold left by an earlier one.
  BestTimesHeldBack = false;
  BestTimesHeldBackWhy.clear();
  const size_t slash = path.rfind('/');
  // "data/SceneList.TXT" gives folder "data" and name "SceneList.TXT". A path without '/' is taken
  // as a name in the current folder.
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const plat::DataRead file = plat::ReadDataFile(folder, name);
  switch (file.status) {
    case plat::DataStatus::OK:
      ApplyBestTimes(file.bytes);
      return;
    case plat::DataStatus::MISSING:
      // No copy yet: the times from the game's catalogue stand, and the next save is free to
      // create the file.
      return;
    case plat::DataStatus::NO_ACCESS:
      // Every player's best times are in it: a save would replace them with the game's own.
      BestTimesHeldBack = true;
      BestTimesHeldBackWhy = path + " could not be read (" + file.why + ") and is left as it is";
      std::cout << "The best times in " << path << " cannot be read: " << file.why
                << "; they are left as they are, and not saved over." << std::endl;
      return;
    default:
      break;
  }
  std::cout << "The best times in " << path << " cannot be read: " << file.why << "." << std::endl;
  std::string keptAs;
  // Moving the damaged file aside frees its name. On success BestTimesHeldBack stays false and
  // later saves go ahead; on failure the flag is set below, because a save would then destroy the
  // only copy.
  const std::string why = plat::SetAsideDataFile(folder, name, keptAs);
  if (why.empty()) {
    std::cout << "The damaged best times are kept as " << folder << "/" << keptAs << "."
              << std::endl;
    return;
  }
  BestTimesHeldBack = true;
  BestTimesHeldBackWhy = path + " could not be read, nor kept under another name (" + why + ")";
  std::cout << "The damaged best times could not be kept under another name (" << why
            << "); they are left as they are." << std::endl;
}

void ScenesListType::ApplyBestTimes(const std::string& text) {
  size_t scene = 0;
  for (const std::string& line : formats::SplitLines(text)) {
    if (!line.empty() && line[0] == '/') continue;
    const size_t index = scene++;
    if (index >= Scenes.size()) break;
    const std::vector<std::string> f = formats::SplitFields(line);
    ::SceneType& s = Scenes[index];
    // A catalogue that has changed since (an update of the game) keeps only what still matches.
    if (f.size() < 4 || s.Damaged || f[0] != s.FileName) continue;
    // Fields 2 and 3 exist here because the size test above comes first. The display name in field
    // 1 is ignored, so a name changed in the game's catalogue is kept.
    s.BestTime = formats::LenientInt(f[2]);
    s.BestPlayer = f[3];
  }
}

int ScenesListType::ReadFile(const std::string& gamePath) {
  plat::StreamPtr in = plat::OpenRead(gamePath);
  // The stream is used right after this test, so the code relies on FatalError not returning.
  if (!in) FatalError("Could not open file SceneList.TXT");
  // Forty-seven lines: a file of megabytes is no catalogue, and would be split into millions.
  if (in->Size() > CATALOGUE_MAX_BYTES) {
    std::cout << "SceneList.TXT is larger than " << CATALOGUE_MAX_BYTES / 1024 << " KB."
              << std::endl;
    FatalError("Could not open file SceneList.TXT");
  }
  ParseLines(formats::SplitLines(in->Bytes()), "SceneList.TXT");
  return 0;
}

void ScenesListType::ParseLines(const std::vector<std::string>& lines,
                                const std::string& fileLabel) {
  // Replaces the whole list, so indexes and references into the old Scenes are no longer valid
  // after a call.
  Scenes.clear();
  SceneCount = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (!line.empty() && line[0] == '/') continue;
    std::vector<std::string> f = formats::SplitFields(line);
    ::SceneType scene;
    if (f.size() < 4) {
      std::cout << fileLabel << " line " << (i + 1) << ": fewer than four fields, scene "
                << SceneCount << " cannot be played" << std::endl;
      scene.Damaged = true;
      scene.SourceLine = line;
      scene.LineNumber = static_cast<int>(i + 1);
      // The kind is still set, as it depends on the number alone. The names stay empty and the
      // layout stays zero, since ComputeLayout is not run for this scene.
      scene.SceneType = SceneTypeOfNumber(SceneCount);
      Scenes.push_back(scene);
      ++SceneCount;
      continue;
    }
    scene.FileName = f[0];
    scene.DisplayName = f[1];
    scene.BestTime = formats::LenientInt(f[2]);
    scene.BestPlayer = f[3];
    scene.SceneType = SceneTypeOfNumber(SceneCount);
    // Needs DisplayName to be filled in already, because both titles are measured from it.
    ComputeLayout(scene);
    Scenes.push_back(scene);
    ++SceneCount;
  }
}

void ScenesListType::ComputeLayout(::SceneType& s) const {
  s.TitleWidth = progress_ui::TextWidth(GameFont, s.DisplayName) * TitleFontSize;
  // Centres on a screen 1024 wide: a name 480 wide in GameFont is about 200 at this scale, so
  // TitleX is (1024 - 200) / 2 = 412.
  s.TitleX = static_cast<int>((1024 - s.TitleWidth) * 0.5f);
  s.TitleY = 2;
  float w = static_cast<float>(progress_ui::TextWidth(TitleFont, s.DisplayName));
  s.LoadingFontSize = 0;
  // The scale chosen is one step below the one that was tested against 420. A width of 400 passes
  // at 1.0 and gets 0.8333; 450 fails there, passes as 375 and gets 0.6667; 600 passes only the
  // third test, as 400, and gets 0.5833.
  if (w * 1.0f < 420) {
    s.LoadingFontSize = 0.8333333f;
  } else if (w * 0.8333333f < 420) {
    s.LoadingFontSize = 0.6666667f;
  } else if (w * 0.6666667f < 420) {
    s.LoadingFontSize = 0.5833333f;
  }
  // Has to follow the choice of LoadingFontSize, which scales the width being centred.
  s.LoadingX = static_cast<int>(
      (1024 - progress_ui::TextWidth(ListFont, s.DisplayName) * s.LoadingFontSize) * 0.5f);
  s.LoadingY = 270;
}

// Writes one line per scene and none of the comment lines of the file it was read from. Damaged
// scenes must keep their line here: leaving one out would shift the following scenes by one when
// ApplyBestTimes counts them.
std::string ScenesListType::FormatCatalogue() const {
  std::string out;
  for (int i = 0; i < SceneCount && i < static_cast<int>(Scenes.size()); ++i) {
    const ::SceneType& s = Scenes[i];
    if (s.Damaged) {
      out += s.SourceLine + "\r\n";
      continue;
    }
    out += s.FileName + "|" + s.DisplayName + "|" + std::to_string(s.BestTime) + "|" +
           s.BestPlayer + "\r\n";
  }
  return out;
}

int ScenesListType::WriteFile(const std::string& gamePath) {
  if (!plat::WriteFileAtomic(gamePath, FormatCatalogue())) {
    FatalError(" unable to open Text Files\\SceneList.TXT For writing.");
  }
  return 0;
}

int ScenesListType::SceneKind(int index) const {
  if (index == -1) index = CurrScene;
  // The -1 returned for a bad index equals none of the type constants, so the Is... tests below
  // all answer 0 for such a scene.
  if (index < 0 || index >= SceneCount || index >= static_cast<int>(Scenes.size())) return -1;
  return Scenes[index].SceneType;
}

int ScenesListType::DamagedLine(int index) const {
  if (index < 0 || index >= SceneCount || index >= static_cast<int>(Scenes.size())) return 0;
  return Scenes[index].Damaged ? Scenes[index].LineNumber : 0;
}

int ScenesListType::IsHiddenObject(int i) const {
  return SceneKind(i) == HIDDEN_OBJECT_TYPE;
}
int ScenesListType::IsSpotDiff(int i) const {
  int k = SceneKind(i);
  // Relies on the three spot-the-difference constants being consecutive, 1 to 3, with the mirrored
  // kind last.
  return k >= SPOT_DIFF_VERT_TYPE && k <= SPOT_DIFF_MIRR_TYPE;
}
int ScenesListType::IsSpotDiffVert(int i) const {
  return SceneKind(i) == SPOT_DIFF_VERT_TYPE;
}
int ScenesListType::IsSpotDiffHorz(int i) const {
  return SceneKind(i) == SPOT_DIFF_HORZ_TYPE;
}
int ScenesListType::IsSpotDiffMirr(int i) const {
  return SceneKind(i) == SPOT_DIFF_MIRR_TYPE;
}
int ScenesListType::IsSpotOdd(int i) const {
  return SceneKind(i) == SPOT_ODD_TYPE;
}
int ScenesListType::IsPuzzle(int i) const {
  return SceneKind(i) == PUZZLE_TYPE;
}

int ScenesListType::ToggleItemsListOn() {
  ItemsListOn = !ItemsListOn;
  return 0;
}
int ScenesListType::SetItemsListOn(int on) {
  ItemsListOn = on;
  return 0;
}
int ScenesListType::SetCurrScene(int n) {
  CurrScene = n;
  return 0;
}
int ScenesListType::SetCurrEpisode(int n) {
  CurrEpisode = n;
  return 0;
}

// Returns the first match, comparing upper and lower case as they stand. Test the result for -1
// before passing it to SceneKind or the Is... methods, which read -1 as the current scene.
int ScenesListType::GetSceneNoByName(const std::string& name) const {
  for (int i = 0; i < SceneCount && i < static_cast<int>(Scenes.size()); ++i) {
    if (!Scenes[i].Damaged && Scenes[i].FileName == name) return i;
  }
  return -1;
}

std::string ScenesListType::GetFileName(int index) const {
  if (index < 0 || index >= static_cast<int>(Scenes.size())) return "";
  return Scenes[index].FileName;
}
std::string ScenesListType::GetDisplayName(int index) const {
  if (index < 0 || index >= static_cast<int>(Scenes.size())) return "";
  return Scenes[index].DisplayName;
}
std::string ScenesListType::GetCurrFileName() const {
  return GetFileName(CurrScene);
}
std::string ScenesListType::GetCurrDisplayName() const {
  return GetDisplayName(CurrScene);
}

int ScenesListType::GetLoadingX() const {
  return CurrScene >= 0 && CurrScene < static_cast<int>(Scenes.size()) ? Scenes[CurrScene].LoadingX
                                                                       : 0;
}
int ScenesListType::GetLoadingY() const {
  return CurrScene >= 0 && CurrScene < static_cast<int>(Scenes.size()) ? Scenes[CurrScene].LoadingY
                                                                       : 0;
}
float ScenesListType::GetLoadingFontSize() const {
  return CurrScene >= 0 && CurrScene < static_cast<int>(Scenes.size())
             ? Scenes[CurrScene].LoadingFontSize
             : 0;
}

int ScenesListType::GetCurrImage() {
  const std::string folder = GetCurrFileName();
  // The folder name is also the file name: a folder "Attic" means media\Attic\Attic.jpg.
  SceneImage = plat::LoadImage("media\\" + folder + "\\" + folder + ".jpg");
  if (IsSpotDiffMirr(-1)) {
    InkBlot = plat::LoadImage("media\\" + folder + "\\InkBlot\\InkBlot.png");
    InkBlotAlpha = 1.0f;
    InkBlotTimer = plat::Millis();
  } else {
    // Drops the blot of a mirrored scene loaded earlier.
    InkBlot.reset();
  }
  return 0;
}

void ScenesListType::LetCurrImageGo() {
  SceneImage.reset();
  InkBlot.reset();
}

int ScenesListType::Draw(int inEditor) {
  // The exit mist fades the scene out.
  plat::SetAlpha(MistFX.IsOn() ? 1.0f - MistFX.Alpha : 1.0f);
  DrawAt(SceneImage, 0, 0);
  if (ShowSceneItems) {
    if (IsSpotDiff(-1)) {
      SpotDiffList.Draw();
    } else {
      // Used tools are drawn in two passes around the items, so some lie under them and some over
      // them. The editor leaves out the second pass.
      ToolsList.DrawUsedToolsBefore();
      ItemList.DrawItems();
      if (inEditor == 0) ToolsList.DrawUsedToolsAfter();
    }
  }
  // Restores full opacity, so that the mist's fade does not carry over to what is drawn next.
  plat::SetAlpha(1.0f);
  if (IsSpotDiffMirr(-1) && InkBlotAlpha > 0) {
    int64_t now = plat::Millis();
    // Takes off one hundredth at most once in just over 100 ms, so the blot needs ten seconds or
    // more to go from 1 to 0. A slow frame still takes off a single step, because the timer
    // restarts from now.
    if (now - InkBlotTimer > 100) {
      InkBlotAlpha -= 0.01f;
      InkBlotTimer = now;
    }
    plat::SetAlpha(InkBlotAlpha);
    DrawAt(InkBlot, 0, 0);
    plat::SetAlpha(1.0f);
  }
  if (MistFX.IsOn()) MistFX.Draw();
  if (GameState != GameStateId::PLACEMENT_EDITOR) {
    if (IsSpotDiffHorz(-1)) DrawAt(SpotDiffDividerHorz, 0, 317);
    if (IsSpotDiffVert(-1)) DrawAt(SpotDiffDividerVert, 501, 0);
    if (!PlayersList.IsCurrHelpMessageDone()) HelpMessage.DrawKessa();
  }
  // Drawn after the scene, the mist and the dividers so that it covers their edges; only the alert
  // line goes on top.
  DrawAt(FrameImage, 0, 0);
  DrawAlertMessage();
  return 0;
}

int ScenesListType::DrawAlertMessage() {
  if (AlertMessage.IsOn()) {
    AlertMessage.Draw();
    // The glow rises behind a line once it comes into the screen.
    if (AlertMessage.GlowDue && !AlertMessageFX.On) AlertMessageFX.Start();
    return 0;
  }
  // The scene kind's banner is the line's resting text.
  if (IsHiddenObject(-1)) {
    // While the last message was TOOL_NOTUSED the banner is not started again. In the other cases
    // starting it draws nothing yet: the text appears from the next call, once IsOn is true.
    if (AlertMessage.CurrMessageNo != AlertMessageType::TOOL_NOTUSED)
      AlertMessage.Start(AlertMessageType::HIDDEN_OBJECT_LEVEL);
  } else if (IsSpotDiffMirr(-1)) {
    // Has to be tested before IsSpotDiff, which is also true for mirrored scenes and would give
    // them the ordinary banner.
    AlertMessage.Start(AlertMessageType::SPOT_MIRR_LEVEL);
  } else if (IsSpotDiff(-1)) {
    AlertMessage.Start(AlertMessageType::SPOT_DIFF_LEVEL);
  } else if (IsSpotOdd(-1)) {
    AlertMessage.Start(AlertMessageType::SPOT_ODD_LEVEL);
  } else if (IsPuzzle(-1)) {
    AlertMessage.Start(AlertMessageType::PUZZLE_LEVEL);
  }
  return 0;
}

int ScenesListType::DrawItemsImage() {
  const int mx = static_cast<int>(Mouse.X);
  const int my = static_cast<int>(Mouse.Y);
  const bool helpPending = !PlayersList.IsCurrHelpMessageDone();
  int active = MenuActive;
  // A pending help message locks the button, except for the crow bar message, during which it
  // keeps the state of MenuActive.
  if (helpPending && PlayersList.GetCurrHelpMessage() != HELP_USE_CROW_BAR) active = 0;
  if (ItemsListOn) {
    DrawAt(ItemsImage, ITEMS_IMAGE_X, ITEMS_IMAGE_Y);
    progress_ui::DrawButton(BUTTON_SHOW_TOOLS, mx, my, active);
  } else {
    DrawAt(ToolsImage, ITEMS_IMAGE_X, ITEMS_IMAGE_Y);
    progress_ui::DrawButton(BUTTON_SHOW_OBJECTS, mx, my, active);
  }
  return 0;
}

int ScenesListType::DrawPlayerArea() {
  const int mx = static_cast<int>(Mouse.X);
  const int my = static_cast<int>(Mouse.Y);
  const bool helpPending = !PlayersList.IsCurrHelpMessageDone();
  if (!PuzzleActive) {
    DrawItemsImage();
    if (!ItemsListOn) {
      ToolsList.DrawTabletTools();
    } else {
      if (IsSpotDiff(-1)) {
        SpotDiffList.DrawTabletEntries();
      } else if (IsSpotOdd(-1)) {
        PlayersList.DrawSpotOddList();
      } else if (IsHiddenObject(-1)) {
        PlayersList.DrawTabletItems(MenuActive);
      }
    }
    HintWindow.DrawHintVersion();
  } else {
    // Drawn before the puzzle frame, so the frame covers whatever part of it overlaps.
    if (helpPending) HelpMessage.DrawKessa();
    DrawAt(FramePuzzleImage, 0, 0);
    HintWindow.DrawPuzzleVersion();
  }
  if (CurrScene >= 0 && CurrScene < static_cast<int>(Scenes.size())) {
    const ::SceneType& s = Scenes[CurrScene];
    progress_ui::DrawText(s.DisplayName, 0, static_cast<float>(s.TitleX),
                          static_cast<float>(s.TitleY), TITLE_SCALE, 0);
  }
  progress_ui::DrawText(PlayerMessages[52] + " " + std::to_string(PlayersList.GetScore()), 1, 148,
                        5, PANEL_TEXT_SCALE, 0);
  if (ShowsLevelClock(CurrentPlayMode())) {
    progress_ui::DrawText(PlayerMessages[53] + " " + FormatMS(LevelTime()), 1, 750, 5,
                          PANEL_TEXT_SCALE, 0);
  }
  progress_ui::DrawButton(BUTTON_MENU, mx, my, MenuActive);
  if (!PuzzleActive && PlayersList.IsClueBookFound()) {
    DrawAt(ClueBookImage, CLUE_BOOK_IMAGE_X, CLUE_BOOK_IMAGE_Y);
    int active = MenuActive;
    // The same lock as in DrawItemsImage, with the clue book message as the exception.
    if (helpPending && PlayersList.GetCurrHelpMessage() != HELP_OPEN_CLUE_BOOK) active = 0;
    progress_ui::DrawButton(BUTTON_CLUE_BOOK, mx, my, active);
  }
  if (CurrScene > 0 || PlayersList.GetHintsFound() > 0) {
    DrawAt(BearsFoundBackground, static_cast<float>(BearsFoundX), static_cast<float>(BearsFoundY));
    progress_ui::DrawButton(BUTTON_RECHARGE_HINT, mx, my, MenuActive);
  }
  // Copies the running time into the player's RestoreTime with each unpaused draw, so a profile
  // saved during play holds the time as of the last frame.
  if (!Paused) UpdateTimer();
  if (GameState != GameStateId::PLACEMENT_EDITOR && helpPending) HelpMessage.Draw();
  if (Paused) {
    DarkenSceneFX.Draw();
    DrawPausedScreen(PausedBackground);
    pausedDrawn_ = true;
  } else if (pausedDrawn_) {
    // Read again at the next pause: three megabytes that need not wait through the play between.
    plat::LetPictureGo(PausedBackground);
    // Cleared so that the picture is let go once, in the first unpaused frame after a pause, and
    // not again in each later frame.
    pausedDrawn_ = false;
  }
  // Comes last so that the tool held by the mouse lies over the panels and buttons.
  if (ToolsList.IsAToolGrabbed()) ToolsList.DrawGrabbed();
  return 0;
}

int ScenesListType::MouseInSceneArea(float x, float y) {
  // The lower edge is 14 pixels higher in the middle, for x between 280 and 850: (280, 640) is
  // inside, (500, 640) is not. There is no limit to the left, right or top.
  return (x <= 280 && y < 649) || (x >= 850 && y < 649) || (x > 280 && x < 850 && y < 635);
}

int ScenesListType::MouseInSceneArea() const {
  return MouseInSceneArea(Mouse.X, Mouse.Y);
}

int ScenesListType::StartTimer() {
  // Moves the start back by the time already spent: at 50000 ms with 12000 stored, StartTime is
  // 38000 and LevelTime gives 12000 at once.
  StartTime = plat::Millis() - PlayersList.GetRestoreTime();
  // Must follow the line above, which still needs the value. While the clock runs, LevelTime works
  // from StartTime and does not read this one.
  PlayersList.SetRestoreTime(0);
  TimerRunning = 1;
  return 0;
}

int ScenesListType::UpdateTimer() {
  if (TimerRunning) PlayersList.SetRestoreTime(LevelTime());
  return 0;
}

int ScenesListType::SuspendTimer() {
  // A second stop (paused, then the window loses the focus) keeps the time of the first.
  UpdateTimer();
  // Must come after UpdateTimer, which does nothing once the clock is stopped; the other way
  // round, the time since the last update would be lost.
  TimerRunning = 0;
  return 0;
}

int ScenesListType::ResumeTimer() {
  // Only a stopped clock starts again from the time it kept; a running one goes on.
  if (!TimerRunning) StartTimer();
  return 0;
}

int64_t ScenesListType::LevelTime() const {
  // Held to what a profile keeps, so that a clock left running for ever stops at its limit.
  if (!TimerRunning) return PlayersList.GetRestoreTime();
  // The lower limit keeps the time from going negative if the clock reads earlier than StartTime.
  return std::clamp<int64_t>(plat::Millis() - StartTime, 0, PlayerConstsType::MAX_RESTORE_TIME);
}

int ScenesListType::RecordTimer() {
  if (CurrScene < 0 || CurrScene >= static_cast<int>(Scenes.size())) return 0;
  const PlayMode mode = CurrentPlayMode();
  // A relaxed level is played without the clock in mind: its time goes on no table.
  if (mode == PlayMode::Relaxed) return 0;
  const int64_t elapsed = LevelTime();
  ::SceneType& s = Scenes[CurrScene];
  if (mode == PlayMode::Challenging) {
    // A damaged scene has no folder name to record a time under, so it is refused before Record is
    // called.
    if (s.Damaged || !ChallengingTimes.Record(s.FileName, elapsed, PlayersList.GetName())) return 0;
    PlayersList.StartBestTimeBurst();
    return 1;
  }
  // An equal time does not count, so the earlier holder keeps the record. A scene read as damaged
  // starts with a best time of 0, which an elapsed time of 0 or more cannot beat.
  if (elapsed < s.BestTime) {
    // Changes the list in memory only; it reaches the file with the next SaveBestTimes or Write.
    s.BestTime = elapsed;
    s.BestPlayer = PlayersList.GetName();
    PlayersList.StartBestTimeBurst();
    return 1;
  }
  return 0;
}

int ScenesListType::ResetBestTimes() {
  for (size_t i = 0; i < Scenes.size(); ++i) {
    int m = plat::Rand(5, 7);
    float f = static_cast<float>(plat::Rnd());
    float t = static_cast<float>(m) * 60000.0f + f * 59.0f;
    Scenes[i].BestTime = static_cast<int64_t>(t);
    // The names repeat after eight scenes, so scene 9 gets entry 1, "Bram". The 8 must match the
    // length of the array.
    Scenes[i].BestPlayer = kDefaultBestPlayers[i % 8];
  }
  return 0;
}

int EpisodeOfLevel(int level) {
  // Past the last level: the episode of a finished game, after the last one.
  if (level > formats::kLastScene) return formats::kLastEpisode + 1;
  // Together with the test above this keeps numbers outside the scene range away from
  // EpisodeOfScene.
  if (level < 0) return formats::kFirstEpisode;
  return formats::EpisodeOfScene(level);
}

void SetLevelSelectPositions() {
  for (int i = 0; i < LEVEL_COUNT; ++i) {
    int e = EpisodeOfLevel(i);
    int c = (e - 1) % 4;
    int r = i % 6;
    // Four columns 210 apart, with episodes 1 to 4 above and 5 to 8 below. The second level of
    // episode 2, for i = 7, has column 1 and row 1: x = 310, y = 290. DeveloperLevelSelect places
    // its headings 10 left of and 30 above these blocks with numbers of its own, so change both
    // together.
    LevelSelectX[i] = 100 + 210 * c;
    LevelSelectY[i] = (e <= 4 ? 270 : 490) + 20 * r;
  }
}

// Runs its own frame loop until it is closed and changes the player's level only after that.
// Clicks merely move the choice, and Escape keeps that choice just as the button does.
void DeveloperLevelSelect() {
  plat::ImagePtr background = plat::LoadImage("media\\Clue Book\\FrameClueBook.jpg");
  plat::ImagePtr marker = plat::LoadImage("media\\Menus\\ListArrow.png");
  const int start = PlayersList.GetCurrLevel();
  // A start past the last level matches no entry, so no marker is drawn until one is clicked.
  int chosen = start;
  for (;;) {
    const int mx = static_cast<int>(Mouse.X);
    const int my = static_cast<int>(Mouse.Y);
    const int hits = plat::MouseHit(1);
    plat::Cls();
    DrawAt(background, 0, 0);
    std::string heading = "Current Episode: " + std::to_string(EpisodeOfLevel(chosen)) +
                          " Level: " + std::to_string(chosen + 1);
    progress_ui::DrawText(heading, 1, 512 - plat::TextWidth(heading) * 0.6666667f / 2, 190,
                          0.6666667f, 0);
    for (int n = 1; n <= 8; ++n) {
      progress_ui::DrawText("  Episode " + std::to_string(n), 1,
                            static_cast<float>(90 + 210 * ((n - 1) % 4)), n <= 4 ? 240.0f : 460.0f,
                            0.5f, 0);
    }
    int hovered = -1;
    for (int i = 0; i < LEVEL_COUNT; ++i) {
      // The number shown is the level's, counted from 1, while the name is that of the scene
      // LevelOrder assigns to it.
      std::string entry = std::to_string(i + 1) + " " + ScenesList.GetDisplayName(LevelOrder[i]);
      const int x = LevelSelectX[i];
      const int y = LevelSelectY[i];
      // Measured at the scale the entry is drawn with, so the area that reacts to the mouse is as
      // wide as the text.
      const int w = static_cast<int>(progress_ui::TextWidth(ListFont, entry) * 0.41666666f);
      // The band runs from y + 4 to y + 20 and the next row's starts at y + 24, so two entries in
      // a column cannot both be hovered.
      const bool over = mx >= x && mx <= x + w && my >= y + 4 && my <= y + 20;
      if (over) hovered = i;
      progress_ui::DrawText(entry, 1, static_cast<float>(x), static_cast<float>(y), 0.41666666f,
                            over ? 1 : 0);
      if (i == chosen && marker) {
        plat::SetScale(1.0f, 1.0f + 0.1f * progress_ui::Pulse());
        plat::DrawImage(marker, static_cast<float>(x - 15), static_cast<float>(y + 3));
        // The scale is shared drawing state; without this reset the marker's stretch would carry
        // over to later drawing.
        plat::SetScale(1.0f, 1.0f);
      }
    }
    progress_ui::DrawButton(BUTTON_LEAVE_LEVEL_SELECT, mx, my, 1);
    bool close = false;
    if (hits > 0) {
      if (hovered >= 0) chosen = hovered;
      if (progress_ui::ButtonSelected(BUTTON_LEAVE_LEVEL_SELECT, mx, my)) close = true;
    }
    if (plat::KeyHit(plat::KEY_ESCAPE)) {
      PlayEffect(EscapeKeyHitSound);
      close = true;
    }
    // Comes before the test of close, so the frame in which the player leaves is still finished.
    FinishFrame();
    if (close) break;
  }
  // Leaving with the same level selected does not restart it.
  if (chosen != start) {
    PlayersList.SetCurrLevel(chosen);
    PlayersList.UpdateStatus();
    StartLevelPending = 1;
  }
  // Discards input left over from this screen, so that the click or key that closed it does not
  // act on the next one.
  plat::FlushKeys();
  plat::FlushMouse();
}
