// The text buttons: reading Buttons.TXT, their layout, glow, roll-over sound and click tests.
#include <gtest/gtest.h>

#include <string>

#include "app/base/GameSound.h"
#include "app/base/MouseType.h"
#include "harness/PlatformFixture.h"
#include "harness/UiSupport.h"
#include "headless/HeadlessBackend.h"
#include "platform/Audio.h"
#include "platform/Graphics.h"
#include "progress/PlayersListType.h"
#include "ui/ButtonType.h"
#include "ui/GameFonts.h"
#include "ui/GameText.h"
#include "ui/TBitmapFont.h"

namespace {

using kessa2test::PlatformFixture;
using kessa2test::TempDir;
using uitest::RecordingFX;

// The test font stands in for GameFont, ListFont and KessaFont: "A" measures
// 6 alone, "AB" 36.
class ButtonTest : public PlatformFixture {
 protected:
  // The base fixture has to be up before a font can be loaded, and the list of played sounds is
  // cleared last so that each test counts from zero.
  void SetUp() override {
    PlatformFixture::SetUp();
    uitest::EnsureGameSounds();
    const auto writer = uitest::TestFont();
    uitest::WriteBytes(dir_ / "Test.fmf", writer.Bytes());
    font_ = LoadBitmapFont(dir_ / "Test.fmf");
    ASSERT_TRUE(font_);
    fx_ = std::make_shared<RecordingFX>();
    // With handle off the recorder only notes each glyph, and the font goes on to draw it.
    fx_->handle = false;
    font_->RenderFX = fx_;
    // Without shadow and border, a glyph makes one Face call per pass, which lets the glow test
    // tell one pass from two.
    font_->SetDrawShadow(0);
    font_->SetDrawBorder(0);
    // All three fonts are the same object, so label widths follow from 6 and 36 whichever font a
    // button picks, and fx_ sees the drawing of each.
    GameFont = ListFont = KessaFont = font_;
    headless::ClearPlayedSounds();
  }

  // Writes Buttons.TXT into a fresh game folder and reads it.
  void CreateFrom(const std::string& content) {
    uitest::WriteText(dir_ / "Text Files/Buttons.TXT", content);
    // CreateButtons takes no path, so the working folder must be the temporary one while it runs.
    uitest::WorkingFolder inside(dir_.Path());
    Buttons.CreateButtons();
  }
  // Gives count lines of the same label. One "AB" line plus Labels(38, "A") makes 39 lines, one
  // for each button.
  static std::string Labels(int count, const std::string& label) {
    std::string text;
    for (int i = 0; i < count; ++i) text += label + "\n";
    return text;
  }

  TempDir dir_;
  std::shared_ptr<TBitmapFont> font_;
  // The same object as font_->RenderFX, kept here so that tests can read and clear its records.
  std::shared_ptr<RecordingFX> fx_;
};

// The three comment lines use up no index, so "AB" becomes button 0, and its carriage return must
// not end up in the text.
TEST_F(ButtonTest, CommentsAreSkippedAndEachButtonIsPlacedByItsIndex) {
  CreateFrom("/ captions\n/ of the\n/ buttons\nAB\r\n" + Labels(38, "A"));
  EXPECT_EQ(ButtonList[BUTTON_PLAY].Text, "AB");
  EXPECT_FLOAT_EQ(ButtonList[BUTTON_PLAY].Width, 36);
  // The label is centred on 200, so half of its width of 36 is taken off.
  EXPECT_FLOAT_EQ(ButtonList[BUTTON_PLAY].X, 200 - 18);
  EXPECT_FLOAT_EQ(ButtonList[BUTTON_PLAY].Y, 340);
  // Height is 48 times the font scale plus 8, here with scale 1. The caption further down, at
  // scale 0.4583, comes to 22 + 8 = 30.
  EXPECT_FLOAT_EQ(ButtonList[BUTTON_PLAY].Height, 56);
  EXPECT_EQ(ButtonList[BUTTON_PLAY].StartRollOverSound, 1);
  // Room for the hint count after button 6's label.
  EXPECT_FLOAT_EQ(ButtonList[BUTTON_RECHARGE_HINT].Width, 6 * 0.5f + 40);
  EXPECT_FLOAT_EQ(ButtonList[BUTTON_RECHARGE_HINT].X, 20);
  // At scale 0.5 the "A" is 3 wide, and centring it on the 1024 wide screen gives 510.5.
  EXPECT_FLOAT_EQ(ButtonList[BUTTON_HINT_WINDOW].X, (1024 - 3) / 2.0f);
  EXPECT_FLOAT_EQ(ButtonList[CAPTION_OPTIONS_HELP].X, 315 - 6 * 0.45833334f * 0.5f);
  EXPECT_FLOAT_EQ(ButtonList[CAPTION_OPTIONS_HELP].Height, 48 * 0.45833334f + 8);
  // Centred like the hint window but moved 5 to the left: the label is 4 wide, so (1024 - 4) / 2 -
  // 5 = 505.
  EXPECT_FLOAT_EQ(ButtonList[29].X, (1024 - 6 * 0.6666667f) / 2 - 5);
  EXPECT_FLOAT_EQ(ButtonList[BUTTON_EDITOR_SHOW_ALL].Y, 680);
  EXPECT_EQ(ButtonList[BUTTON_UPSELL].Font, KESSA_FONT);
  EXPECT_EQ(ButtonList[BUTTON_MENU].Font, LIST_FONT);
}

// The file has three lines, one of them blank, so the entries from index 3 on have no line at all.
// They must still get a scale, a height and a position.
TEST_F(ButtonTest, ShortFileLeavesUsableEmptyButtons) {
  CreateFrom("A\n\nA\n");
  EXPECT_EQ(ButtonList[BUTTON_OPTIONS].Text, "");
  EXPECT_FLOAT_EQ(ButtonList[BUTTON_OPTIONS].Width, 0);
  // A width of 0 leaves X on the centre line itself: 200 - 0 / 2.
  EXPECT_FLOAT_EQ(ButtonList[BUTTON_OPTIONS].X, 200);
  for (int i = 3; i < BUTTON_COUNT; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ButtonList[i].Text, "");
    // The fixed part of the height is 8, so anything above it shows that the font scale was
    // counted in.
    EXPECT_GT(ButtonList[i].Height, 8);
    EXPECT_GT(ButtonList[i].FontScale, 0);
    EXPECT_EQ(ButtonList[i].StartRollOverSound, 1);
  }
  EXPECT_FLOAT_EQ(ButtonList[BUTTON_EDITOR_SHOW_ALL].X, 880);
  EXPECT_FLOAT_EQ(ButtonList[BUTTON_EDITOR_SHOW_ALL].Y, 680);
  // An empty label still has a clickable strip, edges included.
  const ButtonType& empty = ButtonList[BUTTON_OPTIONS];
  EXPECT_EQ(Buttons.Selected(BUTTON_OPTIONS, empty.X, empty.Y + empty.Height), 1);
  EXPECT_EQ(uitest::TimesPlayed(ButtonSelectedSound), 1);
}

// The labels run from x0 to x44 but the last button takes x38. The other six must neither be
// written past the list nor wrap round to the front, which the check of x0 would show.
TEST_F(ButtonTest, LabelsAfterTheThirtyNinthAreIgnored) {
  std::string text;
  for (int i = 0; i < 45; ++i) text += "x" + std::to_string(i) + "\n";
  CreateFrom(text);
  EXPECT_EQ(ButtonList[BUTTON_EDITOR_SHOW_ALL].Text, "x38");
  EXPECT_EQ(ButtonList[BUTTON_PLAY].Text, "x0");
}

TEST_F(ButtonTest, MissingFileGivesErrorLabels) {
  // Nothing has been written to this folder but the font, so opening Buttons.TXT fails.
  uitest::WorkingFolder inside(dir_.Path());
  testing::internal::CaptureStdout();
  Buttons.CreateButtons();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERROR - Unable to open Buttons.TXT\n");
  for (const ButtonType& b : ButtonList) {
    EXPECT_EQ(b.Text, "ERROR");
    // Unlike the buttons of a short file, these keep a scale and a size of zero.
    EXPECT_EQ(b.FontScale, 0);
    EXPECT_EQ(b.Width, 0);
    EXPECT_EQ(b.Height, 0);
  }
}

// Walks the mouse in and out of one button. The steps build on each other: whether a sound is due
// depends on where the mouse was at the draw before, so their order matters.
TEST_F(ButtonTest, RollOverSoundPlaysOncePerEntryAndTheLabelGlows) {
  CreateFrom("AB\n" + Labels(38, "A"));
  const ButtonType& b = ButtonList[BUTTON_PLAY];
  struct Step {
    float x;
    int enabled;
    // A running total, as the played sounds are not cleared between steps.
    int sounds;  // roll-over sounds so far
    // Passes over the label: 1 for the plain text, 2 when the glow is drawn on top.
    size_t faceDraws;
  } steps[] = {
      {b.X + 20, 1, 1, 2},  // entering: sound and glow pass
      {b.X + 21, 1, 1, 2},  // staying: glow, no sound
      {b.X + 4, 1, 1, 1},   // left of the hover strip, which starts 8 pixels in
      {b.X + 20, 1, 2, 2},  // entering again
      {b.X - 50, 1, 2, 1}, {b.X + 20, 0, 2, 1},  // disabled: neither glow nor sound
  };
  // Ten pixels below the top of a button 56 high, so only X decides whether the mouse is over it.
  Mouse.Y = b.Y + 10;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.x - b.X);
    Mouse.X = step.x;
    fx_->calls.clear();
    Buttons.Draw(BUTTON_PLAY, 0, 0, step.enabled);
    EXPECT_EQ(uitest::TimesPlayed(ButtonRollOverSound), step.sounds);
    const auto faces = fx_->Of(eDrawCharStatus::Face);
    ASSERT_EQ(faces.size(), 2 * step.faceDraws);  // "AB" is two glyphs
    if (step.faceDraws == 2) {
      // Entries 0 and 1 are the plain "AB", so entry 2 is the first glyph of the glow pass.
      EXPECT_EQ(faces[2].Blend, plat::LIGHTBLEND);
    }
    EXPECT_FLOAT_EQ(faces[0].Alpha, step.enabled ? 1.0f : 0.7f);
    // Draw also stores the enabled flag, and IsActive gives back the one from the latest draw.
    EXPECT_EQ(Buttons.IsActive(0), step.enabled);
    // Whatever blend and alpha the glow or the disabled look used, the next thing drawn must not
    // inherit them.
    EXPECT_EQ(plat::GetBlend(), plat::ALPHABLEND);
    EXPECT_EQ(plat::GetAlpha(), 1);
  }
  // Hovering covers the button from its left edge. At X + 4 it says yes, although Draw showed no
  // glow there.
  Mouse.X = b.X - 1;
  EXPECT_EQ(Buttons.Hovering(BUTTON_PLAY, 0, 0), 0);
  Mouse.X = b.X + 4;
  EXPECT_EQ(Buttons.Hovering(BUTTON_PLAY, 0, 0), 1);
}

TEST_F(ButtonTest, HintsButtonShowsTheReserveAndTheLinkPulses) {
  CreateFrom(Labels(BUTTON_COUNT, "A"));
  // Keeps the mouse off the buttons, so that no glow pass is mixed into the records.
  Mouse.X = Mouse.Y = 0;
  PlayersList.ClearPlayers();
  PlayersList.CurrPlayer = 0;
  PlayersList.Add("Ann");
  PlayersList.SetHintsFound(3);
  Buttons.Draw(BUTTON_RECHARGE_HINT, 0, 0, 1);
  ASSERT_FALSE(fx_->texts.empty());
  EXPECT_EQ(fx_->texts.back(), "A 3");

  PlayersList.SetHintsFound(0);
  Buttons.Draw(BUTTON_RECHARGE_HINT, 0, 0, 1);
  // A reserve of zero is still written out, not left off the label.
  EXPECT_EQ(fx_->texts.back(), "A 0");

  fx_->calls.clear();
  // Draw works out the same wave from the clock, so the clock must not move between this line and
  // the draw.
  const float pulse = 0.5f + PulseWave();
  Buttons.Draw(BUTTON_UPSELL, 0, 0, 1);
  ASSERT_FALSE(fx_->calls.empty());
  EXPECT_FLOAT_EQ(fx_->calls[0].Alpha, pulse);
  fx_->calls.clear();
  Buttons.Draw(BUTTON_UPSELL, 0, 0, 0);
  // When disabled, the link has the fixed alpha of 0.7 in place of the pulse.
  EXPECT_FLOAT_EQ(fx_->calls[0].Alpha, 0.7f);
}

TEST_F(ButtonTest, ClicksCountOnTheEdgesAndNotBeyond) {
  CreateFrom("AB\n" + Labels(38, "A"));
  const ButtonType& b = ButtonList[BUTTON_PLAY];
  struct Case {
    float x, y;
    int hit;
  } cases[] = {
      {b.X, b.Y, 1},
      {b.X + b.Width, b.Y + b.Height, 1},
      {b.X + b.Width + 0.01f, b.Y, 0},
      {b.X, b.Y + b.Height + 0.01f, 0},
      {b.X - 0.01f, b.Y + 1, 0},
  };
  // The sounds add up over all cases, so a miss must leave the count where the last hit put it.
  int hits = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(Buttons.Selected(BUTTON_PLAY, c.x, c.y), c.hit);
    hits += c.hit;
    EXPECT_EQ(uitest::TimesPlayed(ButtonSelectedSound), hits);
  }
  // The position is a sure hit on button 0, so only the index can make this fail. Both ends must
  // be refused before the list is read.
  EXPECT_EQ(Buttons.Selected(BUTTON_COUNT, b.X, b.Y), 0);
  EXPECT_EQ(Buttons.Selected(-1, b.X, b.Y), 0);
}

}  // namespace
