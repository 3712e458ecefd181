#include "game/fx/Sound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/fx/AudioManager.h"

namespace sky {

void Sound::Init(AudioSource* p_source) {
  _source = p_source;
  _manager = &scene().Service<AudioManager>();
  Play();
}

void Sound::Play() {
  if (!_source) return;
  _source->Play();
  const float length = _source->clip() ? _source->clip()->length() : 0.0f;
  Invoke(INVOKE_RECYCLE, length, [this] { Recycle(); });
}

void Sound::Recycle() {
  CancelInvoke(INVOKE_RECYCLE);
  _manager->Recycle(this);
}

void Sound::OnDestroy() {
  // Built under an emitter that is going away: the manager must not hand this one out again.
  // The scene's tear-down may have put the manager away first.
  if (AudioManager* manager = scene().FindService<AudioManager>()) manager->Forget(this);
}

}  // namespace sky
