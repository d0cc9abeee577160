#pragma once

#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

namespace Vesk {

// A connect or disconnect report of a socket client, waiting for the network manager's dispatch.
struct ConnectEvent {
  enum class Event { Connect = 0, Disconnect = 1 };
  Event eve = Event::Connect;
  bool suc = false;
  uint32_t conHandle = 0;
  uint32_t netId = 0;
};

// The manager's event list, shared with its clients so that a report from the I/O thread after the
// manager's teardown finds the list detached and is dropped.
class ConnectEventList {
 public:
  void Append(const ConnectEvent& event) {
    std::lock_guard lock(mutex_);
    if (attached_) events_.push_back(event);
  }
  std::vector<ConnectEvent> Take() {
    std::lock_guard lock(mutex_);
    return std::exchange(events_, {});
  }
  void Detach() {
    std::lock_guard lock(mutex_);
    attached_ = false;
    events_.clear();
  }

 private:
  std::mutex mutex_;
  bool attached_ = true;
  std::vector<ConnectEvent> events_;
};

}  // namespace Vesk
