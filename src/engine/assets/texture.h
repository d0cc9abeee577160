/*
 * Holds the size and sampling modes that concrete textures share. The modes can be set by anyone,
 * but the size only by derived classes, through the constructor or set_size.
 */
#pragma once

#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

// The base of every texture: its size and sampling modes.
class Texture : public Object {
  ENGINE_OBJECT(Texture, Object)

 public:
  int width() const { return width_; }
  int height() const { return height_; }
  FilterMode filterMode() const { return filterMode_; }
  void set_filterMode(FilterMode mode) { filterMode_ = mode; }
  TextureWrapMode wrapMode() const { return wrapMode_; }
  void set_wrapMode(TextureWrapMode mode) { wrapMode_ = mode; }

 protected:
  Texture() = default;
  Texture(int width, int height) : width_(width), height_(height) {}
  // Changes the two numbers only; a derived class that stores pixels has to replace them in the
  // same step.
  void set_size(int width, int height) {
    width_ = width;
    height_ = height;
  }

 private:
  int width_ = 0;
  int height_ = 0;
  FilterMode filterMode_ = FilterMode::Bilinear;
  TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
};

}  // namespace engine
