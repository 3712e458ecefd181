#pragma once
// The screen registry lives with the main screens; this name is kept for the code that reaches it
// from the battle.
#include "game/ui/main/UIMananger.h"
