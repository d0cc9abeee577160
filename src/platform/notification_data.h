#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/channel_records.h"
#include "platform/local_date_time.h"

namespace Halcyra {

enum class NotificationType : int32_t { everyWeek = 0, everyDay = 1, once = 2 };

// One local notification, made and filled by Lua.
struct NotificationData {
  OptionalText type;   // "everyWeek", "everyDay" or "once"
  LocalDateTime time;  // the first firing, local time
  OptionalText body;
  OptionalText title;
  uint32_t timeStamp = 0;  // Unix seconds; 0 means not set

  // The notification JSON the adapter takes: "type", "body", "title", "timeStamp" in this order
  // (absent texts as ""); the time is not part of it.
  std::string ToJson() const;
  // A notification read from its JSON; its time is the earliest date. The text must be a JSON
  // object whose known keys hold texts (or null) and a number; other keys are ignored. A time stamp
  // that is not a whole number of 32 bits reads as 0. None for anything else.
  static std::optional<NotificationData> FromJson(std::string_view text);
};

}  // namespace Halcyra
