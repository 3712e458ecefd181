#pragma once
// Runs a list of shots: fires an entry's shot, waits the entry's after-delay, goes on to the
// next, and starts over at the end while `loop` is set. The first entry fires the moment the
// routine starts (with autoStart, in the first frame the node is shown). An after-delay changed
// while it runs counts at once, from the last shot.
//
//   <ShotController loop="true" autoStart="false">
//     <Entry shot="5WayShot" afterDelay="0.25"/>
//     <Entry shot="." afterDelay="0.5"/>
//   </ShotController>
#include <vector>

#include "engine/scene/Component.h"

namespace sky {

class BaseShot;

class ShotController : public Component {
 public:
  struct Entry {
    BaseShot* shot = nullptr;  // null when the template named no shot (logged); it is skipped
    float afterDelay = 0.0f;
  };

  /// Starts the routine; a start while it runs is ignored by a loop and starts a list that runs
  /// once over again.
  void StartShotRoutine();
  void StopShotRoutine() { _shooting = false; }
  /// The routine is running.
  bool shooting() const { return _shooting; }

  bool loop() const { return _loop; }
  void SetLoop(bool p_loop) { _loop = p_loop; }
  int entryCount() const { return static_cast<int>(_entries.size()); }
  /// The shot of entry p_index, or null.
  BaseShot* ShotAt(int p_index) const;
  float AfterDelay(int p_index) const;
  void SetAfterDelay(int p_index, float p_seconds);
  void AddEntry(BaseShot* p_shot, float p_afterDelay);

  void Bind(Fields& p_fields) override;
  void Load(const Props& p_props) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  /// The frame's part of the list: the pending start, or the shots now due.
  void Step();
  bool Has(int p_index, const char* p_what) const;
  void FireCurrent();

  std::vector<Entry> _entries;
  bool _loop = true;
  bool _autoStart = false;  // start each time the node is shown
  bool _startPending = false;
  bool _shooting = false;
  int _index = 0;
  float _elapsed = 0.0f;  // since the current entry fired
};

}  // namespace sky
