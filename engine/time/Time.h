#pragma once
// Frame time as the game sees it. Game time is scaled by timeScale (0 freezes it); real time is
// not. Headless runs advance real time by the same fixed step, so they repeat exactly.
namespace sky {

struct TimeState {
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  double time = 0.0;
  double unscaledTime = 0.0;
  int frameCount = 0;
};

class Time {
 public:
  static float deltaTime() { return _state.deltaTime; }
  static float unscaledDeltaTime() { return _state.unscaledDeltaTime; }
  static float timeScale() { return _state.timeScale; }
  static void SetTimeScale(float p_scale) { _state.timeScale = p_scale < 0.0f ? 0.0f : p_scale; }
  static double time() { return _state.time; }
  static double unscaledTime() { return _state.unscaledTime; }
  static double realtimeSinceStartup() { return _state.unscaledTime; }
  static int frameCount() { return _state.frameCount; }

  /// Called by the scene at the start of each frame with the real time that passed.
  static void BeginFrame(float p_realDelta);
  /// Back to frame 0, time 0, scale 1 (a new scene).
  static void Reset();

 private:
  static inline TimeState _state{};
};

}  // namespace sky
