#pragma once

#include <memory>
#include <string_view>

#include "widgets/ui_atlas.h"
#include "widgets/ui_font.h"

namespace widgets {

// The widget package's asset payloads (docs/content-format.md), registered with the engine's bundle
// loader under the types "UIAtlas" and "UIFont". Each throws std::runtime_error naming what is wrong;
// asset references resolve into open bundles.
std::shared_ptr<UIAtlas> DecodeAtlas(std::string_view json);
std::shared_ptr<UIFont> DecodeFont(std::string_view json);

}  // namespace widgets
