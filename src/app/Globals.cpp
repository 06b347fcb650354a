// The one place where every global of the game gets its initial value (each is defined by its
// owner).
#include "app/Globals.h"

#include "app/base/Comfort.h"
#include "app/base/Controls.h"
#include "app/base/DataFolder.h"
#include "app/base/Display.h"
#include "app/base/GameSound.h"
#include "app/base/GameState.h"
#include "app/base/MouseType.h"
#include "app/base/PointerSteering.h"
#include "app/base/RenderState.h"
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
#include "progress/ChallengingTimesType.h"
#include "progress/PlayerModes.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "progress/SpotDiffListType.h"
#include "progress/TornPictureType.h"
#include "ui/AlertMessageType.h"
#include "ui/ButtonType.h"
#include "ui/ClueBookType.h"
#include "ui/GameFonts.h"
#include "ui/HelpMessageType.h"
#include "ui/PlayerMessages.h"
#include "ui/TOptionsButton.h"
#include "ui/TStoryBoard.h"
#include "ui/WelcomeLines.h"

// Puts the whole game state back to its starting values by assigning over each global in place,
// grouped as flow flags, texts, objects, effects, sound, display, editor and render state. It
// loads nothing: fonts, sounds and the snapshot are left null, and LoadSounds has to run
// afterwards before any effect can be heard. Calling it in the middle of a game would drop the
// loaded resources and the progress held in memory, so it belongs ahead of all loading.
void ResetGlobals() {
  GameState = GameStateId::STARTUP;
  DeveloperMode = 0;
  // PlayEffect is silent while this is set, so a leftover pause would mute a new start.
  Paused = 0;
  // The main menu ignores clicks on its buttons until this is 1, which it sets once the title has
  // landed and the first player has a name.
  MenuActive = 0;
  // With 0, PlayLoop resumes the timer of a running level; the menu sets 1 when a level has to be
  // started first.
  StartLevelPending = 0;
  LevelFinished = 0;
  SceneLoaded = 0;
  AppSuspended = 0;
  AppHidden = 0;
  ShowMouseCoords = 0;
  // At 0 the next LightningFlash takes a new start time and cues the thunder again, so its own
  // start time needs no reset here.
  LightningOn = 0;

  LevelOrder = {};
  LevelSelectX = {};
  LevelSelectY = {};
  PlayerMessages = {};
  MessageX = {};
  TitleX = 0;
  SubtitleMarkX = 0;
  // While this is empty, the menu neither draws the extra button nor tests clicks on it.
  UpSellText.clear();
  WelcomeLines = {};

  Mouse = MouseType();
  Controls = ControlsType::Defaults();
  Comfort = formats::ComfortValues{};
  PointerSteering::Reset();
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
  ChallengingTimes = ChallengingTimesType();
  ResetPlayModes();
  ClueBook = ClueBookType();
  OptionsButtons = {};
  HelpMessage = HelpMessageType();
  AlertMessage = AlertMessageType();
  StoryBoard = TStoryBoard();

  // The effects are assigned over, not recreated elsewhere, because the play loop's drawing tables
  // keep pointers to several of them.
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

  // The list holds the same 23 pointers that LoadSounds fills. A sound added there needs an entry
  // here too, or it would survive into a second start.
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

  // Window, projection and virtual screen all begin at 1024 x 768 with the letterbox origin at 0,
  // so they agree with each other: a scale of one and no bars.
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

  // States left pushed by an earlier start must not be popped by this one.
  RenderStateStack.clear();
  // A new start chooses its data folder again.
  ForgetDataFolder();
}
