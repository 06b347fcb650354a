// The one place where the game's globals are defined.
#include "app/Globals.h"

int GameState = 0;
int DeveloperMode = 0;
int Paused = 0;
int MenuActive = 0;
int StartLevelPending = 0;
int LevelFinished = 0;
int SceneLoaded = 0;
int AppSuspended = 0;
int ShowMouseCoords = 0;
int LightningOn = 0;

std::array<int, LEVEL_COUNT> LevelOrder{};
std::array<int, LEVEL_COUNT> LevelSelectX{};
std::array<int, LEVEL_COUNT> LevelSelectY{};
std::array<std::string, PLAYER_MESSAGE_COUNT> PlayerMessages{};
std::array<int, PLAYER_MESSAGE_COUNT> MessageX{};
int TitleX = 0;
float SubtitleMarkX = 0;
std::string UpSellText;
std::array<WelcomeLine, 3> WelcomeLines{};

MouseType Mouse;
std::shared_ptr<TBitmapFont> TitleFont, KessaFont, GameFont, HelpFont, ListFont;
plat::ImageFontPtr PlainFont;
ButtonType Buttons;
std::array<ButtonType, BUTTON_COUNT> ButtonList{};
HintWindowType HintWindow;
ItemListType ItemList;
ToolsListType ToolsList;
SpotDiffListType SpotDiffList;
TornPictureType TornPicture;
ScenesListType ScenesList;
PlayersListType PlayersList;
ClueBookType ClueBook;
std::array<TOptionsButton, 6> OptionsButtons{};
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
float SoundVolume = 0.8f, MusicVolume = 0.8f, MusicFadeVolume = 0;

int WindowWidth = 1024, WindowHeight = 768;
int FullscreenWidth = 0, FullscreenHeight = 0, FullscreenDepth = 0;
int Fullscreen = 1;
int ScreenWidth = 0, ScreenHeight = 0, ScreenDepth = 0;
int ProjectionWidth = 1024, ProjectionHeight = 768;
int VirtualWidth = 1024, VirtualHeight = 768;
int LetterboxOriginX = 0, LetterboxOriginY = 0;
GrabRectType GrabRect;
plat::ImagePtr ScreenSnapshot;

int EditItem = 0;
int ShowSceneItems = 1;
int PlacementsChanged = 0;
int PuzzleActive = 0;
