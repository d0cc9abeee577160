// Feeds arbitrary bytes to the two readers of outside texts in local notifications: the adapter's
// notification JSON (what "query" lists) and the stamp texts of stamp2date. A notification read back
// must write out and read again to the same record; a stamp must give a date of years 1 to 9999 or a
// clear refusal.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/notification_data.h"
#include "platform/notification_interface.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (std::optional<Halcyra::NotificationData> read = Halcyra::NotificationData::FromJson(text)) {
    std::optional<Halcyra::NotificationData> again = Halcyra::NotificationData::FromJson(read->ToJson());
    if (!again || again->ToJson() != read->ToJson()) std::abort();
  }
  try {
    Halcyra::LocalDateTime date = Halcyra::NotificationInterface::stamp2date(text);
    if (date.year() < Halcyra::LocalDateTime::kMinYear || date.year() > Halcyra::LocalDateTime::kMaxYear)
      std::abort();
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
