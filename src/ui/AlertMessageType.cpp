// The alert line that slides in at the top of the play screen.
#include "ui/AlertMessageType.h"

#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "ui/GameFonts.h"
#include "ui/GameText.h"
#include "ui/PlayerMessages.h"

AlertMessageType AlertMessage;

void AlertMessageType::Create() {
  Status = STATUS_OFF;
}

void AlertMessageType::Reset() {
  Status = STATUS_OFF;
  Y = START_Y;
}

void AlertMessageType::Start(int number) {
  if (IsStanding(CurrMessageNo)) {
    // A standing line makes way for anything but the hidden-object banner asking again.
    if (number != HIDDEN_OBJECT_LEVEL && Status != STATUS_OFF) Status = STATUS_MOVING_UP;
  } else {
    SaveMessageNo = number;
  }
  switch (Status) {
    case STATUS_OFF: {
      Status = STATUS_MOVING_DOWN;
      CurrMessageNo = number;
      const std::string& text =
          number >= 0 && number < PLAYER_MESSAGE_COUNT ? PlayerMessages[number] : std::string();
      const float w = ListFont ? float(ListFont->GetTxtWidth(text)) : 0.0f;
      X = int((1024.0f - w * ALERT_MESSAGE_FONT_SIZE) * 0.5f);
      Y = START_Y;
      if ((number >= FLASHING_LOCKET && number <= ALREADY_RECHARGED) || number == PUZZLE_HINT_USED)
        MaxTimer = 3000;
      else if (number == TOOL_HINT)
        MaxTimer = 100;
      else if (IsStanding(number))
        MaxTimer = 500;
      break;
    }
    case STATUS_STATIONARY:
      // The same notice asked again stays up longer.
      if (number == CurrMessageNo) Timer = plat::Millis();
      break;
    case STATUS_MOVING_UP:
      SaveMessageNo = number;
      break;
    default:
      break;
  }
}

void AlertMessageType::Draw() {
  GlowDue = 0;
  if (Status == STATUS_MOVING_DOWN) {
    Y += 3;
    GlowDue = Y >= 0 ? 1 : 0;
    if (Y >= END_Y) {
      Status = STATUS_STATIONARY;
      Timer = plat::Millis();
    }
  }
  if (Status == STATUS_STATIONARY) {
    if (!IsStanding(CurrMessageNo) && plat::Millis() - Timer > MaxTimer) Status = STATUS_MOVING_UP;
  }
  if (Status == STATUS_MOVING_UP) {
    Y -= 3;
    if (Y <= START_Y) {
      Status = STATUS_OFF;
      // The line that was pushed out brings on the message waiting behind it.
      if (IsStanding(CurrMessageNo)) Start(SaveMessageNo);
    }
  }
  if (Status != STATUS_OFF && CurrMessageNo >= 0 && CurrMessageNo < PLAYER_MESSAGE_COUNT) {
    float alpha = (Y + 40.0f) / 50.0f;
    if (CurrMessageNo == TOOL_NOTUSED) alpha = 0.5f + PulseWave();
    plat::SetAlpha(alpha);
    DrawGameText(PlayerMessages[CurrMessageNo], LIST_FONT, float(X), 25, ALERT_MESSAGE_FONT_SIZE,
                 0);
    plat::SetAlpha(1);
  }
}
