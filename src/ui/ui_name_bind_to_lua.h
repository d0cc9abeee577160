#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "luabridge/component_to_lua.h"
#include "ui/ui_name_bind.h"

namespace Vesk {

// The scripts' hold on a name bind by component handle, giving objects as handles. A handle that
// names no name bind gives the null handle or an empty array and changes nothing. The owner handle is
// the component handle divided by 10000.
class UINameBindToLua : public BrumelFramework::ComponentToLua<Halcyra::UINameBind> {
 public:
  using BindPair = Halcyra::UINameBind::BindPair;

  // A new handle for the object bound to the name, released with the owner; 0 when none is bound.
  static int32_t Find(int32_t componentHandle, const std::string& name);
  // The same: both always register a new handle.
  static int32_t FindForce(int32_t componentHandle, const std::string& name);
  static std::vector<std::shared_ptr<BindPair>> Search(int32_t componentHandle, const std::string& name);
  // The names of all pairs in stored order.
  static std::vector<std::string> GetAllKeys(int32_t componentHandle);
  // One handle per pair in stored order: 0 for a pair without object; for a pair of exactly that name
  // the object's first handle in the pool (0 when it has none); for every other pair a new handle
  // released with the owner.
  static std::vector<int32_t> GetAllHandle(int32_t componentHandle, const std::string& name);
  static void Sort(int32_t componentHandle);
};

}  // namespace Vesk
