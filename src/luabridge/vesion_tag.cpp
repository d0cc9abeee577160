/*
 * Publishes the shared tag list to Lua, with a lookup by linear search.
 */
#include "luabridge/vesion_tag.h"

#include <algorithm>

#include "luabind/class_registry.h"

namespace Vesk {

bool VesionTag::HasTag(const std::string& tag) {
  return std::find(vesionTag.begin(), vesionTag.end(), tag) != vesionTag.end();
}

// The getter returns a copy, so changing the result leaves the list alone; assigning the property
// replaces the whole list.
void VesionTag::Register(luabind::ClassRegistry& registry) {
  registry.StaticClass("Vesk.VesionTag")
      .StaticProperty(
          "vesionTag", [] { return vesionTag; },
          [](std::vector<std::string> tags) { vesionTag = std::move(tags); })
      .Function("HasTag", &VesionTag::HasTag);
}

namespace {

const bool kRegistered = [] {
  VesionTag::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace Vesk
