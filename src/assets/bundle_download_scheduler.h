#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/delegate.h"

namespace Halcyra {

class BundleLoadTask;

// Runs at most WorkerCount bundle downloads at once; the others wait in the order they were asked for.
// Each start and each finish is announced with the download's URL. Main thread only.
class BundleDownloadScheduler {
 public:
  using UrlEvent = base::Delegate<void(const std::string&)>;

  int32_t WorkerCount() const { return workerCount_; }
  // Takes effect at the next Schedule or finish; 0 or less starts nothing new.
  void SetWorkerCount(int32_t count) { workerCount_ = count; }

  base::DelegateToken AddDownloadStart(UrlEvent::Function callback) {
    return downloadStart_.Add(std::move(callback));
  }
  bool RemoveDownloadStart(base::DelegateToken token) { return downloadStart_.Remove(token); }
  base::DelegateToken AddDownloadFinish(UrlEvent::Function callback) {
    return downloadFinish_.Add(std::move(callback));
  }
  bool RemoveDownloadFinish(base::DelegateToken token) { return downloadFinish_.Remove(token); }

  // Starts the task's download now, or queues it while every worker is busy.
  void Schedule(const std::shared_ptr<BundleLoadTask>& task);
  // Called by a task whose download ended, well or not: frees its place and starts queued downloads.
  void OnTaskFinished(BundleLoadTask& task);

  size_t RunningCount() const { return running_.size(); }
  size_t WaitingCount() const { return waiting_.size(); }

 private:
  void Start(const std::shared_ptr<BundleLoadTask>& task);
  // A failing callback is logged; the other callbacks and the scheduling go on.
  static void Announce(const UrlEvent& event, const std::string& url);

  int32_t workerCount_ = 4;
  std::deque<std::shared_ptr<BundleLoadTask>> waiting_;
  std::vector<std::shared_ptr<BundleLoadTask>> running_;
  UrlEvent downloadStart_;
  UrlEvent downloadFinish_;
};

}  // namespace Halcyra
