/*
 * Checks the static engine services that take their values from the host configuration, together
 * with the seeded random generator. Tests write settings through the fixture and read them back
 * through the services, which look them up at call time, so a changed setting shows at once.
 * Settings are process-wide and are cleared after each test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/host_config.h"
#include "engine/core/application.h"
#include "engine/core/layer_mask.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/system_info.h"
#include "support/temp_dir.h"

namespace {

using engine::Application;
using engine::LayerMask;
using engine::Random;

// Gives the tests the shared host configuration and empties it afterwards, so that a setting made
// in one test cannot change the defaults another one relies on.
class ServicesTest : public ::testing::Test {
 protected:
  void TearDown() override { base::HostConfig::Current().Clear(); }
  base::HostConfig& config = base::HostConfig::Current();
};

TEST_F(ServicesTest, ApplicationFoldersComeFromSettingsWithoutTrailingSeparators) {
  testing_support::TempDir dir;
  config.Set("application.dataPath", (dir.path() / "content/").string());
  // The path holds a ".." step on purpose: save/../persistent must be reported as plain
  // persistent.
  config.Set("application.persistentDataPath", (dir.path() / "save/../persistent").string());
  EXPECT_EQ(Application::dataPath(), (dir.path() / "content").generic_string());
  EXPECT_EQ(Application::streamingAssetsPath(), (dir.path() / "content/StreamingAssets").generic_string());
  EXPECT_EQ(Application::persistentDataPath(), (dir.path() / "persistent").generic_string());
  // Until now this folder followed from dataPath; its own setting takes over, and a relative value
  // is resolved against the working directory.
  config.Set("application.streamingAssetsPath", "relative/package");
  EXPECT_EQ(Application::streamingAssetsPath(),
            (std::filesystem::current_path() / "relative/package").lexically_normal().generic_string());
  EXPECT_FALSE(Application::temporaryCachePath().empty());
  EXPECT_EQ(Application::platform(), engine::RuntimePlatform::Android);
  EXPECT_EQ(static_cast<int>(Application::platform()), 11);
  // The setting carries its own quotation marks, which must not show up in the version.
  config.Set("application.version", "\"2.3.1\"");
  EXPECT_EQ(Application::version(), "2.3.1");
}

TEST_F(ServicesTest, QuitIsARequestTheHostReads) {
  EXPECT_FALSE(Application::isQuitRequested());
  Application::Quit();
  EXPECT_TRUE(Application::isQuitRequested());
  // The request is not a setting, so TearDown would not withdraw it; the test has to.
  Application::ClearQuitRequest();
  EXPECT_FALSE(Application::isQuitRequested());
}

TEST_F(ServicesTest, ScreenAndSystemInfoReportConfiguredValues) {
  // Nothing is configured yet, so these are the defaults.
  EXPECT_EQ(engine::Screen::width(), 1920);
  EXPECT_EQ(engine::Screen::height(), 1080);
  config.Set("screen.width", "1280");
  config.Set("screen.refreshRate", "30");
  EXPECT_EQ(engine::Screen::width(), 1280);
  EXPECT_EQ(engine::Screen::currentResolution().refreshRate, 30);
  engine::Screen::setSleepTimeout(engine::SleepTimeout::NeverSleep);
  EXPECT_EQ(engine::Screen::sleepTimeout(), -1);
  config.Set("systemInfo.deviceModel", "Test Phone");
  EXPECT_EQ(engine::SystemInfo::deviceModel(), "Test Phone");
  EXPECT_EQ(engine::SystemInfo::deviceUniqueIdentifier(), "");
  EXPECT_GT(engine::SystemInfo::processorCount(), 0);
}

TEST_F(ServicesTest, LayerNamesAndMasks) {
  config.Set("layers.8", "QualityScene");
  config.Set("layers.9", "QualityRole");
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("QualityRole"), 9);
  EXPECT_EQ(LayerMask::NameToLayer("Nothing"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1) << "unnamed layers are not found by the empty name";
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  EXPECT_EQ(LayerMask::LayerToName(-1), "");
  // Layers 8 and 9 give 256 + 512 = 768.
  EXPECT_EQ(LayerMask::GetMask({"QualityScene", "QualityRole"}), 768);
  // Unknown names add no bits; their layer number of -1 must not be used as a shift.
  EXPECT_EQ(LayerMask::GetMask({"", "Nothing"}), 0);
  config.Set("layers.31", "Top");
  // Layer 31 is the sign bit of an int, so the mask is negative and the expected value has to be
  // cast from unsigned.
  EXPECT_EQ(LayerMask::GetMask({"Top"}), static_cast<int>(0x80000000u));
  // A plain integer becomes the mask bits themselves: 5 means layers 0 and 2, not layer 5.
  LayerMask mask = 5;
  EXPECT_EQ(static_cast<int>(mask), 5);
}

TEST_F(ServicesTest, RandomIsRepeatableFromASeedAndKeepsToItsRanges) {
  Random::InitState(42);
  float first = Random::value();
  int second = Random::Range(0, 100);
  // Seeding again must replay the same draws in the same order, including the mix of float and
  // integer calls.
  Random::InitState(42);
  EXPECT_EQ(Random::value(), first);
  EXPECT_EQ(Random::Range(0, 100), second);

  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int n = Random::Range(3, 7);
    ASSERT_GE(n, 3);
    ASSERT_LT(n, 7);
    seen.insert(n);
    // The second bound is the one left out, whichever is larger: Range(7, 3) gives 4 to 7, while
    // Range(3, 7) gives 3 to 6. The float form may return both ends.
    int reversed = Random::Range(7, 3);
    ASSERT_GT(reversed, 3);
    ASSERT_LE(reversed, 7);
    float f = Random::Range(-2.0f, 2.0f);
    ASSERT_GE(f, -2.0f);
    ASSERT_LE(f, 2.0f);
    ASSERT_LE(Random::insideUnitSphere().magnitude(), 1.0001f);
    ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-4f);
  }
  // All of 3, 4, 5 and 6 must have turned up; the fixed seed makes this outcome repeatable.
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(INT32_MIN, INT32_MIN + 1), INT32_MIN) << "the full int range does not overflow";
  // The width here is 4294967295, too large for a signed int; the call only has to complete,
  // whatever it returns.
  Random::Range(INT32_MIN, INT32_MAX);
}

}  // namespace
