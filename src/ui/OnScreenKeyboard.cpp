// The keyboard drawn under the player-name dialog for a player with a controller: the stick or the
// D-pad chooses a key, Click presses it, and what it types goes to the name as typed keys would.
#include "ui/OnScreenKeyboard.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "app/base/Controls.h"
#include "app/base/FocusRing.h"
#include "app/base/GameSound.h"
#include "app/base/MouseType.h"
#include "app/base/PointerSteering.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "ui/GameText.h"
#include "ui/MenuPanel.h"

namespace {

constexpr int kKeyWidth = 58, kKeyHeight = 42, kGap = 6;
constexpr float kLabelScale = 0.5f;

// The rows of character keys; the last row holds the keys that type no letter.
const std::array<const char*, 4> kRows = {"1234567890", "QWERTYUIOP", "ASDFGHJKL'", "ZXCVBNM-.!"};

const OnScreenKeyboard*& ShownKeyboard() {
  static const OnScreenKeyboard* shown = nullptr;
  return shown;
}

}  // namespace

OnScreenKeyboard::~OnScreenKeyboard() {
  if (ShownKeyboard() == this) ShownKeyboard() = nullptr;
}

const OnScreenKeyboard* OnScreenKeyboard::Shown() {
  return ShownKeyboard();
}

void OnScreenKeyboard::Create(int top) {
  Keys.clear();
  const int rowWidth = 10 * kKeyWidth + 9 * kGap;
  const int left = (1024 - rowWidth) / 2;
  int y = top;
  for (const char* row : kRows) {
    int x = left;
    for (const char* c = row; *c; ++c) {
      Keys.push_back(Key{static_cast<unsigned char>(*c), x, y, kKeyWidth, kKeyHeight});
      x += kKeyWidth + kGap;
    }
    y += kKeyHeight + kGap;
  }
  // Shift, a wide space, Backspace and Done: 2 + 4 + 2 + 2 key widths.
  const int span2 = 2 * kKeyWidth + kGap, span4 = 4 * kKeyWidth + 3 * kGap;
  int x = left;
  for (auto [ch, width] : {std::pair{int(SHIFT), span2}, std::pair{int(' '), span4},
                           std::pair{int(BACKSPACE), span2}, std::pair{int(DONE), span2}}) {
    Keys.push_back(Key{ch, x, y, width, kKeyHeight});
    x += width + kGap;
  }
  Chosen = 0;
  Lower = false;
}

std::string OnScreenKeyboard::Label(const Key& k) const {
  switch (k.Char) {
    case SHIFT:
      return Lower ? "ABC" : "abc";
    case BACKSPACE:
      return "Delete";
    case DONE:
      return "Done";
    case ' ':
      return "Space";
    default:
      return std::string(1, Lower ? char(std::tolower(k.Char)) : char(k.Char));
  }
}

int OnScreenKeyboard::KeyOf(int c) const {
  const int upper = std::toupper(static_cast<unsigned char>(c));
  for (size_t i = 0; i < Keys.size(); ++i)
    if (Keys[i].Char == upper) return static_cast<int>(i);
  return -1;
}

void OnScreenKeyboard::Step(int dx, int dy) {
  if (Keys.empty()) return;
  const Key& from = Keys[static_cast<size_t>(Chosen)];
  if (dx != 0) {
    // Along the row, round from one end to the other.
    std::vector<int> row;
    for (size_t i = 0; i < Keys.size(); ++i)
      if (Keys[i].Y == from.Y) row.push_back(static_cast<int>(i));
    int at = 0;
    for (size_t i = 0; i < row.size(); ++i)
      if (row[i] == Chosen) at = static_cast<int>(i);
    const int n = static_cast<int>(row.size());
    Chosen = row[static_cast<size_t>(((at + dx) % n + n) % n)];
    return;
  }
  // Up or down, to the key of the next row nearest below or above the middle of this one.
  const int rowY = from.Y + dy * (kKeyHeight + kGap);
  const int mid = from.X + from.Width / 2;
  int best = -1, bestDistance = 0;
  for (size_t i = 0; i < Keys.size(); ++i) {
    const Key& k = Keys[i];
    if (k.Y != rowY) continue;
    const int distance = std::abs(k.X + k.Width / 2 - mid);
    if (best < 0 || distance < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = distance;
    }
  }
  if (best >= 0) Chosen = best;
}

void OnScreenKeyboard::Press(const Key& k) {
  switch (k.Char) {
    case SHIFT:
      Lower = !Lower;
      PlayEffect(KeyStrokeSound);
      break;
    case BACKSPACE:
      plat::PressKey(plat::KEY_BACKSPACE);
      break;
    case DONE:
      plat::PressKey(plat::KEY_ENTER);
      break;
    default:
      plat::TypeChar(Lower ? std::tolower(k.Char) : k.Char);
      if (atStart_ && std::isalpha(k.Char)) Lower = true;
      atStart_ = false;
      break;
  }
}

void OnScreenKeyboard::Update(const std::string& typed) {
  ShownKeyboard() = this;
  PointerSteering::ClaimPad();
  // A name starts with a capital; the next letters are small until the player says otherwise.
  atStart_ = typed.empty();
  if (atStart_) Lower = false;
  int dx, dy;
  PointerSteering::PadStep(dx, dy);
  if (dx != 0 || dy != 0) {
    Step(dx, dy);
    PlayEffect(ButtonRollOverSound);
  }
  if (ControlPressed(ControlAction::Click) && !Keys.empty() &&
      plat::LastDevice() == plat::InputDevice::Pad) {
    Press(Keys[static_cast<size_t>(Chosen)]);
  }
  if (!Keys.empty()) {
    // A dark board under the keys, so the menu behind does not read through them.
    const Key& first = Keys.front();
    const Key& last = Keys.back();
    constexpr float kMargin = 12;
    const float x0 = float(first.X) - kMargin, y0 = float(first.Y) - kMargin;
    const float x1 = float(last.X + last.Width) + kMargin,
                y1 = float(last.Y + last.Height) + kMargin;
    plat::SetColor(12, 22, 26);
    plat::SetAlpha(0.92f);
    plat::DrawRect(x0, y0, x1 - x0, y1 - y0);
    plat::SetColor(200, 170, 100);
    plat::SetAlpha(1);
    plat::DrawLine(x0, y0, x1, y0);
    plat::DrawLine(x0, y1, x1, y1);
    plat::DrawLine(x0, y0, x0, y1);
    plat::DrawLine(x1, y0, x1, y1);
  }
  for (size_t i = 0; i < Keys.size(); ++i) {
    const Key& k = Keys[i];
    const bool chosen = static_cast<int>(i) == Chosen;
    const bool under = Mouse.InArea(k.X, k.Width, k.Y, k.Height);
    plat::SetColor(chosen ? 250 : 40, chosen ? 220 : 34, chosen ? 150 : 30);
    plat::SetAlpha(chosen ? 0.95f : 0.85f);
    plat::DrawRect(float(k.X), float(k.Y), float(k.Width), float(k.Height));
    plat::SetColor(under ? 255 : 200, under ? 240 : 180, under ? 200 : 140);
    plat::SetAlpha(1);
    if (!chosen) {
      // A thin frame, so a key stands out from the dark picture behind it.
      plat::DrawLine(float(k.X), float(k.Y), float(k.X + k.Width), float(k.Y));
      plat::DrawLine(float(k.X), float(k.Y + k.Height), float(k.X + k.Width),
                     float(k.Y + k.Height));
      plat::DrawLine(float(k.X), float(k.Y), float(k.X), float(k.Y + k.Height));
      plat::DrawLine(float(k.X + k.Width), float(k.Y), float(k.X + k.Width), float(k.Y + k.Height));
    }
    plat::SetColor(255, 255, 255);
    const std::string label = Label(k);
    const float x = float(CentredTextX(label, LIST_FONT, float(k.X + k.Width / 2), kLabelScale));
    DrawGameText(label, LIST_FONT, x, float(k.Y + 6), kLabelScale, 0);
    FocusRing::Offer(k.X, k.Y, k.Width, k.Height);
  }
}

bool OnScreenKeyboard::Click() {
  for (size_t i = 0; i < Keys.size(); ++i) {
    const Key& k = Keys[i];
    if (!Mouse.InArea(k.X, k.Width, k.Y, k.Height)) continue;
    Chosen = static_cast<int>(i);
    Press(k);
    return true;
  }
  return false;
}
