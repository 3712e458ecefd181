#include "game/player/WuQiHitRule.h"

namespace sky {
namespace {

// By kind, 001 to 010.
constexpr WuQiHitRule kRules[kWuQiTypeCount] = {
    // The ram shell pushes the enemy back up and flies on.
    {.damage = true, .release = false, .push = true},
    {.damage = true, .effect = "WuQi002Bomb", .sound = "WuQi002Bomb"},
    {.damage = true, .sound = "Sound_biubiulaser", .volume = 0.1f},
    {.damage = true},
    {.damage = true, .release = false, .blast = 1.5f},
    // The vortex's touch deals nothing: it captures, and hurts once a second on its own.
    {.release = false, .sound = "Sound_spinportal"},
    // The needles hit once and go, like the dashes of kind 3.
    {.damage = true},
    {.damage = true, .release = false, .blast = 2.0f, .lure = 1.0f},
    {.damage = true, .release = false, .blast = 2.0f, .stop = 0.5f},
    // The blades cut through everything in their path.
    {.damage = true, .release = false},
};

}  // namespace

const WuQiHitRule& WuQiHitRule::Of(WuQiType p_kind) { return kRules[static_cast<int>(p_kind)]; }

}  // namespace sky
