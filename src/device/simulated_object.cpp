/*
 * Builds ready-made objects whose methods are closures over the values they answer, so the objects
 * need no fields of their own. The factories make an object, add its methods and return it as an
 * ObjectPtr.
 */
#include "device/simulated_object.h"

#include <memory>

namespace device {

SimulatedObject& SimulatedObject::Sink(std::string name, std::vector<ValueKind> parameters) {
  return Method(std::move(name), std::move(parameters), [](const BridgeValues&) { return BridgeValue(); });
}

ObjectPtr SimulatedObject::Record(std::string className,
                                  const std::vector<std::pair<std::string, BridgeValue>>& getters) {
  auto record = std::make_shared<SimulatedObject>(std::move(className));
  for (const auto& [getter, value] : getters) {
    // The value is copied into the closure, since the list belongs to the caller and may be gone
    // by the time the getter is called.
    record->Method(getter, {}, [answer = value](const BridgeValues&) { return answer; });
  }
  return record;
}

ObjectPtr SimulatedObject::Map(std::map<std::string, std::string> entries) {
  auto map = std::make_shared<SimulatedObject>("java.util.HashMap");
  // Both closures share this one map, which lives as long as either does and is const, so neither
  // can change what the other sees.
  auto shared = std::make_shared<const std::map<std::string, std::string>>(std::move(entries));
  map->Method("containsKey", {ValueKind::String}, [shared](const BridgeValues& args) {
    std::optional<std::string> key = args[0].AsString();
    return BridgeValue(key && shared->contains(*key));
  });
  map->Method("get", {ValueKind::String}, [shared](const BridgeValues& args) {
    std::optional<std::string> key = args[0].AsString();
    // A null key is treated as a missing one: both end at end() and answer null.
    auto found = key ? shared->find(*key) : shared->end();
    return BridgeValue(found == shared->end() ? std::optional<std::string>() : found->second);
  });
  return map;
}

ObjectPtr SimulatedObject::WithText(std::optional<std::string> text) {
  auto object = std::make_shared<SimulatedObject>("java.lang.Object");
  object->Method("toString", {}, [text](const BridgeValues&) { return BridgeValue(text); });
  return object;
}

}  // namespace device
