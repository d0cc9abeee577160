/*
 * Runs web requests in the background and brings their results to the main thread. Factory methods
 * fill a WebTransferSpec; Send adds the host settings, hands a transfer to the worker and
 * registers the request with PendingWebRequests. That list is walked in the AdvanceClocks phase to
 * pass on progress or complete the operation, while the readers query the transfer directly. A set
 * transfer_ doubles as the sent flag.
 */
#include "engine/web/web_request.h"

#include <algorithm>
#include <cctype>

#include "base/host_config.h"
#include "engine/core/engine.h"
#include "engine/core/main_thread.h"
#include "engine/web/web_transfer_worker.h"

namespace engine {

namespace {

constexpr double kDefaultConnectTimeoutSeconds = 30;
constexpr int64_t kDefaultLowSpeedTimeSeconds = 60;
constexpr int64_t kDefaultLowSpeedLimitBytesPerSecond = 1;
constexpr int64_t kDefaultMaxBodyBytes = int64_t{64} << 20;

bool SameName(std::string_view a, std::string_view b) {
  // With both ends given, std::equal also refuses names of different length; unsigned char keeps
  // std::tolower within its valid range.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

WebTransferSpec Spec(std::string url, std::string method) {
  WebTransferSpec spec;
  spec.url = std::move(url);
  spec.method = std::move(method);
  return spec;
}

WebTransferSpec UploadSpec(std::string url, std::string method, EncodedBody body) {
  WebTransferSpec spec = Spec(std::move(url), std::move(method));
  spec.upload = std::move(body.bytes);
  spec.content_type = std::move(body.content_type);
  return spec;
}

}  // namespace

// The sent requests whose operation has not completed yet, brought up to date at the start of each frame.
class PendingWebRequests {
 public:
  static PendingWebRequests& Instance() {
    static PendingWebRequests pending;
    return pending;
  }

  void Add(const std::shared_ptr<WebRequest>& request) {
    if (!hooked_) {
      // The hook goes in with the first request and stays; it can hold this because the instance
      // is a function-local static.
      Engine::Instance().AddPhaseHook(FramePhase::AdvanceClocks, [this] { PublishAll(); });
      hooked_ = true;
    }
    requests_.push_back(request);
  }

 private:
  void PublishAll() {
    std::vector<std::weak_ptr<WebRequest>> current;
    // Emptied before the walk because completing a request may run handlers that send new ones;
    // their Add then fills requests_ and not the vector being iterated.
    current.swap(requests_);
    for (const auto& weak : current) {
      // The list holds weak references only, so it does not keep a dropped request alive; such an
      // entry is left out from here on.
      std::shared_ptr<WebRequest> request = weak.lock();
      if (request != nullptr && !request->PublishToOperation()) requests_.push_back(request);
    }
  }

  std::vector<std::weak_ptr<WebRequest>> requests_;
  bool hooked_ = false;
};

std::shared_ptr<WebRequest> WebRequest::Create(WebTransferSpec spec) {
  // std::make_shared needs a public constructor, which the private tag type marks as internal;
  // Send and Abort later rely on this shared ownership for shared_from_this.
  return std::make_shared<WebRequest>(PrivateTag{}, std::move(spec));
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  return Create(Spec(std::move(url), "GET"));
}

std::shared_ptr<WebRequest> WebRequest::GetToFile(std::string url, std::filesystem::path file) {
  WebTransferSpec spec = Spec(std::move(url), "GET");
  spec.file = std::move(file);
  return Create(std::move(spec));
}

std::shared_ptr<WebRequest> WebRequest::GetStreamed(std::string url, size_t buffer_bytes) {
  WebTransferSpec spec = Spec(std::move(url), "GET");
  // A size of 0 is raised to 1. That the field is set at all is what marks the request as streamed
  // for ReadBody.
  spec.stream_buffer_bytes = std::max<size_t>(buffer_bytes, 1);
  return Create(std::move(spec));
}

std::shared_ptr<WebRequest> WebRequest::Head(std::string url) {
  return Create(Spec(std::move(url), "HEAD"));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
  return Create(UploadSpec(std::move(url), "POST", form.Encode()));
}

std::shared_ptr<WebRequest> WebRequest::PostMultipart(std::string url, const std::vector<MultipartSection>& sections) {
  return Create(UploadSpec(std::move(url), "POST", EncodeMultipart(sections)));
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string data, std::string content_type) {
  return Create(
      UploadSpec(std::move(url), "PUT", EncodedBody{std::move(content_type), std::move(data)}));
}

WebRequest::WebRequest(PrivateTag, WebTransferSpec spec) : spec_(std::move(spec)) {}

WebRequest::~WebRequest() {
  // worker_ is null when Abort came before Send, but that transfer is already finished, so the
  // worker is not called.
  if (transfer_ != nullptr && !transfer_->IsDone()) worker_->Abort(transfer_);
}

void WebRequest::SetRange(int64_t first, std::optional<int64_t> last) {
  if (IsSent()) return;
  spec_.range_first = first;
  spec_.range_last = last;
}

void WebRequest::Send() {
  ENGINE_ASSERT_MAIN_THREAD("WebRequest::Send");
  if (IsSent()) return;
  const base::HostConfig& config = base::HostConfig::Current();
  // Converts seconds to whole milliseconds, dropping any fraction: the default 30 gives 30000, and
  // 0.0015 gives 1.
  spec_.connect_timeout_ms = static_cast<int64_t>(
      config.GetNumber("web.connectTimeoutSeconds", kDefaultConnectTimeoutSeconds) * 1000);
  spec_.low_speed_time_seconds = config.GetInt("web.lowSpeedTimeSeconds", kDefaultLowSpeedTimeSeconds);
  spec_.low_speed_limit_bytes =
      config.GetInt("web.lowSpeedLimitBytesPerSecond", kDefaultLowSpeedLimitBytesPerSecond);
  spec_.ca_file = config.GetString("web.caFile", "");
  // A negative setting becomes 0, which means no cap; cast directly, it would turn into a huge
  // number. The default is 64 * 2^20 = 67108864 bytes.
  spec_.max_body_bytes = static_cast<uint64_t>(std::max<int64_t>(0, config.GetInt("web.maxBodyBytes", kDefaultMaxBodyBytes)));
  transfer_ = std::make_shared<WebTransfer>(spec_);
  worker_ = WebTransferWorker::Instance();
  worker_->Start(transfer_);
  PendingWebRequests::Instance().Add(std::static_pointer_cast<WebRequest>(shared_from_this()));
}

void WebRequest::Abort() {
  // Nothing was sent, so a transfer is made and finished on the spot without the worker. The
  // pending list can then complete the operation as for other failures, and a later Send does
  // nothing because transfer_ is set.
  if (transfer_ == nullptr) {
    transfer_ = std::make_shared<WebTransfer>(spec_);
    transfer_->Finish(0, {}, std::string("Request aborted"));
    PendingWebRequests::Instance().Add(std::static_pointer_cast<WebRequest>(shared_from_this()));
    return;
  }
  if (!transfer_->IsDone()) worker_->Abort(transfer_);
}

WebTransferState WebRequest::State() const { return transfer_ != nullptr ? transfer_->State() : WebTransferState{}; }

bool WebRequest::IsDone() const { return transfer_ != nullptr && transfer_->IsDone(); }

bool WebRequest::PublishToOperation() {
  // Done includes failures, so the operation completes either way and the error readers tell the
  // outcome.
  if (IsDone()) {
    Complete();
    return true;
  }
  SetProgress(DownloadProgress());
  return false;
}

bool WebRequest::IsTransportError() const { return State().transport_error; }

bool WebRequest::IsHttpError() const {
  WebTransferState state = State();
  return state.done && !state.transport_error && state.response_code >= 400;
}

long WebRequest::ResponseCode() const { return State().response_code; }

std::string WebRequest::Error() const { return State().error; }

uint64_t WebRequest::DownloadedBytes() const { return State().downloaded_bytes; }

float WebRequest::DownloadProgress() const {
  WebTransferState state = State();
  if (state.done && !state.transport_error) return 1.0f;
  // An unknown length reads as 0 until done, which also avoids dividing by zero. Otherwise 50 of
  // 200 bytes give 0.25, and more bytes than announced are held at 1.
  if (state.expected_download_bytes == 0) return 0.0f;
  return std::min(1.0f, static_cast<float>(state.downloaded_bytes) / static_cast<float>(state.expected_download_bytes));
}

float WebRequest::UploadProgress() const {
  WebTransferState state = State();
  if (state.done && !state.transport_error) return 1.0f;
  if (state.upload_bytes == 0) return 0.0f;
  return std::min(1.0f, static_cast<float>(state.uploaded_bytes) / static_cast<float>(state.upload_bytes));
}

std::string WebRequest::GetResponseHeader(std::string_view name) const {
  WebTransferState state = State();
  for (auto it = state.headers.rbegin(); it != state.headers.rend(); ++it) {
    if (SameName(it->first, name)) return it->second;
  }
  return {};
}

WebHeaders WebRequest::ResponseHeaders() const { return State().headers; }

const std::string& WebRequest::Body() const {
  // The function returns a reference, so an unsent request needs a lasting empty string to refer
  // to.
  static const std::string kNone;
  return transfer_ != nullptr ? transfer_->Body() : kNone;
}

std::string WebRequest::ReadBody(size_t max_bytes) {
  if (transfer_ == nullptr || !spec_.stream_buffer_bytes) return {};
  bool resume = false;
  std::string bytes = transfer_->ReadStream(max_bytes, resume);
  // Reading may make room for a transfer that was waiting on a full buffer; the worker is told to
  // go on only when ReadStream asks for it.
  if (resume) worker_->Resume(transfer_);
  return bytes;
}

}  // namespace engine
