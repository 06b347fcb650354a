// The story boards' done button and page arrows, under the name the story boards know them by.
#pragma once

#include "ui/TBoardButton.h"

using TStoryBoardButton = TBoardButton;
