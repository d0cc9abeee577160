/*
 * Builds a send frame in one buffer: a 3-byte payload gives 7 bytes starting 03 00 00 00, and a
 * payload too long throws before the packet changes.
 */
#include "net/net_send_packet.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace Halcyra {

void NetSendPacket::SetPayload(std::span<const uint8_t> data) {
  if (data.size() > std::numeric_limits<uint32_t>::max())
    throw std::length_error("NetSendPacket: a payload of " + std::to_string(data.size()) +
                            " bytes does not fit the 32-bit length field");
  payloadLength_ = static_cast<uint32_t>(data.size());
  base::ByteWriter writer;
  writer.WriteU32(payloadLength_);
  writer.WriteBytes(data);
  stream_ = writer.TakeBytes();
}

}  // namespace Halcyra
