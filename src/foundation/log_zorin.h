#pragma once

#include <string>

#include "foundation/log_item.h"

namespace Halcyra {

// Writes log items to the engine console as "[module][time]: message": Debug and Info at info level,
// Warning at warning level, Error and any other severity at error level.
class LogZorin : public ILogAppender {
 public:
  void AppendLog(const LogItem& item) override;

  static std::string FormatLine(const LogItem& item);
};

}  // namespace Halcyra
