#include "platform/notification_interface.h"

#include <limits>
#include <memory>
#include <stdexcept>

namespace Halcyra {

namespace {

// Seconds whose count of 100-nanosecond ticks still fits in 64 bits.
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kMaxStampSeconds = std::numeric_limits<int64_t>::max() / kTicksPerSecond;

[[noreturn]] void Refuse(const std::string& stamp, const char* why) {
  throw std::invalid_argument("NotificationInterface.stamp2date: \"" + stamp + "\" " + why);
}

}  // namespace

PushBehaviour& NotificationInterface::singleton() {
  static std::unique_ptr<PushBehaviour> behaviour;
  if (!behaviour) behaviour = std::make_unique<AndroidPushNotiBase>();
  return *behaviour;
}

int32_t NotificationInterface::setNotification(const std::optional<NotificationList>& list) {
  if (!list) return 0;
  for (std::size_t i = 0; i < list->size(); ++i) {
    if (!(*list)[i]) {
      throw std::invalid_argument("NotificationInterface.setNotification: entry " + std::to_string(i + 1) +
                                  " is not a notification");
    }
  }
  int32_t accepted = 0;
  for (const std::shared_ptr<NotificationData>& data : *list) {
    if (singleton().add(*data)) ++accepted;
  }
  return accepted;
}

void NotificationInterface::clear() { singleton().clear(); }

std::optional<NotificationList> NotificationInterface::query() { return singleton().query(); }

void NotificationInterface::finish() { singleton().finish(); }

LocalDateTime NotificationInterface::stamp2date(const std::string& stamp) {
  std::size_t at = 0;
  const bool negative = !stamp.empty() && stamp[0] == '-';
  if (!stamp.empty() && (stamp[0] == '-' || stamp[0] == '+')) at = 1;
  if (at == stamp.size()) Refuse(stamp, "is not a whole number of seconds");
  int64_t seconds = 0;
  for (; at < stamp.size(); ++at) {
    const char digit = stamp[at];
    if (digit < '0' || digit > '9') Refuse(stamp, "is not a whole number of seconds");
    if (seconds > (kMaxStampSeconds - (digit - '0')) / 10)
      Refuse(stamp, "is too far from 1970 to count in ticks");
    seconds = seconds * 10 + (digit - '0');
  }
  std::optional<LocalDateTime> date = LocalDateTime::FromUnixTime(negative ? -seconds : seconds);
  if (!date) Refuse(stamp, "falls outside the years 1 to 9999");
  return *date;
}

}  // namespace Halcyra
