#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace base {

using Bytes = std::vector<uint8_t>;

// A read past the end of the data, or a length that the remaining bytes cannot hold.
class EndOfData : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads little-endian values from bytes it does not own. Every read is checked against the bytes that
// remain, so a length read from the data can never make it allocate or read past the end.
class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}
  explicit ByteReader(std::string_view data)
      : data_(reinterpret_cast<const uint8_t*>(data.data()), data.size()) {}

  size_t position() const { return position_; }
  size_t size() const { return data_.size(); }
  size_t remaining() const { return data_.size() - position_; }
  bool AtEnd() const { return position_ == data_.size(); }

  uint8_t ReadU8();
  int8_t ReadI8() { return static_cast<int8_t>(ReadU8()); }
  bool ReadBool() { return ReadU8() != 0; }
  uint16_t ReadU16() { return static_cast<uint16_t>(ReadLittleEndian(2)); }
  int16_t ReadI16() { return static_cast<int16_t>(ReadU16()); }
  uint32_t ReadU32() { return static_cast<uint32_t>(ReadLittleEndian(4)); }
  int32_t ReadI32() { return static_cast<int32_t>(ReadU32()); }
  uint64_t ReadU64() { return ReadLittleEndian(8); }
  int64_t ReadI64() { return static_cast<int64_t>(ReadU64()); }
  float ReadF32();
  double ReadF64();
  // An unsigned 32-bit number in 7-bit groups, low group first, the high bit marking a further group.
  uint32_t Read7BitEncodedU32();
  // A UTF-8 text preceded by its byte length in 7-bit groups.
  std::string ReadLengthPrefixedString();

  std::span<const uint8_t> ReadSpan(size_t count);
  Bytes ReadBytes(size_t count);
  std::string ReadText(size_t count);
  void Skip(size_t count) { ReadSpan(count); }

 private:
  uint64_t ReadLittleEndian(size_t count);

  std::span<const uint8_t> data_;
  size_t position_ = 0;
};

// Appends little-endian values to a growing byte buffer.
class ByteWriter {
 public:
  const Bytes& bytes() const { return bytes_; }
  Bytes TakeBytes() { return std::move(bytes_); }
  size_t size() const { return bytes_.size(); }

  void WriteU8(uint8_t value) { bytes_.push_back(value); }
  void WriteI8(int8_t value) { WriteU8(static_cast<uint8_t>(value)); }
  void WriteBool(bool value) { WriteU8(value ? 1 : 0); }
  void WriteU16(uint16_t value) { WriteLittleEndian(value, 2); }
  void WriteI16(int16_t value) { WriteU16(static_cast<uint16_t>(value)); }
  void WriteU32(uint32_t value) { WriteLittleEndian(value, 4); }
  void WriteI32(int32_t value) { WriteU32(static_cast<uint32_t>(value)); }
  void WriteU64(uint64_t value) { WriteLittleEndian(value, 8); }
  void WriteI64(int64_t value) { WriteU64(static_cast<uint64_t>(value)); }
  void WriteF32(float value);
  void WriteF64(double value);
  void Write7BitEncodedU32(uint32_t value);
  void WriteLengthPrefixedString(std::string_view text);
  void WriteBytes(std::span<const uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
  void WriteText(std::string_view text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }

 private:
  void WriteLittleEndian(uint64_t value, size_t count);

  Bytes bytes_;
};

}  // namespace base
