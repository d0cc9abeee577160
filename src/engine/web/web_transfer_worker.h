#pragma once

#include <memory>

#include "engine/web/web_transfer.h"

namespace engine {

// The one thread that runs every web transfer of the process on a libcurl multi handle. The main
// thread hands transfers in and asks for aborts through a locked queue; the worker publishes each
// transfer's progress and outcome into the transfer itself.
class WebTransferWorker {
 public:
  // The process's worker, started on first use. Requests keep it alive while they run.
  static std::shared_ptr<WebTransferWorker> Instance();

  WebTransferWorker();
  ~WebTransferWorker();
  WebTransferWorker(const WebTransferWorker&) = delete;
  WebTransferWorker& operator=(const WebTransferWorker&) = delete;

  void Start(std::shared_ptr<WebTransfer> transfer);
  // Ends a transfer in flight as a transport error; a finished transfer is left as it is.
  void Abort(std::shared_ptr<WebTransfer> transfer);
  // Continues a streamed transfer that paused for a full buffer.
  void Resume(std::shared_ptr<WebTransfer> transfer);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
