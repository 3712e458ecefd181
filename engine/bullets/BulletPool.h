#pragma once
// The bullets of one template. They are built when the pool runs short, shown when handed out
// and hidden when released, never destroyed; every instance keeps the template root's name,
// which is how the game tells its bullets apart ("PlayerBullet", "WuQiBullet", ...).
#include <vector>

#include "engine/bullets/BulletLaunch.h"

namespace sky {

class Bullet;
class BulletSystem;
class Template;

class BulletPool {
 public:
  BulletPool(BulletSystem& p_system, const Template* p_template);
  BulletPool(const BulletPool&) = delete;
  BulletPool& operator=(const BulletPool&) = delete;

  /// Shows a bullet placed and aimed as p_launch says and sends it off. Null (logged once) when
  /// the template can't be built.
  Bullet* Fire(const BulletLaunch& p_launch);
  /// Builds hidden bullets until the pool holds at least p_count.
  void Prewarm(int p_count);

  const Template* bulletTemplate() const { return _template; }
  BulletSystem& system() const { return _system; }
  int size() const { return static_cast<int>(_all.size()); }
  int idleCount() const { return static_cast<int>(_free.size()); }
  int liveCount() const { return size() - idleCount(); }

 private:
  friend class Bullet;

  Bullet* Grow();
  void PutBack(Bullet* p_bullet);
  void TakeOut(Bullet* p_bullet);
  void Forget(Bullet* p_bullet);
  /// Removes p_bullet from p_list in O(1), keeping the index each bullet holds (p_index) true.
  static void SwapRemove(std::vector<Bullet*>& p_list, Bullet* p_bullet, int Bullet::* p_index);

  BulletSystem& _system;
  const Template* _template;
  std::vector<Bullet*> _all;
  std::vector<Bullet*> _free;  // hidden, ready to hand out; reserved as large as _all
  bool _broken = false;
};

}  // namespace sky
