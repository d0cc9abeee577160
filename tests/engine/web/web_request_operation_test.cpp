// test-labels: threads
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "engine/web/web_request.h"
#include "peers/http_test_server.h"
#include "support/bounded_wait.h"

namespace {

// Checks WebRequest as a frame-driven engine operation, with a local server on the other end.
// IsDone reports the end of the transfer itself, while isDone, progress and the completion
// handlers catch up when the test steps a frame. Tests therefore wait for the transfer first and
// then call Step, or let WaitUntil step frames while it polls. The component type exists to give a
// coroutine something to run on.
class RoutineHost : public engine::Behaviour {
  ENGINE_OBJECT(RoutineHost, engine::Behaviour)
};

}  // namespace

ENGINE_DEFINE_TYPE(RoutineHost, "Testing.WebRoutineHost")

namespace {

using engine::WebRequest;
using testing_peers::HttpRoute;
using testing_peers::HttpTestServer;

class WebRequestOperationTest : public engine_testing::EngineTest {
 protected:
  // Polls (stepping frames when asked) until the condition holds; the bound only stops a broken test.
  bool WaitUntil(const std::function<bool()>& condition, bool step_frames = false) {
    // Without stepping, the frame-side state stays put, so a condition on isDone or on a
    // coroutine's result needs step_frames.
    if (!step_frames) return testing_support::WaitUntil(condition);
    return testing_support::StepUntil(condition, [this] { Step(); });
  }

  HttpTestServer server_;
};

TEST_F(WebRequestOperationTest, CompletesInTheFrameAfterTheTransfer) {
  server_.Route("/data", HttpRoute::Text("payload"));
  auto request = WebRequest::Get(server_.Url("/data"));
  int completions = 0;
  request->AddCompletedHandler([&](engine::AsyncOperation& operation) {
    ++completions;
    EXPECT_EQ(static_cast<WebRequest&>(operation).Body(), "payload");
  });
  request->Send();
  ASSERT_TRUE(WaitUntil([&] { return request->IsDone(); }));
  // The transfer is over, but no frame has run since, so the operation still counts as pending and
  // the handler has not fired.
  EXPECT_FALSE(request->isDone());
  EXPECT_EQ(completions, 0);

  Step();
  EXPECT_TRUE(request->isDone());
  EXPECT_FLOAT_EQ(request->progress(), 1.0f);
  EXPECT_EQ(completions, 1);
  Step();
  // A further frame must not call the handler again.
  EXPECT_EQ(completions, 1);
}

TEST_F(WebRequestOperationTest, ProgressFollowsTheDownloadEachFrame) {
  HttpRoute route = HttpRoute::Text(std::string(1000, 'x'));
  // The server sends 250 of 1000 bytes and then holds the connection, which pins progress at 0.25
  // for the check.
  route.stall_after_bytes = 250;
  server_.Route("/half", route);
  auto request = WebRequest::Get(server_.Url("/half"));
  request->Send();
  ASSERT_TRUE(WaitUntil([&] { return request->DownloadedBytes() == 250; }));
  Step();
  EXPECT_FLOAT_EQ(request->progress(), 0.25f);
  EXPECT_FALSE(request->isDone());

  request->Abort();
  ASSERT_TRUE(WaitUntil([&] { return request->isDone(); }, /*step_frames=*/true));
  EXPECT_TRUE(request->IsTransportError());
}

TEST_F(WebRequestOperationTest, RoutineWaitingOnARequestResumesWhenItIsDone) {
  server_.Route("/greeting", HttpRoute::Text("hello"));
  auto* host = engine::GameObject::Create("host")->AddComponent<RoutineHost>();
  std::string received;
  // The lambda captures nothing, so the coroutine does not depend on the closure object. The url
  // is taken by value because the caller's temporary is gone before the routine ends; into is a
  // reference and must outlive the routine.
  auto routine = [](std::string url, std::string& into) -> engine::Coroutine {
    auto request = WebRequest::Get(std::move(url));
    request->Send();
    co_yield request;
    into = request->Body();
  };
  host->StartCoroutine(routine(server_.Url("/greeting"), received));
  ASSERT_TRUE(WaitUntil([&] { return !received.empty(); }, /*step_frames=*/true));
  EXPECT_EQ(received, "hello");
}

TEST_F(WebRequestOperationTest, AbortBeforeSendCompletesInTheNextFrame) {
  auto request = WebRequest::Get(server_.Url("/never"));
  request->Abort();
  // Even an abort without any transfer is published by the next frame and not by the Abort call.
  EXPECT_FALSE(request->isDone());
  Step();
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->Error(), "Request aborted");
}

}  // namespace
