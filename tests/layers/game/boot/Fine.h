#pragma once
// The top folder may include every folder below it.
#include "game/ui/UIMananger.h"
#include "game/core/God.h"
