#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {
class TypeInfo;
}

namespace BrumelFramework {

// The component kinds that scripts name by number. The numbering is a contract with the scripts.
// Entries are registered class names, resolved through the engine's type registry when first
// asked for, so this table includes nothing of the subsystems whose classes it names.
class ComponentKinds {
 public:
  static constexpr int32_t kCount = 61;
  // The one entry that names a class which is not a component.
  static constexpr int32_t kNotAComponent = 8;

  // The registered class name of every entry, by number.
  static const std::array<std::string_view, kCount>& Names();
  // The component class of the entry. Fails (std::runtime_error) for a number outside the table,
  // a name nothing has registered, and a class that is not a component.
  static const engine::TypeInfo& Get(int32_t index);
  // The same, or nullptr instead of failing.
  static const engine::TypeInfo* Find(int32_t index);
};

}  // namespace BrumelFramework
