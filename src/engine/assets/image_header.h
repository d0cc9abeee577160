#pragma once

#include <string_view>

namespace engine {

// Reads a PNG or JPG file's headers before the image decoder sees the file, so that it is given only
// files it reads safely, with pixel sizes it may allocate for. False for any other file, for a PNG chunk
// longer than the rest of the file or an empty PNG data chunk before the image data, for a JPG Huffman
// table longer than the decoder's tables (no encoder writes these), and for a pixel size that the file's
// bytes cannot hold: deflate packs at most 1032 bytes into one, so a PNG holds at most 8256 pixels a
// byte, and JPG spends at least one bit on each 8 x 8 block, so at most 512 pixels a byte.
bool ImageHeadersFitDecoder(std::string_view bytes);

}  // namespace engine
