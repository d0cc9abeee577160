/*
 * Checks a writer and a reader of binary values against each other. The stream carries no type
 * marks, so values have to be read in the order and with the types they were written. A read that
 * cannot be met throws EndOfData.
 */
#include "base/byte_stream.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ByteStream, RoundTripsLittleEndianValues) {
  base::ByteWriter writer;
  writer.WriteU8(0xAB);
  writer.WriteI16(-2);
  writer.WriteU32(0x01020304);
  writer.WriteI64(-5);
  writer.WriteF32(1.5f);
  writer.WriteF64(-0.25);
  writer.Write7BitEncodedU32(300);
  writer.WriteLengthPrefixedString("h\xC3\xA9llo");
  writer.WriteBool(true);

  const base::Bytes& bytes = writer.bytes();
  // The one-byte and two-byte values take offsets 0 to 2, so the 32-bit value lies at 3 to 6.
  EXPECT_EQ(bytes[3], 0x04) << "low byte first";
  EXPECT_EQ(bytes[6], 0x01);

  base::ByteReader reader(bytes);
  EXPECT_EQ(reader.ReadU8(), 0xAB);
  EXPECT_EQ(reader.ReadI16(), -2);
  EXPECT_EQ(reader.ReadU32(), 0x01020304u);
  EXPECT_EQ(reader.ReadI64(), -5);
  EXPECT_EQ(reader.ReadF32(), 1.5f);
  EXPECT_EQ(reader.ReadF64(), -0.25);
  EXPECT_EQ(reader.Read7BitEncodedU32(), 300u);
  EXPECT_EQ(reader.ReadLengthPrefixedString(), "h\xC3\xA9llo");
  EXPECT_TRUE(reader.ReadBool());
  EXPECT_TRUE(reader.AtEnd());
}

TEST(ByteStream, ReadsPastTheEndThrowAndConsumeNothing) {
  base::ByteReader reader(std::string_view("\x01\x02\x03", 3));
  EXPECT_THROW(reader.ReadU32(), base::EndOfData);
  // The failed read must leave the position alone, so the two-byte read that follows still starts
  // at the first byte.
  EXPECT_EQ(reader.position(), 0u);
  EXPECT_EQ(reader.ReadU16(), 0x0201);
  EXPECT_THROW(reader.ReadBytes(2), base::EndOfData);
  EXPECT_EQ(reader.remaining(), 1u);
}

TEST(ByteStream, LengthsFromTheDataAreBoundedByWhatRemains) {
  // A length prefix of 0xFFFFFFF (about 268 MB) in front of two bytes must fail, not allocate.
  base::ByteReader huge(std::string_view("\xFF\xFF\xFF\x7F" "ab", 6));
  // The literal above is split before ab because those letters would otherwise count as digits of
  // the hex escape.
  EXPECT_THROW(huge.ReadLengthPrefixedString(), base::EndOfData);
  // A sixth group or a fifth group above four bits does not fit 32 bits.
  base::ByteReader overlong(std::string_view("\xFF\xFF\xFF\xFF\x1F", 5));
  // Four groups give 28 bits. A last byte of 0x1F adds five more, 33 in all, while 0x0F below adds
  // four and just fits.
  EXPECT_THROW(overlong.Read7BitEncodedU32(), base::EndOfData);
  base::ByteReader widest(std::string_view("\xFF\xFF\xFF\xFF\x0F", 5));
  EXPECT_EQ(widest.Read7BitEncodedU32(), 0xFFFFFFFFu);
}

}  // namespace
