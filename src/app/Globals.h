// The game's globals: the long-lived game objects, flags, tables and sounds that every subsystem reaches directly.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Audio.h"
#include "platform/Image.h"
#include "app/MouseType.h"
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
#include "ui/HelpMessageType.h"
#include "ui/TBitmapFont.h"
#include "ui/TOptionsButton.h"
#include "ui/TStoryBoard.h"

// Names and sizes.
inline const std::string GameName = "Kessa Drevlin 2";
constexpr int LEVEL_COUNT = 47;
constexpr int PLAYER_MESSAGE_COUNT = 57;
constexpr int BUTTON_COUNT = 39;

// Top-level state and shared flags.
extern int GameState;
extern int DeveloperMode;
extern int Paused;
extern int MenuActive;
extern int StartLevelPending;
extern int LevelFinished;
extern int SceneLoaded;
extern int AppSuspended;
extern int ShowMouseCoords;
extern int LightningOn;

// Tables.
extern std::array<int, LEVEL_COUNT> LevelOrder;
extern std::array<int, LEVEL_COUNT> LevelSelectX;
extern std::array<int, LEVEL_COUNT> LevelSelectY;
extern std::array<std::string, PLAYER_MESSAGE_COUNT> PlayerMessages;
extern std::array<int, PLAYER_MESSAGE_COUNT> MessageX;
extern int TitleX;
extern float SubtitleMarkX;
extern std::string UpSellText;
struct WelcomeLine {
  std::string Text;
  int X = 0;
};
extern std::array<WelcomeLine, 3> WelcomeLines;

// Game objects.
extern MouseType Mouse;
extern std::shared_ptr<TBitmapFont> TitleFont, KessaFont, GameFont, HelpFont, ListFont;
extern plat::ImageFontPtr PlainFont;
extern ButtonType Buttons;
extern std::array<ButtonType, BUTTON_COUNT> ButtonList;
extern HintWindowType HintWindow;
extern ItemListType ItemList;
extern ToolsListType ToolsList;
extern SpotDiffListType SpotDiffList;
extern TornPictureType TornPicture;
extern ScenesListType ScenesList;
extern PlayersListType PlayersList;
extern ClueBookType ClueBook;
extern std::array<TOptionsButton, 6> OptionsButtons;
extern HelpMessageType HelpMessage;
extern AlertMessageType AlertMessage;
extern TStoryBoard StoryBoard;

// Effects.
extern MistFXType MistFX;
extern DarkenSceneFXType DarkenSceneFX;
extern ItemFoundFXType ItemFoundFX;
extern AlertMessageFXType AlertMessageFX;
extern ItemAtLocketFXType ItemAtLocketFX;
extern ToolAtListFXType ToolAtListFX;
extern ClueAtListFXType ClueAtListFX;
extern HintAtBearCounterFXType HintAtBearCounterFX;
extern HintSceneFXType HintSceneFX;
extern ToolDroppedFXType ToolDroppedFX;
extern ToolMouseOverFXType ToolMouseOverFX;
extern BestTimeBurstFXType BestTimeBurstFX;
extern TitleSmokeFXType TitleSmokeFX;

// Sounds and channels.
extern plat::SoundPtr ItemFoundSound, ItemNotFoundSound, ToolInBasketSound, ToolGrabbedSound,
    ToolDroppedSound, HintInBasketSound, HintRestoreSound, ClueBookPrevPageSound,
    ClueBookNextPageSound, ButtonSelectedSound, ButtonRollOverSound, ItemNotFoundSound2,
    SubMenuWhooshSound, LevelLoadingSound, HintInSceneHaloSound, ItemAtLocketSound,
    LevelFinishedSound, EscapeKeyHitSound, KeyStrokeSound, BestTimeBurstSound,
    BestTimeBurstBigSound, WyndlemarSound, MusicSound;
extern plat::Channel EffectChannel, MusicChannel;
extern float SoundVolume, MusicVolume, MusicFadeVolume;

// Display.
extern int WindowWidth, WindowHeight;
extern int FullscreenWidth, FullscreenHeight, FullscreenDepth;
extern int Fullscreen;
extern int ScreenWidth, ScreenHeight, ScreenDepth;
extern int ProjectionWidth, ProjectionHeight;
extern int VirtualWidth, VirtualHeight;
extern int LetterboxOriginX, LetterboxOriginY;
struct GrabRectType {
  float X = 0, Y = 0, Width = 0, Height = 0, ScaleX = 1, ScaleY = 1;
};
extern GrabRectType GrabRect;
extern plat::ImagePtr ScreenSnapshot;

// Placement editor.
extern int EditItem;
extern int ShowSceneItems;
extern int PlacementsChanged;

// The torn-picture puzzle is being played (the panel shows its own face).
extern int PuzzleActive;
