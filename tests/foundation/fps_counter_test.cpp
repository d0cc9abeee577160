// Frame-rate sampling: truncated rates, the sample window, the statistics and the guarded cases.
#include "foundation/fps_counter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/time.h"
#include "foundation/foundation_fixture.h"

namespace {

using Halcyra::FPSCounter;

// `frames` frames that take `seconds` in all: all but the last 1/128 s long, the last the rest.
void Frames(FPSCounter& counter, int frames, double seconds) {
  for (int i = 1; i < frames; ++i) counter.CountFrame(1.0 / 128);
  counter.CountFrame(seconds - (frames - 1) / 128.0);
}

// One sample of exactly `rate` frames per second with the interval of 1 s.
void Sample(FPSCounter& counter, int rate) { Frames(counter, rate, 1.0); }

std::vector<int32_t> SamplesOf(const FPSCounter& counter) {
  return {counter.Samples().begin(), counter.Samples().end()};
}

TEST(FPSCounterTest, ASampleIsTheFramesOverTheTimeTruncated) {
  struct Case {
    int frames;
    double seconds;
    int32_t sample;
  };
  for (const Case c : {Case{60, 1.0, 60}, Case{59, 1.02, 57}, Case{1, 1.5, 0}}) {
    FPSCounter counter;
    counter.Reset();
    Frames(counter, c.frames, c.seconds);
    ASSERT_EQ(counter.SampleCount(), 1) << c.frames;
    EXPECT_EQ(counter.CurrentFPS(), c.sample) << c.frames << " in " << c.seconds;
  }
}

TEST(FPSCounterTest, TheIntervalRunsUntilItsTimeIsUsedUp) {
  FPSCounter counter;
  counter.Reset();
  for (int i = 0; i < 127; ++i) counter.CountFrame(1.0 / 128);
  EXPECT_EQ(counter.SampleCount(), 0);
  counter.CountFrame(1.0 / 128);
  EXPECT_EQ(counter.SampleCount(), 1);
  EXPECT_EQ(counter.CurrentFPS(), 128);
}

TEST(FPSCounterTest, TheWindowKeepsTheNewestSamplesAndTheStatisticsFollowThem) {
  struct Case {
    std::vector<int> rates;
    std::vector<int32_t> kept;
    int32_t average, minimum, maximum;
  };
  const Case cases[] = {
      {{10, 20, 30, 40}, {20, 30, 40}, 30, 20, 40},
      {{10, 20, 30, 41}, {20, 30, 41}, 30, 20, 41},
      {{60, 30, 10}, {60, 30, 10}, 33, 10, 60},
  };
  for (const Case& c : cases) {
    FPSCounter counter;
    counter.sampleWindowLength = 3;
    counter.Reset();
    for (int rate : c.rates) Sample(counter, rate);
    EXPECT_EQ(SamplesOf(counter), c.kept);
    EXPECT_EQ(counter.AverageFPS(), c.average);
    EXPECT_EQ(counter.MinFPS(), c.minimum);
    EXPECT_EQ(counter.MaxFPS(), c.maximum);
  }
}

TEST(FPSCounterTest, AShortenedWindowShrinksByOneSamplePerInterval) {
  FPSCounter counter;
  counter.sampleWindowLength = 5;
  counter.Reset();
  for (int rate : {10, 20, 30, 40, 50}) Sample(counter, rate);
  counter.sampleWindowLength = 3;
  Sample(counter, 60);
  EXPECT_EQ(SamplesOf(counter), (std::vector<int32_t>{30, 40, 50, 60}));
  Sample(counter, 70);
  EXPECT_EQ(SamplesOf(counter), (std::vector<int32_t>{50, 60, 70}));
}

TEST(FPSCounterTest, BeforeTheFirstSampleTheExtremesAreAtTheirLimits) {
  FPSCounter counter;
  counter.Reset();
  EXPECT_EQ(counter.CurrentFPS(), 0);
  EXPECT_EQ(counter.AverageFPS(), 0);
  EXPECT_EQ(counter.MinFPS(), INT32_MAX);
  EXPECT_EQ(counter.MaxFPS(), INT32_MIN);
}

TEST(FPSCounterTest, FramesWithoutTimeCarryOnAndHugeRatesSaturate) {
  FPSCounter counter;
  counter.sampleInterval = 0;
  counter.Reset();
  counter.CountFrame(0);
  counter.CountFrame(0);
  EXPECT_EQ(counter.SampleCount(), 0);  // no time to divide by: the interval carries on
  counter.CountFrame(1e-30);
  ASSERT_EQ(counter.SampleCount(), 1);
  EXPECT_EQ(counter.CurrentFPS(), INT32_MAX);
  counter.CountFrame(1e-30);
  EXPECT_EQ(counter.AverageFPS(), INT32_MAX);  // the sum does not overflow
}

TEST(FPSCounterTest, AnEmptyWindowKeepsNoSamples) {
  FPSCounter counter;
  counter.sampleWindowLength = 0;
  counter.Reset();
  Sample(counter, 60);
  EXPECT_EQ(counter.CurrentFPS(), 60);
  EXPECT_EQ(counter.SampleCount(), 0);
  EXPECT_EQ(counter.AverageFPS(), 0);
}

class FPSCounterFrameTest : public foundation_testing::FoundationTest {};

TEST_F(FPSCounterFrameTest, StartingSamplesEachFrameOfTheSchedulerInUnscaledTime) {
  auto counter = std::make_shared<FPSCounter>();
  FPSCounter::Start(counter);
  engine::Time::set_timeScale(0.5f);
  for (int i = 0; i < 32; ++i) Step(1.0 / 32);
  EXPECT_EQ(counter->SampleCount(), 1);
  EXPECT_EQ(counter->CurrentFPS(), 32);
}

}  // namespace
