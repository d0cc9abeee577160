/*
 * Passes each log entry to the sinks on the logging thread, then to the handlers on the main
 * thread. Entries from other threads, or logged while a handler runs, wait in pending_ until
 * DeliverPending. Sinks and pending entries have separate locks, and neither is held while a sink
 * or handler is called. The Debug functions build the message text and go through Console::Write.
 */
#include "engine/core/console.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "engine/core/main_thread.h"
#include "engine/core/object.h"

namespace engine {
namespace {

// The enum's numbers do not follow severity (Warning is 2, Log is 3), so they are mapped here.
// With a Warning threshold of 1, Log (0) is dropped and Error (2) passes.
int Severity(LogType type) {
  switch (type) {
    case LogType::Log:
      return 0;
    case LogType::Warning:
      return 1;
    default:
      return 2;
  }
}

std::string TypeNameOf(const std::exception& error) {
  // typeid on a reference to a polymorphic class gives the thrown object's actual type, not
  // std::exception.
  const char* mangled = typeid(error).name();
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
  // the mangled name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                   std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

}  // namespace

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error:
      return "Error";
    case LogType::Assert:
      return "Assert";
    case LogType::Warning:
      return "Warning";
    case LogType::Log:
      return "Log";
    case LogType::Exception:
      return "Exception";
  }
  // Reached only for a value outside the enum.
  return "Log";
}

StderrSink::StderrSink(LogType leastSevere) : threshold_(Severity(leastSevere)) {}

void StderrSink::Write(const LogEntry& entry) {
  if (Severity(entry.type) < threshold_) return;
  std::fprintf(stderr, "[%s] %s\n", LogTypeName(entry.type), entry.message.c_str());
  if (!entry.stackTrace.empty()) std::fprintf(stderr, "%s\n", entry.stackTrace.c_str());
}

void CaptureSink::Write(const LogEntry& entry) {
  std::lock_guard lock(mutex_);
  entries_.push_back(entry);
}

// Returns a copy, so the caller can read it while other threads go on logging.
std::vector<LogEntry> CaptureSink::entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

std::vector<std::string> CaptureSink::messages(LogType type) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> found;
  for (const auto& entry : entries_) {
    if (entry.type == type) found.push_back(entry.message);
  }
  return found;
}

bool CaptureSink::Contains(std::string_view text) const {
  std::lock_guard lock(mutex_);
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const LogEntry& entry) { return entry.message.find(text) != std::string::npos; });
}

void CaptureSink::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

Console& Console::Instance() {
  static Console console;
  return console;
}

void Console::Write(LogType type, std::string message, const Object* context, std::string stackTrace) {
  // Only the context's id is kept, so a waiting entry never points at an object that has since
  // gone.
  LogEntry entry{type, std::move(message), std::move(stackTrace), context ? context->GetInstanceID() : 0};
  std::vector<std::shared_ptr<LogSink>> sinks;
  {
    std::lock_guard lock(sinksMutex_);
    // Copying the list lets a sink log or change the sinks without locking sinksMutex_ a second
    // time, and keeps a sink removed meanwhile alive until the loop ends.
    sinks = sinks_;
  }
  for (const auto& sink : sinks) sink->Write(entry);
  // The thread test comes first, so notifying_ is read on the main thread only. A main-thread
  // entry can reach the handlers ahead of older entries still waiting from other threads.
  if (IsMainThread() && !notifying_) {
    Notify(entry);
  } else {
    std::lock_guard lock(pendingMutex_);
    pending_.push_back(std::move(entry));
  }
}

void Console::AddSink(std::shared_ptr<LogSink> sink) {
  std::lock_guard lock(sinksMutex_);
  sinks_.push_back(std::move(sink));
}

void Console::RemoveSink(const std::shared_ptr<LogSink>& sink) {
  std::lock_guard lock(sinksMutex_);
  std::erase(sinks_, sink);
}

int Console::AddLogHandler(Handler handler) {
  ENGINE_ASSERT_MAIN_THREAD("Console::AddLogHandler");
  int id = nextHandlerId_++;
  handlers_.emplace_back(id, std::make_shared<Handler>(std::move(handler)));
  return id;
}

void Console::RemoveLogHandler(int id) {
  ENGINE_ASSERT_MAIN_THREAD("Console::RemoveLogHandler");
  std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

void Console::DeliverPending() {
  ENGINE_ASSERT_MAIN_THREAD("Console::DeliverPending");
  std::vector<LogEntry> entries;
  {
    std::lock_guard lock(pendingMutex_);
    // The swap releases the lock before handlers run, because a handler that logs takes it again
    // in Write. Such entries land in the emptied pending_ and wait for the next call.
    entries.swap(pending_);
  }
  for (const auto& entry : entries) Notify(entry);
}

// Handlers run from a snapshot, so they may add or remove handlers; one that throws is skipped.
// What a handler logs reaches the handlers at the next frame, not recursively.
void Console::Notify(const LogEntry& entry) {
  // Without handlers the entry is dropped here; a handler added later does not receive it.
  if (handlers_.empty()) return;
  // The copied shared pointers keep a handler alive while it removes itself. A handler removed
  // during the pass still gets this entry.
  auto snapshot = handlers_;
  notifying_ = true;
  for (const auto& [id, handler] : snapshot) {
    try {
      (*handler)(entry.message, entry.stackTrace, entry.type);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "[Exception] log handler failed: %s\n", error.what());
    }
  }
  notifying_ = false;
}

void Debug::Log(std::string message, const Object* context) {
  Console::Instance().Write(LogType::Log, std::move(message), context);
}

void Debug::LogWarning(std::string message, const Object* context) {
  Console::Instance().Write(LogType::Warning, std::move(message), context);
}

void Debug::LogError(std::string message, const Object* context) {
  Console::Instance().Write(LogType::Error, std::move(message), context);
}

void Debug::Assert(bool condition, std::string message, const Object* context) {
  if (!condition) Console::Instance().Write(LogType::Assert, "Assertion failed: " + message, context);
}

void Debug::LogException(const std::exception& error, const Object* context) {
  Console::Instance().Write(LogType::Exception, TypeNameOf(error) + ": " + error.what(), context);
}

void Debug::LogException(std::exception_ptr error, const Object* context) {
  try {
    // Rethrowing is how the type behind the pointer is recovered; the pointer must not be null.
    // Anything not derived from std::exception has no text to report.
    std::rethrow_exception(error);
  } catch (const std::exception& caught) {
    LogException(caught, context);
  } catch (...) {
    Console::Instance().Write(LogType::Exception, "unknown exception", context);
  }
}

}  // namespace engine
