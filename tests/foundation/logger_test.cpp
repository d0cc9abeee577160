#include "foundation/log_file.h"
#include "foundation/log_system.h"
#include "foundation/log_zorin.h"

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/host_config.h"
#include "engine/core/console.h"
#include "support/temp_dir.h"

namespace {

using Halcyra::LogItem;
using Halcyra::LogSeverity;
using Halcyra::LogSystem;

struct CaptureAppender : Halcyra::ILogAppender {
  std::vector<LogItem> items;
  void AppendLog(const LogItem& item) override { items.push_back(item); }
};

struct FailingAppender : Halcyra::ILogAppender {
  void AppendLog(const LogItem&) override { throw std::runtime_error("appender down"); }
};

class LoggerTest : public ::testing::Test {
 protected:
  void SetUp() override { LogSystem::ClearAppenders(); }
  void TearDown() override { LogSystem::ClearAppenders(); }
};

TEST_F(LoggerTest, LoggersAreSharedPerModuleAndItemsGoToEveryAppenderInOrder) {
  Halcyra::Logger& logger = LogSystem::GetLogger("Scheduler");
  EXPECT_EQ(&logger, &LogSystem::GetLogger("Scheduler"));
  EXPECT_NE(&logger, &LogSystem::GetLogger("AssetManager"));
  logger.LogInfo("dropped: no appender yet");

  auto capture = std::make_shared<CaptureAppender>();
  LogSystem::AddAppender(capture);
  LogSystem::AddAppender(capture);
  logger.LogWarning("slow frame {0} of {1:F1} ms", 12, 40.25);
  ASSERT_EQ(capture->items.size(), 2u) << "registered twice, received twice";
  const LogItem& item = capture->items[0];
  EXPECT_EQ(item.ModuleName, "Scheduler");
  EXPECT_EQ(item.Severity, LogSeverity::Warning);
  EXPECT_EQ(item.Message, "slow frame 12 of 40.2 ms");

  EXPECT_TRUE(LogSystem::RemoveAppender(capture.get()));
  CaptureAppender stranger;
  EXPECT_FALSE(LogSystem::RemoveAppender(&stranger));
  logger.LogDebug("{not a format} when there are no arguments");
  ASSERT_EQ(capture->items.size(), 3u) << "one registration is left";
  EXPECT_EQ(capture->items[2].Message, "{not a format} when there are no arguments");
}

TEST_F(LoggerTest, FailuresReachTheCaller) {
  Halcyra::Logger& logger = LogSystem::GetLogger("GameObjectPool");
  auto before = std::make_shared<CaptureAppender>();
  auto after = std::make_shared<CaptureAppender>();
  LogSystem::AddAppender(before);
  LogSystem::AddAppender(std::make_shared<FailingAppender>());
  LogSystem::AddAppender(after);

  EXPECT_THROW(logger.LogError("missing {1}", "only one"), base::FormatError);
  EXPECT_TRUE(before->items.empty()) << "a bad format fails before any appender runs";

  EXPECT_THROW(logger.LogError("lost"), std::runtime_error);
  EXPECT_EQ(before->items.size(), 1u);
  EXPECT_TRUE(after->items.empty()) << "the appenders after a failing one do not get the item";

  LogSystem::ClearAppenders();
  LogSystem::AddAppender(before);
  logger.LogError(std::out_of_range("index 4"));
  EXPECT_EQ(before->items.back().Message, "std::out_of_range: index 4");
  EXPECT_EQ(before->items.back().Severity, LogSeverity::Error);
}

TEST_F(LoggerTest, LogFileWritesBracketedLinesIntoAFreshFile) {
  testing_support::TempDir dir;
  std::filesystem::path path = dir.Write("DiagnosisLog.txt", "left over from the last run\n");
  {
    auto file = std::make_shared<Halcyra::LogFile>(path);
    LogSystem::AddAppender(file);
    EXPECT_EQ(testing_support::TempDir::Read(path), "") << "emptied at start";
    LogSystem::GetLogger("NetClient").LogWarning("x");
    LogSystem::GetLogger("NetClient").Log(static_cast<LogSeverity>(7), "odd");
    EXPECT_NE(testing_support::TempDir::Read(path), "") << "flushed at once";
    LogSystem::ClearAppenders();
  }
  std::string text = testing_support::TempDir::Read(path);
  std::regex lines(
      R"(\[Warning\]\[NetClient\]\[\d\d/\d\d/\d{4} \d\d:\d\d:\d\d\]: x\n)"
      R"(\[7\]\[NetClient\]\[[^\]]+\]: odd\n)");
  EXPECT_TRUE(std::regex_match(text, lines)) << text;

  EXPECT_THROW(Halcyra::LogFile(dir / "no/such/folder/log.txt"), std::system_error);
}

TEST_F(LoggerTest, DefaultPlaceIsUnderTheBaseFolderNeverTheRoot) {
  testing_support::TempDir dir;
  std::filesystem::path path = Halcyra::LogFile::DefaultPath(dir / "persistent");
  EXPECT_EQ(path, dir / "persistent/Log/DiagnosisLog.txt");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "persistent/Log"));
  EXPECT_THROW(Halcyra::LogFile::DefaultPath(""), std::invalid_argument);
}

TEST_F(LoggerTest, TheDiagnosisLogLivesUnderPersistentData) {
  testing_support::TempDir dir;
  base::HostConfig::Current().SetJson("application.persistentDataPath", dir.path().string());
  {
    Halcyra::LogFile log;
    log.AppendLog(LogItem{"Scheduler", LogSeverity::Error, std::chrono::system_clock::now(), "boom"});
  }
  base::HostConfig::Current().Clear();
  std::string text = testing_support::TempDir::Read(dir / "Log/DiagnosisLog.txt");
  EXPECT_NE(text.find("[Error][Scheduler]["), std::string::npos) << text;
}

TEST_F(LoggerTest, LogZorinWritesConsoleLinesAtTheMatchingLevel) {
  auto sink = std::make_shared<engine::CaptureSink>();
  engine::Console::Instance().AddSink(sink);
  LogSystem::AddAppender(std::make_shared<Halcyra::LogZorin>());
  Halcyra::Logger& logger = LogSystem::GetLogger("AssetBundleManager");
  logger.LogDebug("d");
  logger.LogInfo("i");
  logger.LogWarning("w");
  logger.LogError("e");
  logger.Log(static_cast<LogSeverity>(9), "odd");
  engine::Console::Instance().RemoveSink(sink);

  std::vector<std::string> infos = sink->messages(engine::LogType::Log);
  ASSERT_EQ(infos.size(), 2u);
  EXPECT_TRUE(std::regex_match(infos[0], std::regex(R"(\[AssetBundleManager\]\[[0-9/]+ [0-9:]+\]: d)"))) << infos[0];
  EXPECT_EQ(sink->messages(engine::LogType::Warning).size(), 1u);
  std::vector<std::string> errors = sink->messages(engine::LogType::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[1].substr(errors[1].size() - 5), ": odd");
}

}  // namespace
