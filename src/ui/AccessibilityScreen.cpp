// The accessibility screen, opened from the options: the play mode of the player in play, larger
// text, flashes, the pointer's size, the lens's zoom, and the way to the controls.
#include "ui/AccessibilityScreen.h"

#include <array>
#include <string>
#include <vector>

#include "app/base/Comfort.h"
#include "app/base/Controls.h"
#include "app/base/Drawing.h"
#include "app/base/GameSound.h"
#include "app/base/MouseType.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "progress/PlayerModes.h"
#include "progress/PlayersListType.h"
#include "ui/ControlGlyph.h"
#include "ui/ControlsScreen.h"
#include "ui/GameText.h"
#include "ui/ImageButton.h"
#include "ui/MenuPanel.h"
#include "ui/TextImageButton.h"

namespace {

// Labels end at x 490 and values start at 515, so each row keeps a 25-pixel gutter. With a step of
// 46 and buttons 44 high, neighbouring buttons are 2 pixels apart; a smaller step would soon make
// them overlap.
constexpr float kLabelScale = 0.45f, kNoteScale = 0.4f;
constexpr int kTop = 282, kRowStep = 46;
constexpr int kLabelRight = 490, kValueX = 515;
constexpr int kValueWidth = 170, kValueHeight = 44, kBoxSize = 36;

// Indexed by AccessibilityRowId, so the order must follow the enum. A row added there without a
// name here would leave a null pointer, which the screen then turns into a std::string.
const std::array<const char*, ACCESS_ROW_COUNT> kRowNames = {
    "Play mode", "Larger text", "Flashes off", "Pointer size", "Lens zoom"};

// Decides a row's rectangle as well as its images, so a new on/off row has to be listed here, and
// also in the tick test of the drawing loop.
bool IsBox(int row) {
  return row == ACCESS_LARGER_TEXT || row == ACCESS_FLASHES_OFF;
}

std::string PointerSizeName(formats::PointerSize size) {
  switch (size) {
    case formats::PointerSize::Large:
      return "Large";
    case formats::PointerSize::ExtraLarge:
      return "Extra large";
    // Leaves the switch for the shared return, so a value outside the named sizes also reads
    // "Normal".
    case formats::PointerSize::Normal:
      break;
  }
  return "Normal";
}

// What a value button shows for its row.
std::string ValueOf(int row) {
  switch (row) {
    case ACCESS_PLAY_MODE:
      return PlayModeName(CurrentPlayMode());
    case ACCESS_POINTER_SIZE:
      return PointerSizeName(Comfort.Pointer);
    case ACCESS_LENS_ZOOM:
      return std::to_string(Comfort.LensZoom) + "x";
    default:
      return "";
  }
}

// A click on a row's box or button moves its setting on; each value button goes round its values.
void Change(int row) {
  switch (row) {
    case ACCESS_PLAY_MODE:
      SetCurrentPlayMode(NextPlayMode(CurrentPlayMode()));
      // Returns instead of breaking: the play mode is not a Comfort field, so SaveComfort is not
      // called for it.
      return;
    case ACCESS_LARGER_TEXT:
      Comfort.LargerText = !Comfort.LargerText;
      break;
    case ACCESS_FLASHES_OFF:
      Comfort.FlashesOff = !Comfort.FlashesOff;
      break;
    case ACCESS_POINTER_SIZE:
      // The wrap needs the sizes to be numbered 0 to 2: 1 becomes 2, and 2 becomes 3 % 3 = 0. A
      // fourth size would need a larger divisor.
      Comfort.Pointer =
          static_cast<formats::PointerSize>((static_cast<int>(Comfort.Pointer) + 1) % 3);
      break;
    case ACCESS_LENS_ZOOM:
      // Anything other than 2 goes to 2, so an unexpected value comes back into the pair at the
      // first click.
      Comfort.LensZoom = Comfort.LensZoom == 2 ? 3 : 2;
      break;
    default:
      return;
  }
  SaveComfort();
}

void DrawCentredText(const std::string& text, float centre, float y, float scale) {
  DrawGameText(text, LIST_FONT, float(CentredTextX(text, LIST_FONT, centre, scale)), y, scale, 0);
}

// One piece of a line of words and glyphs: a text, a key (glyph 1) or a controller button (2).
struct NotePiece {
  // With 0 the piece is plain words and only text is read; otherwise only value is.
  int glyph;
  int value;
  std::string text;
};

// How to bring the lens up, with the key and button as they are bound now; one that is bound to
// nothing is not named.
void DrawLensNote(float y) {
  constexpr float kGlyphHeight = 22, kGap = 4;  // a glyph keeps a few pixels from the words
  const ControlBinding& lens = Controls.Of(ControlAction::Lens);
  std::vector<NotePiece> pieces = {{0, 0, "Hold "}};
  // The two tests differ because button 0 counts as bound, while key 0 means no key.
  if (lens.Key > 0) pieces.push_back({1, lens.Key, ""});
  if (lens.Key > 0 && lens.PadButton >= 0) pieces.push_back({0, 0, " or "});
  if (lens.PadButton >= 0) pieces.push_back({2, lens.PadButton, ""});
  // The list starts with "Hold ", so a size above 1 means that at least one glyph was added. With
  // nothing bound the line reads "Hold the right button for the lens".
  pieces.push_back({0, 0,
                    pieces.size() > 1 ? ", or the right button, for the lens"
                                      : "the right button for the lens"});
  // Measures a piece and, when asked, draws it. Using one function for both passes keeps the
  // centring and the drawing in step.
  const auto width = [&](const NotePiece& p, float x, bool draw) {
    if (p.glyph == 0) {
      if (draw) DrawGameText(p.text, LIST_FONT, x, y, kNoteScale, 0);
      return ShownTextWidth(p.text, LIST_FONT, kNoteScale);
    }
    const float w = p.glyph == 1 ? DrawKeyGlyph(p.value, x + kGap, y + 2, kGlyphHeight, draw)
                                 : DrawPadGlyph(p.value, plat::LastPadStyle(), x + kGap, y + 2,
                                                kGlyphHeight, draw);
    return w + 2 * kGap;
  };
  // The first pass only adds up widths, the second draws from the left edge they give: a total of
  // 400 starts at 312 and ends at 712.
  float total = 0;
  for (const NotePiece& p : pieces) total += width(p, 0, false);
  float x = 512 - total / 2;
  for (const NotePiece& p : pieces) x += width(p, x, true);
}

}  // namespace

// A box is centred in the height of a value button, (44 - 36) / 2 = 4 pixels down. Row 1 has y =
// 282 + 46 = 328, so its box starts at 332.
AccessibilityRow AccessibilityScreenRow(int row) {
  const int y = kTop + row * kRowStep;
  if (IsBox(row)) return {kValueX, y + (kValueHeight - kBoxSize) / 2, kBoxSize, kBoxSize};
  return {kValueX, y, kValueWidth, kValueHeight};
}

// Blocks in its own loop: each pass draws everything from the current settings, then handles one
// click or Escape, so a change shows on the next pass.
void AccessibilityScreen() {
  MenuPanel panel;
  panel.Load("media\\Menus\\MenuControls.png");
  const plat::ImagePtr checkMark = plat::LoadImage("media\\Menus\\CheckMark.png");
  TextImageButton close, controls, done;
  close.Create({MenuButtonImages::CLOSE, MenuButtonImages::CLOSE_GLOW, 837, false, 137, -1}, "");
  controls.Create({MenuButtonImages::PLAIN, MenuButtonImages::PLAIN_GLOW, 400, true, 572, -1},
                  "Controls");
  done.Create({MenuButtonImages::PLAIN, MenuButtonImages::PLAIN_GLOW, 624, true, 572, -1}, "Done");
  // Built once, at the places AccessibilityScreenRow gives, so moving a row there moves its button
  // too.
  std::array<TextImageButton, ACCESS_ROW_COUNT> rows;
  for (int row = 0; row < ACCESS_ROW_COUNT; ++row) {
    const AccessibilityRow r = AccessibilityScreenRow(row);
    if (IsBox(row))
      rows[row].Create(
          {MenuButtonImages::CHECK_BOX, MenuButtonImages::CHECK_BOX_GLOW, r.X, false, r.Y, -1}, "");
    else
      rows[row].Create({MenuButtonImages::PLAIN, MenuButtonImages::PLAIN_GLOW, r.X, false, r.Y, -1},
                       "");
  }
  bool open = true;
  while (open) {
    panel.DrawBackdrop();
    panel.DrawTitle("Accessibility", 2.0f / 3.0f, 180, 195);
    DrawCentredText("The play mode is " + PlayersList.GetName() + "'s; the rest are for everyone.",
                    512, 232, kNoteScale);
    for (int row = 0; row < ACCESS_ROW_COUNT; ++row) {
      const std::string label = kRowNames[static_cast<size_t>(row)];
      const int y = kTop + row * kRowStep;
      DrawGameText(label, LIST_FONT,
                   float(RightAlignedTextX(label, LIST_FONT, kLabelRight, kLabelScale)),
                   float(y + 8), kLabelScale, 0);
      // Set again on each pass because Change alters only the setting, not the caption.
      rows[row].SetCaption(ValueOf(row));
      rows[row].Draw(1);
      const bool ticked = (row == ACCESS_LARGER_TEXT && Comfort.LargerText) ||
                          (row == ACCESS_FLASHES_OFF && Comfort.FlashesOff);
      // Drawn after the button so that it lies on top; without its image the tick is simply left
      // out.
      if (ticked && checkMark)
        plat::DrawImage(checkMark, float(rows[row].X + 5), float(rows[row].Y - 5));
    }
    // Lands at 282 + 5 * 46 + 4 = 516, between the last row and the buttons at 572.
    DrawLensNote(float(kTop + ACCESS_ROW_COUNT * kRowStep + 4));
    close.Draw(1);
    controls.Draw(1);
    done.Draw(1);

    if (plat::MouseHit(1)) {
      if (close.Selected() || done.Selected()) open = false;
      // Runs nested inside this loop; open stays true, so this screen carries on afterwards.
      if (controls.Selected()) ControlsScreen();
      for (int row = 0; row < ACCESS_ROW_COUNT; ++row)
        if (rows[row].Selected()) Change(row);
    } else if (plat::KeyHit(plat::KEY_ESCAPE)) {
      PlayEffect(EscapeKeyHitSound);
      open = false;
    }
    // Skipped once the screen is closing, so the loop ends without finishing another frame.
    if (open) EndMenuFrame("Accessibility");
  }
  // Drops leftover key presses and clicks so that the screen returned to does not act on them.
  plat::FlushKeys();
  plat::FlushMouse();
}
