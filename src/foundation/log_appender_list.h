#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "foundation/log_item.h"

namespace Halcyra {

// The ordered appenders every logger hands its items to (duplicates allowed, registration order).
// Changes copy the list and swap it in, so a thread that is logging keeps walking the list it started
// with: appenders may be added or removed from any thread, even from inside AppendLog.
class LogAppenderList {
 public:
  using Appenders = std::vector<std::shared_ptr<ILogAppender>>;

  // Gives the item to each appender in order; an appender that throws stops the hand-over and the
  // exception reaches the caller.
  void Append(const LogItem& item) const;

  void Add(std::shared_ptr<ILogAppender> appender);
  // Removes the first registration of the appender; false when it was not registered.
  bool Remove(const ILogAppender* appender);
  void Clear();

  std::shared_ptr<const Appenders> Snapshot() const;

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<const Appenders> appenders_ = std::make_shared<const Appenders>();
};

}  // namespace Halcyra
