#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/vector3.h"

namespace engine {

class Object;

// The numbers are those the log-message notification reports.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);

struct LogEntry {
  LogType type = LogType::Log;
  std::string message;
  std::string stackTrace;
  int contextInstanceId = 0;  // 0 without a context object
};

// Receives every entry at once, on the thread that logged it.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(const LogEntry& entry) = 0;
};

// Writes "[Type] message" lines to stderr, dropping entries less severe than its threshold.
class StderrSink : public LogSink {
 public:
  // Severity order: Log < Warning < Assert, Error, Exception.
  explicit StderrSink(LogType leastSevere = LogType::Log);
  void Write(const LogEntry& entry) override;

 private:
  int threshold_;
};

// Keeps every entry, for tests.
class CaptureSink : public LogSink {
 public:
  void Write(const LogEntry& entry) override;
  std::vector<LogEntry> entries() const;
  // Messages of the given type, in order.
  std::vector<std::string> messages(LogType type) const;
  bool Contains(std::string_view text) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogEntry> entries_;
};

// The engine console. Logging works from any thread; sinks see each entry at once, while the
// log-message subscribers are called on the main thread only: entries logged on other threads reach
// them at the start of the next frame.
class Console {
 public:
  using Handler = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

  static Console& Instance();

  void Write(LogType type, std::string message, const Object* context = nullptr, std::string stackTrace = {});

  void AddSink(std::shared_ptr<LogSink> sink);
  void RemoveSink(const std::shared_ptr<LogSink>& sink);

  // Main thread. Returns an id for RemoveLogHandler.
  int AddLogHandler(Handler handler);
  void RemoveLogHandler(int id);

  // Main thread: hands the entries logged on other threads to the subscribers (the engine does this
  // once a frame).
  void DeliverPending();

 private:
  Console() = default;
  void Notify(const LogEntry& entry);

  std::mutex sinksMutex_;
  std::vector<std::shared_ptr<LogSink>> sinks_;
  std::mutex pendingMutex_;
  std::vector<LogEntry> pending_;
  std::vector<std::pair<int, std::shared_ptr<Handler>>> handlers_;
  int nextHandlerId_ = 1;
  bool notifying_ = false;
};

// The logging calls of game code.
class Debug {
 public:
  static void Log(std::string message, const Object* context = nullptr);
  static void LogWarning(std::string message, const Object* context = nullptr);
  static void LogError(std::string message, const Object* context = nullptr);
  // Logs "Assertion failed: <message>" at assertion level when the condition is false.
  static void Assert(bool condition, std::string message, const Object* context = nullptr);
  // Logs "<exception type>: <what>" at exception level.
  static void LogException(const std::exception& error, const Object* context = nullptr);
  static void LogException(std::exception_ptr error, const Object* context = nullptr);

  // A line of the scene view in world space. Nothing draws it: the lines of the current frame are
  // kept for tests and tools to read, and forgotten when the next frame begins. Main thread.
  struct Line {
    Vector3 start;
    Vector3 end;
    Color color;
  };
  static void DrawLine(Vector3 start, Vector3 end, Color color = Color(1, 1, 1, 1));
  static std::vector<Line> lines();
};

}  // namespace engine
