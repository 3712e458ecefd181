#pragma once
// A ship header that reaches into the battle: the layer check must name it. Its include of the
// bottom folder is allowed and must not be named.
#include "game/battle/Enemy.h"
#include "game/core/God.h"
