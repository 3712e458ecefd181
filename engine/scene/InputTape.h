#pragma once
// A run's input as the game saw it, frame by frame: the frame's time step, the touch events,
// the keys and pad buttons pressed and released, the pad's stick, the device used last, input
// forgotten (focus lost), and moves of the device clock
// made from outside. Recorded while a run plays and written as a replay; read back, it feeds
// Input instead of the devices, so the run repeats exactly. The header holds what the program
// needs to start the same run (seed, version, settings, the record); the tape doesn't read it.
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Input.h"

namespace sky {

class InputTape {
 public:
  struct Frame {
    long index = 0;  // 0 is the run's first frame
    float delta = 0.0f;
    bool cleared = false;          // Input::Clear() before the frame's events
    std::optional<int64_t> clock;  // the device clock (UTC ticks) was moved to this
    std::vector<PointerEvent> pointer;
    std::vector<std::pair<std::string, bool>> keys;  // key, down
    std::vector<std::string> pressed;  // keys the frame sees as just pressed
    std::optional<Vec2> stick;         // the pad's stick moved to this
    std::optional<int> device;         // the device the player used last became this
  };

  std::vector<std::pair<std::string, std::string>> header;

  /// Header value by key, or nothing.
  std::optional<std::string> Header(const std::string& p_key) const;
  void SetHeader(const std::string& p_key, const std::string& p_value);

  /// Frames the run played.
  long frameCount() const { return _frameCount; }
  const std::vector<Frame>& frames() const { return _frames; }
  /// Adds the run's next frame; stored only when it brings something (a new step or input).
  void Add(Frame p_frame);

  void Write(std::ostream& p_out) const;
  /// Reads a tape written by Write; false with p_error (naming the line) when it is not one.
  bool Read(std::istream& p_in, std::string* p_error);
  bool Save(const std::string& p_path, std::string* p_error) const;
  bool Load(const std::string& p_path, std::string* p_error);

 private:
  std::vector<Frame> _frames;
  long _frameCount = 0;
};

}  // namespace sky
