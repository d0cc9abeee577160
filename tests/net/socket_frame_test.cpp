#include "net/socket_frame.h"

#include <gtest/gtest.h>

namespace {

using base::Bytes;
using Vesk::MaskKey;
using Vesk::SocketFrameDecoder;

std::vector<Bytes> Feed(SocketFrameDecoder& decoder, const std::vector<Bytes>& reads, MaskKey key = {}) {
  std::vector<Bytes> frames;
  for (const Bytes& read : reads) decoder.Append(read, key, frames);
  return frames;
}

TEST(ClientFrame, CountsTypeAndPayloadAndMasksFromThePayloadsThirdByte) {
  EXPECT_EQ(Vesk::EncodeClientFrame(0x0102, {}, {}), (Bytes{2, 0, 0, 0, 0x02, 0x01}));

  Bytes payload(5, 0);
  EXPECT_EQ(Vesk::EncodeClientFrame(7, payload, MaskKey{0xa1, 0xb2}),
            (Bytes{7, 0, 0, 0, 7, 0, 0, 0, 0xa1, 0xb2, 0xa1}));
  EXPECT_EQ(Vesk::EncodeClientFrame(7, payload, {}), (Bytes{7, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(payload, Bytes(5, 0)) << "the caller's bytes stay as they were";
}

TEST(FrameDecoder, ReassemblesFramesAcrossAnyReadBoundaries) {
  // Two frames: command 1 with fields {9}, command 2 with no fields.
  const Bytes first{5, 0, 0, 0, 1, 0, 0, 0, 9};
  const Bytes second{4, 0, 0, 0, 2, 0, 0, 0};
  Bytes both = first;
  both.insert(both.end(), second.begin(), second.end());
  const Bytes firstBody{1, 0, 0, 0, 9};
  const Bytes secondBody{2, 0, 0, 0};

  SocketFrameDecoder together(1024);
  EXPECT_EQ(Feed(together, {both}), (std::vector<Bytes>{firstBody, secondBody}));

  SocketFrameDecoder threeReads(1024);
  EXPECT_TRUE(
      Feed(threeReads, {Bytes(first.begin(), first.begin() + 3), Bytes(first.begin() + 3, first.begin() + 6)})
          .empty());
  EXPECT_EQ(threeReads.buffered(), 6u) << "a read ending inside the length keeps its bytes";
  EXPECT_EQ(Feed(threeReads, {Bytes(first.begin() + 6, first.end())}), std::vector<Bytes>{firstBody});
  EXPECT_EQ(threeReads.buffered(), 0u);

  SocketFrameDecoder byteByByte(1024);
  std::vector<Bytes> singles;
  for (uint8_t byte : both) singles.push_back(Bytes{byte});
  EXPECT_EQ(Feed(byteByByte, singles), (std::vector<Bytes>{firstBody, secondBody}));
}

TEST(FrameDecoder, UnmasksFromTheByteAfterTheCommand) {
  SocketFrameDecoder decoder(1024);
  Bytes masked{5, 0, 0, 0, 3, 0, 0x10 ^ 0xa1, 0x20 ^ 0xb2, 0x30 ^ 0xa1};
  EXPECT_EQ(Feed(decoder, {masked}, MaskKey{0xa1, 0xb2}),
            std::vector<Bytes>{(Bytes{3, 0, 0x10, 0x20, 0x30})});
}

TEST(FrameDecoder, KeepsShortBodiesForTheDeliveryToDiscard) {
  SocketFrameDecoder decoder(1024);
  EXPECT_EQ(Feed(decoder, {Bytes{1, 0, 0, 0, 7, 0, 0, 0, 0}}), (std::vector<Bytes>{Bytes{7}, Bytes{}}));
}

TEST(FrameDecoder, RefusesNegativeAndOversizeLengthsBeforeKeepingTheirBodies) {
  SocketFrameDecoder negative(1024);
  std::vector<Bytes> frames;
  try {
    negative.Append(Bytes{0xff, 0xff, 0xff, 0xff}, {}, frames);
    FAIL() << "a negative length is refused";
  } catch (const Vesk::FrameLengthError& error) {
    EXPECT_FALSE(error.oversize());
  }

  SocketFrameDecoder bounded(16);
  EXPECT_EQ(Feed(bounded, {Bytes{16, 0, 0, 0, 1, 0, 0, 0}}).size(), 0u) << "the bound itself is allowed";
  SocketFrameDecoder oversize(16);
  try {
    oversize.Append(Bytes{17, 0, 0, 0}, {}, frames);
    FAIL() << "a length past the bound is refused";
  } catch (const Vesk::FrameLengthError& error) {
    EXPECT_TRUE(error.oversize());
  }
  EXPECT_TRUE(frames.empty());
}

}  // namespace
