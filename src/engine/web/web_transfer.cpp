#include "engine/web/web_transfer.h"

namespace engine {

WebTransferState WebTransfer::State() const {
  std::lock_guard lock(mutex_);
  return state_;
}

bool WebTransfer::IsDone() const {
  std::lock_guard lock(mutex_);
  return state_.done;
}

const std::string& WebTransfer::Body() const {
  static const std::string kNone;
  std::lock_guard lock(mutex_);
  return state_.done ? body_ : kNone;
}

std::string WebTransfer::ReadStream(size_t max_bytes, bool& resume) {
  std::lock_guard lock(mutex_);
  std::string taken = stream_.substr(stream_read_, max_bytes);
  stream_read_ += taken.size();
  if (stream_read_ == stream_.size()) {
    stream_.clear();
    stream_read_ = 0;
  }
  resume = stream_paused_ && stream_.size() - stream_read_ < *spec_.stream_buffer_bytes;
  if (resume) stream_paused_ = false;
  return taken;
}

bool WebTransfer::AppendStream(const char* data, size_t size) {
  std::lock_guard lock(mutex_);
  if (stream_.size() - stream_read_ >= *spec_.stream_buffer_bytes) {
    stream_paused_ = true;
    return false;
  }
  if (stream_read_ > 0) {
    stream_.erase(0, stream_read_);
    stream_read_ = 0;
  }
  stream_.append(data, size);
  return true;
}

void WebTransfer::PublishProgress(uint64_t downloaded, uint64_t expected_download, uint64_t uploaded,
                                  uint64_t upload) {
  std::lock_guard lock(mutex_);
  state_.downloaded_bytes = downloaded;
  state_.expected_download_bytes = expected_download;
  state_.uploaded_bytes = uploaded;
  state_.upload_bytes = upload;
}

void WebTransfer::PublishResponse(long response_code, std::string status_line, WebHeaders headers) {
  std::lock_guard lock(mutex_);
  state_.response_code = response_code;
  state_.status_line = std::move(status_line);
  state_.headers = std::move(headers);
}

void WebTransfer::Finish(long response_code, std::string body, std::optional<std::string> transport_error) {
  std::lock_guard lock(mutex_);
  if (state_.done) return;
  state_.response_code = response_code;
  if (transport_error) {
    state_.transport_error = true;
    state_.error = std::move(*transport_error);
  } else if (response_code >= 400) {
    state_.error = state_.status_line.empty() ? "HTTP " + std::to_string(response_code) : state_.status_line;
  }
  body_ = std::move(body);
  state_.done = true;
}

}  // namespace engine
