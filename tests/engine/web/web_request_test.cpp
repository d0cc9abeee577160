// test-labels: threads
#include "engine/web/web_request.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>

#include "base/host_config.h"
#include "peers/http_test_server.h"
#include "support/bounded_wait.h"
#include "support/temp_dir.h"

namespace {

using engine::WebRequest;
using testing_peers::HttpRoute;
using testing_peers::HttpTestServer;

using testing_support::WaitUntil;

// Runs WebRequest against a local HTTP server and checks status codes, progress, ranges,
// redirects, failures, aborts, downloads to a file, streaming and uploads. A test usually
// registers a route, creates a request for its address, passes it to Finish and then compares the
// request's results with what the server recorded. Finish skips Send for a request already sent
// and returns false when the wait runs out. Tests that look at a transfer in flight call Send
// themselves and use routes that stall. Limits and timeouts come from the shared host
// configuration, so they are set before the request is created.
bool Finish(const std::shared_ptr<WebRequest>& request) {
  if (!request->IsSent()) request->Send();
  return WaitUntil([&] { return request->IsDone(); });
}

// Position i holds the digit i % 10, so Digits(12) is "012345678901". Lost or shifted bytes
// therefore tend to show up in a comparison, which a run of one repeated character would hide.
std::string Digits(size_t count) {
  std::string text;
  for (size_t i = 0; i < count; ++i) text += static_cast<char>('0' + i % 10);
  return text;
}

class WebRequestTest : public ::testing::Test {
 protected:
  // The configuration is shared by the whole process; without clearing it, a timeout or body cap
  // set in one test would carry over to the next.
  void SetUp() override { base::HostConfig::Current().Clear(); }
  void TearDown() override { base::HostConfig::Current().Clear(); }

  HttpTestServer server_;
};

TEST_F(WebRequestTest, StatusCodesAreAnswersNotTransportErrors) {
  struct Case {
    int status;
    bool http_error;
    std::string error;
  };
  // For 404 and 500 the error text is the status line, yet the transfer succeeded and the page
  // sent with the status stays readable.
  for (const Case& c : {Case{200, false, ""}, Case{201, false, ""}, Case{404, true, "HTTP/1.1 404 Not Found"},
                        Case{500, true, "HTTP/1.1 500 Internal Server Error"}}) {
    SCOPED_TRACE(c.status);
    server_.Route("/status", HttpRoute::Text("page " + std::to_string(c.status), c.status));
    auto request = WebRequest::Get(server_.Url("/status"));
    ASSERT_TRUE(Finish(request));
    EXPECT_FALSE(request->IsTransportError());
    EXPECT_EQ(request->ResponseCode(), c.status);
    EXPECT_EQ(request->IsHttpError(), c.http_error);
    EXPECT_EQ(request->Error(), c.error);
    EXPECT_EQ(request->Body(), "page " + std::to_string(c.status));
  }
}

TEST_F(WebRequestTest, GetPublishesBodyHeadersBytesAndProgress) {
  HttpRoute route = HttpRoute::Text(Digits(5000));
  route.headers.emplace_back("X-Bundle-Hash", "abc123");
  server_.Route("/data", route);
  auto request = WebRequest::Get(server_.Url("/data?v=abc123"));
  EXPECT_FALSE(request->IsDone());
  EXPECT_EQ(request->Body(), "");
  ASSERT_TRUE(Finish(request));

  EXPECT_EQ(request->Body(), Digits(5000));
  EXPECT_EQ(request->DownloadedBytes(), 5000u);
  EXPECT_FLOAT_EQ(request->DownloadProgress(), 1.0f);
  // The route set this header as X-Bundle-Hash, so the lookup ignores case. A header that was not
  // sent reads as an empty string.
  EXPECT_EQ(request->GetResponseHeader("x-bundle-hash"), "abc123");
  EXPECT_EQ(request->GetResponseHeader("Content-Length"), "5000");
  EXPECT_EQ(request->GetResponseHeader("X-Missing"), "");
  ASSERT_EQ(server_.RequestCount(), 1u);
  EXPECT_EQ(server_.Requests()[0].method, "GET");
  // The route is registered as /data, but the recorded target keeps the query string.
  EXPECT_EQ(server_.Requests()[0].target, "/data?v=abc123");
}

TEST_F(WebRequestTest, ProgressIsPublishedWhileTheTransferRuns) {
  HttpRoute route = HttpRoute::Text(Digits(1000));
  // The server stops after 250 of 1000 bytes, so the transfer stays open at a known fraction, 250
  // / 1000 = 0.25.
  route.stall_after_bytes = 250;
  server_.Route("/half", route);
  auto request = WebRequest::Get(server_.Url("/half"));
  request->Send();

  ASSERT_TRUE(WaitUntil([&] { return request->DownloadedBytes() == 250; }));
  EXPECT_FALSE(request->IsDone());
  EXPECT_FLOAT_EQ(request->DownloadProgress(), 0.25f);
  // Status and headers can be read as soon as they have arrived, while Body stays empty until the
  // transfer is done.
  EXPECT_EQ(request->ResponseCode(), 200);
  EXPECT_EQ(request->GetResponseHeader("content-length"), "1000");
  EXPECT_EQ(request->Body(), "");
  request->Abort();
  ASSERT_TRUE(WaitUntil([&] { return request->IsDone(); }));
}

TEST_F(WebRequestTest, ByteRanges) {
  HttpRoute route = HttpRoute::Text(Digits(100));
  route.ranges = true;
  server_.Route("/file", route);
  struct Case {
    int64_t first;
    // Without a last byte the range is open and runs to the end of the file.
    std::optional<int64_t> last;
    int status;
    std::string body;
    std::string content_range;
  };
  // Both ends are inclusive: 10 to 19 is ten bytes, hence substr(10, 10). Offset 100 lies one past
  // the last byte of a 100-byte file and gets 416.
  for (const Case& c : {Case{10, 19, 206, Digits(100).substr(10, 10), "bytes 10-19/100"},
                        Case{90, std::nullopt, 206, Digits(100).substr(90), "bytes 90-99/100"},
                        Case{0, std::nullopt, 206, Digits(100), "bytes 0-99/100"},
                        Case{100, std::nullopt, 416, "", "bytes */100"}}) {
    SCOPED_TRACE(c.first);
    auto request = WebRequest::Get(server_.Url("/file"));
    request->SetRange(c.first, c.last);
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request->ResponseCode(), c.status);
    EXPECT_EQ(request->Body(), c.body);
    EXPECT_EQ(request->GetResponseHeader("Content-Range"), c.content_range);
  }
  std::vector<std::string> ranges;
  for (const auto& recorded : server_.Requests()) ranges.push_back(recorded.Header("range"));
  // A start of 0 without an end still sends a Range header, which is why that case is answered
  // with 206 and not 200.
  EXPECT_EQ(ranges, (std::vector<std::string>{"bytes=10-19", "bytes=90-", "bytes=0-", "bytes=100-"}));
}

TEST_F(WebRequestTest, HeadGivesTheLengthWithoutABody) {
  server_.Route("/file", HttpRoute::Text(Digits(5000)));
  auto request = WebRequest::Head(server_.Url("/file"));
  ASSERT_TRUE(Finish(request));
  EXPECT_FALSE(request->IsTransportError());
  EXPECT_EQ(request->ResponseCode(), 200);
  // The length describes the body a GET would return, although no byte of it is sent.
  EXPECT_EQ(request->GetResponseHeader("Content-Length"), "5000");
  EXPECT_EQ(request->Body(), "");
  EXPECT_EQ(server_.Requests().at(0).method, "HEAD");
}

TEST_F(WebRequestTest, RedirectsAreFollowedUpToTen) {
  // /hop/N redirects to /hop/N-1; /hop/0 is the file.
  for (int hop = 1; hop <= 11; ++hop) {
    server_.Route("/hop/" + std::to_string(hop), HttpRoute::Redirect("/hop/" + std::to_string(hop - 1), 302));
  }
  server_.Route("/hop/0", HttpRoute::Text("arrived"));

  auto ten = WebRequest::Get(server_.Url("/hop/10"));
  ASSERT_TRUE(Finish(ten));
  EXPECT_FALSE(ten->IsTransportError());
  EXPECT_EQ(ten->ResponseCode(), 200);
  EXPECT_EQ(ten->Body(), "arrived");
  // Ten redirects, from /hop/10 to /hop/1, plus the final page make eleven requests.
  EXPECT_EQ(server_.RequestCount(), 11u);

  auto eleven = WebRequest::Get(server_.Url("/hop/11"));
  ASSERT_TRUE(Finish(eleven));
  // Starting one hop further needs an eleventh redirect, which turns the whole request into a
  // transport error with no body.
  EXPECT_TRUE(eleven->IsTransportError());
  EXPECT_NE(eleven->Error(), "");
  EXPECT_EQ(eleven->Body(), "");
}

TEST_F(WebRequestTest, RedirectsOnlyToHttp) {
  // A server must not be able to steer a request to a local file or to another protocol through
  // its Location header.
  for (const std::string location : {"file:///etc/hostname", "ftp://127.0.0.1/x", "gopher://127.0.0.1/"}) {
    SCOPED_TRACE(location);
    server_.Route("/away", HttpRoute::Redirect(location, 301));
    auto request = WebRequest::Get(server_.Url("/away"));
    ASSERT_TRUE(Finish(request));
    EXPECT_TRUE(request->IsTransportError());
    EXPECT_NE(request->Error(), "");
    EXPECT_EQ(request->Body(), "");
  }
}

TEST_F(WebRequestTest, BadUrlsFailCleanly) {
  std::string closed_port_url;
  {
    // The server goes away at the end of this block, which leaves an address with a valid form but
    // nobody listening on its port.
    HttpTestServer gone;
    closed_port_url = gone.Url("/x");
  }
  // Port 99999 is above the largest TCP port, 65535. Each of these requests still has to reach the
  // done state, so a caller waiting for it is not left hanging.
  for (const std::string url : {"", "not a url", "http://", "file:///etc/hostname", "ftp://127.0.0.1/x",
                                "http://127.0.0.1:99999/", closed_port_url.c_str()}) {
    SCOPED_TRACE(url);
    auto request = WebRequest::Get(url);
    ASSERT_TRUE(Finish(request));
    EXPECT_TRUE(request->IsTransportError());
    EXPECT_NE(request->Error(), "");
    // No response came in, so the code keeps its zero value.
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_EQ(request->Body(), "");
    EXPECT_FLOAT_EQ(request->DownloadProgress(), 0.0f);
  }
}

TEST_F(WebRequestTest, TruncatedBodyIsATransportError) {
  HttpRoute route = HttpRoute::Text(Digits(1000));
  // The connection closes after 400 of 1000 bytes. The count still tells how much arrived, though
  // the request fails.
  route.close_after_bytes = 400;
  server_.Route("/cut", route);
  auto request = WebRequest::Get(server_.Url("/cut"));
  ASSERT_TRUE(Finish(request));
  EXPECT_TRUE(request->IsTransportError());
  EXPECT_EQ(request->DownloadedBytes(), 400u);
}

TEST_F(WebRequestTest, StalledServerEndsAsTransportError) {
  // Below 100 bytes a second for one second: a stall ends in about a second.
  base::HostConfig::Current().Set("web.lowSpeedTimeSeconds", "1");
  base::HostConfig::Current().Set("web.lowSpeedLimitBytesPerSecond", "100");
  HttpRoute stall_in_body = HttpRoute::Text(Digits(1000));
  // One route goes quiet in the middle of the body, the other sends nothing for an hour. The
  // low-speed limit has to catch both, since in each case the connection itself was made.
  stall_in_body.stall_after_bytes = 10;
  HttpRoute no_answer = HttpRoute::Text("late");
  no_answer.delay = std::chrono::hours(1);
  server_.Route("/stall-in-body", stall_in_body);
  server_.Route("/no-answer", no_answer);

  for (const std::string path : {"/stall-in-body", "/no-answer"}) {
    SCOPED_TRACE(path);
    auto request = WebRequest::Get(server_.Url(path));
    ASSERT_TRUE(Finish(request));
    EXPECT_TRUE(request->IsTransportError());
    EXPECT_NE(request->Error(), "");
  }
}

// A listener whose accept queue is full: the kernel drops further connection attempts unanswered.
class FullListener {
 public:
  // Listens on a loopback port and fills the queue with a connection of its own. Nothing calls
  // accept, so that connection keeps its place for the object's lifetime.
  FullListener() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    // Zero initialisation leaves the port at 0, which lets the kernel pick a free one at bind.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
    listen(listener_, 0);
    // Writes the chosen port back into address. This has to come before the connect below, which
    // uses the same structure.
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    queued_ = socket(AF_INET, SOCK_STREAM, 0);
    connect(queued_, reinterpret_cast<sockaddr*>(&address), length);
  }
  ~FullListener() {
    close(queued_);
    close(listener_);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  int listener_ = -1;
  // Held open until destruction, because it is what occupies the queue.
  int queued_ = -1;
  uint16_t port_ = 0;
};

TEST_F(WebRequestTest, UnansweredConnectEndsAtTheConnectTimeOut) {
  // The setting takes fractions of a second, which keeps the test short.
  base::HostConfig::Current().Set("web.connectTimeoutSeconds", "0.3");
  FullListener listener;
  auto request = WebRequest::Get(listener.Url());
  ASSERT_TRUE(Finish(request));
  EXPECT_TRUE(request->IsTransportError());
  std::string error = request->Error();
  // Lowercased so that the check does not depend on capitalisation. The parameter is unsigned char
  // because tolower is undefined for negative values other than EOF.
  std::transform(error.begin(), error.end(), error.begin(), [](unsigned char c) { return std::tolower(c); });
  EXPECT_NE(error.find("timeout"), std::string::npos) << request->Error();
}

TEST_F(WebRequestTest, AbortEndsATransferInFlight) {
  HttpRoute route = HttpRoute::Text(Digits(1000));
  // With a stall at 0 the server sends the status and headers but no body byte, so the code 200
  // shows that the transfer is under way.
  route.stall_after_bytes = 0;
  server_.Route("/slow", route);

  auto request = WebRequest::Get(server_.Url("/slow"));
  request->Send();
  ASSERT_TRUE(WaitUntil([&] { return request->ResponseCode() == 200; }));
  request->Abort();
  ASSERT_TRUE(WaitUntil([&] { return request->IsDone(); }));
  EXPECT_TRUE(request->IsTransportError());
  EXPECT_EQ(request->Error(), "Request aborted");
  EXPECT_EQ(request->Body(), "");

  // Dropping a request in flight aborts it too; the worker goes on serving others.
  auto dropped = WebRequest::Get(server_.Url("/slow"));
  dropped->Send();
  // Counts the aborted request and this one. Waiting for the server to see it makes sure that the
  // reset below hits a transfer in flight.
  ASSERT_TRUE(WaitUntil([&] { return server_.RequestCount() == 2; }));
  dropped.reset();
  server_.Route("/fast", HttpRoute::Text("ok"));
  auto next = WebRequest::Get(server_.Url("/fast"));
  ASSERT_TRUE(Finish(next));
  EXPECT_EQ(next->Body(), "ok");
}

TEST_F(WebRequestTest, AbortBeforeSendEndsTheRequest) {
  auto request = WebRequest::Get(server_.Url("/never"));
  request->Abort();
  EXPECT_TRUE(request->IsDone());
  EXPECT_TRUE(request->IsTransportError());
  // Sending after an abort has no effect: the request is already done and the server sees nothing.
  request->Send();
  EXPECT_EQ(server_.RequestCount(), 0u);
}

TEST_F(WebRequestTest, GetIntoAFile) {
  testing_support::TempDir dir;
  server_.Route("/bundle", HttpRoute::Text(Digits(70000)));
  auto request = WebRequest::GetToFile(server_.Url("/bundle"), dir / "bundle.bin");
  ASSERT_TRUE(Finish(request));
  EXPECT_FALSE(request->IsTransportError());
  EXPECT_EQ(testing_support::TempDir::Read(dir / "bundle.bin"), Digits(70000));
  EXPECT_EQ(request->DownloadedBytes(), 70000u);
  // The bytes went to the file, so Body stays empty while DownloadedBytes still counts them.
  EXPECT_EQ(request->Body(), "");

  // An answer without any bytes must still create the file, or callers could not tell an empty
  // download from a missing one.
  server_.Route("/empty", HttpRoute::Text(""));
  auto empty = WebRequest::GetToFile(server_.Url("/empty"), dir / "empty.bin");
  ASSERT_TRUE(Finish(empty));
  EXPECT_TRUE(std::filesystem::exists(dir / "empty.bin"));
  EXPECT_EQ(std::filesystem::file_size(dir / "empty.bin"), 0u);
}

TEST_F(WebRequestTest, GetIntoAFileThatFailsEarlyLeavesTheFileAlone) {
  testing_support::TempDir dir;
  auto kept = dir.Write("kept.bin", "old content");
  // This address fails before a response arrives, so the existing file must not have been
  // truncated by then.
  auto request = WebRequest::GetToFile("http://", kept);
  ASSERT_TRUE(Finish(request));
  EXPECT_TRUE(request->IsTransportError());
  EXPECT_EQ(testing_support::TempDir::Read(kept), "old content");

  server_.Route("/bundle", HttpRoute::Text("bytes"));
  auto unwritable = WebRequest::GetToFile(server_.Url("/bundle"), dir / "no-such-folder" / "bundle.bin");
  ASSERT_TRUE(Finish(unwritable));
  EXPECT_TRUE(unwritable->IsTransportError());
  // The parent folder does not exist, and the error names the path that could not be written.
  EXPECT_NE(unwritable->Error().find("no-such-folder"), std::string::npos);
}

TEST_F(WebRequestTest, StreamedBodyIsReadWhileItArrives) {
  HttpRoute route = HttpRoute::Text(Digits(1000));
  route.stall_after_bytes = 600;
  server_.Route("/stream", route);
  auto request = WebRequest::GetStreamed(server_.Url("/stream"));
  request->Send();
  std::string received;
  // The condition has a side effect: each poll takes up to 256 bytes out of the buffer and appends
  // them. Reaching 600 takes at least three reads, such as 256 + 256 + 88.
  ASSERT_TRUE(WaitUntil([&] {
    received += request->ReadBody(256);
    return received.size() == 600;
  }));
  EXPECT_EQ(received, Digits(600));
  EXPECT_FALSE(request->IsDone());
  // An empty piece means that nothing is buffered right now, not that the body has ended; 400
  // bytes are still outstanding here.
  EXPECT_EQ(request->ReadBody(256), "");
  EXPECT_EQ(request->Body(), "");
}

TEST_F(WebRequestTest, StreamedBodyWaitsForTheReaderWhenTheBufferIsFull) {
  const std::string body = Digits(100000);
  server_.Route("/big", HttpRoute::Text(body));
  // The body is a hundred times the buffer, so the transfer can finish only if the test keeps
  // reading. Waiting for IsDone first, as Finish does, would not get there.
  auto request = WebRequest::GetStreamed(server_.Url("/big"), /*buffer_bytes=*/1000);
  request->Send();
  std::string received;
  ASSERT_TRUE(WaitUntil([&] {
    // IsDone is read before ReadBody. In the other order, the last bytes could arrive between an
    // empty read and the done check, and the loop would end without them.
    bool done = request->IsDone();
    std::string piece = request->ReadBody(700);
    received += piece;
    return done && piece.empty();
  }));
  EXPECT_FALSE(request->IsTransportError()) << request->Error();
  EXPECT_EQ(received.size(), body.size());
  // Compared as a bool so that a failure does not print both 100000-character strings.
  EXPECT_TRUE(received == body);
}

TEST_F(WebRequestTest, PostFormFieldsUrlEncoded) {
  server_.Route("/form", HttpRoute::Text("thanks"));
  engine::WebForm form;
  form.AddField("name", "a b&c");
  form.AddField("id", "42");
  auto request = WebRequest::Post(server_.Url("/form"), form);
  ASSERT_TRUE(Finish(request));
  EXPECT_EQ(request->Body(), "thanks");
  EXPECT_FLOAT_EQ(request->UploadProgress(), 1.0f);
  const auto recorded = server_.Requests().at(0);
  EXPECT_EQ(recorded.method, "POST");
  EXPECT_EQ(recorded.Header("content-type"), "application/x-www-form-urlencoded");
  // Fields keep the order in which they were added; the space becomes + and the & inside the value
  // becomes %26, so it cannot pass for a separator.
  EXPECT_EQ(recorded.body, "name=a+b%26c&id=42");
}

TEST_F(WebRequestTest, PostFormWithBinaryDataIsMultipart) {
  server_.Route("/upload", HttpRoute::Text("stored"));
  engine::WebForm form;
  form.AddField("user", "7");
  // The length is given because the data contains a zero byte; built from the bare literal, the
  // string would end after four bytes.
  const std::string image("\x89PNG\0\r\n", 7);
  form.AddBinaryData("picture", image, "head.png", "image/png");
  auto request = WebRequest::Post(server_.Url("/upload"), form);
  ASSERT_TRUE(Finish(request));
  const auto recorded = server_.Requests().at(0);
  const std::string type = recorded.Header("content-type");
  ASSERT_EQ(type.rfind("multipart/form-data; boundary=", 0), 0u);
  // The sender picks the boundary, so the expected body is built from the one in the header.
  // Everything after the first = belongs to it.
  const std::string boundary = type.substr(type.find('=') + 1);
  // Adding binary data also turns the plain field into a part of its own, with a text content
  // type. Two dashes after the last boundary close the body.
  EXPECT_EQ(recorded.body,
            "--" + boundary + "\r\nContent-Disposition: form-data; name=\"user\"\r\n" +
                "Content-Type: text/plain; charset=utf-8\r\n\r\n7\r\n" + "--" + boundary +
                "\r\nContent-Disposition: form-data; name=\"picture\"; filename=\"head.png\"\r\n" +
                "Content-Type: image/png\r\n\r\n" + image + "\r\n--" + boundary + "--\r\n");
}

TEST_F(WebRequestTest, MultipartSectionWithoutFieldName) {
  server_.Route("/report", HttpRoute::Text(""));
  auto request = WebRequest::PostMultipart(server_.Url("/report"),
                                           {{"", "{\"level\":3}", "", "text/plain; charset=utf-8"}});
  ASSERT_TRUE(Finish(request));
  const auto recorded = server_.Requests().at(0);
  const std::string boundary = recorded.Header("content-type").substr(recorded.Header("content-type").find('=') + 1);
  // With an empty field name and file name, the name and filename attributes are left out
  // altogether and not sent as empty quotes.
  EXPECT_EQ(recorded.body, "--" + boundary + "\r\nContent-Disposition: form-data\r\n" +
                               "Content-Type: text/plain; charset=utf-8\r\n\r\n{\"level\":3}\r\n--" + boundary +
                               "--\r\n");
}

TEST_F(WebRequestTest, PutSendsTheBytes) {
  server_.Route("/voice", HttpRoute::Text("", 201));
  // Nine bytes with the length spelled out, as the first one is zero and would otherwise end the
  // string at once.
  const std::string data("\0\1\2voice\xff", 9);
  auto request = WebRequest::Put(server_.Url("/voice"), data);
  ASSERT_TRUE(Finish(request));
  EXPECT_EQ(request->ResponseCode(), 201);
  const auto recorded = server_.Requests().at(0);
  EXPECT_EQ(recorded.method, "PUT");
  EXPECT_EQ(recorded.body, data);
  EXPECT_EQ(recorded.Header("content-type"), "application/octet-stream");
}

TEST_F(WebRequestTest, InMemoryBodyPastTheCapIsATransportError) {
  struct Case {
    std::string cap;
    size_t body_bytes;
    bool fails;
  };
  // The cap is inclusive: 1000 bytes pass a cap of 1000 and 1001 do not. A cap of 0 means no
  // limit, so 200000 bytes pass.
  const Case cases[] = {{"1000", 1000, false}, {"1000", 1001, true}, {"0", 200000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cap + " " + std::to_string(c.body_bytes));
    base::HostConfig::Current().Set("web.maxBodyBytes", c.cap);
    server_.Route("/big", HttpRoute::Text(Digits(c.body_bytes)));
    auto request = WebRequest::Get(server_.Url("/big"));
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request->IsTransportError(), c.fails) << request->Error();
    // Past the cap the body is dropped entirely, not cut to the allowed size.
    EXPECT_EQ(request->Body().size(), c.fails ? 0 : c.body_bytes);
  }
}

}  // namespace
