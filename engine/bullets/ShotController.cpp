#include "engine/bullets/ShotController.h"

#include <algorithm>

#include "engine/bullets/BaseShot.h"
#include "engine/io/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Props.h"
#include "engine/time/Time.h"

namespace sky {
namespace {

constexpr float kSlack = 1e-5f;  // delays summed from frame times land a hair short
// A list whose delays are all shorter than a frame fires a backlog each frame; this bounds it
// (a loop of zero delays would otherwise never end).
constexpr int kMostShotsPerFrame = 64;

}  // namespace

BaseShot* ShotController::ShotAt(int p_index) const {
  return p_index >= 0 && p_index < entryCount() ? _entries[static_cast<size_t>(p_index)].shot : nullptr;
}

bool ShotController::Has(int p_index, const char* p_what) const {
  if (p_index >= 0 && p_index < entryCount()) return true;
  Log::Error("{}: the shot controller has no entry {} ({} of them); {} ignored", node()->Path(), p_index,
             entryCount(), p_what);
  return false;
}

float ShotController::AfterDelay(int p_index) const {
  return p_index >= 0 && p_index < entryCount() ? _entries[static_cast<size_t>(p_index)].afterDelay : 0.0f;
}

void ShotController::SetAfterDelay(int p_index, float p_seconds) {
  if (Has(p_index, "the after-delay")) _entries[static_cast<size_t>(p_index)].afterDelay = std::max(0.0f, p_seconds);
}

void ShotController::AddEntry(BaseShot* p_shot, float p_afterDelay) {
  _entries.push_back({p_shot, std::max(0.0f, p_afterDelay)});
}

void ShotController::Bind(Fields& p_fields) {
  p_fields.Value("loop", _loop);
  p_fields.Value("autoStart", _autoStart);
  p_fields.Show("shooting", [this] { return _shooting; });
  p_fields.Show("entries", [this] { return entryCount(); });
  p_fields.Show("entry", [this] { return _index; });
}

void ShotController::Load(const Props& p_props) {
  for (const Props& entry : p_props.Children("Entry")) {
    BaseShot* shot = nullptr;
    if (!entry.Has("shot")) {
      Log::Error("{}: <Entry> of a shot controller needs shot=\"path to the shot's node\"", entry.path());
    } else if (Node* at = entry.NodeRef("shot")) {
      shot = at->GetComponent<BaseShot>();
      if (!shot) Log::Error("{}: <Entry shot=\"{}\"> names a node without a shot", entry.path(), entry.String("shot"));
    }
    AddEntry(shot, entry.Float("afterDelay", 0.0f));
  }
}

void ShotController::StartShotRoutine() {
  // A running loop keeps its rhythm; a list that runs once starts over, so every start fires
  // (two coin bursts asked for in one frame are two volleys).
  if (_shooting && _loop) return;
  if (_entries.empty()) {
    Log::Error("{}: the shot controller has no shot entries, so it can't fire", node()->Path());
    return;
  }
  if (!isActiveAndEnabled()) return;  // a hidden gun doesn't fire
  _shooting = true;
  SetResting(false);
  _index = 0;
  _elapsed = 0.0f;
  FireCurrent();
}

void ShotController::FireCurrent() {
  const Entry& entry = _entries[static_cast<size_t>(_index)];
  if (entry.shot) entry.shot->Shot();
  if (!_loop && _index == entryCount() - 1 && entry.afterDelay <= 0.0f) _shooting = false;
}

void ShotController::OnEnable() {
  // Started from the next Update: while the node is being shown, shots on it and below it may
  // not be live yet.
  _startPending = _autoStart;
  if (_startPending) SetResting(false);
}

void ShotController::OnDisable() {
  _shooting = false;
  _startPending = false;
}

void ShotController::Update() {
  Step();
  // Stopped with no start pending, it has nothing to do each frame until started again.
  if (!_shooting && !_startPending) SetResting(true);
}

void ShotController::Step() {
  if (_startPending) {
    _startPending = false;
    StartShotRoutine();
    return;
  }
  if (!_shooting) return;
  _elapsed += Time::deltaTime();
  for (int fired = 0; _shooting && _elapsed + kSlack >= _entries[static_cast<size_t>(_index)].afterDelay; ++fired) {
    if (fired == kMostShotsPerFrame) {
      _elapsed = 0.0f;
      return;
    }
    _elapsed = std::max(0.0f, _elapsed - _entries[static_cast<size_t>(_index)].afterDelay);
    if (++_index == entryCount()) {
      if (!_loop) {
        _shooting = false;
        return;
      }
      _index = 0;
    }
    FireCurrent();
  }
}

}  // namespace sky
