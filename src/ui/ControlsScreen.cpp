// The controls screen, opened from the options: which key and which controller button does each
// action, changed by choosing a cell and pressing the new one, and a way back to the defaults.
#include "ui/ControlsScreen.h"

#include <array>
#include <string>

#include "app/base/Controls.h"
#include "app/base/ControlsFile.h"
#include "app/base/Drawing.h"
#include "app/base/FocusRing.h"
#include "app/base/GameSound.h"
#include "app/base/MouseType.h"
#include "app/base/PointerSteering.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "ui/ControlGlyph.h"
#include "ui/GameText.h"
#include "ui/ImageButton.h"
#include "ui/MenuPanel.h"
#include "ui/TextImageButton.h"

namespace {

constexpr float kLabelScale = 0.4f, kHeadingScale = 0.45f;
// The rows share the panel's board, from below its headings to above the buttons.
constexpr int kTop = 272, kRowStep = 32, kCellHeight = 28;
// Key cells span x 500 to 640 and controller cells 660 to 800. The ninth row starts at 272 + 8 *
// 32 = 528 and ends at 556, just above the buttons at 572; another row would run into them.
constexpr int kKeyColumnX = 500, kPadColumnX = 660, kCellWidth = 140;

// What each row is called on the screen, in the order of the actions.
const std::array<const char*, CONTROL_ACTION_COUNT> kActionNames = {
    "Click",     "Turn a piece", "Back",         "Menu",     "Hint",
    "Clue book", "Tools",        "Slow pointer", "Zoom lens"};

bool Inside(const ControlsCell& c) {
  return Mouse.InArea(c.X, c.Width, c.Y, c.Height);
}

// Gives `a` the key or button `value` in `column`; another action that had it takes a's old one,
// so no two actions share a key or a button.
void Bind(ControlAction a, int column, int value) {
  ControlBinding& mine = Controls.Bindings[static_cast<size_t>(a)];
  int& slot = column == 0 ? mine.Key : mine.PadButton;
  // The old value has to be kept before the slot is overwritten, because the loop below hands it
  // to the action that loses the new one.
  const int old = slot;
  for (ControlBinding& other : Controls.Bindings) {
    int& theirs = column == 0 ? other.Key : other.PadButton;
    // A swap: if this action has key 65 and another has 66, binding 66 here leaves the other with
    // 65. If this slot was unbound, the other action becomes unbound.
    if (&other != &mine && theirs == value) theirs = old;
  }
  slot = value;
}

void DrawCentredText(const std::string& text, float centre, float y, float scale) {
  DrawGameText(text, LIST_FONT, float(CentredTextX(text, LIST_FONT, centre, scale)), y, scale, 0);
}

}  // namespace

// Drawing and hit testing both take their rectangles from here, so a cell reacts exactly where it
// is seen. Row 2, column 1 gives x 660, y 336.
ControlsCell ControlsScreenCell(int row, int column) {
  return {column == 0 ? kKeyColumnX : kPadColumnX, kTop + row * kRowStep, kCellWidth, kCellHeight};
}

// Each frame draws the table, then handles input in one of two modes: waiting for a new key or
// button for one cell, or ordinary clicks and Escape. Changes go straight into the shared
// Controls, so closing the screen by any route keeps them.
void ControlsScreen() {
  MenuPanel panel;
  panel.Load("media\\Menus\\MenuControls.png");
  TextImageButton close, defaults, done;
  close.Create({MenuButtonImages::CLOSE, MenuButtonImages::CLOSE_GLOW, 837, false, 137, -1}, "");
  defaults.Create({MenuButtonImages::PLAIN, MenuButtonImages::PLAIN_GLOW, 400, true, 572, -1},
                  "Defaults");
  done.Create({MenuButtonImages::PLAIN, MenuButtonImages::PLAIN_GLOW, 624, true, 572, -1}, "Done");
  // This copy serves only the comparison at the end that decides about saving; it is not used to
  // undo anything.
  const ControlsType before = Controls;
  // A waitRow of -1 means that no cell is waiting; waitColumn has a meaning only while waitRow is
  // 0 or more.
  int waitRow = -1, waitColumn = 0;
  bool open = true;
  while (open) {
    panel.DrawBackdrop();
    panel.DrawTitle("Controls", 2.0f / 3.0f, 180, 195);
    DrawCentredText("Keyboard", kKeyColumnX + kCellWidth / 2, kTop - 42, kHeadingScale);
    DrawCentredText("Controller", kPadColumnX + kCellWidth / 2, kTop - 42, kHeadingScale);
    for (int row = 0; row < CONTROL_ACTION_COUNT; ++row) {
      const std::string label = kActionNames[static_cast<size_t>(row)];
      DrawGameText(label, LIST_FONT,
                   float(RightAlignedTextX(label, LIST_FONT, kKeyColumnX - 24, kLabelScale)),
                   float(kTop + row * kRowStep + 1), kLabelScale, 0);
      const ControlBinding& b = Controls.Bindings[static_cast<size_t>(row)];
      for (int column = 0; column < 2; ++column) {
        const ControlsCell c = ControlsScreenCell(row, column);
        const bool waiting = row == waitRow && column == waitColumn;
        // Hover highlighting is off while a cell waits, so that the waiting one stands out alone.
        const bool under = waitRow < 0 && Inside(c);
        plat::SetColor(waiting ? 250
                       : under ? 90
                               : 20,
                       waiting ? 220
                       : under ? 80
                               : 46,
                       waiting ? 150
                       : under ? 50
                               : 54);
        plat::SetAlpha(0.9f);
        DrawRoundedRect(c.X, c.Y, c.Width, c.Height, 8);
        // White and full opacity are set again before the cell's contents, which would otherwise
        // be drawn in the cell's own tint.
        plat::SetColor(255, 255, 255);
        plat::SetAlpha(1);
        FocusRing::Offer(c.X, c.Y, c.Width, c.Height);
        if (waiting) {
          DrawCentredText("Press one", float(c.X + c.Width / 2), float(c.Y), kLabelScale);
          continue;
        }
        const float h = float(c.Height - 6);
        // The two columns mark an empty slot differently: a key is unbound at 0 or below, a
        // controller button only below 0, since button 0 is a real one.
        const bool none = column == 0 ? b.Key <= 0 : b.PadButton < 0;
        if (none) {
          DrawCentredText("-", float(c.X + c.Width / 2), float(c.Y), kLabelScale);
          continue;
        }
        // The glyph is measured first with draw false, because its width depends on the name it
        // shows. One 60 wide is then drawn 40 in from the left of the 140 wide cell.
        const float w = column == 0
                            ? DrawKeyGlyph(b.Key, 0, 0, h, false)
                            : DrawPadGlyph(b.PadButton, plat::LastPadStyle(), 0, 0, h, false);
        const float x = float(c.X) + (float(c.Width) - w) / 2, y = float(c.Y + 3);
        if (column == 0)
          DrawKeyGlyph(b.Key, x, y, h);
        else
          DrawPadGlyph(b.PadButton, plat::LastPadStyle(), x, y, h);
      }
    }
    close.Draw(1);
    defaults.Draw(1);
    done.Draw(1);

    // This branch comes before the click test, so while a cell waits the buttons and the other
    // cells cannot be chosen.
    if (waitRow >= 0) {
      // Every key and button is the new one's, but for Escape, which lets the cell be.
      PointerSteering::ClaimEverything();
      const int key = PointerSteering::KeyPressedLast();
      const int pad = PointerSteering::PadButtonPressedLast();
      const ControlAction a = static_cast<ControlAction>(waitRow);
      // Escape must be tested before the general key case, or it would be bound like any other
      // key.
      if (waitColumn == 0 && key == plat::KEY_ESCAPE) {
        waitRow = -1;
      } else if (waitColumn == 0 && key > 0) {
        Bind(a, 0, key);
        waitRow = -1;
      } else if (waitColumn == 1 && pad >= 0) {
        // In the controller column a keyboard key other than Escape matches no case, so the cell
        // goes on waiting.
        Bind(a, 1, pad);
        waitRow = -1;
      } else if (waitColumn == 1 && key == plat::KEY_ESCAPE) {
        waitRow = -1;
      }
      // The wait ended in this frame, by a new binding or by Escape. The queues are emptied so
      // that the same press is not read again next frame, when Escape would close the whole
      // screen.
      if (waitRow < 0) {
        PlayEffect(ButtonSelectedSound);
        plat::FlushKeys();
        plat::FlushMouse();
      }
    } else if (plat::MouseHit(1)) {
      // Both loops also test waitRow, so the search stops at the first cell hit.
      for (int row = 0; row < CONTROL_ACTION_COUNT && waitRow < 0; ++row)
        for (int column = 0; column < 2 && waitRow < 0; ++column)
          if (Inside(ControlsScreenCell(row, column))) {
            waitRow = row;
            waitColumn = column;
            PlayEffect(ButtonSelectedSound);
          }
      // The buttons are tried only when the click chose no cell.
      if (waitRow < 0) {
        if (close.Selected() || done.Selected()) open = false;
        // All bindings are replaced at once and the screen stays open, so the defaults show in the
        // next frame and can be edited further.
        if (defaults.Selected()) Controls = ControlsType::Defaults();
      }
    } else if (plat::KeyHit(plat::KEY_ESCAPE)) {
      PlayEffect(EscapeKeyHitSound);
      open = false;
    }
    if (open) EndMenuFrame("Controls");
  }
  plat::FlushKeys();
  plat::FlushMouse();
  // The final bindings are compared with the copy, not the edits counted, so a key changed and
  // then changed back writes no file.
  bool changed = false;
  for (size_t i = 0; i < Controls.Bindings.size(); ++i)
    changed = changed || Controls.Bindings[i].Key != before.Bindings[i].Key ||
              Controls.Bindings[i].PadButton != before.Bindings[i].PadButton;
  if (changed) SaveControls();
}
