#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/push_behaviour.h"

namespace Halcyra {

// Lua's local notifications: scheduled, listed and cleared through the one platform implementation.
// Device failures are errors raised to the caller.
class NotificationInterface {
 public:
  // Adds each record in order; the number the platform accepted. A list holding none fails before
  // anything is added.
  static int32_t setNotification(const std::optional<NotificationList>& list);
  static void clear();
  static std::optional<NotificationList> query();
  static void finish();
  // The local date and time of a Unix time stamp given as text: an optional sign and decimal digits.
  // Throws std::invalid_argument for another text, a count of 100-nanosecond ticks beyond 64 bits, or
  // a date outside years 1 to 9999.
  static LocalDateTime stamp2date(const std::string& stamp);

  // The platform's implementation, made on first use.
  static PushBehaviour& singleton();
};

}  // namespace Halcyra
