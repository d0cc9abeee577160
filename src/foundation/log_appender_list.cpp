/*
 * Keeps the appender list as an immutable vector behind a shared pointer. Add, Remove and Clear
 * build a new vector and swap it in under the mutex, while Append walks a snapshot without holding
 * it.
 */
#include "foundation/log_appender_list.h"

#include <algorithm>

namespace Halcyra {

void LogAppenderList::Append(const LogItem& item) const {
  std::shared_ptr<const Appenders> appenders = Snapshot();
  // The mutex is free here, so an appender may call Add or Remove without deadlock; the snapshot
  // keeps removed appenders alive until the walk ends.
  for (const std::shared_ptr<ILogAppender>& appender : *appenders) appender->AppendLog(item);
}

void LogAppenderList::Add(std::shared_ptr<ILogAppender> appender) {
  if (!appender) return;
  std::lock_guard lock(mutex_);
  auto changed = std::make_shared<Appenders>(*appenders_);
  changed->push_back(std::move(appender));
  appenders_ = std::move(changed);
}

bool LogAppenderList::Remove(const ILogAppender* appender) {
  std::lock_guard lock(mutex_);
  auto found = std::find_if(appenders_->begin(), appenders_->end(),
                            [appender](const std::shared_ptr<ILogAppender>& held) { return held.get() == appender; });
  if (found == appenders_->end()) return false;
  auto changed = std::make_shared<Appenders>(*appenders_);
  // The iterator belongs to the old list, so its offset is carried over to the copy: removing A
  // from [A, B, A] leaves [B, A].
  changed->erase(changed->begin() + (found - appenders_->begin()));
  appenders_ = std::move(changed);
  return true;
}

void LogAppenderList::Clear() {
  std::lock_guard lock(mutex_);
  appenders_ = std::make_shared<const Appenders>();
}

std::shared_ptr<const LogAppenderList::Appenders> LogAppenderList::Snapshot() const {
  std::lock_guard lock(mutex_);
  return appenders_;
}

}  // namespace Halcyra
