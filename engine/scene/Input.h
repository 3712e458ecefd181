#pragma once
// Player input as the game reads it: one primary touch (mouse and finger alike) in world units,
// and keys with the "Horizontal" / "Vertical" axes. Backends and the script runner push events;
// the scene's input phase applies them, so a frame sees one consistent state.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Vec2.h"

namespace sky {

class InputTape;

struct PointerEvent {
  enum class Type { Down, Move, Up };
  Type type;
  Vec2 world;
};

class Input {
 public:
  static Input& Instance();

  // Fed by backends and the script runner, between frames. While a tape plays, they are not
  // listened to: the tape is the input.
  void Push(PointerEvent p_event) {
    if (!_playing) _queue.push_back(p_event);
  }
  void SetKey(std::string_view p_key, bool p_down);
  /// Forgets every key and touch (focus lost, new scene).
  void Clear();

  /// From the next frame on, every frame's input and step go onto p_tape (null: stop). The
  /// device clock then moves with the frames, so a replay reads the same times.
  void Record(InputTape* p_tape);
  /// From the next frame on, the input and the steps come from p_tape (null: the devices
  /// again), its first frame first. The device clock is set to p_startClock (UTC ticks).
  void Play(const InputTape* p_tape, int64_t p_startClock);
  InputTape* recording() const { return _recording; }
  const InputTape* playing() const { return _playing; }
  /// Whether a tape that plays has run out of frames.
  bool playedOut() const;

  /// The step of the frame that begins: p_realDelta, or the tape's while one plays.
  float FrameDelta(float p_realDelta);

  // Read by the game.
  bool touching() const { return _touching; }
  Vec2 touchPosition() const { return _position; }
  bool touchBegan() const { return _began; }
  bool touchEnded() const { return _ended; }
  bool GetKey(std::string_view p_key) const;
  /// "Horizontal": right/d minus left/a; "Vertical": up/w minus down/s. In [-1, 1].
  float GetAxis(std::string_view p_axis) const;

  /// Who else sees pointer events as they are applied (the UI's raycast).
  using Listener = std::function<void(const PointerEvent&)>;
  void SetListener(Listener p_listener) { _listener = std::move(p_listener); }

  /// The frame's input step: applies queued events in order and tells the listener.
  void ApplyQueued();

 private:
  void ClearState();
  void PlayFrame();
  void RecordFrame();
  /// Moves the device clock by the frame's step from p_from (UTC ticks).
  void StepClock(int64_t p_from);

  std::vector<PointerEvent> _queue;
  std::vector<PointerEvent> _applying;
  std::vector<std::string> _keys;
  Listener _listener;
  Vec2 _position{};
  bool _touching = false;
  bool _began = false;
  bool _ended = false;
  // The tapes, and where they stand.
  InputTape* _recording = nullptr;
  const InputTape* _playing = nullptr;
  size_t _playNext = 0;  // the tape's next stored frame
  long _frame = 0;       // frames since recording or playing began
  float _delta = 0.0f;   // the step of the frame that begins
  bool _cleared = false;
  int64_t _clock = 0;    // the device clock as the last frame left it
  std::vector<std::string> _tapedKeys;  // the keys as the tape last saw them
};

}  // namespace sky
