// Program start-up in its fixed order, the layout of the interface texts, and the orderly end of
// the program.
#include "app/Startup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/EmbeddedResources.h"
#include "app/GameFlow.h"
#include "app/Globals.h"
#include "app/base/Comfort.h"
#include "app/base/ControlsFile.h"
#include "app/base/DataFolder.h"
#include "app/base/Display.h"
#include "app/base/FatalError.h"
#include "app/base/GameFolder.h"
#include "app/base/GameSound.h"
#include "app/base/GameState.h"
#include "app/base/MouseType.h"
#include "app/base/RenderState.h"
#include "app/base/ShellHooks.h"
#include "app/base/StartUpSteps.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/OsServices.h"
#include "platform/System.h"
#include "platform/Window.h"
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
#include "ui/GameText.h"
#include "ui/HelpMessageType.h"
#include "ui/LogoScreens.h"
#include "ui/OptionsFile.h"
#include "ui/PlayerMessages.h"
#include "ui/TStoryBoard.h"

void StartUp(int argc, char** argv) {
  // Every start begins from the same state, also a second one in the same process.
  ResetGlobals();
  BeforeMenu.Clear();
  BehindMenu.Clear();
  // The shell's lower floor reaches the level clock, the saves and the start of a level only
  // through these.
  SetShellHooks({[] { ScenesList.SuspendTimer(); }, [] { ScenesList.ResumeTimer(); },
                 [] { QuitGame(); }, [] { return StartLevel(); }});
  // The game's files are read relative to their folder, wherever the player started it from.
  const std::string startedIn = plat::WorkingDirectory();
  ChangeToGameFolder();

  // The sounds and the font linked into the executable, the hidden system pointer, the random
  // source seeded from the clock, and the lock released however the process ends.
  RegisterEmbeddedResources();
  plat::ShowPointer(false);
  plat::SeedRnd(static_cast<uint64_t>(plat::Millis()));
  static const bool releaseAtExit = std::atexit(ReleaseInstanceMutex) == 0;
  (void)releaseAtExit;

  // What the logo screens need: the cursor, the sounds and the studio's logo (the last two read
  // beside the rest of start-up).
  Mouse.Load();
  StartLoadingSounds();
  StartReadingStudioLogo();

  // One copy of the game per data folder, which is chosen here once for the whole run; the
  // developer word on the command line. Only the copy that holds the lock moves what earlier
  // builds left in the folder the game ran in.
  if (!SingleInstance(GameName + " Pellam Vantorum")) plat::ExitProcess(0);
  MoveEarlierDataFolder(plat::WorkingDirectory());
  if (!startedIn.empty() && !plat::SameDirectory(startedIn, plat::WorkingDirectory()))
    MoveEarlierDataFolder(startedIn);
  DeveloperMode = (argc > 1 && std::strcmp(argv[1], "tavik") == 0) ? 1 : 0;

  // The player's options (volumes, screen mode) and the interface texts.
  LoadOptions();
  LoadControls();
  LoadComfort();
  ReadPlayerMessages();

  // The window, at a size that fits the desktop, and the plain font drawn into it.
  const plat::DesktopMode desktop = plat::DesktopSize();
  PickWindowSize(desktop.width, desktop.height, WindowWidth, WindowHeight);
  App::Create(PlayerMessages[0] + " - " + PlayerMessages[1], desktop.width, desktop.height, 0, 0);
  PlainFont = plat::LoadImageFont("embed::tahoma.ttf", 10, true);
  if (!PlainFont) FatalError("Cannot load the embedded font tahoma.ttf");
  plat::SetImageFont(PlainFont);
  plat::FlushEvents();
  ComputeGrabRect();
  plat::MoveMouse(ScreenWidth / 2, ScreenHeight / 2);

  // The rest waits for the first logo to be on screen, then runs a step a frame behind the logos
  // (which show for seconds anyway): first what the menu's first frame draws, then the rest,
  // behind the menu's first frames when the logos were skipped. The order is the one in which
  // the objects rely on each other.
  BeforeMenu.Add([] { LoadGameFonts(); });
  BeforeMenu.Add([] {
    // The long-lived objects that need no window: hint window, level order, the alert line; the
    // interface texts laid out in the fonts.
    HintWindow.Create();
    for (int i = 0; i < LEVEL_COUNT; ++i) LevelOrder[i] = i;
    AlertMessage.Create();
    LayoutMessages();
  });
  // Each object's set-up, in the order in which they rely on each other: the scenes' pictures
  // for play only after what the menu shows.
  BeforeMenu.Add([] { ScenesList.CreateWithoutImages(); });
  BeforeMenu.Add([] {
    TornPicture.Create();
    ToolsList.CreateWithoutImages();
  });
  BeforeMenu.Add([] {
    PlayersList.CreatePlayers();
    PlayersList.ReadList();
    LoadPlayModes();
    Buttons.CreateButtons();
    // The music runs silently until the menu fades it in; the first level waits to be started.
    FinishLoadingSounds();
    MusicChannel = plat::CueSound(MusicSound);
    MusicChannel.SetVolume(0);
    MusicChannel.Resume();
    StartLevelPending = 1;
    UpSellText = ReadUpSell();
  });
  BehindMenu.Add([] {
    ScenesList.LoadImages();
    ToolsList.LoadImages();
  });
  BehindMenu.Add([] {
    ItemList.Create();
    SpotDiffList.Create();
    ClueBook.CreateClueBook();
    // The profiles were read before the book was set up, which turned it back to page 0: the page
    // a player sees only before the first clue. The book opens where the current player left it.
    if (PlayersList.GetClueBookPage() >= 0) ClueBook.SetCurrPage(PlayersList.GetClueBookPage());
  });
  // Each effect is replaced by a fresh, initialised instance.
  BehindMenu.Add([] {
    MistFX = MistFX.Create();
    DarkenSceneFX = DarkenSceneFX.Create();
    ItemFoundFX = ItemFoundFX.Create();
  });
  BehindMenu.Add([] { ItemAtLocketFX = ItemAtLocketFX.Create(); });
  BehindMenu.Add([] { ToolAtListFX = ToolAtListFX.Create(); });
  BehindMenu.Add([] { ClueAtListFX = ClueAtListFX.Create(); });
  BehindMenu.Add([] { HintAtBearCounterFX = HintAtBearCounterFX.Create(); });
  BehindMenu.Add([] {
    HintSceneFX = HintSceneFX.Create();
    ToolDroppedFX = ToolDroppedFX.Create();
    ToolMouseOverFX = ToolMouseOverFX.Create();
  });
  BehindMenu.Add([] { TitleSmokeFX = TitleSmokeFX.Create(); });
  BehindMenu.Add([] { BestTimeBurstFX = BestTimeBurstFX.Create(); });
  BehindMenu.Add([] {
    AlertMessageFX = AlertMessageFX.Create();
    HelpMessage.Create();
    StoryBoard.Create();
    SetLevelSelectPositions();
  });

  ShowPublisherLogos();
  ShowStudioLogo();
  BeforeMenu.RunAll();
}

void PickWindowSize(int desktopWidth, int desktopHeight, int& width, int& height) {
  width = 1024;
  height = 768;
  if (desktopWidth <= 1024 || desktopHeight <= 768) {
    width = 800;
    height = 600;
  }
  if (desktopWidth <= 800 || desktopHeight <= 600) {
    width = 640;
    height = 480;
  }
}

void RunGame(int argc, char** argv) {
  // What start-up reads on threads of its own ends with the run, however the run ends (an early
  // exit, before the lock or in the logos, unwinds through here): a thread left running would be
  // met by the next start in the same process, or be missing from a process forked from it.
  struct SettleReads {
    ~SettleReads() {
      SettleSoundLoading();
      SettleStudioLogo();
    }
  } settle;
  StartUp(argc, argv);
  GameState = GameStateId::MAIN_MENU;
  StateLoop();
}

void QuitGame() {
  // A player who closes the window during the menu's first frames quits a game fully set up: the
  // saves below need all of it.
  FinishStartUp();
  // Every save is tried, whatever became of the one before: the options failing must not cost
  // the player their profile.
  std::string failed;
  for (const std::string& why : {TrySaveOptions(), PlayersList.SaveList(),
                                 ScenesList.SaveBestTimes(), ChallengingTimes.Save()}) {
    if (why.empty()) continue;
    if (!failed.empty()) failed += "\n";
    failed += why;
  }
  if (!failed.empty()) plat::ExitProcess(-1, failed);
  plat::ExitProcess(0);
}

namespace {
int Width(const std::shared_ptr<TBitmapFont>& font, const std::string& text) {
  return font ? font->GetTxtWidth(text) : 0;
}
int Centred(const std::shared_ptr<TBitmapFont>& font, int index, float scale, float centre) {
  return int(centre - float(Width(font, PlayerMessages[index])) * scale / 2.0f);
}
}  // namespace

void LayoutMessages() {
  const int w = Width(KessaFont, PlayerMessages[1]);
  TitleX = int(680.0f - float(w) * 0.5f / 2.0f);
  MessageX[9] = Centred(ListFont, 9, 2.0f / 3.0f, 512);
  MessageX[32] = Centred(TitleFont, 32, 1, 512);
  MessageX[10] = Centred(TitleFont, 10, 1, 512);
  MessageX[11] = Centred(ListFont, 11, 0.5f, 512);
  MessageX[47] = Centred(TitleFont, 47, 1, 512);
  MessageX[48] = Centred(GameFont, 48, 2.0f / 3.0f, 512);
  MessageX[49] = Centred(GameFont, 49, 2.0f / 3.0f, 512);
  SubtitleMarkX = 680.0f + float(w) * 0.5f / 2.0f - 10.0f;
}

std::string ReadUpSell() {
  plat::StreamPtr s = plat::OpenRead("UpSell.loc");
  if (!s) return "";
  return s->ReadLine();
}
