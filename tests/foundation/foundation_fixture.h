#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "foundation/log_system.h"
#include "foundation/scheduler.h"

namespace foundation_testing {

// Keeps the framework log items, for tests.
class CaptureAppender : public Halcyra::ILogAppender {
 public:
  void AppendLog(const Halcyra::LogItem& item) override {
    std::lock_guard<std::mutex> lock(mutex_);
    items_.push_back(item);
  }
  std::vector<Halcyra::LogItem> items() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return items_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Halcyra::LogItem> items_;
};

// A fresh engine on the manual clock with the console and the framework log captured, and the
// scheduler object made as the system makes it after the first scene.
class FoundationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Instance().Reset();
    engine::Console::Instance().AddSink(console);
    Halcyra::LogSystem::AddAppender(log);
    Halcyra::Scheduler::CreateSchedulerObject();
  }
  void TearDown() override {
    engine::Engine::Instance().Reset();
    Halcyra::LogSystem::RemoveAppender(log.get());
    engine::Console::Instance().RemoveSink(console);
  }
  void Step(double seconds = 0.02) { engine::Engine::Instance().Step(seconds); }

  std::shared_ptr<engine::CaptureSink> console = std::make_shared<engine::CaptureSink>();
  std::shared_ptr<CaptureAppender> log = std::make_shared<CaptureAppender>();
};

}  // namespace foundation_testing
