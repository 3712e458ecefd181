/*
 * Keeps the bullets of one template in _all and the idle ones also in _free. Fire() takes from the
 * end of _free, calling Grow() when it is empty; a hidden bullet returns through PutBack(), and a
 * bullet's destructor calls Forget(). Each bullet stores its index in both lists, which
 * SwapRemove() relies on.
 */
#include "engine/bullets/BulletPool.h"

#include "engine/bullets/Bullet.h"
#include "engine/bullets/BulletSystem.h"
#include "engine/io/Log.h"
#include "engine/scene/Template.h"

namespace sky {

BulletPool::BulletPool(BulletSystem& p_system, const Template* p_template)
    : _system(p_system), _template(p_template) {}

Bullet* BulletPool::Grow() {
  Scene& scene = _system.scene();
  // Built under an inactive node so nothing in it wakes before its first flight.
  Node* made = scene.Instantiate(_template, _system.Nursery());
  if (!made) {
    if (!_broken) Log::Error("bullet template \"{}\" could not be built; its shots fire nothing", _template->path());
    _broken = true;
    return nullptr;
  }
  // Must come before the move out of the inactive nursery, or the bullet could go live under the
  // container.
  made->SetActive(false);
  made->SetParent(_system.Container(), false);
  auto* bullet = made->GetComponent<Bullet>();
  if (!bullet) bullet = made->AddComponent<Bullet>();  // any template can be fired as a plain bullet
  bullet->_pool = this;
  bullet->_baseScale = made->localScale();
  bullet->_baseRotation = made->localRotation();
  bullet->_allIndex = static_cast<int>(_all.size());
  _all.push_back(bullet);
  // Makes room for the whole pool now, so putting a bullet back does not allocate.
  if (_free.capacity() < _all.capacity()) _free.reserve(_all.capacity());
  PutBack(bullet);
  return bullet;
}

void BulletPool::Prewarm(int p_count) {
  while (size() < p_count)
    if (!Grow()) return;
}

Bullet* BulletPool::Fire(const BulletLaunch& p_launch) {
  // A bullet whose node is being destroyed is dropped rather than shown for its last frame.
  while (!_free.empty() && _free.back()->node()->destroyed()) TakeOut(_free.back());
  if (_free.empty() && !Grow()) return nullptr;
  Bullet* bullet = _free.back();
  TakeOut(bullet);
  // Launched before it is shown, so components enabled by SetActive() find it already in place.
  bullet->Launch(p_launch);
  bullet->_launching = true;
  bullet->node()->SetActive(true);
  bullet->_launching = false;
  return bullet;
}

void BulletPool::PutBack(Bullet* p_bullet) {
  if (p_bullet->_freeIndex >= 0) return;
  p_bullet->_freeIndex = static_cast<int>(_free.size());
  _free.push_back(p_bullet);
}

void BulletPool::TakeOut(Bullet* p_bullet) { SwapRemove(_free, p_bullet, &Bullet::_freeIndex); }

void BulletPool::Forget(Bullet* p_bullet) {
  TakeOut(p_bullet);
  SwapRemove(_all, p_bullet, &Bullet::_allIndex);
  p_bullet->_pool = nullptr;
}

void BulletPool::SwapRemove(std::vector<Bullet*>& p_list, Bullet* p_bullet, int Bullet::* p_index) {
  const int index = p_bullet->*p_index;
  if (index < 0) return;
  // The last entry fills the gap: removing A from [A, B, C] gives [C, B], with C now at index 0.
  Bullet* last = p_list.back();
  p_list[static_cast<size_t>(index)] = last;
  last->*p_index = index;
  p_list.pop_back();
  // Written last because p_bullet may itself be the last entry, whose index was just set.
  p_bullet->*p_index = -1;
}

}  // namespace sky
