/*
 * Gathers error-level entries as the console writes them and lets the frame loop ask about them
 * later. The mutex guards the count and the context list, so writing and reading may happen on
 * different threads.
 */
#include "run_watch.h"

#include <algorithm>

#include "client/game_manager.h"

namespace halcyra_host {

void RunWatch::Write(const engine::LogEntry& entry) {
  const bool error = entry.type == engine::LogType::Error || entry.type == engine::LogType::Assert ||
                     entry.type == engine::LogType::Exception;
  if (!error) return;
  std::lock_guard lock(mutex_);
  ++errors_;
  // An exception with context id 0 is counted but not remembered, so it cannot be matched to the
  // game manager.
  if (entry.type == engine::LogType::Exception && entry.contextInstanceId != 0)
    exceptionContexts_.push_back(entry.contextInstanceId);
}

int RunWatch::errorCount() const {
  std::lock_guard lock(mutex_);
  return errors_;
}

bool RunWatch::TakeGameFailure() {
  std::vector<int> contexts;
  {
    std::lock_guard lock(mutex_);
    // Swapping empties the list, so each exception is considered by one call only, and the lock is
    // released before the game manager is looked up. Without a game manager the contexts taken
    // here are dropped.
    contexts.swap(exceptionContexts_);
  }
  const Vesk::GameManager* game = Vesk::GameManager::Singleton();
  return game && std::find(contexts.begin(), contexts.end(), game->GetInstanceID()) != contexts.end();
}

}  // namespace halcyra_host
