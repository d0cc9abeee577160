/*
 * Hands out tickets per key and accepts a completion only from the ticket still waiting under that
 * key.
 */
#include "render/async_wait_queue.h"

namespace Vitrel {

AsyncWaitQueue& AsyncWaitQueue::Singleton() {
  static AsyncWaitQueue queue;
  return queue;
}

int AsyncWaitQueue::AsyncStart(const std::string& key) {
  auto [last, first] = lastTickets.try_emplace(key, 0);
  // try_emplace leaves an existing count alone, so a key's tickets run 0, 1, 2.
  if (!first) ++last->second;
  waitQueues[key] = last->second;
  return last->second;
}

bool AsyncWaitQueue::AsyncComplete(const std::string& key, int ticket) {
  auto waiting = waitQueues.find(key);
  if (waiting == waitQueues.end() || waiting->second != ticket) return false;
  waitQueues.erase(waiting);
  return true;
}

}  // namespace Vitrel
