// Local notifications on a fixed clock in Berlin, a zone with summer time: past times move forward by
// their repeat type, stamps are true Unix times, the adapter gets and gives notification JSON, and
// stamp texts turn into local dates.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "device/simulated_native_access.h"
#include "platform/local_date_time.h"
#include "platform/notification_data.h"
#include "platform_fixture.h"

namespace {

using Halcyra::LocalDateTime;

constexpr const char* kAdapter = device::SimulatedNativeAccess::kNotificationAdapter;
// 2024-07-10 20:00:00 in Berlin, summer time (UTC+2).
constexpr int64_t kNow = 1720634400;

class NotificationsTest : public platform_testing::PlatformLuaTest {
 protected:
  void SetUp() override {
    PlatformLuaTest::SetUp();
    const char* zone = std::getenv("TZ");
    savedZone_ = zone ? std::optional<std::string>(zone) : std::nullopt;
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    LocalDateTime::SetNow(kNow);
    Run(R"(
      NI = Halcyra.NotificationInterface
      function fmt(t)
        return string.format('%04d-%02d-%02d %02d:%02d:%02d w%d d%d %s', t.year, t.month, t.day, t.hour,
                             t.min, t.sec, t.wday, t.yday, tostring(t.isdst))
      end
      function notification(type, time, stamp)
        local n = Halcyra.NotificationData.New()
        n.type = type; n.time = time; n.body = 'Come back'; n.title = 'Halcyra'; n.timeStamp = stamp or 0
        return n
      end
    )");
  }
  void TearDown() override {
    LocalDateTime::SetNow(std::nullopt);
    if (savedZone_) {
      setenv("TZ", savedZone_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
    PlatformLuaTest::TearDown();
  }

 private:
  std::optional<std::string> savedZone_;
};

TEST_F(NotificationsTest, PastTimesMoveForwardByWholeDaysAndTheRepeatPeriod) {
  struct Case {
    const char* type;
    const char* time;
    int stamp;
    const char* moved;
  };
  const Case cases[] = {
      {"everyDay", "{year = 2024, month = 7, day = 8, hour = 8}", 0, "2024-07-11 08:00:00 w5 d193 true"},
      {"everyWeek", "{year = 2024, month = 7, day = 7, hour = 20}", 0, "2024-07-17 20:00:00 w4 d199 true"},
      {"once", "{year = 2024, month = 7, day = 10, hour = 10}", 0, "2024-07-10 10:00:00 w4 d192 true"},
      {"everyDay", "{year = 2024, month = 7, day = 12, hour = 9, min = 30, sec = 5}", 0,
       "2024-07-12 09:30:05 w6 d194 true"},
      {"monthly", "{year = 2024, month = 7, day = 1, hour = 20}", 0, "2024-07-10 20:00:00 w4 d192 true"},
      {"everyDay", "{year = 2024, month = 7, day = 8, hour = 8}", 12345, "2024-07-11 08:00:00 w5 d193 true"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.time);
    Run(std::string("n = notification('") + c.type + "', " + c.time + ", " + std::to_string(c.stamp) + ")");
    EXPECT_EQ(Eval("NI.setNotification({n})"), "1");
    EXPECT_EQ(Eval("fmt(n.time)"), c.moved);
    if (c.stamp != 0) {
      EXPECT_EQ(Eval("n.timeStamp"), std::to_string(c.stamp)) << "a set stamp is kept";
    }
  }
  EXPECT_EQ(Eval("fmt(notification('once', {year = 2024, month = 1, day = 15, hour = 8}).time)"),
            "2024-01-15 08:00:00 w2 d15 false");
}

TEST_F(NotificationsTest, StampsAreTheUnixTimesOfTheirLocalDates) {
  const std::pair<const char*, const char*> cases[] = {
      {"{year = 2024, month = 7, day = 11, hour = 8}", "1720677600"},   // summer time, UTC+2
      {"{year = 2024, month = 12, day = 24, hour = 8}", "1735023600"},  // winter time, UTC+1
      {"{year = 2200, month = 1, day = 1}", "4294967295"},              // beyond 32 bits
  };
  for (const auto& [time, stamp] : cases) {
    SCOPED_TRACE(time);
    Run(std::string("n = notification('once', ") + time + ")");
    Run("NI.setNotification({n})");
    EXPECT_EQ(Eval("n.timeStamp"), stamp);
  }
  const std::vector<std::string> sent = device.nativeAccess().notifications();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0], R"({"type":"once","body":"Come back","title":"Halcyra","timeStamp":1720677600})");
  Run("blank = Halcyra.NotificationData.New() NI.setNotification({blank})");
  EXPECT_EQ(device.nativeAccess().notifications().back(),
            R"({"type":"","body":"","title":"","timeStamp":1720562400})")
      << "the earliest date moves to today, at midnight";

  LocalDateTime::SetNow(-86400 * 60);  // 1969-11-02
  Run("n = notification('once', {year = 1969, month = 12, day = 1}) NI.setNotification({n})");
  EXPECT_EQ(Eval("n.timeStamp"), "0") << "a time before the epoch";
}

TEST_F(NotificationsTest, SetNotificationCountsWhatTheAdapterAccepts) {
  device.QueueAnswers(kAdapter, "add", {true, false, true});
  Run("day = {year = 2024, month = 8, day = 1, hour = 9}");
  EXPECT_EQ(Eval("NI.setNotification({notification('once', day), notification('once', day), "
                 "notification('once', day)})"),
            "2");
  EXPECT_EQ(Eval("NI.setNotification(nil)"), "0");
  EXPECT_EQ(Eval("NI.setNotification({})"), "0");
  const size_t sent = device.nativeAccess().notifications().size();
  EXPECT_NE(ErrorOf("NI.setNotification({notification('once', day), nil, n = 2})").find("entry 2"),
            std::string::npos);
  EXPECT_EQ(device.nativeAccess().notifications().size(), sent) << "nothing added from a list with a hole";
  EXPECT_NE(ErrorOf("n = Halcyra.NotificationData.New() n.time = {year = 2024, month = 2, day = 30}")
                .find("is not one from 0001-01-01"),
            std::string::npos);
  device.SetFailure(kAdapter, "add", "the adapter is gone");
  EXPECT_NE(ErrorOf("NI.setNotification({notification('once', day)})").find("the adapter is gone"),
            std::string::npos);
}

TEST_F(NotificationsTest, QueryReadsTheAdaptersTextsAndSkipsWhatIsNotANotification) {
  device.SetAnswer(kAdapter, "query",
                   device::StringArray{R"({"type":"everyDay","body":"b","title":"t","timeStamp":1720677600})",
                                       R"({"title":"only a title"})", R"({"type":null,"timeStamp":-1})",
                                       R"({"timeStamp":4294967295,"extra":[1,2]})",
                                       R"({"timeStamp":4294967296})", R"({"timeStamp":12.5})",
                                       R"({"type":5})", R"({"timeStamp":"12"})", R"([1,2])", "not json", ""});
  Run("list = NI.query()");
  ASSERT_EQ(Eval("list.n"), "6");
  const std::pair<const char*, const char*> cases[] = {
      {"list[1].type .. list[1].body .. list[1].title .. list[1].timeStamp", "everyDaybt1720677600"},
      {"tostring(list[2].type) .. list[2].title .. list[2].timeStamp", "nilonly a title0"},
      {"tostring(list[3].type) .. list[3].timeStamp", "nil0"},
      {"list[4].timeStamp", "4294967295"},
      {"list[5].timeStamp .. list[6].timeStamp", "00"},
      {"fmt(list[1].time)", "0001-01-01 00:00:00 w2 d1 false"},
  };
  for (const auto& [expression, expected] : cases) EXPECT_EQ(Eval(expression), expected) << expression;
  EXPECT_EQ(capture->messages(engine::LogType::Error).size(), 5u);
  EXPECT_TRUE(capture->Contains("NotificationInterface::query: not a notification: [1,2]"));

  device.SetAnswer(kAdapter, "query", device::BridgeValue(std::optional<device::StringArray>()));
  EXPECT_EQ(Eval("NI.query()"), "nil");
  Run("NI.clear() NI.finish()");
  EXPECT_EQ(device.CallsTo(kAdapter).back().method, "finish");
}

TEST_F(NotificationsTest, Stamp2DateGivesTheLocalDateOfTheStampOrAnError) {
  const std::pair<const char*, const char*> dates[] = {
      {"0", "1970-01-01 01:00:00 w5 d1 false"},
      {"86400", "1970-01-02 01:00:00 w6 d2 false"},
      {"+86400", "1970-01-02 01:00:00 w6 d2 false"},
      {"-0", "1970-01-01 01:00:00 w5 d1 false"},
      {"-86400", "1969-12-31 01:00:00 w4 d365 false"},
      {"0001720605600", "2024-07-10 12:00:00 w4 d192 true"},
      {"1711845000", "2024-03-31 01:30:00 w1 d91 false"},
      {"1711848600", "2024-03-31 03:30:00 w1 d91 true"},
      {"-62135600008", "0001-01-01 00:00:00 w2 d1 false"},
      {"253402297199", "9999-12-31 23:59:59 w6 d365 false"},
  };
  for (const auto& [stamp, date] : dates) {
    EXPECT_EQ(Eval(std::string("fmt(NI.stamp2date('") + stamp + "'))"), date) << stamp;
  }
  const std::pair<const char*, const char*> refused[] = {
      {"", "not a whole number"},
      {"+", "not a whole number"},
      {"-", "not a whole number"},
      {" 1", "not a whole number"},
      {"1 ", "not a whole number"},
      {"1.5", "not a whole number"},
      {"1e3", "not a whole number"},
      {"0x10", "not a whole number"},
      {"--1", "not a whole number"},
      {"\\u{0661}", "not a whole number"},
      {"922337203685", "outside the years 1 to 9999"},
      {"922337203686", "too far from 1970"},
      {"-922337203686", "too far from 1970"},
      {"99999999999999999999999", "too far from 1970"},
      {"-62135600009", "outside the years 1 to 9999"},
      {"253402297200", "outside the years 1 to 9999"},
  };
  for (const auto& [stamp, why] : refused) {
    EXPECT_NE(ErrorOf(std::string("NI.stamp2date('") + stamp + "')").find(why), std::string::npos) << stamp;
  }
}

TEST(LocalDateTime, ConvertsWithTheZoneRulesOfItsDate) {
  const char* zone = std::getenv("TZ");
  const std::optional<std::string> saved = zone ? std::optional<std::string>(zone) : std::nullopt;
  setenv("TZ", "America/New_York", 1);
  tzset();
  const std::optional<LocalDateTime> summer = LocalDateTime::FromFields(2024, 7, 4, 12, 0, 0);
  const std::optional<LocalDateTime> winter = LocalDateTime::FromFields(2024, 1, 4, 12, 0, 0);
  ASSERT_TRUE(summer && winter);
  EXPECT_EQ(summer->ToUnixTime(), 1720108800);  // 16:00 UTC
  EXPECT_EQ(winter->ToUnixTime(), 1704387600);  // 17:00 UTC
  EXPECT_EQ(LocalDateTime::FromUnixTime(1720108800), summer);
  EXPECT_EQ(winter->AddDays(182).month(), 7);
  EXPECT_EQ(LocalDateTime().AddDays(-1), LocalDateTime());
  EXPECT_EQ(LocalDateTime().AddDays(4'000'000).year(), LocalDateTime::kMaxYear);
  EXPECT_FALSE(LocalDateTime::FromFields(2023, 2, 29, 0, 0, 0));
  EXPECT_TRUE(LocalDateTime::FromFields(2024, 2, 29, 23, 59, 59));
  if (saved) {
    setenv("TZ", saved->c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace
