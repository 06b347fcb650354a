// Bitmap fonts: the .fmf loader against whole and damaged files, layer placement, measuring and
// renderers.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "harness/PlatformFixture.h"
#include "harness/UiSupport.h"
#include "headless/HeadlessBackend.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/System.h"
#include "ui/GameFonts.h"
#include "ui/GameText.h"
#include "ui/RenderWaves.h"
#include "ui/TBitmapFont.h"

namespace {

using kessa2test::PlatformFixture;
using kessa2test::TempDir;
using uitest::RecordingFX;

// Compared letter by letter with the exception's text, so the spelling here has to stay the same
// as in the loader.
const char* const kCorrupt =
    "Unable to load the bitmapfont due to corrupted or unsuported file format";

// Overrides the face step alone, so the failure comes in the middle of a draw, once blend modes
// may already have been changed.
class ThrowingFX : public iTextRendererFXBase {
 public:
  int DrawFaceChar(TDrawCharAction&) override { throw std::runtime_error("boom"); }
};

class FontTest : public PlatformFixture {
 protected:
  // Writes and loads a good font, then puts the drawing state at known values. White at full alpha
  // and scale 1 leaves glyph colours as they are in the images, and the black screen makes kBlack
  // mean that nothing was drawn there.
  void SetUp() override {
    PlatformFixture::SetUp();
    writer_ = uitest::TestFont();
    path_ = dir_ / "Test.fmf";
    uitest::WriteBytes(path_, writer_.Bytes());
    font_ = LoadBitmapFont(path_);
    ASSERT_TRUE(font_);
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(1);
    plat::SetBlend(plat::ALPHABLEND);
    plat::SetScale(1, 1);
    plat::SetRotation(0);
    plat::SetClsColor(0, 0, 0);
    plat::Cls();
  }

  // The colour at a surface pixel of the back buffer.
  static std::array<int, 3> PixelAt(const formats::RgbaImage& pm, int x, int y) {
    // The image holds RGBA bytes; alpha is dropped because the tests compare colour only.
    const uint8_t* p = pm.At(x, y);
    return {p[0], p[1], p[2]};
  }

  TempDir dir_;
  // Kept after loading because later tests cut its bytes short or ask where its records end.
  uitest::FmfFile writer_;
  std::string path_;
  std::shared_ptr<TBitmapFont> font_;
};

// In the test font the face of a glyph is red, its border green and its shadow blue, so a pixel's
// colour tells which layer covered it.
constexpr std::array<int, 3> kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0};

TEST_F(FontTest, LoadsEveryLayerWithItsNumbers) {
  EXPECT_EQ(font_->FontLoaded(), 1);
  auto face = font_->GetFaceInfo('A');
  ASSERT_TRUE(face);
  EXPECT_EQ(face->X, 7);
  EXPECT_EQ(face->Y, 7);
  EXPECT_EQ(face->Width, 6);
  EXPECT_EQ(face->Height, 6);
  // The advance of 30 is much larger than the visible width of 6. Measuring and line breaking
  // depend on that difference.
  EXPECT_EQ(font_->GetCharOffset('A'), 30);
  EXPECT_EQ(font_->GetCharShadowOffset('A')->X, 20);
  EXPECT_EQ(font_->GetCharBorderOffset('A')->Y, 20);
  EXPECT_EQ(font_->GetFontHeight(), 40);
  // A code named by any record gets all three entries; only filled ones have images.
  EXPECT_TRUE(font_->GetShadowInfo('B'));
  EXPECT_FALSE(font_->GetShadowImage('B'));
  EXPECT_TRUE(font_->GetFaceImage('B'));
  // Codes without records, and codes outside the tables, have nothing.
  EXPECT_FALSE(font_->GetFaceInfo('C'));
  EXPECT_FALSE(font_->GetFaceImage(300));
  EXPECT_FALSE(font_->GetFaceInfo(-1));
  // The tables end at code 255. Past them the advance is 0, where the other getters return null.
  EXPECT_EQ(font_->GetCharOffset(256), 0);
}

// The face covers 100 to 105 both ways. The shadow lies 20 further right and the border 20 further
// down, so each probe can hit one layer only.
TEST_F(FontTest, FaceDrawsAtThePenWhileShadowAndBorderAreDisplaced) {
  font_->DrawText("A", 100, 100, 1);
  const formats::RgbaImage pm = plat::GrabPixels();
  EXPECT_EQ(PixelAt(pm, 102, 102), kRed);
  // The face record's own offsets (7, 7) are not applied.
  EXPECT_EQ(PixelAt(pm, 110, 110), kBlack);
  EXPECT_EQ(PixelAt(pm, 122, 102), kBlue);
  EXPECT_EQ(PixelAt(pm, 102, 122), kGreen);
}

TEST_F(FontTest, SecondLineRestartsAtXOneSpaceHeightPlusKerningLower) {
  font_->Kerning.SetVKerning(5);
  // Displaced shadows and borders could cover the probed pixels, so only the red faces are drawn.
  font_->SetDrawShadow(0);
  font_->SetDrawBorder(0);
  // "C" has no glyph: not drawn and not advanced over, so B lands 30 right of A.
  font_->DrawText("ACB\nB", 50, 50, 1);
  const formats::RgbaImage pm = plat::GrabPixels();
  EXPECT_EQ(PixelAt(pm, 52, 52), kRed);
  EXPECT_EQ(PixelAt(pm, 82, 52), kRed);
  // Had "C" taken an advance of 30 like "A", the "B" would start at 110 and cover this pixel.
  EXPECT_EQ(PixelAt(pm, 112, 52), kBlack);
  EXPECT_EQ(PixelAt(pm, 52, 97), kRed);  // 50 + 40 + 5
  // Without the kerning of 5 the second line would start at 90 and cover this pixel.
  EXPECT_EQ(PixelAt(pm, 52, 92), kBlack);
  EXPECT_EQ(PixelAt(pm, 62, 97), kBlack);
}

// The width is the sum of all advances, with the last one replaced by that glyph's visible width.
// "BA" gives 10 + 30 - 30 + 6 = 16. A character without a glyph adds nothing, and a line feed does
// not start a new sum, so "A\nA" measures the same as "AA".
TEST_F(FontTest, MeasuresAdvancesAndTheLastCharactersVisibleWidth) {
  struct Case {
    std::string text;
    float kerning;
    int width;
  } cases[] = {
      {"", 0, 0},     {"A", 0, 6},     {"AA", 0, 36}, {"AB", 0, 36},    {"BA", 0, 16},
      {"ACA", 0, 36}, {"A\nA", 0, 36}, {"CCC", 0, 0}, {"AA", 2.5f, 40},  // truncated after each
                                                                         // character: 32, then 64;
                                                                         // 64 - 30 + 6
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Set for every case, zero included, because all cases share one font.
    font_->Kerning.SetHKerning(c.kerning);
    EXPECT_EQ(font_->GetTxtWidth(c.text), c.width);
  }
}

TEST_F(FontTest, RendererChainSeesEveryLayerInOrderAndMayTakeOverTheDraw) {
  auto fx = std::make_shared<RecordingFX>();
  font_->RenderFX = fx;
  // Even an empty text calls the renderer's begin and end once each, so a renderer may rely on
  // them coming in pairs.
  font_->DrawText("", 10, 20, 1);
  EXPECT_EQ(fx->begins, 1);
  EXPECT_EQ(fx->ends, 1);
  EXPECT_TRUE(fx->calls.empty());

  font_->DrawText("AB", 10, 20, 1);
  // "B" has only a face image, so its empty shadow and border entries make no calls.
  ASSERT_EQ(fx->calls.size(), 4u);  // shadow A, border A, face A, face B
  EXPECT_EQ(fx->calls[0].Status, eDrawCharStatus::Shadow);
  EXPECT_EQ(fx->calls[1].Status, eDrawCharStatus::Border);
  EXPECT_EQ(fx->calls[2].Status, eDrawCharStatus::Face);
  EXPECT_EQ(fx->calls[3].Char, 'B');
  // The pen moves on by A's advance, 10 + 30, although the renderer took over the drawing.
  EXPECT_FLOAT_EQ(fx->calls[3].X, 40);
  EXPECT_FLOAT_EQ(fx->calls[3].Y, 20);
  // Handled glyphs are not drawn.
  const formats::RgbaImage pm = plat::GrabPixels();
  EXPECT_EQ(PixelAt(pm, 12, 22), kBlack);
}

// The renderer turns each "A" into a "B", and the pen must follow the glyph really shown. With A's
// own advance the second letter would land at 10 + 2 * 30 = 70.
TEST_F(FontTest, SwappedCharacterDecidesTheAdvance) {
  auto fx = std::make_shared<RecordingFX>();
  fx->swapFaceA = 'B';
  font_->RenderFX = fx;
  font_->SetDrawShadow(0);
  font_->SetDrawBorder(0);
  // DrawText reads the current scale when it is called, so it is set before the draw and put back
  // afterwards.
  plat::SetScale(2, 2);
  font_->DrawText("AA", 10, 20, 1);
  plat::SetScale(1, 1);
  const auto faces = fx->Of(eDrawCharStatus::Face);
  ASSERT_EQ(faces.size(), 2u);
  EXPECT_FLOAT_EQ(faces[1].X, 10 + 2 * 10);  // B's advance times the scale
  EXPECT_FLOAT_EQ(faces[1].ScaleX, 2);
}

TEST_F(FontTest, MaxWidthBreaksBetweenCharactersThatWouldCrossTheLimit) {
  auto fx = std::make_shared<RecordingFX>();
  font_->RenderFX = fx;
  font_->SetDrawShadow(0);
  font_->SetDrawBorder(0);
  // The limit of 40 is a width counted from the start of the line, not a screen position: the
  // second "A" ends at screen x 46 and still fits.
  font_->DrawTextMaxWidth("AAA\nB", 10, 20, 40, 1);
  const auto faces = fx->Of(eDrawCharStatus::Face);
  // Three letters and the "B"; line breaks, whether wrapped or written, make no face call.
  ASSERT_EQ(faces.size(), 4u);
  EXPECT_FLOAT_EQ(faces[1].X, 40);  // 30 advanced + 6 shown still fits in 40
  EXPECT_FLOAT_EQ(faces[1].Y, 20);
  EXPECT_FLOAT_EQ(faces[2].X, 10);  // would end at 66: a new line
  EXPECT_FLOAT_EQ(faces[2].Y, 60);
  EXPECT_FLOAT_EQ(faces[3].Y, 100);  // the text's own line feed still counts
}

TEST_F(FontTest, BlendModesPerLayerOnlyWithApplyBlendsAndAlwaysRestored) {
  auto fx = std::make_shared<RecordingFX>();
  font_->RenderFX = fx;
  font_->SetShadowBlend(plat::SHADEBLEND);
  font_->SetBorderBlend(plat::SOLIDBLEND);
  // The caller's blend differs from that of all three layers, so a missing restore would show.
  plat::SetBlend(plat::LIGHTBLEND);

  font_->DrawText("A", 0, 0, 1);
  ASSERT_EQ(fx->calls.size(), 3u);
  EXPECT_EQ(fx->calls[0].Blend, plat::SHADEBLEND);
  EXPECT_EQ(fx->calls[1].Blend, plat::SOLIDBLEND);
  EXPECT_EQ(fx->calls[2].Blend, plat::ALPHABLEND);
  EXPECT_EQ(plat::GetBlend(), plat::LIGHTBLEND);

  fx->calls.clear();
  // With the last argument 0 the layers' own modes are ignored and everything is drawn in the
  // caller's blend.
  font_->DrawText("A", 0, 0, 0);
  for (const auto& call : fx->calls) EXPECT_EQ(call.Blend, plat::LIGHTBLEND);
  EXPECT_EQ(plat::GetBlend(), plat::LIGHTBLEND);
}

// The waves work by changing the font's kerning during a draw. If it were not put back, every
// later measurement and draw would start from a wrong spacing.
TEST_F(FontTest, RenderWavesMovesLettersAndRestoresKerningAfterEveryDraw) {
  auto waves = std::make_shared<RenderWaves>();
  auto after = std::make_shared<RecordingFX>();
  after->handle = false;
  // The recorder sits behind the waves in the chain, so it sees positions after they have been
  // moved.
  waves->ChainFX = after;
  font_->RenderFX = waves;
  font_->Kerning.SetHKerning(1.5f);
  font_->Kerning.SetVKerning(2);
  // Taken before the first draw, as the value the width has to return to.
  const int restingWidth = font_->GetTxtWidth("AAB");

  headless::AdvanceClock(1234);
  // Drawing twice would show a leftover that only affects the next draw.
  for (int draw = 0; draw < 2; ++draw) {
    after->calls.clear();
    font_->DrawText("AAB", 100, 50, 1);
    EXPECT_FLOAT_EQ(font_->Kerning.GetHKerning(), 1.5f);
    EXPECT_FLOAT_EQ(font_->Kerning.GetVKerning(), 2);
    EXPECT_EQ(font_->GetTxtWidth("AAB"), restingWidth);
  }
  // The wave's angle in degrees, one step every 8 ms, so a full turn takes 2880 ms. It is worked
  // out after the draws and holds only while the clock stands still.
  const double t = static_cast<double>((plat::Millis() / 8) % 360);
  const auto shadow = after->Of(eDrawCharStatus::Shadow);
  const auto faces = after->Of(eDrawCharStatus::Face);
  ASSERT_EQ(faces.size(), 3u);
  ASSERT_FALSE(shadow.empty());
  const double rad = std::numbers::pi / 180.0;
  // Face and shadow swing by up to 2 pixels at the same angle, one by sine and the other by
  // cosine, so they do not move together.
  EXPECT_NEAR(faces[0].Y, 50 + 2 * std::sin((t + 100) * rad), 1e-3);
  EXPECT_NEAR(shadow[0].Y, 50 + 2 * std::cos((t + 100) * rad), 1e-3);
  // The spacing after the first letter breathes with the wave.
  EXPECT_NEAR(faces[1].X, 100 + 30 + 3 * std::sin((t + 100) * rad), 1e-3);
}

// Callers of DrawBitmapText need to catch one type only. A null font and an exception out of a
// renderer both arrive as TDrawTextException, the second with the original type and text in its
// message.
TEST_F(FontTest, DrawBitmapTextWrapsEveryFailure) {
  try {
    DrawBitmapText(nullptr, "x", 0, 0, 1);
    FAIL() << "no exception";
  } catch (const TDrawTextException& e) {
    EXPECT_EQ(e.ToString(), "Can't draw text becouse the bitmapfont is null.");
  }
  font_->RenderFX = std::make_shared<ThrowingFX>();
  plat::SetBlend(plat::LIGHTBLEND);
  try {
    DrawBitmapText(font_.get(), "A", 0, 0, 1);
    FAIL() << "no exception";
  } catch (const TDrawTextException& e) {
    EXPECT_EQ(e.ToString(),
              "There was an unhandled exception inside this drawtext operation. The exception "
              "source is: std::runtime_error:boom");
    // The function was given a bare pointer, yet the exception hands back an object equal to the
    // shared font.
    EXPECT_EQ(e.GetFontObject(), font_);
  }
  // The layer blends were switched on for this draw, and the caller's mode must come back even
  // when an exception cuts it short.
  EXPECT_EQ(plat::GetBlend(), plat::LIGHTBLEND);
  EXPECT_EQ(TDrawTextException().ToString(), "The requested action could not be completed.");
}

TEST_F(FontTest, DrawGameTextTruncatesScalesAndPulses) {
  auto fx = std::make_shared<RecordingFX>();
  font_->RenderFX = fx;
  // DrawGameText picks the font by number from the global ones, so the recording font has to be
  // installed as GameFont.
  GameFont = font_;
  font_->SetDrawShadow(0);
  font_->SetDrawBorder(0);

  DrawGameText("A", GAME_FONT, 10.9f, 20.7f, 0.5f, 0);
  ASSERT_EQ(fx->calls.size(), 1u);
  // The fraction is cut off, not rounded: 10.9 becomes 10 and 20.7 becomes 20.
  EXPECT_FLOAT_EQ(fx->calls[0].X, 10);
  EXPECT_FLOAT_EQ(fx->calls[0].Y, 20);
  EXPECT_FLOAT_EQ(fx->calls[0].ScaleX, 0.5f);
  EXPECT_FLOAT_EQ(fx->calls[0].ScaleY, 0.5f);

  // Moves the wave off zero. At zero the factor would be 1, and a pulsing text would look the same
  // as a still one.
  headless::AdvanceClock(300);
  fx->calls.clear();
  const float f = 1 + 0.1f * PulseWave();
  ASSERT_GT(f, 1.0f);
  DrawGameText("A", GAME_FONT, 100, 200, 2, 1);
  ASSERT_EQ(fx->calls.size(), 1u);
  EXPECT_FLOAT_EQ(fx->calls[0].ScaleY, 2 * f);
  // The growing text is moved up by 2 pixels times its scale, then cut to a whole number. With the
  // factor between 1 and 1.1 that is 195.6 to 196, so 195.
  EXPECT_FLOAT_EQ(fx->calls[0].Y, static_cast<float>(static_cast<int>(200 - 2 * 2 * f)));

  float sx = 0, sy = 0;
  fx->calls.clear();
  // Font number 6 draws nothing through this font, and the requested scale of 3 must not remain
  // set.
  DrawGameText("A", 6, 0, 0, 3, 0);
  EXPECT_TRUE(fx->calls.empty());
  plat::GetScale(sx, sy);
  EXPECT_EQ(sx, 1);
  EXPECT_EQ(sy, 1);

  DrawGameText("plain", PLAIN_FONT, 0, 0, 1, 0);
  int r = 0, g = 0, b = 0;
  plat::GetColor(r, g, b);
  // A channel can be at most 255, so the sum reaches 765 only if all three are full white.
  EXPECT_EQ(r + g + b, 3 * 255);
}

// Twenty samples, each 37 ms further into the wave, are compared with the value 900 ms later. This
// covers about 700 ms of the 900 ms period.
TEST_F(FontTest, PulseWaveRepeatsEvery900Milliseconds) {
  for (int step = 0; step < 20; ++step) {
    const float a = PulseWave();
    EXPECT_GE(a, 0);
    EXPECT_LE(a, 1);
    headless::AdvanceClock(900);
    EXPECT_NEAR(PulseWave(), a, 1e-5);
    headless::AdvanceClock(37);
  }
  // A quarter of the way through a 1800 ms sine turn is its peak.
  headless::AdvanceClock(1800 - plat::Millis() % 1800 + 450);
  EXPECT_NEAR(PulseWave(), 1, 1e-6);
}

// Every cut of a good file either leaves whole records (and loads) or fails
// with the load exception; nothing reads past the bytes it has.
TEST_F(FontTest, TruncatedFilesFailCleanlyAtEveryCut) {
  const std::string& whole = writer_.Bytes();
  for (size_t cut = 0; cut < whole.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    // An empty file counts as whole: it loads as a font without glyphs.
    bool wholeRecords = cut == 0;
    for (const auto& extent : writer_.Extents()) {
      // A cut anywhere from the end of a record's numbers to the end of that record is accepted,
      // so the last record may lack its tail.
      if (cut >= extent.NumbersEnd && cut <= extent.End) wholeRecords = true;
    }
    uitest::WriteBytes(path_, whole.substr(0, cut));
    // A new font for each cut, since a failed load leaves an older font's glyphs in place and
    // would hide the result.
    auto font = std::make_shared<TBitmapFont>();
    testing::internal::CaptureStdout();
    if (wholeRecords) {
      EXPECT_NO_THROW(font->Load(path_));
      EXPECT_EQ(font->FontLoaded(), 1);
    } else {
      EXPECT_THROW(font->Load(path_), TBitmapFontLoadException);
      EXPECT_EQ(font->FontLoaded(), 0);
    }
    testing::internal::GetCapturedStdout();
  }
}

// Each bad record follows a good one for "B". The load must refuse the whole file, not keep what
// it read before the damage. Layer names have to match exactly, in case and without blanks, and
// codes have to lie between 0 and 255.
TEST_F(FontTest, DamagedRecordsAreRejected) {
  const std::string png = uitest::SolidPng(4, 4, 255, 255, 255, 255);
  auto damagedPng = png;
  damagedPng[damagedPng.size() / 2] ^= 0x5a;  // breaks the image data's checksum
  struct Case {
    const char* name;
    formats::FmfRecord record;
  } cases[] = {
      {"lower-case layer", {'A', "face", png, 0, 0, 4, 4, 5}},
      {"layer with a blank", {'A', "FACE ", png, 0, 0, 4, 4, 5}},
      {"empty layer", {'A', "", png, 0, 0, 4, 4, 5}},
      {"unknown layer", {'A', "OUTLINE", png, 0, 0, 4, 4, 5}},
      {"code 300", {300, "FACE", png, 0, 0, 4, 4, 5}},
      {"code 256", {256, "FACE", png, 0, 0, 4, 4, 5}},
      {"code -1", {-1, "FACE", png, 0, 0, 4, 4, 5}},
      {"damaged PNG", {'A', "SHADOW", damagedPng, 0, 0, 4, 4, 5}},
      {"no PNG", {'A', "FACE", {}, 0, 0, 4, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    uitest::FmfFile w;
    w.Add({'B', "FACE", png, 0, 0, 4, 4, 5});
    w.Add(c.record);
    uitest::WriteBytes(path_, w.Bytes());
    auto font = std::make_shared<TBitmapFont>();
    testing::internal::CaptureStdout();
    try {
      font->Load(path_);
      // Notes the failure without leaving the test, so the capture of the output is still ended
      // below.
      ADD_FAILURE() << "loaded";
    } catch (const TBitmapFontLoadException& e) {
      // The text is the same for every kind of damage; only the damaged PNG is also checked for
      // its printed line.
      EXPECT_EQ(e.ToString(), kCorrupt);
      EXPECT_EQ(e.GetFontObject(), font);
    }
    const std::string out = testing::internal::GetCapturedStdout();
    if (std::string(c.name) == "damaged PNG") {
      EXPECT_EQ(out, "ERROR LOADING PNG\n");
    }
    EXPECT_EQ(font->FontLoaded(), 0);
    EXPECT_FALSE(font->GetFaceInfo('B'));
  }
}

// Loading again into a font in use must not touch it until the new file has proved good. Here ten
// bytes are too few for a record.
TEST_F(FontTest, FailedReloadKeepsTheGlyphsAlreadyLoaded) {
  uitest::WriteBytes(path_, writer_.Bytes().substr(0, 10));
  EXPECT_THROW(font_->Load(path_), TBitmapFontLoadException);
  EXPECT_TRUE(font_->GetFaceImage('A'));
  EXPECT_EQ(font_->GetTxtWidth("AB"), 36);
}

TEST_F(FontTest, MissingFileGivesNoFontAndNoError) {
  // A file that is not there gives null, while a damaged one throws, so callers have to deal with
  // both.
  EXPECT_EQ(LoadBitmapFont(dir_ / "Nowhere.fmf"), nullptr);
}

TEST_F(FontTest, GeneratedFontsLoadWithEveryLetter) {
  uitest::WorkingFolder game(KESSA2_GAME_DIR);
  for (const char* name : {"TitleFont", "KessaFont", "GameFont", "HelpFont", "ListFont"}) {
    SCOPED_TRACE(name);
    std::shared_ptr<TBitmapFont> font;
    ASSERT_NO_THROW(font = LoadBitmapFont(std::string("Fonts\\") + name + ".fmf"));
    // Needed besides the check for exceptions, because a missing file gives null without throwing.
    ASSERT_TRUE(font);
    EXPECT_GT(font->GetFontHeight(), 0);
    // The printable ASCII codes from 33 to 126, with "|" left out. Each must have an image in all
    // three layers.
    for (int c = 33; c < 127; ++c) {
      if (c == '|') continue;
      EXPECT_TRUE(font->GetFaceImage(c)) << "code " << c;
      EXPECT_TRUE(font->GetBorderImage(c)) << "code " << c;
      EXPECT_TRUE(font->GetShadowImage(c)) << "code " << c;
    }
    EXPECT_GT(font->GetTxtWidth("Kessa Drevlin"), font->GetTxtWidth("Kessa"));
  }
}

TEST_F(FontTest, StartUpLoadsTheFiveFontsAndGivesTheTitleItsWaves) {
  uitest::WorkingFolder game(KESSA2_GAME_DIR);
  LoadGameFonts();
  for (const auto& font : {TitleFont, KessaFont, GameFont, HelpFont, ListFont}) {
    ASSERT_TRUE(font);
  }
  // Only the kind of renderer is checked, by a cast that gives null for any other type.
  EXPECT_TRUE(std::dynamic_pointer_cast<RenderWaves>(TitleFont->RenderFX));
  EXPECT_FALSE(GameFont->RenderFX);
}

// Each case supplies the fonts that load before the faulty one, so start-up gets exactly that far.
// The message has to name the first font that fails.
TEST_F(FontTest, StartUpStopsNamingAMissingOrDamagedFont) {
  TempDir game;
  uitest::WorkingFolder inside(game.Path());
  struct Case {
    std::vector<std::string> goodFonts;
    std::string damaged;
    std::string named;
  } cases[] = {
      {{}, "", "Fonts\\TitleFont.fmf"},
      {{"TitleFont"}, "", "Fonts\\KessaFont.fmf"},
      {{"TitleFont"}, "KessaFont", "Fonts\\KessaFont.fmf"},
      {{"TitleFont", "KessaFont", "GameFont", "HelpFont"}, "", "Fonts\\ListFont.fmf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    // Clears away the fonts of the case before, which would otherwise let start-up pass the point
    // under test. It does no harm when the folder is not there yet.
    std::filesystem::remove_all(game / "Fonts");
    for (const auto& name : c.goodFonts) {
      uitest::WriteBytes(game / ("Fonts/" + name + ".fmf"), writer_.Bytes());
    }
    if (!c.damaged.empty()) {
      // The first 30 bytes end inside a record, so the file exists but cannot be loaded, and it is
      // reported by name like a missing one.
      uitest::WriteBytes(game / ("Fonts/" + c.damaged + ".fmf"), writer_.Bytes().substr(0, 30));
    }
    try {
      LoadGameFonts();
      ADD_FAILURE() << "started without fonts";
    } catch (const headless::ExitRequest& e) {
      // Under the headless backend the program's exit arrives as an exception carrying status and
      // message, which lets the test go on to the next case.
      EXPECT_EQ(e.status, -1);
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
    }
  }
}

}  // namespace
