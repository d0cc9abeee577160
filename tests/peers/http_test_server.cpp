#include "peers/http_test_server.h"

#include <algorithm>
#include <asio.hpp>
#include <asio/ssl.hpp>
#include <cctype>
#include <istream>
#include <sstream>
#include <thread>

namespace testing_peers {

HttpRoute HttpRoute::Text(std::string body, int status) {
  HttpRoute route;
  route.status = status;
  route.body = std::move(body);
  return route;
}

HttpRoute HttpRoute::Redirect(std::string location, int status) {
  HttpRoute route;
  route.status = status;
  route.headers.emplace_back("Location", std::move(location));
  return route;
}

std::string RecordedRequest::Header(const std::string& lower_case_name) const {
  auto it = headers.find(lower_case_name);
  return it == headers.end() ? std::string() : it->second;
}

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string Trim(const std::string& text) {
  size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

const char* ReasonPhrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 416: return "Range Not Satisfiable";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
  }
}

struct ByteRange {
  size_t first = 0;
  size_t last = 0;  // inclusive
};

enum class RangeAnswer { kWhole, kPartial, kUnsatisfiable };

// Reads a single "bytes=first-last", "bytes=first-" or "bytes=-suffix"; anything else gets the whole body.
RangeAnswer ParseRange(const std::string& header, size_t size, ByteRange& range) {
  const std::string prefix = "bytes=";
  if (header.rfind(prefix, 0) != 0 || header.find(',') != std::string::npos) return RangeAnswer::kWhole;
  std::string spec = Trim(header.substr(prefix.size()));
  size_t dash = spec.find('-');
  if (dash == std::string::npos) return RangeAnswer::kWhole;
  std::string first_text = spec.substr(0, dash);
  std::string last_text = spec.substr(dash + 1);
  auto is_number = [](const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
  };
  if (first_text.empty()) {
    if (!is_number(last_text)) return RangeAnswer::kWhole;
    size_t suffix = std::stoull(last_text);
    if (suffix == 0 || size == 0) return RangeAnswer::kUnsatisfiable;
    range.first = size - std::min(suffix, size);
    range.last = size - 1;
    return RangeAnswer::kPartial;
  }
  if (!is_number(first_text) || (!last_text.empty() && !is_number(last_text))) return RangeAnswer::kWhole;
  if (size == 0) return RangeAnswer::kUnsatisfiable;
  range.first = std::stoull(first_text);
  range.last = last_text.empty() ? size - 1 : std::min<size_t>(std::stoull(last_text), size - 1);
  if (range.first >= size || range.last < range.first) return RangeAnswer::kUnsatisfiable;
  return RangeAnswer::kPartial;
}

}  // namespace

struct HttpTestServer::Impl {
  asio::io_context io;
  asio::ip::tcp::acceptor acceptor{io};
  std::optional<asio::ssl::context> tls;
  std::thread thread;

  mutable std::mutex mutex;
  std::map<std::string, HttpRoute> routes;
  std::vector<RecordedRequest> requests;
  size_t stalled_closed = 0;

  void Accept();
  HttpRoute RouteFor(const std::string& path) const {
    std::lock_guard lock(mutex);
    auto it = routes.find(path);
    return it == routes.end() ? HttpRoute::Text("not found", 404) : it->second;
  }
  void Record(RecordedRequest request) {
    std::lock_guard lock(mutex);
    requests.push_back(std::move(request));
  }
};

namespace {

// One connection over a plain socket or a TLS stream.
template <class Stream>
class Connection : public std::enable_shared_from_this<Connection<Stream>> {
 public:
  Connection(Stream stream, HttpTestServer::Impl& server)
      : socket_(std::move(stream)), timer_(socket_.get_executor()), server_(server) {}

  void Handshake() {
    auto self = this->shared_from_this();
    socket_.async_handshake(asio::ssl::stream_base::server, [self](std::error_code error) {
      if (!error) self->Start();
    });
  }

  void Start() {
    auto self = this->shared_from_this();
    asio::async_read_until(socket_, buffer_, "\r\n\r\n", [self](std::error_code error, size_t header_bytes) {
      if (!error) self->OnHeaders(header_bytes);
    });
  }

 private:
  void OnHeaders(size_t header_bytes) {
    std::string head(asio::buffers_begin(buffer_.data()), asio::buffers_begin(buffer_.data()) + header_bytes);
    buffer_.consume(header_bytes);
    std::istringstream lines(head);
    std::string line;
    std::getline(lines, line);
    std::istringstream request_line(line);
    request_line >> request_.method >> request_.target;
    request_.path = request_.target.substr(0, request_.target.find('?'));
    while (std::getline(lines, line)) {
      size_t colon = line.find(':');
      if (colon == std::string::npos) continue;
      request_.headers[Lower(Trim(line.substr(0, colon)))] = Trim(line.substr(colon + 1));
    }
    std::string length = request_.Header("content-length");
    size_t body_size = length.empty() ? 0 : std::stoull(length);
    if (Lower(request_.Header("expect")) == "100-continue") {
      auto self = this->shared_from_this();
      auto reply = std::make_shared<std::string>("HTTP/1.1 100 Continue\r\n\r\n");
      asio::async_write(socket_, asio::buffer(*reply), [self, reply, body_size](std::error_code error, size_t) {
        if (!error) self->ReadBody(body_size);
      });
      return;
    }
    ReadBody(body_size);
  }

  void ReadBody(size_t body_size) {
    size_t buffered = std::min(buffer_.size(), body_size);
    auto self = this->shared_from_this();
    asio::async_read(socket_, buffer_, asio::transfer_exactly(body_size - buffered),
                     [self, body_size](std::error_code error, size_t) {
                       if (error) return;
                       self->request_.body.assign(asio::buffers_begin(self->buffer_.data()),
                                                  asio::buffers_begin(self->buffer_.data()) + body_size);
                       self->buffer_.consume(body_size);
                       self->OnRequest();
                     });
  }

  void OnRequest() {
    route_ = server_.RouteFor(request_.path);
    server_.Record(request_);
    if (route_.delay.count() <= 0) {
      Respond();
      return;
    }
    timer_.expires_after(route_.delay);
    auto self = this->shared_from_this();
    timer_.async_wait([self](std::error_code error) {
      if (!error) self->Respond();
    });
  }

  void Respond() {
    int status = route_.status;
    std::string content = route_.body;
    std::vector<std::pair<std::string, std::string>> headers = route_.headers;
    std::string range_header = request_.Header("range");
    if (route_.ranges && !range_header.empty()) {
      ByteRange range;
      switch (ParseRange(range_header, route_.body.size(), range)) {
        case RangeAnswer::kWhole:
          break;
        case RangeAnswer::kPartial:
          status = 206;
          content = route_.body.substr(range.first, range.last - range.first + 1);
          headers.emplace_back("Content-Range", "bytes " + std::to_string(range.first) + "-" +
                                                    std::to_string(range.last) + "/" +
                                                    std::to_string(route_.body.size()));
          break;
        case RangeAnswer::kUnsatisfiable:
          status = 416;
          content.clear();
          headers.emplace_back("Content-Range", "bytes */" + std::to_string(route_.body.size()));
          break;
      }
    }
    if (route_.ranges) headers.emplace_back("Accept-Ranges", "bytes");

    std::ostringstream head;
    head << "HTTP/1.1 " << status << ' ' << ReasonPhrase(status) << "\r\n";
    for (const auto& [name, value] : headers) head << name << ": " << value << "\r\n";
    head << "Content-Length: " << content.size() << "\r\nConnection: close\r\n\r\n";

    size_t body_bytes = request_.method == "HEAD" ? 0 : content.size();
    if (route_.stall_after_bytes) body_bytes = std::min(body_bytes, *route_.stall_after_bytes);
    if (route_.close_after_bytes) body_bytes = std::min(body_bytes, *route_.close_after_bytes);
    reply_ = head.str() + content.substr(0, body_bytes);

    auto self = this->shared_from_this();
    asio::async_write(socket_, asio::buffer(reply_), [self](std::error_code error, size_t) {
      if (error) return;
      if (self->route_.stall_after_bytes) {
        self->WaitForPeerToClose();
        return;
      }
      std::error_code ignored;
      self->socket_.lowest_layer().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
      self->socket_.lowest_layer().close(ignored);
    });
  }

  // A stalled answer keeps the connection open until the client gives up or the server stops.
  void WaitForPeerToClose() {
    auto self = this->shared_from_this();
    socket_.async_read_some(asio::buffer(drain_), [self](std::error_code error, size_t) {
      if (!error) {
        self->WaitForPeerToClose();
        return;
      }
      std::lock_guard lock(self->server_.mutex);
      ++self->server_.stalled_closed;
    });
  }

  Stream socket_;
  asio::steady_timer timer_;
  HttpTestServer::Impl& server_;
  asio::streambuf buffer_;
  RecordedRequest request_;
  HttpRoute route_;
  std::string reply_;
  char drain_[512];
};

}  // namespace

void HttpTestServer::Impl::Accept() {
  acceptor.async_accept([this](std::error_code error, asio::ip::tcp::socket socket) {
    if (error) return;
    if (tls) {
      using TlsStream = asio::ssl::stream<asio::ip::tcp::socket>;
      std::make_shared<Connection<TlsStream>>(TlsStream(std::move(socket), *tls), *this)->Handshake();
    } else {
      std::make_shared<Connection<asio::ip::tcp::socket>>(std::move(socket), *this)->Start();
    }
    Accept();
  });
}

HttpTestServer::HttpTestServer() : HttpTestServer(std::nullopt) {}

HttpTestServer::HttpTestServer(const TestCertificates& certificates) : HttpTestServer(std::optional(certificates)) {}

HttpTestServer::HttpTestServer(const std::optional<TestCertificates>& certificates) : impl_(std::make_shared<Impl>()) {
  if (certificates) {
    impl_->tls.emplace(asio::ssl::context::tls_server);
    impl_->tls->use_certificate_chain_file(certificates->server_certificate.string());
    impl_->tls->use_private_key_file(certificates->server_key.string(), asio::ssl::context::pem);
    scheme_ = "https";
  }
  asio::ip::tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
  impl_->acceptor.open(endpoint.protocol());
  impl_->acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true));
  impl_->acceptor.bind(endpoint);
  impl_->acceptor.listen();
  port_ = impl_->acceptor.local_endpoint().port();
  impl_->Accept();
  impl_->thread = std::thread([impl = impl_.get()] { impl->io.run(); });
}

HttpTestServer::~HttpTestServer() {
  impl_->io.stop();
  impl_->thread.join();
}

std::string HttpTestServer::Url(const std::string& path) const {
  return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
}

void HttpTestServer::Route(const std::string& path, HttpRoute route) {
  std::lock_guard lock(impl_->mutex);
  impl_->routes[path] = std::move(route);
}

std::vector<RecordedRequest> HttpTestServer::Requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests;
}

size_t HttpTestServer::StalledConnectionsClosed() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->stalled_closed;
}

size_t HttpTestServer::RequestCount() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests.size();
}

}  // namespace testing_peers
