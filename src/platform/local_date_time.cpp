#include "platform/local_date_time.h"

#include <atomic>
#include <ctime>
#include <limits>

namespace Halcyra {

namespace {

using namespace std::chrono;

constexpr int64_t kNoFixedNow = std::numeric_limits<int64_t>::min();
std::atomic<int64_t> fixed_now{kNoFixedNow};

year_month_day DateOf(local_seconds value) { return year_month_day{floor<days>(value)}; }

hh_mm_ss<seconds> TimeOf(local_seconds value) { return hh_mm_ss<seconds>{value - floor<days>(value)}; }

std::tm BrokenDown(local_seconds value) {
  const year_month_day date = DateOf(value);
  const hh_mm_ss<seconds> time = TimeOf(value);
  std::tm fields{};
  fields.tm_year = static_cast<int>(date.year()) - 1900;
  fields.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
  fields.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
  fields.tm_hour = static_cast<int>(time.hours().count());
  fields.tm_min = static_cast<int>(time.minutes().count());
  fields.tm_sec = static_cast<int>(time.seconds().count());
  fields.tm_isdst = -1;
  return fields;
}

}  // namespace

LocalDateTime LocalDateTime::Earliest() {
  return LocalDateTime(local_days{std::chrono::year{kMinYear} / January / 1});
}

LocalDateTime LocalDateTime::Latest() {
  return LocalDateTime(local_days{std::chrono::year{kMaxYear} / December / 31} + hours{23} + minutes{59} +
                       seconds{59});
}

std::optional<LocalDateTime> LocalDateTime::FromFields(int64_t y, int64_t mo, int64_t d, int64_t h,
                                                       int64_t mi, int64_t s) {
  if (y < kMinYear || y > kMaxYear || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 ||
      mi > 59 || s < 0 || s > 59) {
    return std::nullopt;
  }
  const year_month_day date{std::chrono::year{static_cast<int>(y)},
                            std::chrono::month{static_cast<unsigned>(mo)},
                            std::chrono::day{static_cast<unsigned>(d)}};
  if (!date.ok()) return std::nullopt;
  return LocalDateTime(local_days{date} + hours{h} + minutes{mi} + seconds{s});
}

std::optional<LocalDateTime> LocalDateTime::FromUnixTime(int64_t unixSeconds) {
  // Far outside years 1 to 9999 the calendar conversion is not needed to say no.
  constexpr int64_t kBound = 400'000'000'000;
  if (unixSeconds < -kBound || unixSeconds > kBound) return std::nullopt;
  const std::time_t moment = static_cast<std::time_t>(unixSeconds);
  std::tm fields{};
  if (!localtime_r(&moment, &fields)) return std::nullopt;
  return FromFields(static_cast<int64_t>(fields.tm_year) + 1900, fields.tm_mon + 1, fields.tm_mday,
                    fields.tm_hour, fields.tm_min, fields.tm_sec);
}

LocalDateTime LocalDateTime::Now() {
  const int64_t fixed = fixed_now.load();
  const int64_t now = fixed != kNoFixedNow ? fixed : static_cast<int64_t>(std::time(nullptr));
  return FromUnixTime(now).value_or(Earliest());
}

void LocalDateTime::SetNow(std::optional<int64_t> unixSeconds) {
  fixed_now = unixSeconds.value_or(kNoFixedNow);
}

int64_t LocalDateTime::ToUnixTime() const {
  std::tm fields = BrokenDown(value_);
  return static_cast<int64_t>(std::mktime(&fields));
}

LocalDateTime LocalDateTime::AddDays(int64_t count) const {
  const int64_t ahead = duration_cast<days>(Latest().value_ - value_).count();
  const int64_t behind = duration_cast<days>(value_ - Earliest().value_).count();
  if (count > ahead) return Latest();
  if (count < -behind) return Earliest();
  return LocalDateTime(value_ + days{count});
}

int64_t LocalDateTime::SecondsSince(const LocalDateTime& other) const {
  return (value_ - other.value_).count();
}

int LocalDateTime::year() const { return static_cast<int>(DateOf(value_).year()); }
int LocalDateTime::month() const { return static_cast<int>(static_cast<unsigned>(DateOf(value_).month())); }
int LocalDateTime::day() const { return static_cast<int>(static_cast<unsigned>(DateOf(value_).day())); }
int LocalDateTime::hour() const { return static_cast<int>(TimeOf(value_).hours().count()); }
int LocalDateTime::minute() const { return static_cast<int>(TimeOf(value_).minutes().count()); }
int LocalDateTime::second() const { return static_cast<int>(TimeOf(value_).seconds().count()); }

int LocalDateTime::weekday() const {
  return static_cast<int>(std::chrono::weekday{floor<days>(value_)}.c_encoding()) + 1;
}

int LocalDateTime::yearDay() const {
  const local_days first{DateOf(value_).year() / January / 1};
  return static_cast<int>((floor<days>(value_) - first).count()) + 1;
}

bool LocalDateTime::isSummerTime() const {
  std::tm fields = BrokenDown(value_);
  std::mktime(&fields);
  return fields.tm_isdst > 0;
}

}  // namespace Halcyra
