#pragma once
// The scene's tweens: a pool of tween records stepped once a frame in the tween phase. Game code
// starts and steers tweens through the Tween handle; this is where they live and run.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/tween/TweenRecord.h"

namespace sky {

class TweenManager : public SceneSystem {
 public:
  explicit TweenManager(Scene& p_scene);
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  void Run(FramePhase p_phase) override;
  void OnNodeDestroyed(Node* p_node) override;

  /// A fresh record of p_kind on p_target (null for a value tween without target), running from
  /// the next tween phase. p_index and the record's generation make its handle.
  TweenRecord& Create(TweenKind p_kind, Node* p_target, float p_duration, uint32_t& p_index);
  /// The record behind a handle, or null once that tween is over.
  TweenRecord* Find(uint32_t p_index, uint32_t p_generation);

  /// Jumps the tween to its end (end value, OnUpdate, OnComplete), then ends it.
  void Complete(TweenRecord& p_record);
  /// Ends the tween; no more callbacks.
  void Kill(TweenRecord& p_record);
  /// Ends every tween of p_target, completing each first when asked. Returns how many.
  int KillTarget(const Node* p_target, bool p_complete);
  int KillAll(bool p_complete);

  size_t liveCount() const { return _live; }
  /// Records made so far, live or pooled: stays put once the pool is warm.
  size_t capacity() const { return _chunks.size() * kChunk; }

 private:
  static constexpr size_t kChunk = 64;

  TweenRecord& At(uint32_t p_index) { return _chunks[p_index / kChunk][p_index % kChunk]; }
  void Step(TweenRecord& p_record, float p_delta);
  void Begin(TweenRecord& p_record);
  void Apply(TweenRecord& p_record, float p_progress, bool p_end);
  Vec2 ShakeOffset(TweenRecord& p_record, float p_progress);
  Vec2 NextLeg(TweenRecord& p_record);
  void Finish(TweenRecord& p_record);
  void Compact();

  std::vector<std::unique_ptr<TweenRecord[]>> _chunks;  // records never move, so callbacks may add more
  std::vector<uint32_t> _active;  // records in start order, killed ones until the next compaction
  std::vector<uint32_t> _free;
  std::vector<uint32_t> _retired;  // killed records on their way to _free
  size_t _live = 0;
};

}  // namespace sky
