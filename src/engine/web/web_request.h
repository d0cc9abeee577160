#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/web/web_form.h"
#include "engine/web/web_transfer.h"

namespace engine {

class WebTransferWorker;

// One HTTP or HTTPS request, run on the web worker thread once sent. The main thread reads what the
// worker has published so far: transfer done, transport error, response code and headers, error
// text, bytes and progress; the in-memory body once done. As an async operation it completes (isDone,
// progress 1, completion handlers, waiting routines) at the start of the first frame after its
// transfer is done; progress() follows the download progress frame by frame.
//
// Certificates are checked, redirects are followed up to 10 times and only to http or https, and a
// transfer that cannot connect in time or stalls ends as a transport error (host settings
// "web.connectTimeoutSeconds", "web.lowSpeedTimeSeconds", "web.lowSpeedLimitBytesPerSecond"; a CA
// bundle other than the system's in "web.caFile"). A body received into memory that grows past
// "web.maxBodyBytes" (0: no cap) ends the transfer as a transport error. Destroying a request in
// flight aborts it.
class WebRequest : public AsyncOperation {
  struct PrivateTag {};

 public:
  static std::shared_ptr<WebRequest> Get(std::string url);
  // The response body goes into the file, created or replaced at the first byte received; a request
  // that fails before the answer's body leaves the file as it was.
  static std::shared_ptr<WebRequest> GetToFile(std::string url, std::filesystem::path file);
  // The response body is taken piece by piece with ReadBody while it arrives; the transfer waits while
  // buffer_bytes wait unread.
  static std::shared_ptr<WebRequest> GetStreamed(std::string url, size_t buffer_bytes = 4 << 20);
  static std::shared_ptr<WebRequest> Head(std::string url);
  static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form);
  static std::shared_ptr<WebRequest> PostMultipart(std::string url, const std::vector<MultipartSection>& sections);
  static std::shared_ptr<WebRequest> Put(std::string url, std::string data,
                                         std::string content_type = "application/octet-stream");

  WebRequest(PrivateTag, WebTransferSpec spec);
  ~WebRequest() override;
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // Asks for the bytes first to last (inclusive), or from first to the end. Only before Send.
  void SetRange(int64_t first, std::optional<int64_t> last = std::nullopt);
  // Hands the request to the worker; later calls do nothing. Main thread.
  void Send();
  // Ends the request as a transport error "Request aborted" unless it is already done.
  void Abort();

  const std::string& url() const { return spec_.url; }
  const std::string& method() const { return spec_.method; }
  bool IsSent() const { return transfer_ != nullptr; }
  // The worker has finished with the request: every other reader now gives its final value. This is
  // live; the operation's isDone() follows at the start of the next frame.
  bool IsDone() const;
  // No complete answer arrived: no connection, a time-out, a refused redirect, an abort, a bad URL.
  bool IsTransportError() const;
  // An answer arrived with a status of 400 or above.
  bool IsHttpError() const;
  long ResponseCode() const;
  // The transport failure, or the status line of an HTTP error; empty otherwise.
  std::string Error() const;
  uint64_t DownloadedBytes() const;
  // Received bytes over the announced length; 1 once done without a transport error.
  float DownloadProgress() const;
  float UploadProgress() const;
  // The last value of the header in the final response (names compare without case); empty when absent.
  std::string GetResponseHeader(std::string_view name) const;
  WebHeaders ResponseHeaders() const;
  // The body received into memory; empty until done, and for requests into a file or streamed.
  const std::string& Body() const;
  // A streamed request's next body bytes received so far, at most max_bytes. Empty while nothing waits;
  // an empty read after IsDone() was seen true means the whole body has been read.
  std::string ReadBody(size_t max_bytes);

 private:
  friend class PendingWebRequests;

  static std::shared_ptr<WebRequest> Create(WebTransferSpec spec);
  WebTransferState State() const;
  // Brings the async operation up to date with the transfer; true once it completed.
  bool PublishToOperation();

  WebTransferSpec spec_;
  std::shared_ptr<WebTransfer> transfer_;
  std::shared_ptr<WebTransferWorker> worker_;
};

}  // namespace engine
