/*
 * Sends each item to the engine console at a level chosen from its severity. The line leaves the
 * severity out, since the console level already carries it.
 */
#include "foundation/log_zorin.h"

#include "base/composite_format.h"
#include "engine/core/console.h"

namespace Halcyra {

void LogZorin::AppendLog(const LogItem& item) {
  std::string line = FormatLine(item);
  switch (item.Severity) {
    case LogSeverity::Debug:
    case LogSeverity::Info:
      engine::Debug::Log(std::move(line));
      break;
    case LogSeverity::Warning:
      engine::Debug::LogWarning(std::move(line));
      break;
    // Severities outside the enumeration land here too, so they show up as errors.
    default:
      engine::Debug::LogError(std::move(line));
      break;
  }
}

std::string LogZorin::FormatLine(const LogItem& item) {
  return base::Format("[{0}][{1}]: {2}", item.ModuleName, FormatRecordTime(item.RecordTime), item.Message);
}

}  // namespace Halcyra
