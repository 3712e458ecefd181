#pragma once
// The information screen of the time levels, opened by the main screen's time-level button; all
// of it is in its layout, and its one button closes it as any panel's close button does.
#include "game/ui/main/PanelScreen.h"

namespace sky {

class View_timeLevel : public PanelScreen {};

}  // namespace sky
