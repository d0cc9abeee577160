#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

// What one request sends and where its answer goes; fixed once the request is sent.
struct WebTransferSpec {
  std::string url;
  std::string method = "GET";  // GET, HEAD, POST or PUT
  std::string upload;          // the request body of POST and PUT
  std::string content_type;    // of the request body
  std::optional<std::filesystem::path> file;  // the response body goes here instead of into memory
  // The response body is read piece by piece while it arrives; the transfer pauses while this many
  // bytes wait unread.
  std::optional<size_t> stream_buffer_bytes;
  std::optional<int64_t> range_first;         // "Range: bytes=first-last"
  std::optional<int64_t> range_last;
  // A response body received into memory that grows past this many bytes fails the transfer; 0: no cap.
  uint64_t max_body_bytes = 0;
  // Read from the host settings on the main thread when the request is sent.
  int64_t connect_timeout_ms = 0;
  int64_t low_speed_limit_bytes = 0;
  int64_t low_speed_time_seconds = 0;
  std::string ca_file;
};

// The state of one transfer as the worker thread publishes it; read as a copy under the lock.
struct WebTransferState {
  bool done = false;
  bool transport_error = false;
  long response_code = 0;
  std::string status_line;  // "HTTP/1.1 404 Not Found" of the last response
  std::string error;
  uint64_t downloaded_bytes = 0;
  uint64_t expected_download_bytes = 0;  // 0 while unknown
  uint64_t uploaded_bytes = 0;
  uint64_t upload_bytes = 0;
  WebHeaders headers;  // of the last response, in the order received
};

// One transfer shared by the request (main thread) and the worker thread. The worker writes, the
// request reads; every field crosses under the lock, and the in-memory body is handed over once, when
// the transfer is done, after which the worker no longer touches it.
class WebTransfer {
 public:
  explicit WebTransfer(WebTransferSpec spec) : spec_(std::move(spec)) {}
  WebTransfer(const WebTransfer&) = delete;
  WebTransfer& operator=(const WebTransfer&) = delete;

  const WebTransferSpec& spec() const { return spec_; }

  WebTransferState State() const;
  bool IsDone() const;
  // The in-memory body; empty until the transfer is done.
  const std::string& Body() const;

  // Takes up to max_bytes of the streamed body received so far. Sets resume when the worker paused the
  // transfer for a full buffer and the buffer now has room again.
  std::string ReadStream(size_t max_bytes, bool& resume);

  // Worker thread.
  // Queues streamed body bytes; false (and nothing queued) when the buffer is full: the transfer pauses.
  bool AppendStream(const char* data, size_t size);
  void PublishProgress(uint64_t downloaded, uint64_t expected_download, uint64_t uploaded, uint64_t upload);
  void PublishResponse(long response_code, std::string status_line, WebHeaders headers);
  void Finish(long response_code, std::string body, std::optional<std::string> transport_error);

 private:
  const WebTransferSpec spec_;
  mutable std::mutex mutex_;
  WebTransferState state_;
  std::string body_;
  std::string stream_;
  size_t stream_read_ = 0;
  bool stream_paused_ = false;
};

}  // namespace engine
