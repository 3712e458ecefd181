#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace sky {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Effect {
  Scene scene;
  ParticleSystem* root;
  ParticleSystem* child;

  Effect() {
    Node* node = scene.CreateNode("effect");
    root = Make(node, 20);
    child = Make(scene.CreateNode("sparks", node), 5);
  }
  // Bursts at the start of a half-second run; particles live a second.
  static ParticleSystem* Make(Node* p_node, int p_burst) {
    p_node->SetActive(false);  // set up before it first runs, as a template would
    auto* system = p_node->AddComponent<ParticleSystem>();
    system->SetBursts({{0, p_burst}});
    system->SetDuration(0.5f);
    system->SetLooping(false);
    p_node->SetActive(true);
    return system;
  }
  void Seconds(float p_seconds) {
    for (float t = 0; t < p_seconds; t += kFrame) scene.Step(kFrame);
  }
};

TEST(ParticleSystem, BurstPlaysOnceAndEndsWhenItsLastParticleIsGone) {
  Effect e;
  e.scene.Step(kFrame);
  EXPECT_TRUE(e.root->isPlaying());
  EXPECT_EQ(e.root->particleCount(), 20);
  e.Seconds(0.6f);  // past the duration: no more emitting, particles (1 s life) still flying
  EXPECT_FALSE(e.root->isEmitting());
  EXPECT_TRUE(e.root->isPlaying());
  e.Seconds(0.6f);
  EXPECT_EQ(e.root->particleCount(), 0);
  EXPECT_FALSE(e.root->isPlaying());
}

TEST(ParticleSystem, APlayedOutSystemPlaysAndEmitsAgain) {
  // Once played out it rests off the frame's passes: telling it to play or emit brings it back.
  Effect e;
  e.Seconds(1.3f);
  ASSERT_FALSE(e.root->isPlaying());
  e.Seconds(0.5f);
  e.root->Play(false);
  e.scene.Step(kFrame);
  EXPECT_TRUE(e.root->isPlaying());
  EXPECT_EQ(e.root->particleCount(), 20);
  e.Seconds(1.3f);
  EXPECT_EQ(e.root->particleCount(), 0);
  e.root->Emit(3);  // not playing: the three still fly their life out
  e.Seconds(0.5f);
  EXPECT_EQ(e.root->particleCount(), 3);
  e.Seconds(0.6f);
  EXPECT_EQ(e.root->particleCount(), 0);
}

TEST(ParticleSystem, PlayAndStopReachTheChildren) {
  Effect e;
  e.Seconds(2);
  EXPECT_FALSE(e.child->isPlaying());
  e.root->Play();  // with its children
  e.scene.Step(kFrame);
  EXPECT_EQ(e.root->particleCount(), 20);
  EXPECT_EQ(e.child->particleCount(), 5);
  e.root->Stop();  // stops emitting; what flies finishes
  EXPECT_FALSE(e.child->isPlaying());
  EXPECT_EQ(e.child->particleCount(), 5);
  e.root->Stop(true, true);
  EXPECT_EQ(e.child->particleCount(), 0);
}

TEST(ParticleSystem, RateEmitsOverTheDurationAndNeverPastItsPool) {
  Effect e;
  e.root->SetBursts({});
  e.root->SetRate(100);
  e.root->SetMaxParticles(30);
  e.root->Stop(false, true);
  e.root->Play(false);
  e.Seconds(0.2f);
  EXPECT_NEAR(e.root->particleCount(), 20, 2);
  e.Seconds(0.25f);
  EXPECT_EQ(e.root->particleCount(), 30);  // the pool is full
  DrawList list;
  e.root->Draw(list);
  EXPECT_EQ(list.items().size(), 30u);
}

TEST(ParticleSystem, HiddenSystemForgetsItsParticles) {
  Effect e;
  e.scene.Step(kFrame);
  e.root->node()->SetActive(false);
  EXPECT_EQ(e.root->particleCount(), 0);
  EXPECT_FALSE(e.root->isPlaying());
}

}  // namespace
}  // namespace sky
