#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/log_appender_list.h"
#include "foundation/logger.h"

namespace Halcyra {

// The framework's logging registry: one logger per module name and the one appender list they share.
// It starts with no appender, so items are dropped until the host adds one.
class LogSystem {
 public:
  // The logger of the module, made on the first request; any thread. The reference stays valid.
  static Logger& GetLogger(std::string_view moduleName);

  static void AddAppender(std::shared_ptr<ILogAppender> appender);
  static bool RemoveAppender(const ILogAppender* appender);
  static void ClearAppenders();

  static LogAppenderList& Appenders();
};

}  // namespace Halcyra
