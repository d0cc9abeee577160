#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/assets/texture2d.h"

namespace engine {

// What a control shows: a text, an image, or both (the image first).
struct GUIContent {
  std::string text;
  std::shared_ptr<Texture2D> image;

  GUIContent() = default;
  GUIContent(std::string content_text)
      : text(std::move(content_text)) {}                        // NOLINT(google-explicit-constructor)
  GUIContent(const char* content_text) : text(content_text) {}  // NOLINT(google-explicit-constructor)
  GUIContent(std::shared_ptr<Texture2D> content_image)          // NOLINT(google-explicit-constructor)
      : image(std::move(content_image)) {}
};

}  // namespace engine
