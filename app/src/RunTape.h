#pragma once
// What makes a run a replay: at the start the tape's header takes the version, the seed, the
// device clock, the record and the prefs and the settings that shape the run; a replay puts them
// back (its record in a throw-away data directory, never over the player's) before the boot.
#include <optional>
#include <string>

#include "engine/scene/InputTape.h"

namespace sky {

class RunTape {
 public:
  /// The version replays are made by and played with.
  static std::string Version();

  /// Fills p_tape's header from this run (the data directory as it is before the boot) and
  /// starts recording the input onto it.
  static void Begin(InputTape& p_tape, bool p_pinClock);

  /// Reads the replay p_path into p_tape and puts back what it started with: its settings, and
  /// a fresh data directory (set as "data-dir", returned in p_dataDir) with its record and
  /// prefs. One line saying why when it cannot be played.
  static std::optional<std::string> Prepare(const std::string& p_path, InputTape& p_tape, std::string& p_dataDir);
  /// Starts playing p_tape (after Prepare, before the boot).
  static void Play(const InputTape& p_tape);
};

}  // namespace sky
