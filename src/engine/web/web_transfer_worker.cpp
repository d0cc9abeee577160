#include "engine/web/web_transfer_worker.h"

#include <curl/curl.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

namespace {

constexpr long kMaxRedirects = 10;
constexpr const char* kAllowedProtocols = "http,https";
constexpr const char* kAbortedText = "Request aborted";

std::string TrimLine(const char* data, size_t size) {
  std::string line(data, size);
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) line.pop_back();
  return line;
}

// The worker's own side of one transfer: the easy handle and what it gathers before publishing.
class ActiveTransfer {
 public:
  explicit ActiveTransfer(std::shared_ptr<WebTransfer> transfer) : transfer_(std::move(transfer)) {}
  ~ActiveTransfer() {
    if (file_ != nullptr) std::fclose(file_);
    if (easy_ != nullptr) curl_easy_cleanup(easy_);
    curl_slist_free_all(request_headers_);
  }
  ActiveTransfer(const ActiveTransfer&) = delete;
  ActiveTransfer& operator=(const ActiveTransfer&) = delete;

  CURL* easy() const { return easy_; }
  const std::shared_ptr<WebTransfer>& transfer() const { return transfer_; }

  // Builds the easy handle; false (with the transfer finished) when libcurl refuses it.
  bool Prepare() {
    easy_ = curl_easy_init();
    if (easy_ == nullptr) {
      transfer_->Finish(0, {}, "cannot create a transfer handle");
      return false;
    }
    CURLcode result = Configure();
    if (result != CURLE_OK) {
      transfer_->Finish(0, {}, ErrorText(result));
      return false;
    }
    return true;
  }

  void Complete(CURLcode result) {
    std::optional<std::string> failure = local_error_;
    if (!failure && result != CURLE_OK) failure = ErrorText(result);
    if (!failure) failure = CloseFile();
    long code = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
    transfer_->PublishProgress(downloaded_, std::max(expected_download_, downloaded_), uploaded_, upload_);
    transfer_->Finish(code, std::move(body_), std::move(failure));
  }

  void Abort() { transfer_->Finish(0, {}, std::string(kAbortedText)); }

 private:
  CURLcode Configure() {
    const WebTransferSpec& spec = transfer_->spec();
    error_[0] = '\0';
    CURLcode result = CURLE_OK;
    auto set = [&](CURLoption option, auto value) {
      if (result == CURLE_OK) result = curl_easy_setopt(easy_, option, value);
    };
    set(CURLOPT_ERRORBUFFER, error_);
    set(CURLOPT_URL, spec.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!spec.ca_file.empty()) set(CURLOPT_CAINFO, spec.ca_file.c_str());
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(spec.connect_timeout_ms));
    set(CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(spec.low_speed_limit_bytes));
    set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(spec.low_speed_time_seconds));
    set(CURLOPT_WRITEFUNCTION, &ActiveTransfer::OnBody);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_HEADERFUNCTION, &ActiveTransfer::OnHeader);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &ActiveTransfer::OnProgress);
    set(CURLOPT_XFERINFODATA, this);
    if (spec.range_first) {
      range_ = std::to_string(*spec.range_first) + "-" +
               (spec.range_last ? std::to_string(*spec.range_last) : std::string());
      set(CURLOPT_RANGE, range_.c_str());
    }
    if (spec.method == "HEAD") {
      set(CURLOPT_NOBODY, 1L);
    } else if (spec.method == "POST" || spec.method == "PUT") {
      if (spec.method == "PUT") set(CURLOPT_CUSTOMREQUEST, "PUT");
      set(CURLOPT_POST, 1L);
      set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(spec.upload.size()));
      set(CURLOPT_POSTFIELDS, spec.upload.data());
      // Without the empty "Expect:" large bodies wait a second for a "100 Continue" first.
      request_headers_ = curl_slist_append(request_headers_, "Expect:");
      request_headers_ = curl_slist_append(request_headers_, ("Content-Type: " + spec.content_type).c_str());
      set(CURLOPT_HTTPHEADER, request_headers_);
    }
    return result;
  }

  std::string ErrorText(CURLcode result) const {
    return error_[0] != '\0' ? std::string(error_) : std::string(curl_easy_strerror(result));
  }

  // The file is opened at the first body byte, so a request that fails before answering leaves it untouched.
  bool OpenFile() {
    const auto& path = *transfer_->spec().file;
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) local_error_ = "cannot write " + path.string() + ": " + std::strerror(errno);
    return file_ != nullptr;
  }

  std::optional<std::string> CloseFile() {
    if (!transfer_->spec().file) return std::nullopt;
    if (file_ == nullptr && !OpenFile()) return local_error_;
    int closed = std::fclose(file_);
    file_ = nullptr;
    if (closed != 0) return "cannot write " + transfer_->spec().file->string() + ": " + std::strerror(errno);
    return std::nullopt;
  }

  static size_t OnBody(char* data, size_t, size_t size, void* self_pointer) {
    auto* self = static_cast<ActiveTransfer*>(self_pointer);
    try {
      if (self->transfer_->spec().stream_buffer_bytes) {
        if (!self->transfer_->AppendStream(data, size)) return CURL_WRITEFUNC_PAUSE;
      } else if (self->transfer_->spec().file) {
        if (self->file_ == nullptr && !self->OpenFile()) return 0;
        if (std::fwrite(data, 1, size, self->file_) != size) {
          self->local_error_ = "cannot write " + self->transfer_->spec().file->string() + ": " + std::strerror(errno);
          return 0;
        }
      } else {
        uint64_t cap = self->transfer_->spec().max_body_bytes;
        if (cap != 0 && self->body_.size() + size > cap) {
          self->local_error_ = "response body larger than " + std::to_string(cap) + " bytes";
          return 0;
        }
        self->body_.append(data, size);
      }
    } catch (const std::exception& error) {
      self->local_error_ = error.what();
      return 0;
    }
    self->downloaded_ += size;
    return size;
  }

  static size_t OnHeader(char* data, size_t, size_t size, void* self_pointer) {
    auto* self = static_cast<ActiveTransfer*>(self_pointer);
    std::string line = TrimLine(data, size);
    if (line.rfind("HTTP/", 0) == 0) {
      self->status_line_ = line;
      self->response_headers_.clear();
    } else if (line.empty()) {
      long code = 0;
      curl_easy_getinfo(self->easy_, CURLINFO_RESPONSE_CODE, &code);
      self->transfer_->PublishResponse(code, self->status_line_, self->response_headers_);
    } else if (size_t colon = line.find(':'); colon != std::string::npos) {
      size_t value = line.find_first_not_of(" \t", colon + 1);
      self->response_headers_.emplace_back(line.substr(0, colon),
                                           value == std::string::npos ? std::string() : line.substr(value));
    }
    return size;
  }

  static int OnProgress(void* self_pointer, curl_off_t download_total, curl_off_t, curl_off_t upload_total,
                        curl_off_t upload_now) {
    auto* self = static_cast<ActiveTransfer*>(self_pointer);
    self->expected_download_ = static_cast<uint64_t>(download_total);
    self->uploaded_ = static_cast<uint64_t>(upload_now);
    self->upload_ = static_cast<uint64_t>(upload_total);
    self->transfer_->PublishProgress(self->downloaded_, self->expected_download_, self->uploaded_, self->upload_);
    return 0;
  }

  std::shared_ptr<WebTransfer> transfer_;
  CURL* easy_ = nullptr;
  curl_slist* request_headers_ = nullptr;
  char error_[CURL_ERROR_SIZE];
  std::string range_;
  std::string body_;
  std::FILE* file_ = nullptr;
  std::optional<std::string> local_error_;
  uint64_t downloaded_ = 0;
  uint64_t expected_download_ = 0;
  uint64_t uploaded_ = 0;
  uint64_t upload_ = 0;
  std::string status_line_;
  WebHeaders response_headers_;
};

}  // namespace

struct WebTransferWorker::Impl {
  std::mutex mutex;
  std::vector<std::shared_ptr<WebTransfer>> starts;
  std::vector<std::shared_ptr<WebTransfer>> aborts;
  std::vector<std::shared_ptr<WebTransfer>> resumes;
  bool stopping = false;

  CURLM* multi = nullptr;
  std::map<CURL*, std::unique_ptr<ActiveTransfer>> active;  // worker thread only
  std::thread thread;

  void Run() {
    while (TakeCommands()) {
      int running = 0;
      curl_multi_perform(multi, &running);
      CollectFinished();
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& [easy, transfer] : active) {
      curl_multi_remove_handle(multi, easy);
      transfer->Abort();
    }
    active.clear();
    std::lock_guard lock(mutex);
    for (auto& transfer : starts) transfer->Finish(0, {}, std::string(kAbortedText));
    starts.clear();
  }

  // Starts and aborts what the main thread asked for; false once the worker is stopping.
  bool TakeCommands() {
    std::vector<std::shared_ptr<WebTransfer>> new_starts;
    std::vector<std::shared_ptr<WebTransfer>> new_aborts;
    std::vector<std::shared_ptr<WebTransfer>> new_resumes;
    {
      std::lock_guard lock(mutex);
      if (stopping) return false;
      new_starts.swap(starts);
      new_aborts.swap(aborts);
      new_resumes.swap(resumes);
    }
    for (auto& transfer : new_starts) {
      auto active_transfer = std::make_unique<ActiveTransfer>(std::move(transfer));
      if (!active_transfer->Prepare()) continue;
      CURL* easy = active_transfer->easy();
      curl_multi_add_handle(multi, easy);
      active.emplace(easy, std::move(active_transfer));
    }
    for (const auto& transfer : new_resumes) {
      auto it = Find(transfer);
      if (it != active.end()) curl_easy_pause(it->first, CURLPAUSE_CONT);
    }
    for (const auto& transfer : new_aborts) {
      auto it = Find(transfer);
      if (it == active.end()) continue;
      curl_multi_remove_handle(multi, it->first);
      it->second->Abort();
      active.erase(it);
    }
    return true;
  }

  std::map<CURL*, std::unique_ptr<ActiveTransfer>>::iterator Find(const std::shared_ptr<WebTransfer>& transfer) {
    return std::find_if(active.begin(), active.end(),
                        [&](const auto& entry) { return entry.second->transfer() == transfer; });
  }

  void CollectFinished() {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      CURL* easy = message->easy_handle;
      CURLcode result = message->data.result;
      auto it = active.find(easy);
      curl_multi_remove_handle(multi, easy);
      if (it == active.end()) continue;
      it->second->Complete(result);
      active.erase(it);
    }
  }
};

std::shared_ptr<WebTransferWorker> WebTransferWorker::Instance() {
  static std::shared_ptr<WebTransferWorker> worker = std::make_shared<WebTransferWorker>();
  return worker;
}

WebTransferWorker::WebTransferWorker() : impl_(std::make_unique<Impl>()) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  impl_->multi = curl_multi_init();
  impl_->thread = std::thread([impl = impl_.get()] { impl->Run(); });
}

WebTransferWorker::~WebTransferWorker() {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->stopping = true;
  }
  curl_multi_wakeup(impl_->multi);
  impl_->thread.join();
  curl_multi_cleanup(impl_->multi);
  curl_global_cleanup();
}

void WebTransferWorker::Start(std::shared_ptr<WebTransfer> transfer) {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->starts.push_back(std::move(transfer));
  }
  curl_multi_wakeup(impl_->multi);
}

void WebTransferWorker::Abort(std::shared_ptr<WebTransfer> transfer) {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->aborts.push_back(std::move(transfer));
  }
  curl_multi_wakeup(impl_->multi);
}

void WebTransferWorker::Resume(std::shared_ptr<WebTransfer> transfer) {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->resumes.push_back(std::move(transfer));
  }
  curl_multi_wakeup(impl_->multi);
}

}  // namespace engine
