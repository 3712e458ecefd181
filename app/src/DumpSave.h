#pragma once
// The developer's view into a save file: prints its deciphered XML so it can be read and
// repaired (`skysplit --dump-save FILE`).
#include <string>

namespace sky {

/// Prints the XML of p_file to standard output and returns 0, or prints one error line to
/// standard error and returns 1. A file the game would refuse is still printed, with a note
/// on standard error saying why.
int DumpSave(const std::string& p_file);

}  // namespace sky
