/*
 * Stamps each message with the module name and current time and passes it to the shared appenders
 * on the calling thread.
 */
#include "foundation/logger.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Halcyra {

void Logger::Log(LogSeverity severity, std::string_view message) const {
  appenders_.Append(LogItem{moduleName_, severity, std::chrono::system_clock::now(), std::string(message)});
}

void Logger::LogError(const std::exception& failure) const { Log(LogSeverity::Error, DescribeFailure(failure)); }

std::string DescribeFailure(const std::exception& failure) {
  // std::exception is polymorphic, so this names the thrown type, not the base. The demangled
  // buffer comes from malloc, hence free; if demangling fails, the raw name is used.
  const char* mangled = typeid(failure).name();
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                        &std::free);
  std::string type = status == 0 && demangled ? demangled.get() : mangled;
  return type + ": " + failure.what();
}

}  // namespace Halcyra
