// test-labels: threads
#include "net/http_requester.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/host_config.h"
#include "client/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "net/http_lua_fixture.h"
#include "peers/test_certificates.h"

namespace {

using Vesk::OldPrjAdapter::HttpRequester;
using testing_peers::HttpRoute;

// Checks the slot order of the task table by itself, then runs whole requests from Lua against
// loopback servers. A script queues requests, the tests step frames while the transfers run in
// real time, and the callback's records in `seen` are compared once enough have arrived. GETs wait
// for one another, as do POSTs, but the two kinds run side by side. Time limits count frame time,
// so tests wait for the server to see a request before they let simulated seconds pass. Unfinished
// requests end with a release or with the game manager, which closes their connections.
TEST(HttpRequesterTaskTableTest, NewTasksTakeTheMostRecentlyFreedSlot) {
  struct Case {
    std::vector<std::string> steps;  // "+id" adds, "-id" removes
    std::vector<int> order;          // ids from the first slot on, as the worker takes them
  };
  // Removing a task leaves a hole and the other tasks stay where they are. In the third case 1
  // frees the first slot and then 3 frees the third, so 4 takes the third, 5 takes the first, and
  // the order is 5, 2, 4.
  const Case cases[] = {
      {{"+1", "+2", "+3"}, {1, 2, 3}},
      {{"+1", "+2", "+3", "-1", "+4"}, {4, 2, 3}},
      {{"+1", "+2", "+3", "-1", "-3", "+4", "+5"}, {5, 2, 4}},
      {{"+1", "-1", "+2", "+3"}, {2, 3}},
  };
  for (const auto& c : cases) {
    HttpRequester::TaskTable table;
    for (const auto& step : c.steps) {
      int id = std::stoi(step.substr(1));
      // The id doubles as the url, so the loop below can tell that a task is still stored under
      // its own id.
      if (step[0] == '+') table.Add(id, HttpRequester::Task{std::to_string(id), std::nullopt, nullptr, 0});
      else table.Remove(id);
    }
    std::vector<int> order;
    // First only looks at the task, so the loop must remove it to reach the next one and to end.
    while (auto first = table.First()) {
      EXPECT_EQ(first->second.url, std::to_string(first->first));
      order.push_back(first->first);
      table.Remove(first->first);
    }
    EXPECT_EQ(order, c.order);
    EXPECT_TRUE(table.empty());
  }
}

// Requesters made by scripts on a real game manager; the callback records "id|arg|text|length".
class HttpRequesterLuaTest : public http_testing::HttpLuaTest {
 protected:
  // The host configuration is shared by the whole process, so it is cleared here and again in
  // TearDown; otherwise the authority file set by the HTTPS test would reach other tests. The
  // manager must exist before the script creates its requester.
  void SetUp() override {
    HttpLuaTest::SetUp();
    base::HostConfig::Current().Clear();
    manager = engine::GameObject::Create("GameManager");
    manager->AddComponent<Vesk::GameManager>();
    Run(R"(
      r = Vesk.OldPrjAdapter.HttpRequester.create()
      function record(url, arg, text, length, id)
        see(id .. "|" .. tostring(arg) .. "|" .. text .. "|" .. length)
      end
      r:setCallback(record)
    )");
    Step();  // the game manager's start reports the managers this scene lacks
    // Drops the start-up reports so that tests counting error messages see only their own.
    capture->Clear();
  }
  void TearDown() override {
    HttpLuaTest::TearDown();
    base::HostConfig::Current().Clear();
  }
  // Waits without stepping frames, so no time limit advances meanwhile. The count is of requests
  // that reached the server, whether or not they were answered.
  bool ServerSaw(size_t requests) {
    return WaitUntil([&] { return server.RequestCount() >= requests; });
  }
  bool ServerSawClosed(size_t stalled) {
    return WaitUntil([&] { return server.StalledConnectionsClosed() >= stalled; });
  }
  // The server sends three bytes and then holds the connection open, so the request stays in
  // flight until the client drops it. The server counts that drop, which lets tests prove an
  // abort.
  HttpRoute Stalled() {
    HttpRoute route = HttpRoute::Text("never whole");
    route.stall_after_bytes = 3;
    return route;
  }

  // Kept so that a test can destroy the manager while a request is running.
  engine::GameObject* manager = nullptr;
};

TEST_F(HttpRequesterLuaTest, GetAnswersCarryTheBodyOnlyForSuccessfulStatuses) {
  server.Route("/text", HttpRoute::Text("héllo王"));
  server.Route("/empty", HttpRoute::Text(""));
  server.Route("/missing", HttpRoute::Text("error page", 404));
  server.Route("/moved", HttpRoute::Redirect("/text"));
  // The connection closes after 4 of the 10 bytes, so this answer starts well but never completes.
  HttpRoute cut = HttpRoute::Text("0123456789");
  cut.close_after_bytes = 4;
  server.Route("/cut", cut);
  SetGlobal("base", server.Url(""));
  Run(R"(
    ids = {}
    for _, path in ipairs({"/text", "/empty", "/missing", "/moved", "/cut"}) do
      ids[#ids + 1] = r:addRequest(base .. path, path, 0)
    end
    ids[#ids + 1] = r:addRequest(base .. "/text", nil, 0)
  )");
  // GET ids are even and POST ids odd, each series rising by two, so the two kinds never share an
  // id.
  EXPECT_EQ(Eval("table.concat(ids, ',')"), "2,4,6,8,10,12");
  ASSERT_TRUE(StepUntil("#seen == 6"));
  // Answers come in the order of the requests, and the redirect is followed. The length counts
  // characters: "héllo王" is 6, though it takes 9 bytes in UTF-8. A failed request looks just like
  // an empty body, with an empty text and length 0.
  EXPECT_EQ(Seen(), "2|/text|héllo王|6;4|/empty||0;6|/missing||0;8|/moved|héllo王|6;10|/cut||0;12|nil|héllo王|6");
  EXPECT_EQ(capture->messages(engine::LogType::Error).size(), 0u);
}

TEST_F(HttpRequesterLuaTest, PostsFormsAndFilesWhileAGetRunsBesideThem) {
  server.Route("/get", Stalled());
  server.Route("/form", HttpRoute::Text("posted"));
  // The explicit length is needed because the data begins with a zero byte, at which a plain C
  // string would end.
  std::string binary("\x00\x7f\xff upload", 10);
  SetGlobal("binary", binary);
  SetGlobal("file", dir.Write("photo.png", binary).string());
  SetGlobal("base", server.Url(""));
  Run(R"(
    getId = r:addRequest(base .. "/get", "get", 0)
    fields = engine.WebForm.New()
    fields:AddField("name", "a b&c")
    fields:AddField("level", "7")
    upload = engine.WebForm.New()
    upload:AddField("kind", "head")
    upload:AddBinaryData("image", Vesk.FileToolToLua.ReadFile(file), "photo.png", "image/png")
    postIds = r:addPostRequest(base .. "/form", "fields", 0, fields) .. "," ..
              r:addPostRequest(base .. "/form", "upload", 0, upload)
  )");
  EXPECT_EQ(Eval("getId .. ',' .. postIds"), "2,3,5");
  ASSERT_TRUE(StepUntil("#seen == 2"));
  EXPECT_EQ(Seen(), "3|fields|posted|6;5|upload|posted|6");  // the stalled GET has not held them up

  std::vector<testing_peers::RecordedRequest> posts;
  // The stalled GET may be in the server's record as well, so only the POSTs are kept.
  for (const auto& request : server.Requests()) {
    if (request.method == "POST") posts.push_back(request);
  }
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0].Header("content-type"), "application/x-www-form-urlencoded");
  // Plain fields are sent url-encoded in the order they were added: the space becomes + and the
  // ampersand %26, which keeps it from splitting the value.
  EXPECT_EQ(posts[0].body, "name=a+b%26c&level=7");
  EXPECT_EQ(posts[1].Header("content-type").rfind("multipart/form-data; boundary=", 0), 0u);
  // Adding binary data turns the form into multipart. The bytes must follow the part's blank line
  // unchanged, zero byte included.
  EXPECT_NE(posts[1].body.find("name=\"image\"; filename=\"photo.png\"\r\nContent-Type: image/png\r\n\r\n" + binary),
            std::string::npos);
  EXPECT_NE(posts[1].body.find("name=\"kind\""), std::string::npos);
}

TEST_F(HttpRequesterLuaTest, TimeLimitAbortsTheRequestAndAnswersOnceWithTheEmptyText) {
  server.Route("/stalled", Stalled());
  server.Route("/slow", [] {
    HttpRoute route = HttpRoute::Text("late but whole");
    route.delay = std::chrono::milliseconds(200);
    return route;
  }());
  SetGlobal("base", server.Url(""));
  Run(R"(
    r:addRequest(base .. "/stalled", "limited", 2)
    r:addPostRequest(base .. "/stalled", "post", 1, engine.WebForm.New())
  )");
  // Two short frames get both requests going and use up only 0.04 s of their limits.
  StepFrames(2);
  ASSERT_TRUE(ServerSaw(2));
  // Brings the frame time to about 1.54 s, past the POST's limit of 1 but short of the GET's limit
  // of 2. The next three frames reach about 3.04 s and end the GET too.
  StepFrames(3, 0.5);  // 1.5 s: only the POST's limit has passed
  EXPECT_EQ(Seen(), "3|post||0");
  // An answer to the script is not enough: the connection itself must have been dropped, and at
  // this point only the POST's.
  ASSERT_TRUE(ServerSawClosed(1));
  EXPECT_EQ(server.StalledConnectionsClosed(), 1u);
  StepFrames(3, 0.5);
  EXPECT_EQ(Seen(), "3|post||0;2|limited||0");
  ASSERT_TRUE(ServerSawClosed(2));
  EXPECT_TRUE(capture->Contains("HttpRequester::PostRequest error!!error="));
  EXPECT_TRUE(capture->Contains("HttpRequester::Request error!!error="));
  EXPECT_TRUE(capture->Contains(",url=" + server.Url("/stalled")));

  // Without a limit a request is waited for however many seconds the frames take.
  Run("seen = {} r:addRequest(base .. '/slow', 'unlimited', 0)");
  // Each frame counts as 30 s while the server holds its answer back for 200 ms of real time, so
  // any limit still in force would have cut the request off.
  ASSERT_TRUE(StepUntil("#seen == 1", 30));
  EXPECT_EQ(Seen(), "4|unlimited|late but whole|14");
}

TEST_F(HttpRequesterLuaTest, ReleaseAbandonsTheRequestInFlightAndThePendingOnes) {
  server.Route("/stalled", Stalled());
  server.Route("/ok", HttpRoute::Text("fine"));
  SetGlobal("base", server.Url(""));
  Run(R"(
    r:addRequest(base .. "/stalled", "first", 0)
    r:addRequest(base .. "/ok", "second", 0)
    r:addPostRequest(base .. "/ok", "post", 0, engine.WebForm.New())
  )");
  // Once the POST has answered and the server has seen two requests, the first GET is stalled in
  // flight and the second is still queued behind it.
  ASSERT_TRUE(StepUntil("#seen == 1"));
  ASSERT_TRUE(ServerSaw(2));
  Run("r:release()");
  ASSERT_TRUE(ServerSawClosed(1));
  // Gives the queued GET time to start if it were still alive. The request count staying at 2
  // shows that it was never sent.
  StepFrames(10, 1);
  EXPECT_EQ(Seen(), "3|post|fine|4");
  EXPECT_EQ(server.RequestCount(), 2u);

  // Released from inside its own callback, a requester answers nothing more.
  Run(R"(
    seen = {}
    q = Vesk.OldPrjAdapter.HttpRequester.create()
    q:setCallback(function(url, arg, text) see(arg) q:release() end)
    q:addRequest(base .. "/ok", "one", 0)
    q:addRequest(base .. "/ok", "two", 0)
  )");
  ASSERT_TRUE(StepUntil("#seen == 1"));
  StepFrames(10);
  EXPECT_EQ(Seen(), "one");
}

TEST_F(HttpRequesterLuaTest, FailingOrMissingCallbackIsLoggedAndTheQueueGoesOn) {
  server.Route("/ok", HttpRoute::Text("fine"));
  SetGlobal("url", server.Url("/ok"));
  Run(R"(
    r:setCallback(function(url, arg) see(arg) if arg == "bad" then error("broken handler") end end)
    r:addRequest(url, "bad", 0)
    r:addRequest(url, "good", 0)
  )");
  // The handler records its argument before it raises the error, so "bad" is seen, and "good"
  // shows that the error did not stop the queue.
  ASSERT_TRUE(StepUntil("#seen == 2"));
  EXPECT_EQ(Seen(), "bad;good");
  EXPECT_TRUE(capture->Contains("Call back fail.url=" + server.Url("/ok") + ",error="));
  EXPECT_TRUE(capture->Contains("broken handler"));

  capture->Clear();
  Run("r:setCallback(nil) r:addRequest(url, 'unheard', 0)");
  // With no callback nothing reaches `seen`, so the wait is on the log instead of a Lua condition.
  ASSERT_TRUE(testing_support::StepUntil(
      [&] { return capture->Contains("Call back fail.url=" + server.Url("/ok") + ",error=no callback set"); },
      [&] { Step(0.02); }, std::chrono::seconds(20), std::chrono::milliseconds(1)));
}

TEST_F(HttpRequesterLuaTest, DroppedRequesterAnswersAndTheGameManagerEndsItsWork) {
  server.Route("/ok", HttpRoute::Text("fine"));
  server.Route("/stalled", Stalled());
  SetGlobal("base", server.Url(""));
  Run(R"(
    r:addRequest(base .. "/ok", "kept", 0)
    r = nil
    collectgarbage() collectgarbage()
  )");
  // The script has dropped its only reference and forced a collection, yet the answer still
  // arrives: queued work does not depend on the Lua handle.
  ASSERT_TRUE(StepUntil("#seen == 1"));
  EXPECT_EQ(Seen(), "2|kept|fine|4");

  Run("s = Vesk.OldPrjAdapter.HttpRequester.create() s:setCallback(record) s:addRequest(base .. '/stalled', 'x', 0)");
  StepFrames(2);
  ASSERT_TRUE(ServerSaw(2));
  // Destroying the manager aborts the stalled request without calling back, so `seen` stays as it
  // was.
  engine::Object::DestroyImmediate(manager);
  ASSERT_TRUE(ServerSawClosed(1));
  StepFrames(10);
  EXPECT_EQ(Seen(), "2|kept|fine|4");
  // Creating a requester needs a living game manager, so the call now throws.
  EXPECT_THROW(Run("Vesk.OldPrjAdapter.HttpRequester.create()"), std::exception);
  EXPECT_THROW(Run("s:addPostRequest(base .. '/ok', 'no form', 0, nil)"), std::exception);
}

TEST_F(HttpRequesterLuaTest, HttpsRequestsCheckTheCertificate) {
  testing_peers::TestCertificates certificates = testing_peers::TestCertificates::Generate(dir / "tls");
  testing_peers::HttpTestServer secure(certificates);
  secure.Route("/secret", HttpRoute::Text("sealed"));
  SetGlobal("url", secure.Url("/secret"));
  // The test authority is not known yet, so this request fails like any other, with an empty text
  // and no exception.
  Run("r:addRequest(url, 'untrusted', 0)");
  ASSERT_TRUE(StepUntil("#seen == 1"));
  // Set while the requester already exists: its next requests use the new authority file.
  base::HostConfig::Current().Set("web.caFile", certificates.ca_certificate.string());
  Run("r:addRequest(url, 'trusted', 0) r:addPostRequest(url, 'post', 0, engine.WebForm.New())");
  ASSERT_TRUE(StepUntil("#seen == 3"));
  // The GET and the POST may finish in either order. The records begin with the id, so sorting
  // puts them in id order.
  Run("table.sort(seen)");
  EXPECT_EQ(Seen(), "2|untrusted||0;3|post|sealed|6;4|trusted|sealed|6");
}

}  // namespace
