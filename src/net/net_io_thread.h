#pragma once

#include <thread>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>

namespace Vesk {

// The one thread on which every socket completion of the game connections runs. Socket objects are
// touched only from handlers posted to it, so they need no locks of their own.
class NetIoThread {
 public:
  NetIoThread();
  ~NetIoThread();
  NetIoThread(const NetIoThread&) = delete;
  NetIoThread& operator=(const NetIoThread&) = delete;

  asio::io_context& context() { return context_; }
  // Ends the thread; handlers not yet run are dropped with the context.
  void Stop();

 private:
  void Run();

  asio::io_context context_;
  asio::executor_work_guard<asio::io_context::executor_type> work_;
  std::thread thread_;
};

}  // namespace Vesk
