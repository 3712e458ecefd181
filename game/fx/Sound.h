#pragma once
// One played sound: an object with an audio source that hands itself back to the audio
// manager's pool when its clip has played through, so the same sound replays without being
// loaded and built again.
#include "engine/scene/Component.h"

namespace sky {

class AudioManager;
class AudioSource;

class Sound : public Component {
 public:
  static constexpr const char* INVOKE_RECYCLE = "Recycle";

  /// Stores the source and plays it.
  void Init(AudioSource* p_source);
  /// From the beginning; back to the pool after the clip's length.
  void Play();
  /// Cancels the pending recycle and hands itself to the manager.
  void Recycle();

  AudioSource* source() const { return _source; }

  void OnDestroy() override;

 private:
  AudioSource* _source = nullptr;
  AudioManager* _manager = nullptr;  // the one that made it
};

}  // namespace sky
