#pragma once
// A scene with the bullet components registered, bullet templates parsed from text and helpers
// to step frames and look at the bullets in flight.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/bullets/Bullet.h"
#include "engine/bullets/BulletComponents.h"
#include "engine/bullets/BulletPool.h"
#include "engine/bullets/BulletSystem.h"
#include "engine/io/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace sky::test {

constexpr float kFrame = 1.0f / 60.0f;

class BulletFixture : public ::testing::Test {
 protected:
  BulletFixture() {
    RegisterBulletComponents();
    Log::Capture(&_log);
    Log::SetQuiet(true);
  }
  ~BulletFixture() override {
    Log::Capture(nullptr);
    Log::SetQuiet(false);
  }

  /// A template parsed from p_xml, kept for the whole test.
  const Template* Parse(const std::string& p_xml, const std::string& p_path = "Test/Bullet") {
    std::string error;
    auto parsed = Template::Parse(p_xml, p_path, &error);
    EXPECT_NE(parsed, nullptr) << error;
    _templates.push_back(std::move(parsed));
    return _templates.back().get();
  }

  void Step(int p_frames = 1) {
    for (int i = 0; i < p_frames; ++i) _scene.Step(kFrame);
  }

  BulletSystem& bullets() { return _scene.System<BulletSystem>(); }

  /// Bullets in flight, in the container's order.
  std::vector<Bullet*> Live() const {
    std::vector<Bullet*> out;
    const Node* container = _scene.Find("BulletPool");
    if (!container) return out;
    for (int i = 0; i < container->childCount(); ++i) {
      Node* child = container->GetChild(i);
      if (child->activeInHierarchy())
        if (Bullet* bullet = child->GetComponent<Bullet>()) out.push_back(bullet);
    }
    return out;
  }

  /// The angles of the bullets in flight, smallest first.
  std::vector<float> LiveAngles() const {
    std::vector<float> angles;
    for (const Bullet* bullet : Live()) angles.push_back(bullet->angle());
    std::sort(angles.begin(), angles.end());
    return angles;
  }

  std::vector<std::unique_ptr<Template>> _templates;  // outlive the scene's pools
  std::string _log;
  Scene _scene;
};

}  // namespace sky::test
