// test-labels: threads
#include "foundation/log_file.h"
#include "foundation/log_system.h"

#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

namespace {

using Halcyra::LogSystem;

struct CountingAppender : Halcyra::ILogAppender {
  std::atomic<int> count{0};
  void AppendLog(const Halcyra::LogItem&) override { ++count; }
};

TEST(LoggerThreads, LinesFromManyThreadsStayWholeWhileAppendersAreAdded) {
  LogSystem::ClearAppenders();
  testing_support::TempDir dir;
  auto file = std::make_shared<Halcyra::LogFile>(dir / "log.txt");
  LogSystem::AddAppender(file);

  constexpr int kThreads = 4;
  constexpr int kLines = 200;
  std::vector<std::shared_ptr<CountingAppender>> late(kLines);
  std::vector<std::thread> threads;
  threads.reserve(kThreads);
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      Halcyra::Logger& logger = LogSystem::GetLogger("Worker" + std::to_string(t % 2));
      for (int i = 0; i < kLines; ++i) logger.LogInfo("thread {0} line {1} {2}", t, i, std::string(40, 'z'));
    });
  }
  // Appenders arrive while the workers log; each sees only the items logged after it joined.
  for (auto& appender : late) {
    appender = std::make_shared<CountingAppender>();
    LogSystem::AddAppender(appender);
  }
  for (std::thread& thread : threads) thread.join();
  LogSystem::ClearAppenders();

  std::istringstream text(testing_support::TempDir::Read(dir / "log.txt"));
  std::string line;
  int count = 0;
  while (std::getline(text, line)) {
    ++count;
    EXPECT_EQ(line.rfind("[Info][Worker", 0), 0u) << line;
    EXPECT_EQ(line.substr(line.size() - 40), std::string(40, 'z')) << line;
  }
  EXPECT_EQ(count, kThreads * kLines);
  for (const auto& appender : late) EXPECT_LE(appender->count.load(), kThreads * kLines);
}

}  // namespace
