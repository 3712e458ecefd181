#pragma once
// Player input as the game reads it: one primary touch (mouse and finger alike) in world units,
// keys by name with the "Horizontal" / "Vertical" axes, a gamepad (its buttons are keys named
// "pad_a", "pad_start", "pad_up", ...; its left stick two axes), and which of these the player
// used last, so texts can say "Click", "Tap" or the pad's button. Backends and the script runner
// push events; the scene's input phase applies them, so a frame sees one consistent state.
// Every frame's input can be recorded onto a tape, and a tape played back in place of the
// devices (InputTape).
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
  /// What the player steers and presses with.
  enum class Device { Mouse, Touch, Keyboard, Gamepad };
  /// Stick values nearer the rest than this read as 0 (sticks never rest at exactly 0).
  static constexpr float kStickDeadZone = 0.2f;

  static Input& Instance();

  // Fed by backends and the script runner, between frames. While a tape plays, they are not
  // listened to: the tape is the input.
  void Push(PointerEvent p_event) {
    if (!_playing) _queue.push_back(p_event);
  }
  /// A pointer event from p_device (mouse or finger).
  void Push(PointerEvent p_event, Device p_device);
  void SetKey(std::string_view p_key, bool p_down);
  /// A gamepad button ("a", "b", "start", "up", ...), kept as the key "pad_" + name.
  void SetPadButton(std::string_view p_button, bool p_down);
  /// The left stick: x right, y up, each in [-1, 1].
  void SetPadStick(Vec2 p_stick);
  /// Forgets every key, button, stick and touch (focus lost, new scene).
  void Clear();

  /// From the next frame on, every frame's input and step go onto p_tape (null: stop). With
  /// p_pinClock the device clock moves with the frames, so a replay reads exactly the same
  /// times; without it the clock keeps the system's time (a suspended machine's hours count)
  /// and the tape notes it only where it drifts from the frames by more than a second.
  void Record(InputTape* p_tape, bool p_pinClock = true);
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
  /// Pressed since the previous frame (each press is seen by one frame).
  bool GetKeyDown(std::string_view p_key) const;
  /// "Horizontal": right/d minus left/a; "Vertical": up/w minus down/s; the d-pad and the left
  /// stick (analog, past its dead zone) add to them. In [-1, 1].
  float GetAxis(std::string_view p_axis) const;
  Device lastDevice() const { return _device; }
  void SetLastDevice(Device p_device) { _device = p_device; }

  /// Who else sees pointer events as they are applied (the UI's raycast).
  using Listener = std::function<void(const PointerEvent&)>;
  void SetListener(Listener p_listener) { _listener = std::move(p_listener); }

  /// The frame's input step: applies queued events in order and tells the listener.
  void ApplyQueued();

 private:
  static float Stick(float p_value);
  void ClearState();
  void PlayFrame();
  void RecordFrame();
  /// Moves the device clock by the frame's step from p_from (UTC ticks).
  void StepClock(int64_t p_from);

  std::vector<PointerEvent> _queue;
  std::vector<PointerEvent> _applying;
  std::vector<std::string> _keys;
  std::vector<std::string> _pressedPending;  // pressed since the last input step
  std::vector<std::string> _pressed;         // what this frame sees as just pressed
  Listener _listener;
  Vec2 _position{};
  Vec2 _stick{};
  Device _device = Device::Mouse;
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
  bool _pinClock = true;  // while recording: the device clock follows the frames
  std::vector<std::string> _tapedKeys;  // the held keys as the tape last saw them
  Vec2 _tapedStick{};
  Device _tapedDevice = Device::Mouse;
};

}  // namespace sky
