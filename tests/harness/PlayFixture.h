// Shared set-up of the play tests: platform, texts, fonts, sounds, buttons, scenes and one player.
#pragma once

#include <string>
#include <vector>

#include "app/EmbeddedResources.h"
#include "app/base/GameSound.h"
#include "app/base/MouseType.h"
#include "harness/PlatformFixture.h"
#include "headless/HeadlessBackend.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/System.h"
#include "play/AlertMessageFXType.h"
#include "progress/PlayersListType.h"
#include "progress/ScenesListType.h"
#include "ui/AlertMessageType.h"
#include "ui/ButtonType.h"
#include "ui/GameFonts.h"
#include "ui/HelpMessageType.h"
#include "ui/PlayerMessages.h"

namespace playtest {

class PlayFixture : public kessa2test::PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    RegisterEmbeddedResources();
    LoadSounds();
    LoadGameFonts();
    ReadPlayerMessages();
    Buttons.CreateButtons();
    // Scene 1 and scene 4 are hidden-object scenes, all in the fixture's folder.
    std::vector<std::string> lines;
    for (int i = 0; i < 10; ++i) lines.push_back("Fixture Room|Room|1|P");
    ScenesList.ParseLines(lines, "SceneList.TXT");
    ScenesList.CurrScene = 1;
    PlayersList.ClearPlayers();
    PlayersList.Players[0].Name = "Ann";
    PlayersList.SetCurrHelpMessage(HELP_FIND_EVERYTHING);
    PlayersList.SetCurrHelpMessageDone(1);
    AlertMessage.Create();
    AlertMessageFX = AlertMessageFX.Create();
  }
  // The cursor in the middle of one of the text buttons.
  static void PointAtButton(int index) {
    const ButtonType& b = ButtonList[index];
    Mouse.X = b.X + b.Width / 2;
    Mouse.Y = b.Y + b.Height / 2;
  }
};

}  // namespace playtest
