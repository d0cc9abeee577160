#pragma once

#include <string>
#include <vector>

namespace luabind {
class ClassRegistry;
}

namespace Vesk {

// The feature tags of this host build, which scripts may read and replace.
class VesionTag {
 public:
  static inline std::vector<std::string> vesionTag = {"CameraShakeFlag", "Netobs"};

  // Whether the list holds exactly that tag (case-sensitive).
  static bool HasTag(const std::string& tag);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace Vesk
