/*
 * Keeps frame handlers in subscription order and runs them. Removing only marks an entry; Compact
 * erases marked entries later, and never during a run, so the indices of the running loop stay
 * valid.
 */
#include "foundation/frame_event_list.h"

#include <algorithm>

namespace Halcyra {

std::shared_ptr<FrameEventList::Entry> FrameEventList::AddEntry(
    std::optional<base::DelegateIdentity> identity, Handler handler) {
  auto entry = std::make_shared<Entry>(Entry{std::move(identity), std::move(handler)});
  entries_.push_back(entry);
  return entry;
}

bool FrameEventList::Remove(const Subscription& subscription) {
  std::shared_ptr<Entry> entry = subscription.entry_.lock();
  // The weak pointer is empty once the entry was compacted away, so removing twice returns false.
  if (!entry || entry->removed) return false;
  MarkRemoved(*entry);
  return true;
}

bool FrameEventList::RemoveIdentity(const base::DelegateIdentity& identity) {
  // Searches backwards to find the latest matching subscription.
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    Entry& entry = **it;
    if (!entry.removed && entry.identity && *entry.identity == identity) {
      MarkRemoved(entry);
      return true;
    }
  }
  return false;
}

void FrameEventList::MarkRemoved(Entry& entry) {
  entry.removed = true;
  ++removed_count_;
  // Of four entries, the third removal compacts (3 > 2).
  if (!running_ && removed_count_ > entries_.size() / 2) Compact();
}

void FrameEventList::Compact() {
  std::erase_if(entries_, [](const std::shared_ptr<Entry>& entry) { return entry->removed; });
  removed_count_ = 0;
}

void FrameEventList::Run(const std::function<void(std::exception_ptr)>& on_failure) {
  // A handler that calls Run again gets no nested run.
  if (running_) return;
  Compact();
  running_ = true;
  // Resets the flag even if on_failure throws.
  struct RunEnd {
    bool& running;
    ~RunEnd() { running = false; }
  } run_end{running_};
  const size_t subscribed = entries_.size();
  for (size_t i = 0; i < subscribed; ++i) {
    // The copy keeps the entry reachable when a handler's Add reallocates the vector.
    std::shared_ptr<Entry> entry = entries_[i];
    if (entry->removed) continue;
    try {
      entry->handler();
    } catch (...) {
      on_failure(std::current_exception());
    }
  }
}

}  // namespace Halcyra
