/*
 * Turns a severity and a record time into the text that the appenders put in their lines.
 */
#include "foundation/log_item.h"

#include <ctime>

namespace Halcyra {

std::string LogSeverityName(LogSeverity severity) {
  switch (severity) {
    case LogSeverity::Debug:
      return "Debug";
    case LogSeverity::Info:
      return "Info";
    case LogSeverity::Warning:
      return "Warning";
    case LogSeverity::Error:
      return "Error";
  }
  // Reached only by values outside the enumeration, so a cast 7 gives "7".
  return std::to_string(static_cast<int32_t>(severity));
}

std::string FormatRecordTime(std::chrono::system_clock::time_point time) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  // Fills the caller's own buffer, unlike localtime, so threads that log at once do not share a
  // result.
  localtime_r(&seconds, &local);
  char text[32];
  size_t length = std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
  return std::string(text, length);
}

}  // namespace Halcyra
