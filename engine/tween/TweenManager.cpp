#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Random.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace sky {
namespace {

// Frame steps are floats: a tween is over when it is this close to its duration, so 60 steps
// of 1/60 s end a one-second tween on the 60th frame however the sum rounds.
constexpr double kSlack = 1e-5;

bool IsShake(TweenKind p_kind) { return p_kind == TweenKind::ShakePosition || p_kind == TweenKind::ShakeScale; }

bool Same(const TweenRecord& p_record, uint32_t p_generation) {
  return p_record.alive && p_record.generation == p_generation;
}

Vec2 BlendVector(const TweenRecord& p_record, float p_eased, bool p_end) {
  return p_end ? p_record.toVector : Vec2::Lerp(p_record.fromVector, p_record.toVector, p_eased);
}

double BlendScalar(const TweenRecord& p_record, float p_eased, bool p_end) {
  return p_end ? p_record.toScalar : p_record.fromScalar + (p_record.toScalar - p_record.fromScalar) * p_eased;
}

void ClearCallbacks(TweenRecord& p_record) {
  p_record.setFloat = nullptr;
  p_record.setVector = nullptr;
  p_record.setInt = nullptr;
  p_record.onUpdate = nullptr;
  p_record.onComplete = nullptr;
  p_record.target = nullptr;
}

}  // namespace

TweenManager::TweenManager(Scene& p_scene) { p_scene.RunAt(FramePhase::Tweens, this); }

TweenRecord& TweenManager::Create(TweenKind p_kind, Node* p_target, float p_duration, uint32_t& p_index) {
  if (_free.empty()) {
    const auto first = static_cast<uint32_t>(capacity());
    _chunks.push_back(std::make_unique<TweenRecord[]>(kChunk));
    for (uint32_t i = kChunk; i-- > 0;) _free.push_back(first + i);
    // Every record is in _active at most once, so this is as large as they ever get.
    _active.reserve(capacity());
    _free.reserve(capacity());
    _retired.reserve(capacity());
  }
  p_index = _free.back();
  _free.pop_back();
  TweenRecord& record = At(p_index);
  const uint32_t generation = record.generation;
  record = TweenRecord{};
  record.generation = generation;
  record.kind = p_kind;
  record.target = p_target;
  record.duration = std::max(0.0f, p_duration);
  record.alive = true;
  // A shake swings in even steps unless told otherwise; the default curve would bunch them up.
  if (IsShake(p_kind)) record.ease = Ease::Linear;
  _active.push_back(p_index);
  ++_live;
  return record;
}

TweenRecord* TweenManager::Find(uint32_t p_index, uint32_t p_generation) {
  if (p_index >= capacity()) return nullptr;
  TweenRecord& record = At(p_index);
  return Same(record, p_generation) ? &record : nullptr;
}

void TweenManager::Run(FramePhase) {
  const float gameDelta = Time::deltaTime();
  const float realDelta = Time::unscaledDeltaTime();
  // Tweens started by callbacks during this pass take their first step next frame.
  const size_t count = _active.size();
  for (size_t i = 0; i < count; ++i) {
    TweenRecord& record = At(_active[i]);
    if (record.alive) Step(record, record.realtime ? realDelta : gameDelta);
  }
  Compact();
}

void TweenManager::Step(TweenRecord& p_record, float p_delta) {
  if (p_delta <= 0.0f) return;  // frozen time moves nothing and reports nothing
  if (p_record.delay > 0.0f) {
    p_record.delay -= p_delta;
    if (p_record.delay > 0.0f) return;
    p_delta = -p_record.delay;  // what is left of the frame after the delay
    p_record.delay = 0.0f;
  }
  if (!p_record.started) Begin(p_record);
  p_record.elapsed += p_delta;
  const bool end = p_record.elapsed + kSlack >= p_record.duration;
  const float progress = end ? 1.0f : static_cast<float>(p_record.elapsed / p_record.duration);
  const uint32_t generation = p_record.generation;
  Apply(p_record, progress, end);
  if (!Same(p_record, generation)) return;  // a setter killed it
  if (p_record.onUpdate) {
    p_record.onUpdate();
    if (!Same(p_record, generation)) return;
  }
  if (end) Finish(p_record);
}

void TweenManager::Begin(TweenRecord& p_record) {
  p_record.started = true;
  Node* node = p_record.target;
  switch (p_record.kind) {
    case TweenKind::Move: p_record.fromVector = node->position(); return;
    case TweenKind::LocalMove: p_record.fromVector = node->localPosition(); return;
    case TweenKind::Scale: p_record.fromVector = node->localScale(); return;
    case TweenKind::LocalRotate: p_record.fromScalar = node->localRotation(); return;
    case TweenKind::ShakePosition: p_record.fromVector = node->localPosition(); break;
    case TweenKind::ShakeScale: p_record.fromVector = node->localScale(); break;
    default: return;  // value tweens were given their start
  }
  p_record.segments = std::max(2, static_cast<int>(std::lround(p_record.vibrato * p_record.duration)));
  p_record.segment = 0;
  p_record.angle = Random::Range(0.0f, 360.0f);
  p_record.legFrom = {};
  p_record.legTo = NextLeg(p_record);
}

void TweenManager::Apply(TweenRecord& p_record, float p_progress, bool p_end) {
  const float eased = Easing::Evaluate(p_record.ease, p_progress);
  Node* node = p_record.target;
  switch (p_record.kind) {
    case TweenKind::Move: node->SetPosition(BlendVector(p_record, eased, p_end)); return;
    case TweenKind::LocalMove: node->SetLocalPosition(BlendVector(p_record, eased, p_end)); return;
    case TweenKind::Scale: node->SetLocalScale(BlendVector(p_record, eased, p_end)); return;
    case TweenKind::LocalRotate: node->SetLocalRotation(static_cast<float>(BlendScalar(p_record, eased, p_end))); return;
    case TweenKind::ShakePosition:
      node->SetLocalPosition(p_end ? p_record.fromVector : p_record.fromVector + ShakeOffset(p_record, eased));
      return;
    case TweenKind::ShakeScale:
      node->SetLocalScale(p_end ? p_record.fromVector : p_record.fromVector + ShakeOffset(p_record, eased));
      return;
    case TweenKind::Float:
      if (p_record.setFloat) p_record.setFloat(static_cast<float>(BlendScalar(p_record, eased, p_end)));
      return;
    case TweenKind::Vector:
      if (p_record.setVector) p_record.setVector(BlendVector(p_record, eased, p_end));
      return;
    case TweenKind::Int:
      if (p_record.setInt) p_record.setInt(static_cast<int>(std::lround(BlendScalar(p_record, eased, p_end))));
      return;
  }
}

Vec2 TweenManager::ShakeOffset(TweenRecord& p_record, float p_progress) {
  const float along = std::clamp(p_progress, 0.0f, 1.0f) * static_cast<float>(p_record.segments);
  const int segment = std::min(static_cast<int>(along), p_record.segments - 1);
  while (p_record.segment < segment) {
    ++p_record.segment;
    p_record.legFrom = p_record.legTo;
    p_record.legTo = NextLeg(p_record);
  }
  const float within = std::clamp(along - static_cast<float>(p_record.segment), 0.0f, 1.0f);
  return Vec2::Lerp(p_record.legFrom, p_record.legTo, within);
}

Vec2 TweenManager::NextLeg(TweenRecord& p_record) {
  // Where the leg being started ends: the last one comes home, the others swing back roughly
  // the way they came, each a little less far.
  const int point = p_record.segment + 1;
  if (point >= p_record.segments) return {};
  if (point > 1) p_record.angle += 180.0f + Random::Range(-p_record.randomness, p_record.randomness);
  const float reach = 1.0f - static_cast<float>(point - 1) / static_cast<float>(p_record.segments - 1);
  const float radians = p_record.angle * 0.017453292519943295f;
  return {std::cos(radians) * p_record.strength.x * reach, std::sin(radians) * p_record.strength.y * reach};
}

void TweenManager::Finish(TweenRecord& p_record) {
  // Over before its completion runs, so the callback may start the next tween on the same node
  // or kill that node's tweens without touching this one.
  std::function<void()> done = std::move(p_record.onComplete);
  p_record.onComplete = nullptr;
  Kill(p_record);
  if (done) done();
}

void TweenManager::Complete(TweenRecord& p_record) {
  if (!p_record.alive) return;
  const uint32_t generation = p_record.generation;
  if (!p_record.started) Begin(p_record);
  Apply(p_record, 1.0f, true);
  if (!Same(p_record, generation)) return;
  if (p_record.onUpdate) {
    p_record.onUpdate();
    if (!Same(p_record, generation)) return;
  }
  Finish(p_record);
}

void TweenManager::Kill(TweenRecord& p_record) {
  if (!p_record.alive) return;
  // Callbacks stay until the next compaction: one of them may be running right now.
  p_record.alive = false;
  ++p_record.generation;
  --_live;
}

int TweenManager::KillTarget(const Node* p_target, bool p_complete) {
  if (!p_target) return 0;
  int killed = 0;
  const size_t count = _active.size();  // what completions start is not this call's business
  for (size_t i = 0; i < count; ++i) {
    TweenRecord& record = At(_active[i]);
    if (!record.alive || record.target != p_target) continue;
    ++killed;
    if (p_complete) Complete(record);
    else Kill(record);
  }
  return killed;
}

int TweenManager::KillAll(bool p_complete) {
  int killed = 0;
  const size_t count = _active.size();
  for (size_t i = 0; i < count; ++i) {
    TweenRecord& record = At(_active[i]);
    if (!record.alive) continue;
    ++killed;
    if (p_complete) Complete(record);
    else Kill(record);
  }
  return killed;
}

void TweenManager::OnNodeDestroyed(Node* p_node) {
  if (_live == 0) return;
  for (uint32_t index : _active) {
    TweenRecord& record = At(index);
    if (record.alive && record.target == p_node) Kill(record);
  }
}

void TweenManager::Compact() {
  size_t kept = 0;
  for (uint32_t index : _active) {
    if (At(index).alive) _active[kept++] = index;
    else _retired.push_back(index);
  }
  _active.resize(kept);
  // Dropping a callback may run a capture's destructor, which may start a tween: the retired
  // records join the free list only once they are clean.
  for (size_t i = 0; i < _retired.size(); ++i) ClearCallbacks(At(_retired[i]));  // may grow the pool
  _free.insert(_free.end(), _retired.begin(), _retired.end());
  _retired.clear();
}

}  // namespace sky
