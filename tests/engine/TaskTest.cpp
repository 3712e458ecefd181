/*
 * Checks when a component's coroutines and named delayed calls run, stop and are freed, by
 * stepping a scene by hand at a fixed frame length. Small routines append to the log of the Host
 * they are given, so the tests read both order and timing from that vector, and a shared live
 * counter tells whether suspended frames were really destroyed. The later tests do the same for
 * calls scheduled by name, with plain counters captured by reference. Expectations are exact frame
 * counts, so a wait that ends one frame early or late fails.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace sky {
namespace {

// Converts the waits below into frames: 0.1 s is 6 steps, 0.2 s is 12 and 0.5 s is 30, at time
// scale 1.
constexpr float kFrame = 1.0f / 60.0f;

struct Host : Component {
  std::vector<std::string> log;
};

/// Counts how many of its kind are alive, to see frames freed.
struct Tracker {
  static inline int alive = 0;
  Tracker() { ++alive; }
  ~Tracker() { --alive; }
};

// The note is taken by value because it must survive the suspension: parameters are copied into
// the coroutine frame, while a reference to the caller's temporary string would dangle after the
// wait.
Task WaitThenNote(Host* p_host, float p_seconds, std::string p_note) {
  Tracker tracker;
  co_await Wait(p_seconds);
  p_host->log.push_back(p_note);
}

Task Realtime(Host* p_host, float p_seconds) {
  co_await WaitRealtime(p_seconds);
  p_host->log.push_back("real");
}

// Has no end of its own, so its tracker goes away only when something destroys the suspended
// frame. It waits before its first note, so starting it logs nothing.
Task Forever(Host* p_host) {
  Tracker tracker;
  while (true) {
    co_await NextFrame();
    p_host->log.push_back("tick");
  }
}

Task Outer(Host* p_host) {
  p_host->log.push_back("outer-begin");
  co_await WaitThenNote(p_host, 0.1f, "inner");
  p_host->log.push_back("outer-end");
}

void RunFrames(Scene& p_scene, int p_count) {
  for (int i = 0; i < p_count; ++i) p_scene.Step(kFrame);
}

// 11 frames make about 0.183 s, short of 0.2 s; the twelfth reaches it.
TEST(Task, GameTimeWaitResumesOnTheFrameItIsDue) {
  Scene scene;
  auto* host = scene.CreateNode("h")->AddComponent<Host>();
  host->StartCoroutine(WaitThenNote(host, 0.2f, "done"));
  RunFrames(scene, 11);
  EXPECT_TRUE(host->log.empty());
  RunFrames(scene, 1);
  EXPECT_EQ(host->log, (std::vector<std::string>{"done"}));
  EXPECT_EQ(Tracker::alive, 0) << "a finished routine frees its frame at once";
}

TEST(Task, TimeScaleZeroFreezesGameWaitsButNotRealtimeWaits) {
  Scene scene;
  auto* host = scene.CreateNode("h")->AddComponent<Host>();
  Time::SetTimeScale(0.0f);
  host->StartCoroutine(WaitThenNote(host, 0.1f, "game"));
  host->StartCoroutine(Realtime(host, 0.5f));
  RunFrames(scene, 60);
  EXPECT_EQ(host->log, (std::vector<std::string>{"real"}));
  // Each frame now adds 1/120 s of game time, and the 60 frozen frames added none, so the full 0.1
  // s is still to wait.
  Time::SetTimeScale(0.5f);
  RunFrames(scene, 11);
  EXPECT_EQ(host->log.size(), 1u) << "0.1 s of game time at half speed takes 12 frames";
  RunFrames(scene, 1);
  EXPECT_EQ(host->log.back(), "game");
}

TEST(Task, NestedTaskRunsToItsEndBeforeTheOuterGoesOn) {
  Scene scene;
  auto* host = scene.CreateNode("h")->AddComponent<Host>();
  host->StartCoroutine(Outer(host));
  EXPECT_EQ(host->log, (std::vector<std::string>{"outer-begin"})) << "runs to its first wait at once";
  // Six frames cover the inner 0.1 s wait, and the outer routine must go on in that same frame,
  // not one later.
  RunFrames(scene, 6);
  EXPECT_EQ(host->log, (std::vector<std::string>{"outer-begin", "inner", "outer-end"}));
  EXPECT_EQ(Tracker::alive, 0);
}

TEST(Task, StopFreesAtOnceAndDeactivationStopsEveryRoutine) {
  Scene scene;
  Node* node = scene.CreateNode("h");
  auto* host = node->AddComponent<Host>();
  CoroutineHandle first = host->StartCoroutine(Forever(host));
  host->StartCoroutine(Forever(host));
  EXPECT_EQ(Tracker::alive, 2);
  RunFrames(scene, 2);
  // Two routines times two frames.
  EXPECT_EQ(host->log.size(), 4u);
  host->StopCoroutine(first);
  EXPECT_FALSE(first.IsRunning());
  EXPECT_EQ(Tracker::alive, 1);
  node->SetActive(false);
  EXPECT_EQ(Tracker::alive, 0);
  node->SetActive(true);
  RunFrames(scene, 3);
  EXPECT_EQ(host->log.size(), 4u) << "routines stopped by deactivation do not come back with it";
}

TEST(Task, DisablingTheComponentAloneKeepsItsRoutines) {
  Scene scene;
  auto* host = scene.CreateNode("h")->AddComponent<Host>();
  host->StartCoroutine(Forever(host));
  // Unlike deactivating the node, this leaves the routine ticking, hence two more notes.
  host->SetEnabled(false);
  RunFrames(scene, 2);
  EXPECT_EQ(host->log.size(), 2u);
  scene.Destroy(host->node());
  scene.Step(kFrame);
  EXPECT_EQ(Tracker::alive, 0);
}

TEST(Task, WaitUntilAndEndOfFrame) {
  Scene scene;
  auto* host = scene.CreateNode("h")->AddComponent<Host>();
  bool open = false;
  // Host and flag come in as parameters, which are copied into the coroutine frame; captures would
  // stay in the lambda object and tie the routine to its lifetime.
  auto gate = [](Host* p_host, bool* p_open) -> Task {
    co_await WaitUntil([p_open] { return *p_open; });
    p_host->log.push_back("opened");
    co_await EndOfFrame();
    p_host->log.push_back("end-of-frame");
  };
  host->StartCoroutine(gate(host, &open));
  RunFrames(scene, 3);
  EXPECT_TRUE(host->log.empty());
  open = true;
  // One step has to pass the gate and also reach the end of that frame, so both notes appear
  // together.
  scene.Step(kFrame);
  EXPECT_EQ(host->log, (std::vector<std::string>{"opened", "end-of-frame"}));
}

TEST(Task, RoutineThatStopsItselfIsFreedWhenItSuspends) {
  Scene scene;
  auto* host = scene.CreateNode("h")->AddComponent<Host>();
  auto selfStop = [](Host* p_host) -> Task {
    Tracker tracker;
    // The stop arrives while the body is still running, when its frame cannot be destroyed yet.
    // The frame goes at the next suspension, which happens inside StartCoroutine, so the count is
    // already 0 before any step.
    p_host->StopAllCoroutines();
    co_await NextFrame();
    p_host->log.push_back("never");
  };
  host->StartCoroutine(selfStop(host));
  EXPECT_EQ(Tracker::alive, 0);
  RunFrames(scene, 2);
  EXPECT_TRUE(host->log.empty());
}

TEST(Invoke, RunsInGameTimeRepeatsAndReschedulesByName) {
  Scene scene;
  auto* host = scene.CreateNode("h")->AddComponent<Host>();
  int once = 0, repeated = 0;
  host->Invoke("End", 0.5f, [&] { ++once; });
  host->InvokeRepeating("Tick", 0.0f, 0.25f, [&] { ++repeated; });
  EXPECT_TRUE(host->IsInvoking("End"));
  RunFrames(scene, 20);
  // Rescheduling: cancel, then invoke again from now.
  host->CancelInvoke("End");
  host->Invoke("End", 0.5f, [&] { ++once; });
  // The first "End" was due at frame 30 and this reaches frame 49, so a count of 0 proves the
  // cancel worked. The new one is due 30 frames after frame 20, at frame 50.
  RunFrames(scene, 29);
  EXPECT_EQ(once, 0);
  RunFrames(scene, 1);
  EXPECT_EQ(once, 1);
  EXPECT_FALSE(host->IsInvoking("End"));
  EXPECT_EQ(repeated, 4) << "at 0, 0.25, 0.5 and 0.75 s within 50 frames";
  host->CancelInvoke();
  RunFrames(scene, 60);
  EXPECT_EQ(repeated, 4);
}

TEST(Invoke, KeepsRunningWhileTheNodeIsInactiveAndStopsWithTimeScaleZero) {
  Scene scene;
  Node* node = scene.CreateNode("h");
  auto* host = node->AddComponent<Host>();
  int calls = 0;
  host->Invoke("Later", 0.1f, [&] { ++calls; });
  node->SetActive(false);
  Time::SetTimeScale(0.0f);
  RunFrames(scene, 30);
  EXPECT_EQ(calls, 0);
  Time::SetTimeScale(1.0f);
  // The node is still inactive here: delayed calls go on where coroutines would have been stopped.
  RunFrames(scene, 6);
  EXPECT_EQ(calls, 1);
}

TEST(Invoke, ACallCanCancelOrRescheduleItself) {
  Scene scene;
  auto* host = scene.CreateNode("h")->AddComponent<Host>();
  int calls = 0;
  // Needs a named std::function, since the lambda schedules itself again through this variable,
  // which must outlive the pending calls.
  std::function<void()> again = [&] {
    ++calls;
    host->CancelInvoke("Loop");
    // Calls 1 and 2 schedule a successor and call 3 does not, so "Loop" ends after about 0.3 s of
    // the 1 s run.
    if (calls < 3) host->Invoke("Loop", 0.1f, again);
  };
  host->Invoke("Loop", 0.1f, again);
  RunFrames(scene, 60);
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(host->IsInvoking("Loop"));
}


TEST(Invoke, ACallThatSchedulesManyMoreKeepsItselfAndRunsEachOnce) {
  Scene scene;
  auto* host = scene.CreateNode("h")->AddComponent<Host>();
  int ticks = 0, spawned = 0;
  // Large enough that the callable lives on the heap, so a lost or moved-from one would show.
  std::array<int, 16> payload{};
  payload[15] = 7;
  host->InvokeRepeating("Spawner", 0.0f, 0.1f, [&, payload] {
    // A damaged payload adds 100 instead of 1, so it cannot pass for a normal tick.
    ticks += payload[15] == 7 ? 1 : 100;
    // These are added while the spawner's own callable is executing, so growing the list must not
    // move or destroy it under the call.
    for (int i = 0; i < 64; ++i) host->Invoke("Spawned", 0.05f, [&] { ++spawned; });
  });
  RunFrames(scene, 25);  // calls at 0, 0.1, 0.2, 0.3 and 0.4 s
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(spawned, 4 * 64) << "those of the call at 0.4 s are still waiting";
  host->CancelInvoke("Spawner");
  // Takes the clock from about 0.42 s to 0.58 s, past the last batch's due time of 0.45 s; the
  // cancelled spawner misses its call at 0.5 s.
  RunFrames(scene, 10);
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(spawned, 5 * 64);
}

TEST(Invoke, EndedCallsWaitingToLeaveTheListHideNoLiveOne) {
  Scene scene;
  auto* host = scene.CreateNode("h")->AddComponent<Host>();
  int ticks = 0, shorts = 0;
  host->Invoke("Early", 0.0f, [] {});
  host->InvokeRepeating("Tick", 0.0f, 0.5f, [&] { ++ticks; });
  // One short call ends each frame, some cancelled: the ended ones pile up around "Tick".
  for (int i = 0; i < 12; ++i) {
    host->Invoke("Short", 0.0f, [&] { ++shorts; });
    // Adds 100 if it ever runs, which the final count of 12 would reveal.
    host->Invoke("Dropped", 0.5f, [&] { shorts += 100; });
    host->CancelInvoke("Dropped");
    RunFrames(scene, 1);
    ASSERT_TRUE(host->IsInvoking("Tick")) << "frame " << i;
    ASSERT_FALSE(host->IsInvoking("Short")) << "frame " << i;
  }
  EXPECT_EQ(shorts, 12);
  EXPECT_EQ(ticks, 1);
  host->CancelInvoke("Tick");
  EXPECT_FALSE(host->IsInvoking("Tick"));
  // One more second would bring the calls at 0.5 s and 1 s if the cancel had missed "Tick".
  RunFrames(scene, 60);
  EXPECT_EQ(ticks, 1) << "cancelled before its call at 0.5 s";
  EXPECT_EQ(shorts, 12);
}

TEST(Invoke, CancellingByNameTouchesOnlyThatComponentsCalls) {
  Scene scene;
  auto* a = scene.CreateNode("a")->AddComponent<Host>();
  Node* bNode = scene.CreateNode("b");
  auto* b = bNode->AddComponent<Host>();
  int fromA = 0, fromB = 0;
  for (int i = 0; i < 3; ++i) {
    a->Invoke("Hit", 0.1f, [&] { ++fromA; });
    b->Invoke("Hit", 0.1f, [&] { ++fromB; });
    a->Invoke("Other", 0.1f, [&] { ++fromA; });
  }
  a->CancelInvoke("Hit");
  EXPECT_FALSE(a->IsInvoking("Hit"));
  EXPECT_TRUE(a->IsInvoking("Other"));
  EXPECT_TRUE(b->IsInvoking("Hit"));
  RunFrames(scene, 10);
  // The three "Other" calls alone; one cancel removed the three "Hit" calls of this component.
  EXPECT_EQ(fromA, 3);
  EXPECT_EQ(fromB, 3);
  b->Invoke("Hit", 0.1f, [&] { ++fromB; });
  a->Invoke("Hit", 0.1f, [&] { ++fromA; });
  // Destroyed with a call still pending, while the same-named call on the other component must run
  // and bring its count to 4.
  scene.Destroy(bNode);
  RunFrames(scene, 10);
  EXPECT_EQ(fromB, 3) << "a destroyed component's calls go with it";
  EXPECT_EQ(fromA, 4);
}

}  // namespace
}  // namespace sky
