/*
 * Builds one outgoing message in a fixed buffer and reads fields from the last received one. For
 * sending, WriteBegin resets the position, the Write calls append fields in order, and Send passes
 * the result with the current message type to the NetworkManager. For reading, SetRecvMsg installs
 * a reader and the Read calls move it on. Everything works on the one instance from getInstance,
 * so an outgoing message must be sent before the next is begun.
 */
#include "net/msg_handler.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "engine/core/console.h"
#include "net/network_manager.h"

namespace Vesk::OldPrjAdapter {

// On a big-endian host WriteNum would put 0x0102 into the buffer as 01 02 instead of 02 01.
static_assert(std::endian::native == std::endian::little, "fields are copied in host order");

// Never deleted, so the instance stays usable while other statics are destroyed at exit.
MsgHandler& MsgHandler::getInstance() {
  static MsgHandler* instance = new MsgHandler();
  return *instance;
}

base::ByteReader& MsgHandler::Reader() {
  if (!m_recv_buff_reader) throw base::EndOfData("no message has been received");
  return m_recv_buff_reader->reader();
}

std::string MsgHandler::ReadStrN(int length) {
  // Must come before the cast below, which would turn -1 into the largest size_t and so read
  // everything left.
  if (length < 0) throw std::invalid_argument("ReadStrN length " + std::to_string(length) + " is negative");
  base::ByteReader& reader = Reader();
  return reader.ReadText(std::min(static_cast<size_t>(length), reader.remaining()));
}

// The command is ignored. The new reader replaces the previous one, and reading goes on from
// wherever it stands.
void MsgHandler::SetRecvMsg(uint16_t, std::shared_ptr<FrameReader> reader) {
  m_recv_buff_reader = std::move(reader);
  m_read_result = true;
}

// Callers pass m_write_count + 1, the number of the field being tried counted from 1, since the
// count covers only fields already written.
std::string MsgHandler::FieldText(int field) const {
  return "msg_type[" + std::to_string(m_send_msg_type) + "] error_field[" + std::to_string(field) + "]";
}

// Appends the bytes or drops the field whole. With the limit at 131072, 4 bytes at position 131068
// still fit; at 131069 they are refused, and Send stays blocked until WriteBegin.
void MsgHandler::WriteNum(const char* typeName, const void* bytes, int size) {
  if (static_cast<int64_t>(m_send_msg_body_index) + size > MAX_MSG_LENGTH) {
    engine::Debug::LogError(std::string("LL_ERROR: MsgHandler::WRITENUM ") + typeName +
                            " length error:" + FieldText(m_write_count + 1));
    m_send_refused = true;
    return;
  }
  std::memcpy(m_send_msg.data() + m_send_msg_body_index, bytes, static_cast<size_t>(size));
  ++m_write_count;
  m_send_msg_body_index += size;
}

void MsgHandler::WriteChar(int value) {
  if (value < -128 || value > 255) {
    throw std::out_of_range("WriteChar takes -128 to 255, not " + std::to_string(value));
  }
  // Signed and unsigned values share the byte: -56 and 200 are both written as 0xC8.
  const auto byte = static_cast<uint8_t>(value);
  WriteNum("SByte", &byte, 1);
}
void MsgHandler::WriteUChar(uint8_t value) { WriteNum("Byte", &value, 1); }
void MsgHandler::WriteShort(int16_t value) { WriteNum("Int16", &value, 2); }
void MsgHandler::WriteUShort(uint16_t value) { WriteNum("UInt16", &value, 2); }
void MsgHandler::WriteInt(int32_t value) { WriteNum("Int32", &value, 4); }
void MsgHandler::WriteUInt(uint32_t value) { WriteNum("UInt32", &value, 4); }
void MsgHandler::WriteLL(int64_t value) { WriteNum("Int64", &value, 8); }
void MsgHandler::WriteFloat(float value) { WriteNum("Single", &value, 4); }
void MsgHandler::WriteDouble(double value) { WriteNum("Double", &value, 8); }

// All checks come before the first write, so false leaves position and count unchanged. "abc" with
// max_len 8 writes 3 bytes and 5 zeros; a text of exactly max_len gets no terminating zero. In the
// log, a final 0 means the message is full, a final 1 that the text is longer than the field.
bool MsgHandler::WriteStrN(std::optional<std::string_view> text, int max_len) {
  if (!text || max_len <= 0) return false;
  if (static_cast<int64_t>(m_send_msg_body_index) + max_len > MAX_MSG_LENGTH) {
    engine::Debug::LogError("LL_ERROR: MsgHandler::WriteStrN length error:" + FieldText(m_write_count + 1) +
                            " 0");
    return false;
  }
  if (text->size() > static_cast<size_t>(max_len)) {
    engine::Debug::LogError("LL_ERROR: MsgHandler::WriteStrN length error:" + FieldText(m_write_count + 1) +
                            " 1");
    return false;
  }
  uint8_t* field = m_send_msg.data() + m_send_msg_body_index;
  std::memcpy(field, text->data(), text->size());
  std::memset(field + text->size(), 0, static_cast<size_t>(max_len) - text->size());
  m_send_msg_body_index += max_len;
  ++m_write_count;
  return true;
}

// Writes a 4-byte length and then the bytes without a terminator: "abc" takes 7 bytes and returns
// 3. An empty text writes its zero prefix and also returns 0.
int MsgHandler::WriteStr(std::optional<std::string_view> text) {
  if (!text) return 0;
  if (static_cast<int64_t>(m_send_msg_body_index) + 4 + static_cast<int64_t>(text->size()) > MAX_MSG_LENGTH) {
    engine::Debug::LogError("LL_ERROR: MsgHandler::WriteStr length error:" + FieldText(m_write_count + 1) +
                            " 0");
    return 0;
  }
  int length = static_cast<int>(text->size());
  // Cannot be refused, because prefix and text were checked together above. It also counts the
  // whole string as one field.
  WriteInt(length);
  std::memcpy(m_send_msg.data() + m_send_msg_body_index, text->data(), text->size());
  m_send_msg_body_index += length;
  return length;
}

// Old bytes stay in the buffer; only the position tells what belongs to the new message. The
// message type is kept too.
void MsgHandler::WriteBegin() {
  m_send_msg_body_index = 0;
  m_write_count = 0;
  m_send_refused = false;
}

bool MsgHandler::Send(uint32_t netId) {
  if (m_send_refused) {
    engine::Debug::LogError("LL_ERROR: MsgHandler::Send refused, a field did not fit:msg_type[" +
                            std::to_string(m_send_msg_type) + "]");
    return false;
  }
  NetworkManager* manager = NetworkManager::Singleton();
  if (manager == nullptr) {
    engine::Debug::LogError("LL_ERROR: MsgHandler::Send no network manager");
    return false;
  }
  // The span covers the whole buffer; the body length beside it tells how much was written.
  return manager->send(netId, m_send_msg_type, std::span<const uint8_t>(m_send_msg.data(), MAX_MSG_LENGTH),
                       m_send_msg_body_index);
}

}  // namespace Vesk::OldPrjAdapter
