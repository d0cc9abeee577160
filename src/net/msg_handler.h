#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/socket_frame.h"

namespace Vesk::OldPrjAdapter {

// Typed little-endian reads of the received message's fields and writes of the message to send,
// for the scripts. Main thread only.
class MsgHandler {
 public:
  static constexpr int MAX_MSG_LENGTH = 0x20000;

  static MsgHandler& getInstance();

  // Reads consume exactly their size; past the end they throw base::EndOfData.
  uint8_t ReadChar() { return Reader().ReadU8(); }
  uint8_t ReadUChar() { return Reader().ReadU8(); }
  int16_t ReadShort() { return Reader().ReadI16(); }
  uint16_t ReadUShort() { return Reader().ReadU16(); }
  int32_t ReadInt() { return Reader().ReadI32(); }
  uint32_t ReadUInt() { return Reader().ReadU32(); }
  double ReadLL() { return static_cast<double>(Reader().ReadI64()); }
  float ReadFloat() { return Reader().ReadF32(); }
  double ReadDouble() { return Reader().ReadF64(); }
  // n bytes, or those that remain when fewer; nothing trimmed.
  std::string ReadStrN(int length);
  bool ReadResult() const { return m_read_result; }

  void SetRecvMsg(uint16_t command, std::shared_ptr<FrameReader> reader);

  // A signed or unsigned byte (-128 to 255), written as its low 8 bits; other values throw
  // std::out_of_range and write nothing.
  void WriteChar(int value);
  void WriteUChar(uint8_t value);
  void WriteShort(int16_t value);
  void WriteUShort(uint16_t value);
  void WriteInt(int32_t value);
  void WriteUInt(uint32_t value);
  void WriteLL(int64_t value);
  void WriteFloat(float value);
  void WriteDouble(double value);
  // A fixed-width text field, zero-filled past the text; a missing text is std::nullopt.
  bool WriteStrN(std::optional<std::string_view> text, int max_len);
  // A length-prefixed text field; returns the text's byte length, 0 on failure.
  int WriteStr(std::optional<std::string_view> text);

  void SetSendMsgType(uint16_t type) { m_send_msg_type = type; }
  uint16_t GetSendMsgType() const { return m_send_msg_type; }
  void WriteBegin();
  // Sends the message written since WriteBegin; refused while a numeric field of it did not fit.
  bool Send(uint32_t netId);

  int bodyLength() const { return m_send_msg_body_index; }
  const uint8_t* sendBuffer() const { return m_send_msg.data(); }

 private:
  MsgHandler() = default;
  base::ByteReader& Reader();
  void WriteNum(const char* typeName, const void* bytes, int size);
  std::string FieldText(int field) const;

  bool m_read_result = false;
  std::shared_ptr<FrameReader> m_recv_buff_reader;
  uint16_t m_send_msg_type = 0;
  std::array<uint8_t, MAX_MSG_LENGTH> m_send_msg{};
  int m_send_msg_body_index = 0;
  int m_write_count = 0;
  // A numeric field was dropped since WriteBegin, so the message is not whole.
  bool m_send_refused = false;
};

}  // namespace Vesk::OldPrjAdapter
