// The device services for scripts: device facts, dialogs, the product name and local notifications.
// The device tool and the dialogs live outside the game's main script code: the feature checks
// reach them by index.
#include <memory>

#include "luabind/class_registry.h"
#include "luabind/lua_function.h"
#include "platform/device_tool.h"
#include "platform/dialog_manager.h"
#include "platform/local_date_time_lua.h"
#include "platform/lua_record_fields.h"
#include "platform/notification_interface.h"
#include "platform/platform_native.h"

namespace Halcyra {

namespace {

using luabind::LuaFunction;

void RegisterDeviceFacts(luabind::ClassRegistry& registry) {
  registry.StaticClass("Halcyra.DeviceTool")
      .OutsideMainCode()
      .Function("GetUniqueID", &DeviceTool::GetUniqueID)
      .Function("GetUUID", &DeviceTool::GetUUID)
      .Function("GetBatteryLevel", &DeviceTool::GetBatteryLevel);
  registry.StaticClass("Halcyra.PlatformNative").Function("getProductName", &PlatformNative::getProductName);
}

void RegisterDialogs(luabind::ClassRegistry& registry) {
  registry.StaticClass("Halcyra.DialogManager")
      .OutsideMainCode()
      .Function("showMessage",
                [](const OptionalText& title, const OptionalText& message, const OptionalText& label,
                   LuaFunction callback) {
                  DialogManager::showMessage(title, message, label, LuaCallback<>(callback));
                })
      .Function("showConfirm",
                [](const OptionalText& title, const OptionalText& message, const OptionalText& confirmLabel,
                   LuaFunction confirm, const OptionalText& cancelLabel, LuaFunction cancel) {
                  DialogManager::showConfirm(title, message, confirmLabel, LuaCallback<>(confirm),
                                             cancelLabel, LuaCallback<>(cancel));
                })
      .DeclareMember("DialogListener");
}

void RegisterNotifications(luabind::ClassRegistry& registry) {
  auto data = registry.Class<NotificationData>("Halcyra.NotificationData").Constructor<>();
  ReadWrite(data, "type", &NotificationData::type);
  ReadWrite(data, "time", &NotificationData::time);
  ReadWrite(data, "body", &NotificationData::body);
  ReadWrite(data, "title", &NotificationData::title);
  ReadWrite(data, "timeStamp", &NotificationData::timeStamp);
  registry.StaticClass("Halcyra.NotificationInterface")
      .Function("setNotification", &NotificationInterface::setNotification)
      .Function("clear", &NotificationInterface::clear)
      .Function("query", &NotificationInterface::query)
      .Function("finish", &NotificationInterface::finish)
      .Function("stamp2date", &NotificationInterface::stamp2date);
}

const bool kRegistered = [] {
  luabind::ClassRegistry& registry = luabind::ClassRegistry::Instance();
  RegisterDeviceFacts(registry);
  RegisterDialogs(registry);
  RegisterNotifications(registry);
  return true;
}();

}  // namespace

}  // namespace Halcyra
