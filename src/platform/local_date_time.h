#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>

namespace Halcyra {

// A date and time of the machine's local clock, to the second, between 0001-01-01 00:00:00 and
// 9999-12-31 23:59:59. It carries no zone: converting to and from Unix time uses the zone rules in
// force at that date (summer time included).
class LocalDateTime {
 public:
  static constexpr int kMinYear = 1;
  static constexpr int kMaxYear = 9999;

  // The earliest date.
  LocalDateTime() : LocalDateTime(Earliest()) {}

  // None when a field is out of its range or the day does not exist in that month.
  static std::optional<LocalDateTime> FromFields(int64_t year, int64_t month, int64_t day, int64_t hour,
                                                 int64_t minute, int64_t second);
  // The local date and time at that Unix time; none outside years 1 to 9999.
  static std::optional<LocalDateTime> FromUnixTime(int64_t seconds);
  // Now on the machine's clock, or at the Unix time set for tests.
  static LocalDateTime Now();
  // Fixes Now at a Unix time; none gives the machine's clock back.
  static void SetNow(std::optional<int64_t> unixSeconds);

  // The Unix time of this local date and time.
  int64_t ToUnixTime() const;
  // Whole days later, at the same time of day; clamped to the latest date.
  LocalDateTime AddDays(int64_t days) const;
  // Seconds from the other date to this one, on the local calendar.
  int64_t SecondsSince(const LocalDateTime& other) const;

  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  // 1 for Sunday to 7 for Saturday, and 1 to 366, as Lua's dates count them.
  int weekday() const;
  int yearDay() const;
  // Whether summer time is in force at this date and time.
  bool isSummerTime() const;

  auto operator<=>(const LocalDateTime&) const = default;

 private:
  explicit LocalDateTime(std::chrono::local_seconds value) : value_(value) {}
  static LocalDateTime Earliest();
  static LocalDateTime Latest();

  std::chrono::local_seconds value_;
};

}  // namespace Halcyra
