// The heroine's help balloons of the tutorial.
#include "ui/HelpMessageType.h"

#include <algorithm>
#include <cstdio>

#include "app/base/Drawing.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "progress/PlayersListType.h"
#include "progress/TornPictureType.h"
#include "ui/ControlGlyph.h"
#include "ui/GameFonts.h"
#include "ui/GameText.h"

// Turns one numbered message of a help text file into a balloon with up to two arrows. Read takes
// the player's current number and hands it to ReadFrom, which clears the old state, finds the
// message, takes its place from LAYOUTS and then derives the balloon's size and each line's
// position from the text widths. Draw and DrawKessa only use those stored results, so Create and a
// Read must come first.
HelpMessageType HelpMessage;

namespace {
// One row of LAYOUTS, indexed by message number. BalloonX is the balloon's left edge when LeftSide
// is 1 and its right edge when it is 0.
struct BalloonLayout {
  int LeftSide, BalloonX;
  int A1X, A1Y, A1Rot;
  int A2X, A2Y, A2Rot;
};
// Where each tutorial message stands and what its arrows point at; x < 0 means no arrow.
constexpr std::array<BalloonLayout, 13> LAYOUTS = {{
    {1, 220, 860, 560, 135, 140, 640, 180},
    {1, 220, 620, 480, 135, 140, 665, 180},
    {0, 790, 130, 350, 135, 140, 685, 180},
    {0, 790, 760, 720, 180, -1, -1, 0},
    {0, 790, 150, 560, 225, -1, -1, 0},
    {0, 790, 520, 730, 180, -1, -1, 0},
    {0, 790, -1, -1, 0, -1, -1, 0},
    {1, 220, 990, 260, 135, 990, 580, 135},
    {1, 220, 320, 720, 225, 770, 430, 225},
    {1, 220, 860, 420, 270, -1, -1, 0},
    {0, 790, -1, -1, 0, -1, -1, 0},
    {1, 220, 930, 460, 135, -1, -1, 0},
    {0, 790, 400, 450, 225, 640, 427, 135},
}};
const char* const HELP_FILE = "Text Files\\HelpMessages.TXT";
// A blank line is no separator: it belongs to its message and takes up a row.
bool IsSeparator(const std::string& line) {
  return !line.empty() && line[0] == '/';
}
}  // namespace

void HelpMessageType::Create() {
  ArrowImage = plat::LoadImage("media\\Menus\\HelpMessageArrow.png");
  KessaImage = plat::LoadImage("media\\Menus\\HelpMessageKessa.png");
  // With the handle at the bottom left, DrawKessa's y is where the picture's lower edge stands,
  // whatever its height.
  if (KessaImage) KessaImage->SetHandle(0, float(KessaImage->Height()));
  FontHeight = 25;
  KessaLeftPosit = 20;
  KessaRghtPosit = 790;
  Clear();
}

void HelpMessageType::Clear() {
  // TextCount is the index of the last line, not a count: a one-line message leaves it at 0, so
  // loops run to j <= TextCount.
  TextCount = 0;
  Text.fill("");
  X.fill(0);
  Y.fill(0);
  LeftSide = 1;
  BalloonX = BalloonY = BalloonWidth = BalloonHeight = 0;
  Arrow1X = Arrow1Y = -1;
  Arrow1Rot = 0;
  Arrow2X = Arrow2Y = -1;
  Arrow2Rot = 0;
}

void HelpMessageType::SetLayout(int number) {
  // A number outside the table keeps what Clear set: no arrows and a balloon position of 0, 0.
  if (number < 0 || number >= int(LAYOUTS.size())) return;
  const BalloonLayout& l = LAYOUTS[number];
  LeftSide = l.LeftSide;
  BalloonX = l.BalloonX;
  BalloonY = BALLOON_Y;
  Arrow1X = l.A1X;
  Arrow1Y = l.A1Y;
  Arrow1Rot = l.A1Rot;
  Arrow2X = l.A2X;
  Arrow2Y = l.A2Y;
  Arrow2Rot = l.A2Rot;
}

int HelpMessageType::LineWidth(const std::string& line) {
  // The width is unscaled, so callers multiply by HELP_MESSAGE_FONT_SIZE. Without a font every
  // line measures 0.
  return HelpFont ? HelpFont->GetTxtWidth(line) : 0;
}

void HelpMessageType::Read() {
  ReadFrom(HELP_FILE, PlayersList.GetCurrHelpMessage());
}

void HelpMessageType::ReadFrom(const std::string& gamePath, int wanted) {
  Clear();
  plat::StreamPtr s = plat::OpenRead(gamePath);
  if (!s) {
    const std::string err = "ERROR - Unable to open HelpMessages.TXT";
    std::printf("%s\n", err.c_str());
    std::fflush(stdout);
    // TextCount is still 0 after Clear, so Draw shows the error once although every slot holds it.
    Text.fill(err);
    X.fill(100);
    Y.fill(100);
    return;
  }
  int n = 0;
  bool done = false;
  while (!s->Eof() && !done) {
    std::string line = s->ReadLine();
    if (IsSeparator(line)) continue;
    // The first line of an unwanted message is already read; the loop eats the rest with its
    // closing separator, so n then numbers the next message.
    if (n != wanted) {
      while (!s->Eof() && !IsSeparator(s->ReadLine())) {
      }
      ++n;
      continue;
    }
    SetLayout(n);
    for (;;) {
      Text[TextCount] = line;
      BalloonWidth = std::max(BalloonWidth, int(float(LineWidth(line)) * HELP_MESSAGE_FONT_SIZE));
      // The last message of a file may end without its "/" line.
      if (s->Eof()) break;
      line = s->ReadLine();
      if (IsSeparator(line)) break;
      // A message longer than the balloon keeps overwriting its last line.
      if (TextCount + 1 < MAX_HELP_MESSAGE_LINES) ++TextCount;
    }
    done = true;
  }
  BalloonWidth += 20;
  // Three lines leave TextCount at 2: 3 * 25 + 20 = 95 high. With BalloonY 370 the top is 275 and
  // the lines start at 280, 305 and 330.
  BalloonHeight = int(float(TextCount + 1) * 25.0f + 20.0f);
  for (int j = 0; j <= TextCount; ++j) {
    const float w = float(LineWidth(Text[j])) * HELP_MESSAGE_FONT_SIZE;
    const int half = BalloonWidth / 2;
    // Each line is centred by its own width. For message 0 (BalloonX 220) a longest line of 400
    // font pixels shows about 183 wide, the balloon becomes 203, half is 101, and the line starts
    // at 224.
    X[j] = LeftSide ? int(float(BalloonX + half) - w / 2.0f - 5.0f)
                    : int(float(BalloonX - half) - w / 2.0f - 5.0f);
    Y[j] = int(float(BalloonY - BalloonHeight) + float(j) * 25.0f + 5.0f);
  }
}

void HelpMessageType::DrawKessa() {
  if (!KessaImage) return;
  const float y = PuzzleActive ? 750.0f : 650.0f;
  if (LeftSide) {
    plat::DrawImage(KessaImage, float(KessaLeftPosit), y);
  } else {
    // A scale of -1 mirrors the picture about its handle, so it reaches left from x 1000.
    plat::SetScale(-1, 1);
    plat::DrawImage(KessaImage, 1000, y);
  }
  plat::SetScale(1, 1);
}

void HelpMessageType::Draw() {
  const int bx = LeftSide ? BalloonX : BalloonX - BalloonWidth;
  const int by = BalloonY - BalloonHeight;
  plat::SetColor(76, 4, 5);
  // The dark shape is 3 pixels larger on each side and drawn first, which leaves a border around
  // the light one.
  DrawRoundedRect(bx - 3, by - 3, BalloonWidth + 6, BalloonHeight + 6, 40);
  plat::SetColor(230, 230, 230);
  DrawRoundedRect(bx, by, BalloonWidth, BalloonHeight, 35);
  plat::SetColor(255, 255, 255);
  // With a controller in hand, a line that says to click shows the button that clicks before it.
  const bool glyphs = ShowsPadGlyphs();
  for (int j = 0; j <= TextCount && j < MAX_HELP_MESSAGE_LINES; ++j) {
    if (Text[j].empty()) continue;
    float x = float(X[j]);
    if (glyphs && Text[j].rfind("Click", 0) == 0) {
      constexpr float kGlyph = 22, kGap = 5;
      // The glyph and its gap take 27 pixels; moving the text right by half of that, 13.5, keeps
      // the pair centred where the text alone would be.
      x += (kGlyph + kGap) / 2;
      DrawActionGlyph(ControlAction::Click, x - kGlyph - kGap, float(Y[j]) + 1, kGlyph);
    }
    DrawGameText(Text[j], HELP_FONT, x, float(Y[j]), HELP_MESSAGE_FONT_SIZE, 0);
  }
  if (!ArrowImage) return;
  const struct {
    int x, y, rot;
  } arrows[2] = {{Arrow1X, Arrow1Y, Arrow1Rot}, {Arrow2X, Arrow2Y, Arrow2Rot}};
  for (const auto& a : arrows) {
    if (a.x < 0) continue;
    // Rotation and scale stay set for later drawing, so both are put back after each arrow.
    plat::SetRotation(float(a.rot));
    plat::SetScale(1, 1 + 0.1f * PulseWave());
    plat::DrawImage(ArrowImage, float(a.x), float(a.y));
    plat::SetRotation(0);
    plat::SetScale(1, 1);
  }
}
