/*
 * Queues callbacks and runs them from an AdvanceClocks phase hook, which the first call to
 * Instance() registers.
 */
#include "engine/assets/asset_jobs.h"

#include <exception>

#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace engine {

AssetJobs& AssetJobs::Instance() {
  static AssetJobs jobs;
  return jobs;
}

AssetJobs::AssetJobs() {
  Engine::Instance().AddPhaseHook(FramePhase::AdvanceClocks, [this] { RunDue(); });
}

void AssetJobs::Post(std::function<void()> job) { jobs_.push_back({Time::frameCount(), std::move(job)}); }

void AssetJobs::RunDue() {
  const int frame = Time::frameCount();
  std::vector<Job> due;
  std::vector<Job> later;
  for (Job& job : jobs_) (job.postedInFrame < frame ? due : later).push_back(std::move(job));
  // The queue is settled before any job runs, so a job may post another without disturbing the
  // list being walked.
  jobs_ = std::move(later);
  for (Job& job : due) {
    // A throwing job is logged and the rest still run.
    try {
      job.run();
    } catch (const std::exception& failure) {
      Debug::LogException(failure);
    }
  }
}

}  // namespace engine
