/*
 * Owns the table of loggers by module name and the single appender list, both made on first use.
 * Each logger keeps a reference to that list, so a change of appenders reaches existing loggers
 * too.
 */
#include "foundation/log_system.h"

#include <map>
#include <mutex>

namespace Halcyra {

namespace {

struct LoggerTable {
  std::mutex mutex;
  std::map<std::string, std::unique_ptr<Logger>, std::less<>> loggers;
};

LoggerTable& Table() {
  static LoggerTable table;
  return table;
}

}  // namespace

LogAppenderList& LogSystem::Appenders() {
  static LogAppenderList appenders;
  return appenders;
}

Logger& LogSystem::GetLogger(std::string_view moduleName) {
  // Fetched before the table, so the list is built first and destroyed last, outliving the loggers
  // that refer to it.
  LogAppenderList& appenders = Appenders();
  LoggerTable& table = Table();
  std::lock_guard lock(table.mutex);
  auto found = table.loggers.find(moduleName);
  if (found == table.loggers.end()) {
    std::string name(moduleName);
    // Plain new is needed because the constructor is private and open to this class, not to
    // make_unique.
    found = table.loggers.emplace(name, std::unique_ptr<Logger>(new Logger(name, appenders))).first;
  }
  return *found->second;
}

void LogSystem::AddAppender(std::shared_ptr<ILogAppender> appender) { Appenders().Add(std::move(appender)); }

bool LogSystem::RemoveAppender(const ILogAppender* appender) { return Appenders().Remove(appender); }

void LogSystem::ClearAppenders() { Appenders().Clear(); }

}  // namespace Halcyra
