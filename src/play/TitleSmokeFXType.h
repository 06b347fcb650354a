// Visual effect TitleSmokeFX.
#pragma once

class TitleSmokeFXType {
 public:
};
