#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// The widest and tallest image or texture.
inline constexpr int kMaxImageSide = 16384;

// A decoded PNG or JPG: rows top down as image files store them, four bytes (RGBA) a pixel.
struct DecodedImage {
  int width = 0;
  int height = 0;
  // The file carries transparency (an alpha channel or a transparent palette entry).
  bool alpha = false;
  std::vector<uint8_t> rgba;
};

// Decodes a PNG (stb) or a JPG (libjpeg). Sizes are checked before the decoders allocate for them: at most
// kMaxImageSide pixels a side, and no more pixels than the file's bytes can hold (deflate packs at most 1032
// bytes into one, so a PNG holds at most 8256 pixels a byte; JPG spends at least one bit on each 8 x 8 block,
// so at most 512 pixels a byte). A PNG chunk must lie inside the file and no empty image data chunk may come
// first, as stb sizes its buffer by a chunk's stated length and copies into a buffer it has not made yet.
// None for anything else or anything the decoders refuse.
std::optional<DecodedImage> DecodeImage(std::string_view bytes);

}  // namespace engine
