/*
 * Checks a list of handlers that is called like a function. Handlers are added as free functions,
 * member functions, keyed callables or lambdas, and each kind is removed by its own identity. The
 * handlers append to one shared log, so the tests can read off which ones ran and in what order.
 */
#include "base/delegate.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Global because a free function has nowhere else to write; the fixture empties it before each
// test.
std::vector<std::string> g_calls;

void FreeHandler(int value) { g_calls.push_back("free" + std::to_string(value)); }

struct Listener {
  std::string name;
  void OnEvent(int value) { g_calls.push_back(name + std::to_string(value)); }
  void OnEventConst(int value) const { g_calls.push_back(name + "c" + std::to_string(value)); }
};

class DelegateTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
};

TEST_F(DelegateTest, RemovesByTheSameFunctionMemberOrKey) {
  base::Delegate<void(int)> event;
  Listener a{"a"};
  Listener b{"b"};
  event.Add(&FreeHandler);
  event.Add(&a, &Listener::OnEvent);
  event.Add(&b, &Listener::OnEvent);
  event.Add(&a, &Listener::OnEventConst);
  event.AddKeyed(std::string("script#7"), [](int value) { g_calls.push_back("key" + std::to_string(value)); });
  // A lambda cannot be compared with another, so the returned token is the way to remove it.
  base::DelegateToken token = event.Add([](int value) { g_calls.push_back("lambda" + std::to_string(value)); });
  EXPECT_EQ(event.Count(), 6u);

  EXPECT_TRUE(event.Remove(&a, &Listener::OnEvent));
  EXPECT_FALSE(event.Remove(&a, &Listener::OnEvent)) << "already gone";
  EXPECT_TRUE(event.RemoveKeyed(std::string("script#7")));
  EXPECT_TRUE(event.Remove(token));
  EXPECT_FALSE(event.RemoveKeyed(7)) << "a key of another type is another identity";
  event(1);
  // The three handlers left run in the order they were added.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"free1", "b1", "ac1"}));

  EXPECT_TRUE(event.Remove(&FreeHandler));
  EXPECT_TRUE(event.Remove(&a, &Listener::OnEventConst));
  EXPECT_TRUE(event.Contains(&b, &Listener::OnEvent));
  EXPECT_FALSE(event.Contains(&a, &Listener::OnEvent));
}

TEST_F(DelegateTest, DuplicatesRunTwiceAndRemoveTakesTheLastOne) {
  base::Delegate<void(int)> event;
  Listener a{"a"};
  event.Add(&a, &Listener::OnEvent);
  event.Add(&FreeHandler);
  event.Add(&a, &Listener::OnEvent);
  event.Remove(&a, &Listener::OnEvent);
  event(2);
  // Had the first entry been removed instead, free2 would come before a2.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a2", "free2"}));
}

TEST_F(DelegateTest, HandlersChangingTheListAffectOnlyTheNextCall) {
  base::Delegate<void(int)> event;
  Listener late{"late"};
  // Declared before the first lambda, which captures it by reference, and given its real value
  // before the event is first called.
  base::DelegateToken second{};
  event.Add([&](int value) {
    g_calls.push_back("first" + std::to_string(value));
    event.Remove(second);
    event.Add(&late, &Listener::OnEvent);
  });
  second = event.Add([](int value) { g_calls.push_back("second" + std::to_string(value)); });

  event(1);
  // The second handler still runs although the first has just removed it, since a call works on
  // the list as it was at the start.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"first1", "second1"}));
  g_calls.clear();
  event(2);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"first2", "late2"}))
      << "the late handler added during this call waits for the next one";
  // The second call removed nothing, as that token was already gone, but added the late handler
  // again: first, late and late make three.
  EXPECT_EQ(event.Count(), 3u);
}

TEST_F(DelegateTest, AnExceptionStopsTheCallAndSnapshotLetsCallersGoOn) {
  base::Delegate<void(int)> event;
  event.Add([](int) { throw std::runtime_error("boom"); });
  event.Add(&FreeHandler);
  EXPECT_THROW(event(3), std::runtime_error);
  // The exception reaches the caller and the handlers behind it are skipped.
  EXPECT_TRUE(g_calls.empty());

  // Calling the handlers one at a time lets the loop catch the failure of one and go on to the
  // next.
  for (const auto& handler : *event.Snapshot()) {
    try {
      handler.function(4);
    } catch (const std::runtime_error&) {
      g_calls.push_back("caught");
    }
  }
  EXPECT_EQ(g_calls, (std::vector<std::string>{"caught", "free4"}));
}

}  // namespace
