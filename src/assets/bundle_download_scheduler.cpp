/*
 * Keeps a list of running download tasks and a first-in, first-out queue of waiting ones. Schedule
 * either starts a task or queues it; a task that ends calls back to free its place, which in turn
 * starts queued ones. The start and finish callbacks run inside these calls.
 */
#include "assets/bundle_download_scheduler.h"

#include <algorithm>
#include <exception>

#include "assets/bundle_load_task.h"
#include "engine/core/console.h"
#include "engine/web/web_request.h"

namespace Halcyra {

void BundleDownloadScheduler::Schedule(const std::shared_ptr<BundleLoadTask>& task) {
  if (static_cast<int64_t>(running_.size()) >= workerCount_) {
    waiting_.push_back(task);
    return;
  }
  Start(task);
}

void BundleDownloadScheduler::OnTaskFinished(BundleLoadTask& task) {
  auto found = std::find_if(running_.begin(), running_.end(),
                            [&](const auto& running) { return running.get() == &task; });
  // The running list may hold the last reference, so this copy keeps the task alive while its URL
  // is read below.
  std::shared_ptr<BundleLoadTask> keep;
  if (found != running_.end()) {
    keep = *found;
    running_.erase(found);
  }
  Announce(downloadFinish_, task.Request() ? task.Request()->url() : std::string());
  // A loop, since a raised worker count can free several places: with 3 left running and the count
  // raised from 4 to 6, three queued tasks start.
  while (static_cast<int64_t>(running_.size()) < workerCount_ && !waiting_.empty()) {
    std::shared_ptr<BundleLoadTask> next = std::move(waiting_.front());
    waiting_.pop_front();
    Start(next);
  }
}

void BundleDownloadScheduler::Start(const std::shared_ptr<BundleLoadTask>& task) {
  // Must come first: it creates the request whose URL is announced below.
  task->StartDownload();
  running_.push_back(task);
  Announce(downloadStart_, task->Request() ? task->Request()->url() : std::string());
}

void BundleDownloadScheduler::Announce(const UrlEvent& event, const std::string& url) {
  for (const auto& handler : *event.Snapshot()) {
    try {
      handler.function(url);
    } catch (...) {
      engine::Debug::LogException(std::current_exception());
    }
  }
}

}  // namespace Halcyra
