#include "base/byte_stream.h"

#include <bit>
#include <limits>

namespace base {

uint8_t ByteReader::ReadU8() { return ReadSpan(1)[0]; }

float ByteReader::ReadF32() { return std::bit_cast<float>(ReadU32()); }

double ByteReader::ReadF64() { return std::bit_cast<double>(ReadU64()); }

uint32_t ByteReader::Read7BitEncodedU32() {
  uint32_t value = 0;
  for (int shift = 0; shift < 35; shift += 7) {
    uint8_t group = ReadU8();
    if (shift == 28 && (group & 0xF0) != 0) throw EndOfData("7-bit encoded number exceeds 32 bits");
    value |= static_cast<uint32_t>(group & 0x7F) << shift;
    if ((group & 0x80) == 0) return value;
  }
  throw EndOfData("7-bit encoded number exceeds 32 bits");
}

std::string ByteReader::ReadLengthPrefixedString() { return ReadText(Read7BitEncodedU32()); }

std::span<const uint8_t> ByteReader::ReadSpan(size_t count) {
  if (count > remaining()) {
    throw EndOfData("read of " + std::to_string(count) + " bytes at offset " + std::to_string(position_) +
                    " with " + std::to_string(remaining()) + " left");
  }
  std::span<const uint8_t> read = data_.subspan(position_, count);
  position_ += count;
  return read;
}

Bytes ByteReader::ReadBytes(size_t count) {
  std::span<const uint8_t> read = ReadSpan(count);
  return Bytes(read.begin(), read.end());
}

std::string ByteReader::ReadText(size_t count) {
  std::span<const uint8_t> read = ReadSpan(count);
  return std::string(read.begin(), read.end());
}

uint64_t ByteReader::ReadLittleEndian(size_t count) {
  std::span<const uint8_t> read = ReadSpan(count);
  uint64_t value = 0;
  for (size_t i = 0; i < count; ++i) value |= static_cast<uint64_t>(read[i]) << (8 * i);
  return value;
}

void ByteWriter::WriteF32(float value) { WriteU32(std::bit_cast<uint32_t>(value)); }

void ByteWriter::WriteF64(double value) { WriteU64(std::bit_cast<uint64_t>(value)); }

void ByteWriter::Write7BitEncodedU32(uint32_t value) {
  while (value >= 0x80) {
    WriteU8(static_cast<uint8_t>(value | 0x80));
    value >>= 7;
  }
  WriteU8(static_cast<uint8_t>(value));
}

void ByteWriter::WriteLengthPrefixedString(std::string_view text) {
  if (text.size() > std::numeric_limits<uint32_t>::max()) throw std::length_error("text too long to prefix");
  Write7BitEncodedU32(static_cast<uint32_t>(text.size()));
  WriteText(text);
}

void ByteWriter::WriteLittleEndian(uint64_t value, size_t count) {
  for (size_t i = 0; i < count; ++i) bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace base
