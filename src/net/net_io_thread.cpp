/*
 * Runs an asio context on a thread of its own, which the work guard keeps from running out of work
 * while no operation is pending, until Stop ends and joins it.
 */
#include "net/net_io_thread.h"

#include <exception>

#include "engine/core/console.h"

namespace Vesk {

NetIoThread::NetIoThread() : work_(asio::make_work_guard(context_)), thread_([this] { Run(); }) {}

NetIoThread::~NetIoThread() { Stop(); }

void NetIoThread::Stop() {
  if (!thread_.joinable()) return;
  work_.reset();
  context_.stop();
  thread_.join();
}

// A throwing handler leaves run() without stopping the context, so the loop logs the exception and
// goes on with the remaining handlers.
void NetIoThread::Run() {
  while (!context_.stopped()) {
    try {
      context_.run();
    } catch (const std::exception& error) {
      engine::Debug::LogException(error);
    }
  }
}

}  // namespace Vesk
