#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace Vitrel {

// Lets only the latest asynchronous request of a slot apply its result: each request takes a ticket
// under the slot's key, and a result is applied only while its ticket is the key's latest. A key's
// tickets keep counting up for the whole run, also across completions, so a late result of an old
// request can never match the ticket of a newer one.
class AsyncWaitQueue {
 public:
  static AsyncWaitQueue& Singleton();

  // The key's next ticket (0 for a key never used), which becomes its latest.
  int AsyncStart(const std::string& key);
  // True when the ticket is the key's latest and has not completed; the key then waits no more.
  bool AsyncComplete(const std::string& key, int ticket);

  // Whether a request under the key is waiting, for tests.
  bool IsWaiting(std::string_view key) const { return waitQueues.find(std::string(key)) != waitQueues.end(); }

 private:
  // The latest ticket of each key with a request waiting.
  std::unordered_map<std::string, int> waitQueues;
  // The last ticket given under each key.
  std::unordered_map<std::string, int> lastTickets;
};

}  // namespace Vitrel
