// The clue book's done button and page arrows, under the name the clue book knows them by.
#pragma once

#include "ui/TBoardButton.h"

using TClueBookButton = TBoardButton;
