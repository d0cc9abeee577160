#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/audio_item.h"
#include "audio/audio_manager.h"
#include "engine/assets/audio_clip.h"
#include "engine/audio/audio_log.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/pooled_allocation.h"
#include "engine/core/random.h"

namespace audio_testing {

// A fresh engine on the manual clock (real time 0 until the first frame), a fixed seed, an empty audio
// log and the console captured.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Instance().Reset();
    engine::Console::Instance().AddSink(capture);
    engine::Random::InitState(7);
    engine::AudioLog::Clear();
  }
  void TearDown() override {
    engine::Engine::Instance().Reset();
    engine::Console::Instance().RemoveSink(capture);
  }
  static void Step(double seconds) { engine::Engine::Instance().Step(seconds); }
  static void StepFor(double seconds, double frame = 0.0625) {
    for (double spent = 0; spent < seconds - 1e-9; spent += frame) Step(frame);
  }

  // A silent mono clip at 1000 Hz.
  static std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds = 1.0f) {
    return engine::AudioClip::Create(name, static_cast<int>(seconds * 1000), 1, 1000);
  }
  static Halcyra::AudioSubItem Sub(const std::string& clip, float seconds = 1.0f) {
    Halcyra::AudioSubItem sub;
    sub.audioClip = Clip(clip, seconds);
    return sub;
  }
  static std::shared_ptr<Halcyra::AudioItem> Item(Halcyra::AudioItem::AudioPlayMode mode,
                                                  std::vector<Halcyra::AudioSubItem> subItems) {
    auto item = engine::MakeObject<Halcyra::AudioItem>();
    item->set_name("item");
    item->playMode = mode;
    item->subItems = std::move(subItems);
    return item;
  }
  // The clip names of the plays so far, in order.
  static std::vector<std::string> PlayedClips() {
    std::vector<std::string> clips;
    for (const auto& entry : engine::AudioLog::Entries()) {
      if (entry.kind == engine::AudioLog::Kind::Play) clips.push_back(entry.clip);
    }
    return clips;
  }

  std::shared_ptr<engine::CaptureSink> capture = std::make_shared<engine::CaptureSink>();
};

}  // namespace audio_testing
