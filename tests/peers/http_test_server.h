#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "peers/test_certificates.h"

namespace testing_peers {

// What the server answers on one path. Everything not set answers as a plain 200 with the body.
struct HttpRoute {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // A "Range: bytes=..." request gets 206 with Content-Range, or 416 when it lies past the body.
  bool ranges = false;
  // Waits this long before answering.
  std::chrono::milliseconds delay{0};
  // Sends the headers and this many body bytes, then sends nothing more and keeps the connection open.
  std::optional<size_t> stall_after_bytes;
  // Announces the whole body's Content-Length, sends this many bytes and closes the connection.
  std::optional<size_t> close_after_bytes;

  static HttpRoute Text(std::string body, int status = 200);
  // A 302 (or the given 3xx) pointing at the location.
  static HttpRoute Redirect(std::string location, int status = 302);
};

struct RecordedRequest {
  std::string method;
  std::string target;  // as sent: path and query
  std::string path;    // without the query
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;

  std::string Header(const std::string& lower_case_name) const;
};

// An HTTP/1.1 server on 127.0.0.1 with an ephemeral port, answering from scripted routes on a thread of
// its own and recording every request it reads. One request per connection ("Connection: close").
// Unscripted paths answer 404. Given certificates it speaks HTTPS only.
class HttpTestServer {
 public:
  HttpTestServer();
  explicit HttpTestServer(const TestCertificates& certificates);
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  uint16_t port() const { return port_; }
  // "http://127.0.0.1:<port>" (or https) followed by the path.
  std::string Url(const std::string& path) const;

  void Route(const std::string& path, HttpRoute route);

  std::vector<RecordedRequest> Requests() const;
  size_t RequestCount() const;
  // Stalled answers whose client has closed the connection (given up or aborted).
  size_t StalledConnectionsClosed() const;

  struct Impl;

 private:
  explicit HttpTestServer(const std::optional<TestCertificates>& certificates);

  std::shared_ptr<Impl> impl_;
  uint16_t port_ = 0;
  std::string scheme_ = "http";
};

}  // namespace testing_peers
