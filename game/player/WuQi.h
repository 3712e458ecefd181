#pragma once
// Base of the ten sub-weapon kinds: follows the main ship and is switched on and off through
// WuQiActive. Each kind reads the equipped sub-weapon's strength tier when it is switched on,
// and runs one firing routine through shot controllers of the bullet facility while on. The
// damage its bullets deal is decided by the enemy they hit, from the digits in their names.
#include "engine/scene/Component.h"
#include "game/player/StrengthTier.h"

namespace sky {

class Animator;
class Props;
class ShotController;

class WuQi : public Component {
 public:
  /// Switched on.
  bool activeState = false;
  /// The main ship, which the sub-weapon follows.
  Node* followtarget = nullptr;

  /// Switches the kind's firing on or off. Switching on while on restarts the firing routine,
  /// so it never runs twice side by side.
  virtual void WuQiActive(bool p_active) = 0;

  /// The tier of the equipped sub-weapon's strength level (E without one).
  static StrengthTier CurrentStrengthTier();

  float speed() const { return _speed; }

  /// Each frame: closes in on the main ship. Kinds that track targets override and call this first.
  void Update() override;
  void Bind(Fields& p_fields) override;

 protected:
  /// Stops the routine a previous switch-on started and starts p_routine.
  void RestartRoutine(Task p_routine);
  void StopRoutine();
  static void StartShot(ShotController* p_ctrl);
  static void StopShot(ShotController* p_ctrl);
  /// The bullet size of the first shot entry of p_ctrl (the facility scales every bullet by it).
  static void SetFirstShotSize(ShotController* p_ctrl, float p_size);
  static void SetAnimatorBool(Animator* p_animator, const char* p_name, bool p_value);
  /// The fields of a sub-weapon with a left and a right arm, each animated and firing.
  static void BindArms(Fields& p_fields, Animator*& p_left, Animator*& p_right, ShotController*& p_shotLeft,
                       ShotController*& p_shotRight);

  float _speed = 20.0f;
  float _fireCD = 1.0f;

 private:
  CoroutineHandle _routine;
};

}  // namespace sky
