// test-labels: threads
#include <gtest/gtest.h>

#include "base/host_config.h"
#include "engine/web/web_request.h"
#include "peers/http_test_server.h"
#include "support/bounded_wait.h"
#include "support/temp_dir.h"

namespace {

using engine::WebRequest;
using testing_peers::HttpRoute;
using testing_peers::HttpTestServer;
using testing_peers::TestCertificates;

// Checks certificate verification of WebRequest against a local HTTPS server with freshly
// generated certificates. The fixture clears the shared host configuration around each test, so
// the generated authority is trusted once a test has set web.caFile, which has to happen before
// the request runs. Finish sends a request and polls until it is done; false means the wait gave
// up, so the tests assert on it before reading any result.
bool Finish(const std::shared_ptr<WebRequest>& request) {
  request->Send();
  return testing_support::WaitUntil([&] { return request->IsDone(); });
}

class WebRequestHttpsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base::HostConfig::Current().Clear();
    server_.Route("/secure", HttpRoute::Text("sealed"));
  }
  void TearDown() override { base::HostConfig::Current().Clear(); }

  testing_support::TempDir dir_;
  // Declaration order matters here: the certificates are written below dir_, and the server is
  // built from the certificates.
  TestCertificates certificates_ = TestCertificates::Generate(dir_ / "tls");
  HttpTestServer server_{certificates_};
};

TEST_F(WebRequestHttpsTest, TrustedCertificateIsAccepted) {
  base::HostConfig::Current().Set("web.caFile", certificates_.ca_certificate.string());
  auto request = WebRequest::Get(server_.Url("/secure"));
  ASSERT_EQ(request->url().rfind("https://", 0), 0u);
  ASSERT_TRUE(Finish(request));
  EXPECT_FALSE(request->IsTransportError()) << request->Error();
  EXPECT_EQ(request->ResponseCode(), 200);
  EXPECT_EQ(request->Body(), "sealed");
}

TEST_F(WebRequestHttpsTest, UntrustedOrMismatchedCertificateIsRefused) {
  auto unknown_authority = WebRequest::Get(server_.Url("/secure"));
  ASSERT_TRUE(Finish(unknown_authority));
  EXPECT_TRUE(unknown_authority->IsTransportError());

  base::HostConfig::Current().Set("web.caFile", certificates_.ca_certificate.string());
  // The authority is trusted by now and the port is the same, so the host name is what makes this
  // request fail.
  auto wrong_name = WebRequest::Get("https://localhost:" + std::to_string(server_.port()) + "/secure");
  ASSERT_TRUE(Finish(wrong_name));
  EXPECT_TRUE(wrong_name->IsTransportError());

  for (const auto& request : {unknown_authority, wrong_name}) {
    EXPECT_NE(request->Error().find("SSL"), std::string::npos) << request->Error();
    EXPECT_EQ(request->Body(), "");
  }
  // Both attempts end during the TLS handshake, before an HTTP request could reach the server.
  EXPECT_EQ(server_.RequestCount(), 0u);
}

}  // namespace
