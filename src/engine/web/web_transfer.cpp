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
