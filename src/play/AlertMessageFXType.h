// Visual effect AlertMessageFX.
#pragma once

class AlertMessageFXType {
 public:
};
