/*
 * Checks, byte by byte, how MsgHandler encodes outgoing fields, decodes received ones and treats a
 * field that does not fit. The handler is one shared instance, so what a test writes stays in it
 * until WriteBegin starts a new body, which SetUp does. Writing tests compare Written() with
 * literal bytes, and reading tests put a body in through Receive. Refusals are told apart by the
 * return value and by the error line that the captured console holds.
 */
#include "net/msg_handler.h"

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/console.h"
#include "engine/core/engine.h"

namespace {

using base::Bytes;
using Vesk::OldPrjAdapter::MsgHandler;

class MsgHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Instance().Reset();
    engine::Console::Instance().AddSink(console);
    handler.WriteBegin();
  }
  void TearDown() override { engine::Console::Instance().RemoveSink(console); }

  // Hands the handler a received body: command, second word, then the fields.
  void Receive(const Bytes& fields) {
    // Command 0x1234 in little-endian order and a zero second word. The reader must already stand
    // past these four bytes when it is handed over, since the handler's reads start wherever the
    // reader is.
    Bytes body{0x34, 0x12, 0, 0};
    body.insert(body.end(), fields.begin(), fields.end());
    auto reader = std::make_shared<Vesk::FrameReader>(body);
    reader->reader().Skip(4);
    handler.SetRecvMsg(0x1234, reader);
  }
  Bytes Written() const { return Bytes(handler.sendBuffer(), handler.sendBuffer() + handler.bodyLength()); }

  MsgHandler& handler = MsgHandler::getInstance();
  std::shared_ptr<engine::CaptureSink> console = std::make_shared<engine::CaptureSink>();
};

TEST_F(MsgHandlerTest, ReadsEveryFieldTypeLittleEndian) {
  Receive(Bytes{0xfe, 0xfd, 0xfe, 0xff, 0xfe, 0xff, 0xfe, 0xff, 0xff, 0xff, 0xfe, 0xff, 0xff,
                0xff, 1,    0,    0,    0,    0,    0,    0x20, 0,    0,    0,    0x80, 0x3f,
                0,    0,    0,    0,    0,    0,    0xf8, 0xbf, 'a',  'b',  0,    0,    'z'});
  // Takes nothing from the body: the ReadChar that follows still gets the first byte, 0xfe.
  EXPECT_TRUE(handler.ReadResult());
  EXPECT_EQ(handler.ReadChar(), 0xfe);
  EXPECT_EQ(handler.ReadUChar(), 0xfd);
  EXPECT_EQ(handler.ReadShort(), -2);
  EXPECT_EQ(handler.ReadUShort(), 0xfffe);
  EXPECT_EQ(handler.ReadInt(), -2);
  EXPECT_EQ(handler.ReadUInt(), 0xfffffffeu);
  // The 64-bit value comes back as a double, which has 53 bits of precision, so the odd value 2^53
  // + 1 cannot be held.
  EXPECT_EQ(handler.ReadLL(), 9007199254740992.0) << "2^53 + 1 comes back as 2^53";
  EXPECT_EQ(handler.ReadFloat(), 1.0f);
  EXPECT_EQ(handler.ReadDouble(), -1.5);
  EXPECT_EQ(handler.ReadStrN(4), std::string("ab\0\0", 4)) << "padding stays";
  EXPECT_EQ(handler.ReadStrN(5), "z") << "near the end: what remains";
  EXPECT_THROW(handler.ReadUChar(), base::EndOfData);
  EXPECT_THROW(handler.ReadStrN(-1), std::invalid_argument);
}

TEST_F(MsgHandlerTest, WritesEveryNumericFieldTypeLittleEndian) {
  handler.WriteChar(-2);
  handler.WriteUChar(0xfd);
  handler.WriteShort(-2);
  handler.WriteUShort(0xfffe);
  handler.WriteInt(-2);
  handler.WriteUInt(0xfffffffe);
  handler.WriteLL(-2);
  handler.WriteFloat(1.0f);
  handler.WriteDouble(-1.5);
  EXPECT_EQ(Written(), (Bytes{0xfe, 0xfd, 0xfe, 0xff, 0xfe, 0xff, 0xfe, 0xff, 0xff, 0xff, 0xfe, 0xff,
                              0xff, 0xff, 0xfe, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0,    0,
                              0x80, 0x3f, 0,    0,    0,    0,    0,    0,    0xf8, 0xbf}));
}

TEST_F(MsgHandlerTest, TextFields) {
  // Leaves 0xee in the first four bytes of the buffer. WriteBegin then rewinds, so the padding of
  // the next field lands on stale bytes and has to be zeroed explicitly.
  handler.WriteUChar(0xee);
  handler.WriteUChar(0xee);
  handler.WriteUChar(0xee);
  handler.WriteUChar(0xee);
  handler.WriteBegin();
  EXPECT_TRUE(handler.WriteStrN("ab", 4));
  EXPECT_EQ(Written(), (Bytes{0x61, 0x62, 0, 0})) << "zero-filled past the text, not the old bytes";
  // Text as long as the field is accepted, so there need not be a terminating zero.
  EXPECT_TRUE(handler.WriteStrN("abcd", 4));
  EXPECT_FALSE(handler.WriteStrN("abcde", 4));
  EXPECT_TRUE(console->Contains("LL_ERROR: MsgHandler::WriteStrN length error:msg_type[0] error_field[3] 1"));
  EXPECT_FALSE(handler.WriteStrN(std::nullopt, 4));
  EXPECT_FALSE(handler.WriteStrN("ab", 0));
  EXPECT_EQ(handler.WriteStr("ab"), 2);
  // The two calls that return 0 add just four zero bytes between them, so a result of 0 does not
  // tell whether a length prefix was written.
  EXPECT_EQ(handler.WriteStr(""), 0);
  EXPECT_EQ(handler.WriteStr(std::nullopt), 0);
  EXPECT_EQ(handler.WriteStr("\xc3\xa9"), 2) << "UTF-8 byte length";
  EXPECT_EQ(Written(), (Bytes{0x61, 0x62, 0, 0, 0x61, 0x62, 0x63, 0x64, 2, 0, 0,    0,
                              0x61, 0x62, 0, 0, 0,    0,    2,    0,    0, 0, 0xc3, 0xa9}));
}

TEST_F(MsgHandlerTest, AWidthThatDoesNotFitTheBufferWritesNothing) {
  handler.SetSendMsgType(5);
  handler.WriteUChar(0xaa);
  // One byte is already written. Adding it to the largest int would overflow, adding it to the
  // next value gives exactly the largest int, and MAX_MSG_LENGTH ends one byte past the buffer.
  for (int width :
       {std::numeric_limits<int>::max(), std::numeric_limits<int>::max() - 1, MsgHandler::MAX_MSG_LENGTH}) {
    console->Clear();
    EXPECT_FALSE(handler.WriteStrN("a", width)) << width;
    // The number stays 2 in all three passes: it names the field being tried, and a refused text
    // field does not advance the count. The final 0 goes with a field that overruns the buffer,
    // where text longer than its width gives 1.
    EXPECT_TRUE(
        console->Contains("LL_ERROR: MsgHandler::WriteStrN length error:msg_type[5] error_field[2] 0"))
        << width;
    EXPECT_EQ(Written(), (Bytes{0xaa})) << width;
  }
  EXPECT_TRUE(handler.WriteStrN("a", MsgHandler::MAX_MSG_LENGTH - 1)) << "the widest field that fits";
}

TEST_F(MsgHandlerTest, WriteCharTakesSignedAndUnsignedBytes) {
  // Signed and unsigned spellings of a byte meet in the same encoding: -2 and 254 both give 0xfe,
  // -128 and 128 both give 0x80.
  for (int value : {-128, -2, 0, 127, 128, 254, 255}) handler.WriteChar(value);
  EXPECT_EQ(Written(), (Bytes{0x80, 0xfe, 0, 0x7f, 0x80, 0xfe, 0xff}));
  EXPECT_THROW(handler.WriteChar(256), std::out_of_range);
  EXPECT_THROW(handler.WriteChar(-129), std::out_of_range);
  EXPECT_EQ(handler.bodyLength(), 7) << "a refused value writes nothing";

  Receive(Bytes{0xfe});
  handler.WriteBegin();
  // ReadChar returns 254 here, not -2, so a WriteChar limited to signed values could not relay it.
  handler.WriteChar(handler.ReadChar());
  EXPECT_EQ(Written(), (Bytes{0xfe})) << "a byte ReadChar gave writes back";
}

TEST_F(MsgHandlerTest, FieldsPastTheBufferAreRefusedAndTheMessageIsNotSent) {
  handler.SetSendMsgType(77);
  // Leaves two bytes free: too few for a width of 3 or for the four-byte length prefix of
  // WriteStr, but just enough for the WriteShort below.
  EXPECT_TRUE(handler.WriteStrN("x", MsgHandler::MAX_MSG_LENGTH - 2));
  EXPECT_FALSE(handler.WriteStrN("x", 3));
  EXPECT_TRUE(
      console->Contains("LL_ERROR: MsgHandler::WriteStrN length error:msg_type[77] error_field[2] 0"));
  EXPECT_EQ(handler.WriteStr(""), 0);
  EXPECT_TRUE(console->Contains("LL_ERROR: MsgHandler::WriteStr length error:msg_type[77] error_field[2] 0"));
  EXPECT_FALSE(handler.Send(1)) << "text failures alone do not refuse the message; here no manager exists";

  handler.WriteShort(5);
  EXPECT_EQ(handler.bodyLength(), MsgHandler::MAX_MSG_LENGTH) << "a field ending at the limit fits";
  // Unlike a refused text field, a refused number marks the whole message, and Send rejects it
  // until the next WriteBegin.
  handler.WriteChar(1);
  EXPECT_TRUE(
      console->Contains("LL_ERROR: MsgHandler::WRITENUM SByte length error:msg_type[77] error_field[3]"));
  EXPECT_EQ(handler.bodyLength(), MsgHandler::MAX_MSG_LENGTH);
  console->Clear();
  EXPECT_FALSE(handler.Send(1));
  EXPECT_TRUE(console->Contains("LL_ERROR: MsgHandler::Send refused, a field did not fit:msg_type[77]"));
  handler.WriteBegin();
  EXPECT_EQ(handler.GetSendMsgType(), 77);
  // Send has failed before, so the captured text is dropped to make sure the next line comes from
  // this call. The reason for the failure is what changes, not the result.
  console->Clear();
  EXPECT_FALSE(handler.Send(1));
  EXPECT_TRUE(console->Contains("LL_ERROR: MsgHandler::Send no network manager"))
      << "WriteBegin lifts the refusal";
}

}  // namespace
