#pragma once

#include <functional>
#include <vector>

namespace engine {

// Asynchronous asset work (bundle opens, asset loads, unloading unused assets) runs on the main thread
// at the start of a later frame: a job runs in the first frame that begins after the one it was posted
// in, so its operation is never done in the frame that started it.
class AssetJobs {
 public:
  static AssetJobs& Instance();

  void Post(std::function<void()> job);
  std::size_t pending() const { return jobs_.size(); }

 private:
  struct Job {
    int postedInFrame;
    std::function<void()> run;
  };

  AssetJobs();
  void RunDue();

  std::vector<Job> jobs_;
};

}  // namespace engine
