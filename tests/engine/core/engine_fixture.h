#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/console.h"
#include "engine/core/engine.h"

namespace engine_testing {

// A fresh engine on the manual clock, with the console captured.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Instance().Reset();
    engine::Console::Instance().AddSink(capture);
  }
  void TearDown() override {
    engine::Engine::Instance().Reset();
    engine::Console::Instance().RemoveSink(capture);
  }
  void Step(double seconds = 0.02) { engine::Engine::Instance().Step(seconds); }

  std::shared_ptr<engine::CaptureSink> capture = std::make_shared<engine::CaptureSink>();
};

}  // namespace engine_testing
