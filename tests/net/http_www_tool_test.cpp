// test-labels: threads
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/host_config.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "net/http_lua_fixture.h"
#include "peers/test_certificates.h"

namespace {

using testing_peers::HttpRoute;
using testing_support::TempDir;

// Runs downloads, uploads and form posts from Lua and checks which callback ran, what was written
// to disk and what the server received. The script helpers write "ok" or "fail" into `seen`; for
// downloads the entry adds the data, whether the url came back unchanged, and the save path.
// Transfers finish while frames are stepped, so tests wait for the expected number of entries and
// sort them where several run at once. Transfers depend on the scheduler object and end silently
// with it. The host configuration is process-wide and is cleared before and after each test, so a
// trusted authority does not carry over.
class WWWToolLuaTest : public http_testing::HttpLuaTest {
 protected:
  void SetUp() override {
    HttpLuaTest::SetUp();
    base::HostConfig::Current().Clear();
    Run(R"(
      function download(url, savepath)
        Vesk.WWWToolToLua.DownLoad(url, savepath,
          function(data, u, p) see("ok " .. data .. " " .. tostring(u == url) .. " " .. tostring(p)) end,
          function() see("fail") end)
      end
      function done() see("ok") end
      function failed() see("fail") end
    )");
  }
  void TearDown() override {
    HttpLuaTest::TearDown();
    base::HostConfig::Current().Clear();
  }
};

TEST_F(WWWToolLuaTest, DownloadSavesOnlySuccessfulAnswersAndKeepsTheOldFileOtherwise) {
  server.Route("/ok", HttpRoute::Text("fresh"));
  server.Route("/missing", HttpRoute::Text("error page", 404));
  server.Route("/moved", HttpRoute::Redirect("/ok"));
  HttpRoute cut = HttpRoute::Text("0123456789");
  cut.close_after_bytes = 4;
  server.Route("/cut", cut);
  struct Case {
    std::string path;
    std::string seen;
    std::string file;
  };
  // The successful entries end in a space because the save path, known only inside the loop, is
  // appended to them.
  const Case cases[] = {
      {"/ok", "ok fresh true ", "fresh"},
      {"/moved", "ok fresh true ", "fresh"},
      {"/missing", "fail", "old"},
      {"/cut", "fail", "old"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // Puts the old content back before each case, so "old" afterwards means that the failed
    // download left the file untouched.
    std::filesystem::path target = dir.Write("save/target.bin", "old");
    Run("seen = {}");
    SetGlobal("url", server.Url(c.path));
    SetGlobal("target", target.string());
    Run("download(url, target)");
    ASSERT_TRUE(StepUntil("#seen == 1"));
    EXPECT_EQ(Seen(), c.seen + (c.seen == "fail" ? "" : target.string()));
    EXPECT_EQ(TempDir::Read(target), c.file);
    // Only the target may be in the folder: neither a success nor a failure leaves a partial or
    // temporary file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(target.parent_path()), {}), 1);
  }
  EXPECT_TRUE(capture->Contains("WWWTool::StartDownLoad error!!error=HTTP/1.1 404 Not Found,url=" +
                                server.Url("/missing")));
}

TEST_F(WWWToolLuaTest, DownloadWithoutSavePathOrWithAnUnwritableOneWritesNoFile) {
  server.Route("/ok", HttpRoute::Text("body"));
  dir.Write("a_file", "not a folder");
  SetGlobal("url", server.Url("/ok"));
  // The parent of this path is a regular file, so nothing can be created under it.
  SetGlobal("blocked", (dir / "a_file/inside.bin").string());
  Run("download(url, '') download(url, nil) download(url, blocked)");
  ASSERT_TRUE(StepUntil("#seen == 3"));
  Run("table.sort(seen)");
  // An empty or nil save path still succeeds, and the callback gets it back as given. Data that
  // arrives but cannot be saved counts as a failure.
  EXPECT_EQ(Seen(), "fail;ok body true ;ok body true nil");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(WWWToolLuaTest, UploadsPutTheFileOrTheBytes) {
  server.Route("/put", HttpRoute::Text("stored", 201));
  server.Route("/refused", HttpRoute::Text("no", 500));
  // The length is given because the data starts with a zero byte, and the upload must carry all 11
  // bytes.
  std::string binary("\x00\x01\xff payload", 11);
  std::filesystem::path file = dir.Write("upload.bin", binary);
  SetGlobal("put", server.Url("/put"));
  SetGlobal("refused", server.Url("/refused"));
  SetGlobal("file", file.string());
  SetGlobal("binary", binary);
  Run(R"(
    Vesk.WWWToolToLua.UpLoad(put, file, done, failed)
    Vesk.WWWToolToLua.UpLoadData(refused, binary, done, failed)
  )");
  ASSERT_TRUE(StepUntil("#seen == 2"));
  Run("table.sort(seen)");
  // Status 201 counts as success just as 200 does, while 500 calls the failure callback.
  EXPECT_EQ(Seen(), "fail;ok");
  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  // Both uploads must look the same to the server, so the order in which they arrived does not
  // matter.
  for (const auto& request : requests) {
    EXPECT_EQ(request.method, "PUT");
    EXPECT_EQ(request.body, binary);
  }
}

TEST_F(WWWToolLuaTest, UploadOfMissingDataStartsNothing) {
  SetGlobal("url", server.Url("/put"));
  SetGlobal("missing", (dir / "missing.bin").string());
  Run(R"(
    Vesk.WWWToolToLua.UpLoad(url, missing, done, failed)
    Vesk.WWWToolToLua.UpLoadData(url, nil, done, failed)
  )");
  // A few frames give a wrongly started upload the chance to show itself. Neither callback runs
  // for missing data; the log is the only sign.
  StepFrames(5);
  EXPECT_EQ(Seen(), "");
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_EQ(capture->messages(engine::LogType::Error).size(), 3u);  // the missing file, then twice the data
  EXPECT_TRUE(capture->Contains("上传数据为空：" + server.Url("/put")));
}

TEST_F(WWWToolLuaTest, SendFormPostsOneUnnamedTextSection) {
  server.Route("/form", HttpRoute::Text("thanks"));
  server.Route("/down", HttpRoute::Text("busy", 503));
  SetGlobal("form", server.Url("/form"));
  SetGlobal("down", server.Url("/down"));
  Run(R"(
    Vesk.WWWToolToLua.SendForm(form, "name=王 & more", done, failed)
    Vesk.WWWToolToLua.SendForm(down, "x", done, nil)
    Vesk.WWWToolToLua.SendForm(down, "x", nil, failed)
  )");
  // Three forms are sent but only two entries can come: the second one fails without a failure
  // callback, and that failure is simply not reported to the script.
  ASSERT_TRUE(StepUntil("#seen == 2"));
  Run("table.sort(seen)");
  EXPECT_EQ(Seen(), "fail;ok");
  for (const auto& request : server.Requests()) {
    if (request.path != "/form") continue;
    EXPECT_EQ(request.method, "POST");
    std::string type = request.Header("content-type");
    ASSERT_EQ(type.rfind("multipart/form-data; boundary=", 0), 0u) << type;
    // The boundary is taken from the header, so the whole body can be compared exactly. The
    // section has no name, and the text is sent as UTF-8 without escaping.
    std::string boundary = type.substr(type.find('=') + 1);
    EXPECT_EQ(request.body, "--" + boundary + "\r\nContent-Disposition: form-data\r\n"
                            "Content-Type: text/plain; charset=utf-8\r\n\r\nname=王 & more\r\n--" +
                                boundary + "--\r\n");
  }
  EXPECT_EQ(capture->messages(engine::LogType::Error).size(), 0u);  // a form failure logs as information
  EXPECT_TRUE(capture->Contains("WWWTool::StartSendForm error!!error=HTTP/1.1 503 Service Unavailable"));
}

TEST_F(WWWToolLuaTest, HttpsDownloadNeedsTheTrustedAuthority) {
  testing_peers::TestCertificates certificates = testing_peers::TestCertificates::Generate(dir / "tls");
  testing_peers::HttpTestServer secure(certificates);
  secure.Route("/secret", HttpRoute::Text("sealed"));
  SetGlobal("url", secure.Url("/secret"));
  Run("download(url, nil)");
  ASSERT_TRUE(StepUntil("#seen == 1"));
  // The same download fails before this setting and succeeds after it, so the authority file takes
  // effect for transfers started later.
  base::HostConfig::Current().Set("web.caFile", certificates.ca_certificate.string());
  Run("download(url, nil)");
  ASSERT_TRUE(StepUntil("#seen == 2"));
  EXPECT_EQ(Seen(), "fail;ok sealed true nil");
}

TEST_F(WWWToolLuaTest, TransferEndsWithoutCallbacksWhenTheSchedulerGoes) {
  HttpRoute stalled = HttpRoute::Text("never whole");
  stalled.stall_after_bytes = 2;
  server.Route("/stalled", stalled);
  SetGlobal("url", server.Url("/stalled"));
  Run("download(url, nil)");
  // Waits without stepping frames, which shows that the download call itself sends the request.
  ASSERT_TRUE(WaitUntil([&] { return server.RequestCount() == 1; }));
  StepFrames(3);
  // The transfer is still stalled here. Destroying the scheduler's object must close its
  // connection, and neither callback may run.
  engine::Object::DestroyImmediate(Halcyra::Scheduler::instance()->gameObject());
  ASSERT_TRUE(WaitUntil([&] { return server.StalledConnectionsClosed() == 1; }));
  StepFrames(3);
  EXPECT_EQ(Seen(), "");
  // With no scheduler to carry the transfer, starting another download throws.
  EXPECT_THROW(Run("download(url, nil)"), std::exception);
}

}  // namespace
