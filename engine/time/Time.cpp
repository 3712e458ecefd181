/*
 * Steps game time and real time together, once per frame.
 */
#include "engine/time/Time.h"

namespace sky {

void Time::BeginFrame(float p_realDelta) {
  _state.unscaledDeltaTime = p_realDelta;
  // At scale 0.5, a 0.02 s frame adds 0.01 s of game time.
  _state.deltaTime = p_realDelta * _state.timeScale;
  _state.unscaledTime += p_realDelta;
  _state.time += _state.deltaTime;
  ++_state.frameCount;
}

void Time::Reset() { _state = TimeState{}; }

}  // namespace sky
