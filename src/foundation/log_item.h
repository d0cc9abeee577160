#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace Halcyra {

enum class LogSeverity : int32_t { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// "Debug", "Info", "Warning" or "Error"; another value prints as its number.
std::string LogSeverityName(LogSeverity severity);

// One logging call: who logged, how severe, when (local time) and the message, already formatted.
struct LogItem {
  std::string ModuleName;
  LogSeverity Severity = LogSeverity::Debug;
  std::chrono::system_clock::time_point RecordTime;
  std::string Message;
};

// The record time in the general date-and-time form: short date, then long time ("12/31/2026 23:59:07").
std::string FormatRecordTime(std::chrono::system_clock::time_point time);

class ILogAppender {
 public:
  virtual ~ILogAppender() = default;
  virtual void AppendLog(const LogItem& item) = 0;
};

}  // namespace Halcyra
