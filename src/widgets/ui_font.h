#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace widgets {

// A font asset for labels (the ".font" payload, docs/content-format.md). Nothing is rendered: labels
// print with the widget package's fixed metrics whatever their font, which only names the material
// they draw with. A dynamic font renders its glyphs into its texture on request; here a request only
// logs the text it asked for.
class UIFont : public engine::Object {
  ENGINE_OBJECT(UIFont, engine::Object)

 public:
  UIFont() = default;
  explicit UIFont(std::string name, bool dynamic = false) : Object(std::move(name)), dynamic_(dynamic) {}

  bool dynamic() const { return dynamic_; }
  // Asks the font to render the characters into its texture.
  void RequestCharactersInTexture(const std::string& characters) { requested_.push_back(characters); }
  // The texts asked for, in order.
  const std::vector<std::string>& requestedCharacters() const { return requested_; }

 private:
  bool dynamic_ = false;
  std::vector<std::string> requested_;
};

}  // namespace widgets
