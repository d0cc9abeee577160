// test-labels: threads
// The main-thread queue of the native bridge: posted tasks run on the main thread in the next frame,
// in posting order, each behind its own error guard; posting never waits for a running batch.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "device/simulated_device.h"
#include "engine/core/engine.h"
#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "platform/to_main_thread.h"

namespace {

using Halcyra::ToMainThread;

class ToMainThreadTest : public engine_testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ToMainThread::CreateHostObject();
  }
};

TEST_F(ToMainThreadTest, TheHostIsOneHiddenObjectKeptAcrossSceneLoads) {
  ToMainThread* host = ToMainThread::instance();
  ASSERT_NE(host, nullptr);
  ToMainThread::CreateHostObject();
  EXPECT_EQ(ToMainThread::instance(), host);
  EXPECT_EQ(host->gameObject()->name(), "ToMainThread");
  EXPECT_EQ(host->gameObject()->hideFlags(), engine::HideFlags::HideAndDontSave);
  EXPECT_EQ(host->gameObject()->scene(), &engine::Engine::Instance().dontDestroyOnLoadScene());
  Step();
  EXPECT_TRUE(capture->entries().empty()) << "a frame without tasks does nothing";
}

TEST_F(ToMainThreadTest, TasksFromDeviceThreadsRunInTheNextFrameOnTheMainThreadInPostingOrder) {
  constexpr int kThreads = 3;
  constexpr int kTasksEach = 200;
  const std::thread::id main = std::this_thread::get_id();
  std::vector<std::vector<int>> ran(kThreads);
  bool allOnMain = true;
  device::SimulatedDevice::RunOnDeviceThreads(kThreads, [&](int thread) {
    for (int i = 0; i < kTasksEach; ++i) {
      ToMainThread::PostTask([&, thread, i] {
        allOnMain = allOnMain && std::this_thread::get_id() == main;
        ran[static_cast<size_t>(thread)].push_back(i);
      });
    }
  });
  for (const auto& tasks : ran) EXPECT_TRUE(tasks.empty()) << "nothing runs before the frame";
  Step();
  EXPECT_TRUE(allOnMain);
  for (const auto& tasks : ran) {
    ASSERT_EQ(tasks.size(), static_cast<size_t>(kTasksEach)) << "all in that one frame";
    for (int i = 0; i < kTasksEach; ++i) ASSERT_EQ(tasks[static_cast<size_t>(i)], i);
  }
}

TEST_F(ToMainThreadTest, ATaskPostedByATaskRunsInTheNextFrame) {
  std::vector<std::string> ran;
  ToMainThread::PostTask([&] {
    ran.push_back("first");
    ToMainThread::PostTask([&] { ran.push_back("second"); });
  });
  Step();
  EXPECT_EQ(ran, std::vector<std::string>{"first"});
  Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ToMainThreadTest, AFailingTaskIsLoggedWithItsTextAndTheBatchGoesOn) {
  std::vector<int> ran;
  ToMainThread::PostTask([&] { ran.push_back(1); });
  ToMainThread::PostTask([] { throw std::runtime_error("the device answer was torn"); });
  ToMainThread::PostTask([&] { ran.push_back(3); });
  Step();
  EXPECT_EQ(ran, (std::vector<int>{1, 3}));
  const std::vector<std::string> errors = capture->messages(engine::LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "std::runtime_error: the device answer was torn");
}

TEST_F(ToMainThreadTest, ATaskPostedBeforeTheHostExistsRunsInItsFirstFrame) {
  engine::Engine::Instance().Reset();
  ASSERT_EQ(ToMainThread::instance(), nullptr);
  int runs = 0;
  device::SimulatedDevice::RunOnDeviceThread([&] { ToMainThread::PostTask([&] { ++runs; }); });
  Step();
  EXPECT_EQ(runs, 0);
  ToMainThread::CreateHostObject();
  Step();
  EXPECT_EQ(runs, 1);
}

TEST_F(ToMainThreadTest, ATaskThatWaitsForADeviceThreadWhichPostsDoesNotDeadlock) {
  std::mutex mutex;
  std::condition_variable changed;
  bool posted = false;
  int late = 0;
  ToMainThread::PostTask([&] {
    // The device thread posts while this batch runs: it must not wait for the batch.
    std::thread producer([&] {
      ToMainThread::PostTask([&] { ++late; });
      std::lock_guard lock(mutex);
      posted = true;
      changed.notify_all();
    });
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return posted; });
    lock.unlock();
    producer.join();
  });
  Step();
  EXPECT_TRUE(posted);
  EXPECT_EQ(late, 0) << "posted during the batch: the next frame";
  Step();
  EXPECT_EQ(late, 1);
}

}  // namespace
