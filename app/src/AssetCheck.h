#pragma once
// The assets the game cannot run without, read once before the boot: every table and every
// template of the game. One that can't be read stops the boot with one message naming its file;
// pictures, clips and fonts are not checked here, they fall back when they fail.
#include <optional>
#include <string>

namespace sky {

/// The message for the first required asset that cannot be read, or nothing when all can.
std::optional<std::string> FirstBrokenAsset();

}  // namespace sky
