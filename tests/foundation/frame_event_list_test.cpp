#include "foundation/frame_event_list.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace {

using Halcyra::FrameEventList;

struct Recorder {
  std::string calls;
  void A() { calls += "a"; }
  void B() { calls += "b"; }
};

void Ignore(std::exception_ptr) {}

int static_calls = 0;
void CountStatic() { ++static_calls; }

TEST(FrameEventList, RemovesTheLastSubscriptionOfTheSameObjectAndMethod) {
  Recorder first, second;
  FrameEventList list;
  list.Add(&first, &Recorder::A);
  list.Add(&second, &Recorder::A);
  list.Add(&first, &Recorder::A);
  list.Add(&first, &Recorder::B);
  list.Add(&CountStatic);
  list.Add(&CountStatic);
  EXPECT_FALSE(list.Remove(&second, &Recorder::B));
  EXPECT_TRUE(list.Remove(&first, &Recorder::A));
  EXPECT_TRUE(list.Remove(&CountStatic));
  list.Run(Ignore);
  EXPECT_EQ(first.calls, "ab");
  EXPECT_EQ(second.calls, "a");
  EXPECT_EQ(static_calls, 1);
  EXPECT_EQ(list.Count(), 4u);
}

TEST(FrameEventList, ARunCallsTheHandlersSubscribedWhenItBegan) {
  FrameEventList list;
  std::string calls;
  FrameEventList::Subscription late, removed_by_first;
  FrameEventList::Subscription self;
  list.Add([&] {
    calls += "1";
    list.Remove(removed_by_first);
    late = list.Add([&] { calls += "L"; });
  });
  self = list.Add([&] {
    calls += "2";
    list.Remove(self);
  });
  removed_by_first = list.Add([&] { calls += "3"; });
  list.Run(Ignore);
  EXPECT_EQ(calls, "12") << "a handler removed during the run is not called, nor one added";
  calls.clear();
  list.Run(Ignore);
  EXPECT_EQ(calls, "1L") << "removed ones are gone at the next run";
  EXPECT_FALSE(list.Remove(self));
}

TEST(FrameEventList, AFailingHandlerIsReportedAndTheOthersStillRun) {
  FrameEventList list;
  std::string calls, failures;
  list.Add([&] { calls += "1"; });
  list.Add([] { throw std::runtime_error("broken"); });
  list.Add([&] { calls += "3"; });
  list.Run([&](std::exception_ptr failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& error) {
      failures += error.what();
    }
  });
  EXPECT_EQ(calls, "13");
  EXPECT_EQ(failures, "broken");
}

}  // namespace
