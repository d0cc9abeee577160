/*
 * Reverses the bytes of 16, 32 and 64-bit values, at compile time where needed.
 */
#pragma once

#include <cstdint>

namespace Halcyra {

// Byte-order reversal of unsigned values.
class Endian {
 public:
  static constexpr uint16_t ReverseBytes(uint16_t value) {
    // 0x1234 widens to int and gives 0x12 | 0x123400; the cast keeps 0x3412.
    return static_cast<uint16_t>((value >> 8) | (value << 8));
  }
  static constexpr uint32_t ReverseBytes(uint32_t value) {
    return (value >> 24) | ((value >> 8) & 0x0000FF00u) | ((value << 8) & 0x00FF0000u) | (value << 24);
  }
  // Reverses each half, then swaps the halves.
  static constexpr uint64_t ReverseBytes(uint64_t value) {
    return (static_cast<uint64_t>(ReverseBytes(static_cast<uint32_t>(value))) << 32) |
           ReverseBytes(static_cast<uint32_t>(value >> 32));
  }
};

}  // namespace Halcyra
