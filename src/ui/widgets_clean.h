#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace Vesk {

// Resets a reused screen: clears the Lua event handlers of its subtree and destroys what was
// generated into it.
class WidgetsClean : public engine::Behaviour {
  ENGINE_OBJECT(WidgetsClean, engine::Behaviour)

 public:
  // Saved field: the objects of the screen's own layout, which survive a clean.
  std::vector<engine::Ref<engine::Transform>> node_list;

  // Empties the click, drag and press handlers of every Lua UI event binding at and below the
  // cleaner, inactive ones included. Then, unless node_list is empty (none counts as empty), destroys
  // (deferred) every object at or below it that carries an effect panel, and every other one that is
  // not listed, carries no cleaner and has no cleaner but this one between itself and this cleaner's
  // object: the objects of a nested cleaner's subtree belong to that cleaner.
  void CleanWidget();

 private:
  bool Destroys(const engine::Transform& node) const;
  bool Listed(const engine::Transform& node) const;
};

}  // namespace Vesk
