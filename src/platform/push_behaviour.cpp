#include "platform/push_behaviour.h"

#include <algorithm>
#include <limits>
#include <string>

#include "device/bridge_class.h"
#include "engine/core/console.h"

namespace Halcyra {

namespace {

constexpr const char* kAdapterClass = "com.halcyra.nativeaccess.LocalNotification.locaNotificationAdapter";
constexpr int64_t kSecondsPerDay = 86400;

const device::BridgeClass& AdapterClass() {
  static const device::BridgeClass adapter(kAdapterClass);
  return adapter;
}

int64_t RepeatDays(const OptionalText& type) {
  if (type == "everyDay") return 1;
  if (type == "everyWeek") return 7;
  return 0;
}

// Moves a past time forward by the whole days since then, plus the repeat type's period.
void MovePastTime(NotificationData& data) {
  const LocalDateTime now = LocalDateTime::Now();
  if (!(data.time < now)) return;
  const int64_t wholeDays = now.SecondsSince(data.time) / kSecondsPerDay;
  data.time = data.time.AddDays(wholeDays + RepeatDays(data.type));
}

uint32_t StampOf(const LocalDateTime& time) {
  const int64_t seconds = time.ToUnixTime();
  return static_cast<uint32_t>(std::clamp<int64_t>(seconds, 0, std::numeric_limits<uint32_t>::max()));
}

}  // namespace

AndroidPushNotiBase::AndroidPushNotiBase() : localNotificationAdapter(AdapterClass().New()) {
  AdapterClass().CallStatic("init");
}

bool AndroidPushNotiBase::add(NotificationData& data) {
  MovePastTime(data);
  if (data.timeStamp == 0) data.timeStamp = StampOf(data.time);
  return AdapterClass().CallStatic("add", data.ToJson()).AsBool();
}

void AndroidPushNotiBase::clear() { AdapterClass().CallStatic("clear"); }

std::optional<NotificationList> AndroidPushNotiBase::query() {
  std::optional<std::vector<std::string>> texts = AdapterClass().CallStatic("query").AsStrings();
  if (!texts) return std::nullopt;
  NotificationList list;
  for (const std::string& text : *texts) {
    if (std::optional<NotificationData> data = NotificationData::FromJson(text)) {
      list.push_back(std::make_shared<NotificationData>(std::move(*data)));
    } else {
      engine::Debug::LogError("NotificationInterface::query: not a notification: " + text);
    }
  }
  return list;
}

void AndroidPushNotiBase::finish() { AdapterClass().CallStatic("finish"); }

}  // namespace Halcyra
