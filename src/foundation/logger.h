#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "base/composite_format.h"
#include "foundation/log_appender_list.h"
#include "foundation/log_item.h"

namespace Halcyra {

// A module's named logger. Each call makes one LogItem (module name, severity, local time, message)
// and hands it to the shared appender list; no severity is filtered here. Format overloads fill
// "{0}", "{1}", ... from the arguments and throw base::FormatError on a mismatch before any appender
// runs. Callable from any thread. Made only by LogSystem.
class Logger {
 public:
  const std::string& moduleName() const { return moduleName_; }

  void Log(LogSeverity severity, std::string_view message) const;
  template <typename... Args>
    requires(sizeof...(Args) > 0)
  void Log(LogSeverity severity, std::string_view format, const Args&... args) const {
    Log(severity, std::string_view(base::Format(format, args...)));
  }

  void LogDebug(std::string_view message) const { Log(LogSeverity::Debug, message); }
  void LogInfo(std::string_view message) const { Log(LogSeverity::Info, message); }
  void LogWarning(std::string_view message) const { Log(LogSeverity::Warning, message); }
  void LogError(std::string_view message) const { Log(LogSeverity::Error, message); }
  template <typename... Args>
    requires(sizeof...(Args) > 0)
  void LogDebug(std::string_view format, const Args&... args) const {
    Log(LogSeverity::Debug, format, args...);
  }
  template <typename... Args>
    requires(sizeof...(Args) > 0)
  void LogInfo(std::string_view format, const Args&... args) const {
    Log(LogSeverity::Info, format, args...);
  }
  template <typename... Args>
    requires(sizeof...(Args) > 0)
  void LogWarning(std::string_view format, const Args&... args) const {
    Log(LogSeverity::Warning, format, args...);
  }
  template <typename... Args>
    requires(sizeof...(Args) > 0)
  void LogError(std::string_view format, const Args&... args) const {
    Log(LogSeverity::Error, format, args...);
  }
  // Logs a failure's full description at Error: its type and its message.
  void LogError(const std::exception& failure) const;

 private:
  friend class LogSystem;
  Logger(std::string moduleName, const LogAppenderList& appenders)
      : moduleName_(std::move(moduleName)), appenders_(appenders) {}

  std::string moduleName_;
  const LogAppenderList& appenders_;
};

// A failure's type and message, "std::runtime_error: text".
std::string DescribeFailure(const std::exception& failure);

}  // namespace Halcyra
