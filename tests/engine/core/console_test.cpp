// test-labels: threads
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine_fixture.h"

namespace {

// One delivery to the handler. The thread is the one the handler ran on, which need not be the one
// that logged.
struct Notice {
  std::string message;
  engine::LogType type;
  std::thread::id thread;
};

class ConsoleTest : public engine_testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    handler = engine::Console::Instance().AddLogHandler(
        [this](const std::string& message, const std::string&, engine::LogType type) {
          notices.push_back({message, type, std::this_thread::get_id()});
        });
  }
  void TearDown() override {
    // The handler captures this fixture, so it must be gone before the fixture is destroyed.
    engine::Console::Instance().RemoveLogHandler(handler);
    EngineTest::TearDown();
  }

  int handler = 0;
  std::vector<Notice> notices;
};

TEST_F(ConsoleTest, MainThreadMessagesReachSubscribersAtOnceWithTheirTypeNumbers) {
  engine::Debug::Log("plain");
  engine::Debug::LogWarning("careful");
  engine::Debug::LogError("broken", engine::GameObject::Create("context"));
  engine::Debug::LogException(std::out_of_range("index"));
  ASSERT_EQ(notices.size(), 4u);
  EXPECT_EQ(static_cast<int>(notices[0].type), 3);
  EXPECT_EQ(static_cast<int>(notices[1].type), 2);
  EXPECT_EQ(static_cast<int>(notices[2].type), 0);
  EXPECT_EQ(static_cast<int>(notices[3].type), 4);
  // The text of an exception is its type name, a colon and what().
  EXPECT_EQ(notices[3].message, "std::out_of_range: index");
  EXPECT_NE(capture->entries()[2].contextInstanceId, 0);
}

TEST_F(ConsoleTest, OtherThreadsMessagesArriveOnTheMainThreadAtTheNextFrame) {
  std::thread worker([] { engine::Debug::LogWarning("from worker"); });
  // Joining first makes sure the message has been logged, so the empty list below can only mean
  // that delivery is waiting for the frame.
  worker.join();
  EXPECT_TRUE(capture->Contains("from worker"));  // sinks see it at once
  EXPECT_TRUE(notices.empty());
  Step();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].message, "from worker");
  EXPECT_EQ(notices[0].type, engine::LogType::Warning);
  EXPECT_EQ(notices[0].thread, std::this_thread::get_id());
}

TEST_F(ConsoleTest, ManyThreadsLoseNothing) {
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t) {
    workers.emplace_back([t] {
      for (int i = 0; i < 50; ++i) engine::Debug::Log("worker " + std::to_string(t));
    });
  }
  for (auto& worker : workers) worker.join();
  // A single frame delivers the whole backlog of 4 * 50 messages.
  Step();
  EXPECT_EQ(notices.size(), 200u);
  EXPECT_EQ(capture->entries().size(), 200u);
}

TEST_F(ConsoleTest, WhatAHandlerLogsArrivesNextFrameInsteadOfRecursing) {
  int calls = 0;
  int echo = engine::Console::Instance().AddLogHandler([&](const std::string& message, const std::string&,
                                                           engine::LogType) {
    ++calls;
    // This runs inside the delivery of "ping". "pong" is held until the next Step, so calls stays
    // at 1 until then, and since "pong" triggers no further log the exchange ends at 2.
    if (message == "ping") engine::Debug::Log("pong");
  });
  engine::Debug::Log("ping");
  EXPECT_EQ(calls, 1);
  Step();
  EXPECT_EQ(calls, 2);
  // The handler refers to the local calls, so it has to be removed before the test returns.
  engine::Console::Instance().RemoveLogHandler(echo);
}

}  // namespace
