/*
 * Checks the byte buffer that turns a received stream into whole frames, and the packet that
 * produces such frames. Input goes in by Reserve, a copy to the returned position and Commit, in
 * that order; TakeFrame or Consume then advances the read position. FrameOf builds its input with
 * NetSendPacket, so the receiving side is tested against the format the sending side really
 * writes.
 */
#include "net/net_receive_buffer.h"

#include <cstring>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "net/net_send_packet.h"

namespace {

using base::Bytes;
using Halcyra::NetReceiveBuffer;
using Status = Halcyra::NetReceiveBuffer::FrameStatus;

void Write(NetReceiveBuffer& buffer, const Bytes& bytes) {
  size_t at = buffer.Reserve(bytes.size());
  // data() is asked for after Reserve, which may have moved the bytes to a new array. The empty
  // case is skipped because an empty vector may hand memcpy a null pointer.
  if (!bytes.empty()) std::memcpy(buffer.data() + at, bytes.data(), bytes.size());
  ASSERT_TRUE(buffer.Commit(bytes.size()));
}

Bytes FrameOf(const Bytes& payload) {
  Halcyra::NetSendPacket packet;
  packet.SetPayload(payload);
  return Bytes(packet.Buffer(), packet.Buffer() + packet.Length());
}

TEST(NetReceiveBufferTest, MakingRoomMovesTheUnreadBytesIntoAnArrayOfExactlyTheNeed) {
  struct Case {
    const char* name;
    size_t capacity;
    size_t written;
    size_t consumed;
    size_t reserve;
    size_t capacityAfter;
  };
  // Room is measured behind the write position first: 1000 + 2048 fits in 4096, so nothing
  // changes. Otherwise the capacity becomes unread + reservation: 1000 + 2048 = 3048, which is
  // smaller than before, 3000 + 2048 = 5048, and 8 + 100 = 108.
  const Case cases[] = {
      {"room after the write position: nothing moves", 4096, 1000, 0, 2048, 4096},
      {"read bytes are dropped: the array fits the need", 4096, 4000, 3000, 2048, 3048},
      {"too little room: grows to unread + reservation", 4096, 3000, 0, 2048, 5048},
      {"a reservation larger than twice the buffer still fits", 16, 10, 2, 100, 108},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NetReceiveBuffer buffer(c.capacity);
    Bytes bytes(c.written);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7);
    Write(buffer, bytes);
    buffer.Consume(c.consumed);
    size_t unread = c.written - c.consumed;
    size_t at = buffer.Reserve(c.reserve);
    EXPECT_EQ(buffer.capacity(), c.capacityAfter);
    EXPECT_GE(buffer.capacity() - at, c.reserve);
    EXPECT_EQ(buffer.Available(), unread);
    EXPECT_EQ(0, std::memcmp(buffer.data() + buffer.readPosition(), bytes.data() + c.consumed, unread))
        << "the unread bytes survive the move";
  }
}

TEST(NetReceiveBufferTest, CommitPastTheEndClampsAndConsumingEverythingRewinds) {
  NetReceiveBuffer buffer(8);
  EXPECT_TRUE(buffer.Commit(6));
  // 6 + 3 would pass the capacity of 8, so the write position stops at 8 and the result is false.
  EXPECT_FALSE(buffer.Commit(3));
  EXPECT_EQ(buffer.writePosition(), 8u);
  buffer.Consume(5);
  EXPECT_EQ(buffer.Available(), 3u);
  // Once nothing is unread both positions return to 0, which makes the whole array available again
  // without moving a byte.
  buffer.Consume(3);
  EXPECT_EQ(buffer.readPosition(), 0u);
  EXPECT_EQ(buffer.writePosition(), 0u);
  buffer.Consume(1);
  EXPECT_EQ(buffer.Available(), 0u) << "consuming more than is there reads nothing past the data";
}

TEST(NetReceiveBufferTest, TakesWholeFramesOnlyAndRefusesOversizeLengthsBeforeKeepingAnything) {
  NetReceiveBuffer buffer;
  Bytes stream = FrameOf({1, 2, 3});
  Bytes empty = FrameOf({});
  stream.insert(stream.end(), empty.begin(), empty.end());
  Bytes third = FrameOf({9, 8, 7, 6});
  // The stream is 7 + 4 + 6 bytes: two whole frames and the start of an 8-byte one.
  stream.insert(stream.end(), third.begin(), third.begin() + 6);  // header and two bytes

  Write(buffer, Bytes(stream.begin(), stream.begin() + 2));
  Bytes payload;
  EXPECT_EQ(buffer.TakeFrame(100, payload), Status::Incomplete) << "half a length field";
  Write(buffer, Bytes(stream.begin() + 2, stream.end()));
  ASSERT_EQ(buffer.TakeFrame(100, payload), Status::Frame);
  EXPECT_EQ(payload, (Bytes{1, 2, 3}));
  ASSERT_EQ(buffer.TakeFrame(100, payload), Status::Frame);
  EXPECT_TRUE(payload.empty()) << "a frame of length 0 is an empty message";
  EXPECT_EQ(buffer.TakeFrame(100, payload), Status::Incomplete);
  EXPECT_EQ(buffer.Available(), 6u) << "the partial frame stays";
  Write(buffer, Bytes(third.begin() + 6, third.end()));
  ASSERT_EQ(buffer.TakeFrame(4, payload), Status::Frame) << "a length at the bound is accepted";
  EXPECT_EQ(payload, (Bytes{9, 8, 7, 6}));

  // Five payload bytes against a limit of 4. All 4 + 5 = 9 bytes stay in the buffer, so asking
  // again would meet the same length; the caller has to give up the stream.
  Write(buffer, FrameOf(Bytes(5, 1)));
  EXPECT_EQ(buffer.TakeFrame(4, payload), Status::Oversize);
  EXPECT_EQ(buffer.Available(), 9u) << "an oversize frame consumes nothing";
}

TEST(NetReceiveBufferTest, TheLargestLengthIsComparedWithoutWrapping) {
  NetReceiveBuffer buffer;
  // The length is 0xffffffff. Adding the 4 header bytes in 32 bits would wrap to 3, and the 7
  // bytes present would then pass for a complete frame. Nothing is consumed, so the same bytes
  // serve both limits.
  Write(buffer, Bytes{0xff, 0xff, 0xff, 0xff, 1, 2, 3});
  Bytes payload;
  EXPECT_EQ(buffer.TakeFrame(std::numeric_limits<uint32_t>::max(), payload), Status::Incomplete);
  EXPECT_EQ(buffer.TakeFrame(1 << 20, payload), Status::Oversize);
}

TEST(NetSendPacketTest, FrameIsTheLittleEndianPayloadLengthThenThePayload) {
  Halcyra::NetSendPacket packet;
  // 0x0102 is 258, whose two low bytes differ, so a swapped byte order would show.
  packet.SetPayload(Bytes(0x0102, 0xaa));
  EXPECT_EQ(packet.payloadLength(), 0x0102u);
  ASSERT_EQ(packet.Length(), 4u + 0x0102);
  EXPECT_EQ(Bytes(packet.Buffer(), packet.Buffer() + 5), (Bytes{0x02, 0x01, 0, 0, 0xaa}));
  packet.SetPayload({});
  EXPECT_EQ(Bytes(packet.Buffer(), packet.Buffer() + packet.Length()), (Bytes{0, 0, 0, 0}))
      << "writing again starts from the beginning";
}

}  // namespace
