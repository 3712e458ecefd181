// Event channels: order of delivery, run-at-subscription, removal by subscription, and callbacks
// that change the channel while it is sending.
#include "game/core/FreeEventListener.h"

#include <gtest/gtest.h>

#include <string>

using sky::FreeEventListener;
using sky::ListenerId;

namespace {

// A send with no argument and one with text are both tried, because each argument shape has its
// own list and each must cope with being empty.
TEST(FreeEventListenerTest, SendWithoutSubscribersDoesNothing) {
  FreeEventListener channel;
  channel.SendEvent();
  channel.SendEvent(std::string("x"));
  EXPECT_EQ(channel.ListenerCount(), 0u);
}

TEST(FreeEventListenerTest, InitRunsTheWholeListInOrder) {
  FreeEventListener channel;
  std::string trace;
  // Without the second argument the callback is only stored, which is why the trace is still empty
  // on the next line.
  channel.AddListener([&] { trace += "g"; });
  EXPECT_EQ(trace, "");
  // Passing true runs the list after the new callback has joined it. The trace goes from "" to
  // "gf" and not to "f", so earlier subscribers run again too.
  channel.AddListener([&] { trace += "f"; }, true);
  EXPECT_EQ(trace, "gf");
  channel.SendEvent();
  EXPECT_EQ(trace, "gfgf");
}

TEST(FreeEventListenerTest, RemovingOneOfTwoSubscriptionsLeavesTheOther) {
  FreeEventListener channel;
  int runs = 0;
  // One callable is subscribed twice on purpose. Only the returned id tells the two entries apart,
  // so removal cannot work by comparing callbacks.
  auto f = [&] { ++runs; };
  ListenerId first = channel.AddListener(f);
  channel.AddListener(f);
  channel.RemoveListener(first);
  channel.RemoveListener(first);   // already gone: nothing changes
  channel.RemoveListener(12345);   // never added
  channel.SendEvent();
  EXPECT_EQ(runs, 1);
}

TEST(FreeEventListenerTest, TypedListsCarryTheirArguments) {
  FreeEventListener channel;
  std::string trace;
  channel.AddListener([&](const std::string& p_text) { trace += "s:" + p_text + ";"; });
  channel.AddListener([&](int p_value) { trace += "i:" + std::to_string(p_value) + ";"; });
  channel.AddListener([&](int64_t p_value, int p_extra) {
    trace += "li:" + std::to_string(p_value) + "," + std::to_string(p_extra) + ";";
  });
  ListenerId ls = channel.AddListener([&](int64_t p_value, const std::string& p_text) {
    trace += "ls:" + std::to_string(p_value) + "," + p_text + ";";
  });
  channel.SendEvent(std::string("a"));
  channel.SendEvent(7);
  // The argument types pick the list: int64_t with int goes to "li", int64_t with a string to
  // "ls". The value 1 << 40 needs more than 32 bits, so a narrowed argument would show in the
  // trace.
  channel.SendEvent(int64_t{1} << 40, 3);
  channel.SendEvent(int64_t{-2}, std::string("b"));
  channel.SendEvent();  // the argument-free list is empty
  EXPECT_EQ(trace, "s:a;i:7;li:1099511627776,3;ls:-2,b;");
  channel.RemoveListener(ls);
  channel.SendEvent(int64_t{9}, std::string("c"));
  EXPECT_EQ(channel.ListenerCount(), 3u);
  channel.Clear();
  EXPECT_EQ(channel.ListenerCount(), 0u);
}

TEST(FreeEventListenerTest, CallbacksMayChangeTheChannelWhileItSends) {
  FreeEventListener channel;
  std::string trace;
  // The id is declared ahead of the callback, which captures it by reference and reads it during
  // the send, when the assignment below has been made.
  ListenerId self = 0;
  self = channel.AddListener([&] {
    trace += "once;";
    channel.RemoveListener(self);  // removes the callback that is running
  });
  ListenerId later = channel.AddListener([&] { trace += "later;"; });
  channel.AddListener([&] {
    trace += "adder;";
    // The removed callback has already run in this pass. The one added next waits for the
    // following send, so the first trace has no "new;".
    channel.RemoveListener(later);
    channel.AddListener([&] { trace += "new;"; });
  });
  channel.SendEvent();
  EXPECT_EQ(trace, "once;later;adder;");
  trace.clear();
  // This pass adds another "new;" callback, which again is not heard until a later send.
  channel.SendEvent();
  EXPECT_EQ(trace, "adder;new;");
}

TEST(FreeEventListenerTest, NestedSendsOnAnotherChannelRunBeforeReturning) {
  FreeEventListener outer;
  FreeEventListener inner;
  std::string trace;
  inner.AddListener([&] { trace += "inner;"; });
  outer.AddListener([&] {
    trace += "outer;";
    // The inner send finishes inside the outer callback, so "inner;" lands before the outer
    // channel moves on to "after;".
    inner.SendEvent();
  });
  outer.AddListener([&] { trace += "after;"; });
  outer.SendEvent();
  EXPECT_EQ(trace, "outer;inner;after;");
}

}  // namespace
