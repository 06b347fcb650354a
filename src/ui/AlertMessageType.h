// The alert line that slides in at the top of the play screen.
#pragma once

class AlertMessageType {
 public:
};
