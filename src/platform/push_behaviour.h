#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "device/bridge_object.h"
#include "platform/notification_data.h"

namespace Halcyra {

using NotificationList = std::vector<std::shared_ptr<NotificationData>>;

// One platform's local notifications.
class PushBehaviour {
 public:
  virtual ~PushBehaviour() = default;
  // Schedules the notification; it may change the record (its time and stamp) first.
  virtual bool add(NotificationData& data) = 0;
  virtual void clear() = 0;
  virtual std::optional<NotificationList> query() = 0;
  virtual void finish() = 0;
};

// The device's notifications, through its notification adapter. Before a notification is handed
// over, a time already past moves forward by its repeat type and an unset stamp is filled in.
class AndroidPushNotiBase : public PushBehaviour {
 public:
  // Makes the adapter and starts it; device failures are raised.
  AndroidPushNotiBase();

  bool add(NotificationData& data) override;
  void clear() override;
  // The adapter's list, each text read as a notification; texts that are not are logged and left out.
  std::optional<NotificationList> query() override;
  void finish() override;

 private:
  device::ObjectPtr localNotificationAdapter;
};

}  // namespace Halcyra
