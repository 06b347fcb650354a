// The one place where the game's globals are defined, and where they get their initial values.
#include "app/Globals.h"

#include "app/DataFolder.h"
#include "app/Display.h"
#include "app/GameSound.h"
#include "app/MouseType.h"
#include "app/RenderState.h"
#include "play/AlertMessageFXType.h"
#include "play/BestTimeBurstFXType.h"
#include "play/ClueAtListFXType.h"
#include "play/DarkenSceneFXType.h"
#include "play/HintAtBearCounterFXType.h"
#include "play/HintSceneFXType.h"
#include "play/HintWindowType.h"
#include "play/ItemAtLocketFXType.h"
#include "play/ItemFoundFXType.h"
#include "play/ItemListType.h"
#include "play/MistFXType.h"
#include "play/PlacementEditor.h"
#include "play/TitleSmokeFXType.h"
#include "play/ToolAtListFXType.h"
#include "play/ToolDroppedFXType.h"
#include "play/ToolMouseOverFXType.h"
#include "play/ToolsListType.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "progress/SpotDiffListType.h"
#include "progress/TornPictureType.h"
#include "ui/AlertMessageType.h"
#include "ui/ButtonType.h"
#include "ui/ClueBookType.h"
#include "ui/GameFonts.h"
#include "ui/HelpMessageType.h"
#include "ui/TOptionsButton.h"
#include "ui/TStoryBoard.h"

GameStateId GameState;
int DeveloperMode;
int Paused;
int MenuActive;
int StartLevelPending;
int LevelFinished;
int SceneLoaded;
int AppSuspended;
int ShowMouseCoords;
int LightningOn;

std::array<int, LEVEL_COUNT> LevelOrder;
std::array<int, LEVEL_COUNT> LevelSelectX;
std::array<int, LEVEL_COUNT> LevelSelectY;
std::array<std::string, PLAYER_MESSAGE_COUNT> PlayerMessages;
std::array<int, PLAYER_MESSAGE_COUNT> MessageX;
int TitleX;
float SubtitleMarkX;
std::string UpSellText;
std::array<WelcomeLine, 3> WelcomeLines;

MouseType Mouse;
std::shared_ptr<TBitmapFont> TitleFont, KessaFont, GameFont, HelpFont, ListFont;
plat::ImageFontPtr PlainFont;
ButtonType Buttons;
std::array<ButtonType, BUTTON_COUNT> ButtonList;
HintWindowType HintWindow;
ItemListType ItemList;
ToolsListType ToolsList;
SpotDiffListType SpotDiffList;
TornPictureType TornPicture;
ScenesListType ScenesList;
PlayersListType PlayersList;
ClueBookType ClueBook;
std::array<TOptionsButton, 6> OptionsButtons;
HelpMessageType HelpMessage;
AlertMessageType AlertMessage;
TStoryBoard StoryBoard;

MistFXType MistFX;
DarkenSceneFXType DarkenSceneFX;
ItemFoundFXType ItemFoundFX;
AlertMessageFXType AlertMessageFX;
ItemAtLocketFXType ItemAtLocketFX;
ToolAtListFXType ToolAtListFX;
ClueAtListFXType ClueAtListFX;
HintAtBearCounterFXType HintAtBearCounterFX;
HintSceneFXType HintSceneFX;
ToolDroppedFXType ToolDroppedFX;
ToolMouseOverFXType ToolMouseOverFX;
BestTimeBurstFXType BestTimeBurstFX;
TitleSmokeFXType TitleSmokeFX;

plat::SoundPtr ItemFoundSound, ItemNotFoundSound, ToolInBasketSound, ToolGrabbedSound,
    ToolDroppedSound, HintInBasketSound, HintRestoreSound, ClueBookPrevPageSound,
    ClueBookNextPageSound, ButtonSelectedSound, ButtonRollOverSound, ItemNotFoundSound2,
    SubMenuWhooshSound, LevelLoadingSound, HintInSceneHaloSound, ItemAtLocketSound,
    LevelFinishedSound, EscapeKeyHitSound, KeyStrokeSound, BestTimeBurstSound,
    BestTimeBurstBigSound, WyndlemarSound, MusicSound;
plat::Channel EffectChannel, MusicChannel;
float SoundVolume, MusicVolume, MusicFadeVolume;

int WindowWidth, WindowHeight;
int FullscreenWidth, FullscreenHeight, FullscreenDepth;
int Fullscreen;
int ScreenWidth, ScreenHeight, ScreenDepth;
int ProjectionWidth, ProjectionHeight;
int VirtualWidth, VirtualHeight;
int LetterboxOriginX, LetterboxOriginY;
GrabRectType GrabRect;
plat::ImagePtr ScreenSnapshot;

int EditItem;
int ShowSceneItems;
int PlacementsChanged;
int PuzzleActive;

void ResetGlobals() {
  GameState = GameStateId::STARTUP;
  DeveloperMode = 0;
  Paused = 0;
  MenuActive = 0;
  StartLevelPending = 0;
  LevelFinished = 0;
  SceneLoaded = 0;
  AppSuspended = 0;
  ShowMouseCoords = 0;
  LightningOn = 0;

  LevelOrder = {};
  LevelSelectX = {};
  LevelSelectY = {};
  PlayerMessages = {};
  MessageX = {};
  TitleX = 0;
  SubtitleMarkX = 0;
  UpSellText.clear();
  WelcomeLines = {};

  Mouse = MouseType();
  TitleFont = KessaFont = GameFont = HelpFont = ListFont = nullptr;
  PlainFont = nullptr;
  Buttons = ButtonType();
  ButtonList = {};
  HintWindow = HintWindowType();
  ItemList = ItemListType();
  ToolsList = ToolsListType();
  SpotDiffList = SpotDiffListType();
  TornPicture = TornPictureType();
  ScenesList = ScenesListType();
  PlayersList = PlayersListType();
  ClueBook = ClueBookType();
  OptionsButtons = {};
  HelpMessage = HelpMessageType();
  AlertMessage = AlertMessageType();
  StoryBoard = TStoryBoard();

  MistFX = MistFXType();
  DarkenSceneFX = DarkenSceneFXType();
  ItemFoundFX = ItemFoundFXType();
  AlertMessageFX = AlertMessageFXType();
  ItemAtLocketFX = ItemAtLocketFXType();
  ToolAtListFX = ToolAtListFXType();
  ClueAtListFX = ClueAtListFXType();
  HintAtBearCounterFX = HintAtBearCounterFXType();
  HintSceneFX = HintSceneFXType();
  ToolDroppedFX = ToolDroppedFXType();
  ToolMouseOverFX = ToolMouseOverFXType();
  BestTimeBurstFX = BestTimeBurstFXType();
  TitleSmokeFX = TitleSmokeFXType();

  for (plat::SoundPtr* sound : {&ItemFoundSound,
                                &ItemNotFoundSound,
                                &ToolInBasketSound,
                                &ToolGrabbedSound,
                                &ToolDroppedSound,
                                &HintInBasketSound,
                                &HintRestoreSound,
                                &ClueBookPrevPageSound,
                                &ClueBookNextPageSound,
                                &ButtonSelectedSound,
                                &ButtonRollOverSound,
                                &ItemNotFoundSound2,
                                &SubMenuWhooshSound,
                                &LevelLoadingSound,
                                &HintInSceneHaloSound,
                                &ItemAtLocketSound,
                                &LevelFinishedSound,
                                &EscapeKeyHitSound,
                                &KeyStrokeSound,
                                &BestTimeBurstSound,
                                &BestTimeBurstBigSound,
                                &WyndlemarSound,
                                &MusicSound})
    *sound = nullptr;
  EffectChannel = MusicChannel = plat::Channel();
  SoundVolume = MusicVolume = 0.8f;
  MusicFadeVolume = 0;

  WindowWidth = App::VIRTUAL_WIDTH;
  WindowHeight = App::VIRTUAL_HEIGHT;
  FullscreenWidth = FullscreenHeight = FullscreenDepth = 0;
  Fullscreen = 1;
  ScreenWidth = ScreenHeight = ScreenDepth = 0;
  ProjectionWidth = VirtualWidth = App::VIRTUAL_WIDTH;
  ProjectionHeight = VirtualHeight = App::VIRTUAL_HEIGHT;
  LetterboxOriginX = LetterboxOriginY = 0;
  GrabRect = GrabRectType();
  ScreenSnapshot = nullptr;

  EditItem = 0;
  ShowSceneItems = 1;
  PlacementsChanged = 0;
  PuzzleActive = 0;

  RenderStateStack.clear();
  // A new start chooses its data folder again.
  ForgetDataFolder();
}

namespace {
// The globals hold their initial values before anything runs, as they do after every reset.
const bool kGlobalsInitialised = (ResetGlobals(), true);
}  // namespace
