// test-labels: threads
#include "net/net_client.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/host_config.h"
#include "foundation/foundation_fixture.h"
#include "peers/net_frame_test_server.h"
#include "support/bounded_wait.h"

namespace {

using base::Bytes;
using Halcyra::LogSeverity;
using Halcyra::NetClient;
using testing_peers::NetFrameTestServer;

// A client on the real scheduler against the loopback frame peer. Every event and callback records
// whether it ran inside an engine step on the main thread, where the scheduler runs posted tasks.
class NetClientTest : public foundation_testing::FoundationTest {
 protected:
  // The client goes first, while the scheduler of the base fixture still exists. Clearing the
  // configuration keeps a frame limit set by one test from reaching the next.
  void TearDown() override {
    client.reset();
    base::HostConfig::Current().Clear();
    FoundationTest::TearDown();
  }

  // The handlers write to fixture members through this, so the fixture must outlive the client.
  // They are added before any connection exists, which lets them see the first event.
  void MakeClient() {
    client = std::make_unique<NetClient>();
    client->DisconnectEvent().Add([this] {
      Observe();
      ++disconnects;
    });
    client->ReceiveEvent().Add([this](const Bytes& message) {
      Observe();
      received.push_back(message);
    });
  }
  // Sticky: one call outside a step or on another thread leaves offStep true for the rest of the
  // test, so a single check at the end covers all earlier callbacks.
  void Observe() { offStep = offStep || !inStep || std::this_thread::get_id() != mainThread; }

  void StepOnce() {
    inStep = true;
    Step();
    inStep = false;
  }
  // Steps frames until the condition holds; bounded, so a fault fails instead of hanging.
  bool StepUntil(const std::function<bool()>& done) {
    return testing_support::StepUntil(done, [this] { StepOnce(); }, std::chrono::seconds(10), std::chrono::milliseconds(1));
  }
  // Connects, starts receiving and waits until the peer has the connection.
  void Connect(NetFrameTestServer& peer) {
    MakeClient();
    std::vector<bool> results;
    client->Connect("127.0.0.1", peer.port(), [&](bool isCompleted) {
      Observe();
      results.push_back(isCompleted);
    });
    ASSERT_TRUE(StepUntil([&] { return !results.empty(); }));
    ASSERT_EQ(results, std::vector<bool>{true});
    // The client can report success before the peer has accepted. Tests address the connection as
    // index 0, so it has to be there first.
    ASSERT_TRUE(peer.WaitForConnections(1));
    client->StartReceive();
  }
  void Send(const Bytes& payload, std::function<void()> done = {}) { client->SendMsg(payload, std::move(done)); }
  bool Logged(LogSeverity severity, const std::string& start) {
    for (const Halcyra::LogItem& item : log->items()) {
      // rfind with position 0 can match only at the start, which makes this a prefix test. The
      // tail of a message, such as a system error text, may vary.
      if (item.ModuleName == "NetClient" && item.Severity == severity && item.Message.rfind(start, 0) == 0)
        return true;
    }
    return false;
  }

  std::unique_ptr<NetClient> client;
  int disconnects = 0;
  std::vector<Bytes> received;
  bool inStep = false;
  bool offStep = false;
  // Taken when the fixture is constructed, on the thread that also runs the test body and the
  // steps.
  const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(NetClientTest, EchoedFramesComeBackInOrderOnTheMainThread) {
  NetFrameTestServer peer;
  peer.SetEcho(true);
  Connect(peer);
  std::vector<int> sent;
  Send({1, 2, 3}, [&] {
    Observe();
    sent.push_back(1);
  });
  Send({}, [&] { sent.push_back(2); });
  Send(Bytes(3000, 0x5a));
  ASSERT_TRUE(StepUntil([&] { return received.size() == 3; }));
  EXPECT_EQ(received[0], (Bytes{1, 2, 3}));
  EXPECT_TRUE(received[1].empty()) << "a frame of length 0 is an empty message";
  EXPECT_EQ(received[2], Bytes(3000, 0x5a)) << "a frame larger than one receive";
  // Waiting for the three echoes is enough here: a packet starts after the callback of the one
  // before it, so the third cannot have come back before the first two callbacks ran.
  EXPECT_EQ(sent, (std::vector<int>{1, 2}));
  EXPECT_EQ(peer.WaitForFrames(0, 3).size(), 3u);
  EXPECT_FALSE(offStep) << "every completion ran in a scheduler step on the main thread";
  EXPECT_EQ(disconnects, 0);
}

TEST_F(NetClientTest, FramesTogetherOrSplitIntoSingleBytesArriveWhole) {
  // One write puts 11 bytes, two whole frames of 6 and 5, in front of the receiver, which must go
  // on after the first. Single bytes make it resume inside the length field as well as inside the
  // payload.
  for (bool singleBytes : {false, true}) {
    SCOPED_TRACE(singleBytes ? "single bytes" : "one write");
    NetFrameTestServer peer;
    peer.SetSingleBytes(singleBytes);
    Connect(peer);
    // The list belongs to the fixture and still holds the two messages of the previous pass.
    received.clear();
    Bytes two = NetFrameTestServer::Frame(Bytes{10, 20});
    Bytes second = NetFrameTestServer::Frame(Bytes{30});
    two.insert(two.end(), second.begin(), second.end());
    peer.SendRaw(0, two);
    ASSERT_TRUE(StepUntil([&] { return received.size() == 2; }));
    EXPECT_EQ(received[0], (Bytes{10, 20}));
    EXPECT_EQ(received[1], (Bytes{30}));
    // Ends the client before the peer of this pass is destroyed, so the peer's shutdown cannot
    // reach it.
    client.reset();
  }
}

TEST_F(NetClientTest, StartReceiveFromAHandlerLeavesTheNextReceiveIntact) {
  NetFrameTestServer peer;
  Connect(peer);
  // Receiving is already under way when the handler calls StartReceive again. A second receive on
  // the same buffer could lose or repeat bytes, which the exact list at the end would show.
  client->ReceiveEvent().Add([this](const Bytes&) { client->StartReceive(); });
  // Pass 1 sends messages 1 and 2, pass 3 sends 3 and 4, so the total to wait for is batch + 1.
  // The second pass needs a receive that still works after the nested calls of the first.
  for (uint8_t batch : {1, 3}) {
    Bytes two = NetFrameTestServer::Frame(Bytes{batch});
    Bytes second = NetFrameTestServer::Frame(Bytes{static_cast<uint8_t>(batch + 1)});
    two.insert(two.end(), second.begin(), second.end());
    peer.SendRaw(0, two);
    ASSERT_TRUE(StepUntil([&] { return received.size() == batch + 1u; }));
  }
  EXPECT_EQ(received, (std::vector<Bytes>{{1}, {2}, {3}, {4}}));
}

TEST_F(NetClientTest, APacketSentInPartsCompletesOnceAndTheNextStartsAfterItsCallback) {
  NetFrameTestServer peer;
  Connect(peer);
  // Far more than the loopback socket buffers hold, so the socket takes it in several sends.
  Bytes large(8 << 20);
  // i * 31 alone repeats every 256 bytes. Adding i / 7 stretches the repeat to 1792 bytes, so
  // parts joined 256 bytes off would compare unequal.
  for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<uint8_t>(i * 31 + i / 7);
  std::vector<std::string> calls;
  // Starts at a value that fails the check below unless the callback replaces it.
  size_t peerFramesAtFirstCallback = 99;
  Send(large, [&] {
    calls.push_back("large");
    peerFramesAtFirstCallback = peer.frames(0).size();
  });
  Send({7}, [&] { calls.push_back("small"); });
  ASSERT_TRUE(StepUntil([&] { return calls.size() == 2; }));
  EXPECT_EQ(calls, (std::vector<std::string>{"large", "small"}));
  // Both 0 and 1 are right: the client may hand its last part to the socket before the peer has
  // read the whole large frame. A 2 would mean that the small packet was already out.
  EXPECT_LE(peerFramesAtFirstCallback, 1u) << "the second packet had not gone out before the first's callback";
  std::vector<Bytes> frames = peer.WaitForFrames(0, 2);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_TRUE(frames[0] == large) << "the parts make up the whole packet";
  EXPECT_EQ(frames[1], (Bytes{7}));
}

TEST_F(NetClientTest, AFailingCallbackOrHandlerIsLoggedAndTheRestGoesOn) {
  NetFrameTestServer peer;
  peer.SetEcho(true);
  Connect(peer);
  // Added after the fixture's handler, so message 1 is recorded as well as failing, and the wait
  // below counts it.
  client->ReceiveEvent().Add([](const Bytes& message) {
    if (message == Bytes{1}) throw std::runtime_error("handler broke");
  });
  bool secondSent = false;
  Send({1}, [] { throw std::runtime_error("callback broke"); });
  Send({2}, [&] { secondSent = true; });
  // Message 2 depends on both recoveries: its send comes after the throwing callback and its
  // delivery after the throwing handler.
  ASSERT_TRUE(StepUntil([&] { return received.size() == 2 && secondSent; }));
  EXPECT_EQ(received[1], (Bytes{2}));
  EXPECT_TRUE(Logged(LogSeverity::Error, "std::runtime_error: handler broke"));
  EXPECT_EQ(disconnects, 0);
}

TEST_F(NetClientTest, OversizeLengthDisconnectsOnceWithoutWaitingForItsBody) {
  base::HostConfig::Current().SetJson("net.clientMaxFrameLength", 64);
  NetFrameTestServer peer;
  Connect(peer);
  Bytes bytes = NetFrameTestServer::Frame(Bytes(64, 1));
  Bytes header = NetFrameTestServer::Frame(Bytes(65, 2));
  // Keeps just the four length bytes that announce 65. No body follows, so the disconnect can come
  // from the length alone.
  header.resize(4);
  bytes.insert(bytes.end(), header.begin(), header.end());
  peer.SendRaw(0, bytes);
  ASSERT_TRUE(StepUntil([&] { return disconnects > 0; }));
  EXPECT_EQ(received, std::vector<Bytes>{Bytes(64, 1)}) << "the frame at the bound was delivered";
  EXPECT_TRUE(Logged(LogSeverity::Error, "NetClient receive frame length is over the limit of 64 bytes."));
  EXPECT_TRUE(peer.WaitForClosed(0)) << "the client closed the connection";
  // Further steps give a second event, raised late, the chance to show itself before the count is
  // checked.
  for (int i = 0; i < 5; ++i) StepOnce();
  EXPECT_EQ(disconnects, 1);
}

TEST_F(NetClientTest, PeerDroppingMidFrameIsOneDisconnectAfterWhichNothingIsSentOrReceived) {
  NetFrameTestServer peer;
  Connect(peer);
  Bytes partial = NetFrameTestServer::Frame(Bytes(20, 3));
  // A payload of 20 makes a frame of 24 bytes. Ten of them are the length field and six payload
  // bytes, so the receiver is left waiting when the connection drops.
  partial.resize(10);
  peer.SendRaw(0, partial);
  peer.Drop(0);
  ASSERT_TRUE(StepUntil([&] { return disconnects > 0; }));
  bool called = false;
  // After the disconnect a send is dropped with a logged warning and its callback does not run, so
  // code that waits for the callback has to watch the disconnect event too.
  Send({1}, [&] { called = true; });
  client->StartReceive();
  client->Disconnect();
  for (int i = 0; i < 5; ++i) StepOnce();
  EXPECT_EQ(disconnects, 1);
  EXPECT_TRUE(received.empty());
  EXPECT_FALSE(called);
  EXPECT_TRUE(Logged(LogSeverity::Warning, "Socket send error: "));
  EXPECT_FALSE(offStep);
}

TEST_F(NetClientTest, SendingIntoAClosedConnectionReportsOneDisconnectOverBothPaths) {
  NetFrameTestServer peer;
  Connect(peer);
  peer.Drop(0);
  ASSERT_TRUE(peer.WaitForClosed(0));
  // Keep sending from each callback: the send and the receive paths both see the end.
  std::function<void()> again = [&] { Send(Bytes(1024, 9), again); };
  // Each Send receives a copy of the function, but that copy refers back to the local variable,
  // which therefore has to live through the last step of the test.
  again();
  ASSERT_TRUE(StepUntil([&] { return disconnects > 0; }));
  for (int i = 0; i < 5; ++i) StepOnce();
  EXPECT_EQ(disconnects, 1);
}

TEST_F(NetClientTest, DisconnectRaisesTheEventHereOnceAndClosesTheConnection) {
  NetFrameTestServer peer;
  Connect(peer);
  inStep = true;  // Disconnect raises the event on the calling thread, outside any step
  client->Disconnect();
  EXPECT_EQ(disconnects, 1);
  // The first call has already ended the connection, so repeating it raises nothing.
  client->Disconnect();
  inStep = false;
  EXPECT_TRUE(peer.WaitForClosed(0));
  for (int i = 0; i < 5; ++i) StepOnce();
  EXPECT_EQ(disconnects, 1);
  EXPECT_FALSE(offStep);
}

TEST_F(NetClientTest, FailedConnectsReportFalseThroughTheCallbackOnly) {
  uint16_t closedPort;
  {
    NetFrameTestServer gone;
    // The server is destroyed at the end of this block, which leaves a port number that nobody
    // listens on.
    closedPort = gone.port();
  }
  NetFrameTestServer peer;
  struct Case {
    const char* name;
    std::string host;
    int port;
    bool twice;
  };
  // 70000 is above 65535, the highest TCP port, and the top-level domain .invalid is reserved so
  // that it does not resolve.
  const Case cases[] = {
      {"refused", "127.0.0.1", closedPort, false},
      {"port out of range", "127.0.0.1", 70000, false},
      {"unresolvable host", "no-such-host.invalid", 80, false},
      {"second connect of one client", "127.0.0.1", peer.port(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeClient();
    std::vector<bool> results;
    auto record = [&](bool isCompleted) {
      Observe();
      results.push_back(isCompleted);
    };
    client->Connect(c.host, c.port, record);
    if (c.twice) client->Connect(c.host, c.port, record);
    ASSERT_TRUE(StepUntil([&] { return results.size() == (c.twice ? 2u : 1u); }));
    // One false fits both shapes: the sole result of a failed connect, or the refused call out of
    // two on one client. Counting avoids relying on which of the two reports first.
    EXPECT_EQ(std::count(results.begin(), results.end(), false), 1);
    EXPECT_TRUE(Logged(LogSeverity::Warning, "Socket connect: "));
    EXPECT_EQ(disconnects, 0);
    client.reset();
  }
  EXPECT_FALSE(offStep);
}

TEST_F(NetClientTest, DestroyingTheClientWithWorkInFlightRunsNothingMore) {
  NetFrameTestServer peer;
  peer.SetEcho(true);
  Connect(peer);
  bool called = false;
  Send(Bytes(1 << 20, 4), [&] { called = true; });
  // Unlike Disconnect, destruction raises no event and drops the pending callback. The steps below
  // would run anything still posted for the dead client, whose callbacks refer to this test's
  // variables.
  client.reset();
  EXPECT_TRUE(peer.WaitForClosed(0));
  for (int i = 0; i < 5; ++i) StepOnce();
  EXPECT_FALSE(called);
  EXPECT_EQ(disconnects, 0);
  EXPECT_TRUE(received.empty());
}

}  // namespace
