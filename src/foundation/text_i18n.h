#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace Halcyra {

// Translates the text of its object's label once, when it wakes, in its saved context.
class TextI18N : public engine::Behaviour {
  ENGINE_OBJECT(TextI18N, engine::Behaviour)

 public:
  const std::string& Context() const { return context_; }
  void set_context(std::string context) { context_ = std::move(context); }

  void Awake() override;

 private:
  friend void DescribeTextI18N(engine::TypeBuilder<TextI18N>& type);
  std::string context_;
};

}  // namespace Halcyra
