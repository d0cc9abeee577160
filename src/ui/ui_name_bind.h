#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"

namespace Halcyra {

// The named parts of a screen (buttons, labels, containers), so Lua finds them by a short name. The
// name lookup is built from `binds` on first use; a name bound twice keeps its first object, and each
// repeat is logged as a failed assertion then. Sorting `binds` leaves the lookup as it is. Main thread.
class UINameBind : public engine::Behaviour {
  ENGINE_OBJECT(UINameBind, engine::Behaviour)

 public:
  struct BindPair {
    std::string Name;
    engine::Ref<engine::GameObject> Widget;

    static const engine::RecordInfo& StaticRecord();
  };

  // The object bound to exactly that name; nullptr when none is.
  engine::GameObject* Find(std::string_view key);
  // Copies of the pairs whose name begins with the key (case-sensitive), in stored order.
  std::vector<BindPair> Search(std::string_view key) const;
  // Copies of all pairs in stored order.
  std::vector<BindPair> GetAllKeys() const { return binds; }
  // Orders `binds` by name: ordinal with ASCII letters compared case-folded, ties ordinal, equal names
  // keeping their order.
  void Sort();
  // The comparison Sort orders by: below, equal or above 0.
  static int CompareByName(const BindPair& a, const BindPair& b);

  // Saved field.
  std::vector<BindPair> binds;

 private:
  using Lookup = std::map<std::string, engine::Ref<engine::GameObject>, std::less<>>;

  const Lookup& GetLookup();

  std::optional<Lookup> DM;
};

}  // namespace Halcyra
