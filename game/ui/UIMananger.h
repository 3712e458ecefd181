#pragma once
// The screen registry lives with the main screens; this name is kept for the battle tests and
// benchmarks that reach it (the battle itself goes through game/flow/ScreenFlow).
#include "game/ui/main/UIMananger.h"
