// test-labels: threads
#include "net/network_manager.h"

#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "base/host_config.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "net/msg_handler.h"
#include "peers/game_test_server.h"
#include "support/bounded_wait.h"

namespace {

using base::Bytes;
using testing_peers::ClientFrame;
using testing_peers::GameTestServer;
using Vesk::NetworkManager;
using Vesk::OldPrjAdapter::MsgHandler;

struct Received {
  uint16_t command;
  uint32_t netId;
  Bytes fields;
};

class NetworkManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Instance().Reset();
    engine::Console::Instance().AddSink(console);
    MakeManager({});
  }
  void TearDown() override {
    engine::Engine::Instance().Reset();
    engine::Console::Instance().RemoveSink(console);
    base::HostConfig::Current().Clear();
  }

  // A manager on an object of the scene, its throttle table set before it wakes, with recording handlers.
  void MakeManager(const std::vector<std::pair<int, int>>& throttle) {
    if (object) engine::Object::DestroyImmediate(object);
    object = engine::GameObject::Create("NetworkManager");
    object->SetActive(false);
    manager = object->AddComponent<NetworkManager>();
    for (auto [key, value] : throttle) manager->m_recvCfgList[key] = value;
    object->SetActive(true);
    manager->setConnectHandler([this](int result, uint32_t handle, uint32_t netId) {
      connects.push_back({result, handle, netId});
    });
    manager->setDisconnectHandler([this](uint32_t netId) { disconnects.push_back(netId); });
    manager->setRecvHandler([this](uint16_t command, uint32_t netId) {
      MsgHandler& reader = MsgHandler::getInstance();
      received.push_back({command, netId, Bytes()});
      for (uint8_t byte : reader.ReadStrN(1 << 20)) received.back().fields.push_back(byte);
      if (onReceive) onReceive(command, netId);
    });
  }

  void Step() { engine::Engine::Instance().Step(0.02); }
  // Steps frames until the condition holds; bounded, so a fault fails instead of hanging.
  bool StepUntil(const std::function<bool()>& done) {
    return testing_support::StepUntil(done, [this] { Step(); }, std::chrono::seconds(10), std::chrono::milliseconds(1));
  }
  uint32_t Connect(GameTestServer& peer) {
    size_t accepted = peer.connectionCount();
    uint32_t id = manager->connectAsyn("127.0.0.1", peer.port(), 1000);
    size_t before = connects.size();
    EXPECT_TRUE(StepUntil([&] { return connects.size() > before; }));
    EXPECT_TRUE(peer.WaitForConnections(accepted + 1));
    return id;
  }
  bool Send(uint32_t id, uint16_t type, const Bytes& payload) {
    return manager->send(id, type, payload, static_cast<int>(payload.size()));
  }
  // Waits until the client holds `count` received frames, without delivering them.
  bool WaitQueued(uint32_t id, size_t count) {
    return testing_support::WaitUntil([&] { return manager->QueuedFrames(id) >= count; }, std::chrono::seconds(10),
                                      std::chrono::milliseconds(1));
  }

  struct Connected {
    int result;
    uint32_t handle;
    uint32_t netId;
  };
  std::shared_ptr<engine::CaptureSink> console = std::make_shared<engine::CaptureSink>();
  engine::GameObject* object = nullptr;
  NetworkManager* manager = nullptr;
  std::vector<Connected> connects;
  std::vector<uint32_t> disconnects;
  std::vector<Received> received;
  std::function<void(uint16_t, uint32_t)> onReceive;
};

TEST_F(NetworkManagerTest, ConnectsSendsAndReceivesEchoesWithCommandAndConnectionId) {
  GameTestServer peer;
  peer.SetEcho(true);
  uint32_t id = Connect(peer);
  ASSERT_EQ(connects.size(), 1u);
  EXPECT_EQ(connects[0].result, 1);
  EXPECT_EQ(connects[0].handle, id);
  EXPECT_EQ(connects[0].netId, id);
  EXPECT_TRUE(manager->HasConnection(id));

  EXPECT_TRUE(Send(id, 0x0203, Bytes{1, 2, 3}));
  EXPECT_TRUE(Send(id, 9, Bytes{}));
  ASSERT_TRUE(StepUntil([&] { return received.size() == 2; }));
  EXPECT_EQ(received[0].command, 0x0203);
  EXPECT_EQ(received[0].netId, id);
  EXPECT_EQ(received[0].fields, (Bytes{1, 2, 3}));
  EXPECT_EQ(received[1].command, 9);
  EXPECT_TRUE(received[1].fields.empty());
  std::vector<ClientFrame> frames = peer.WaitForFrames(0, 2);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[1].type, 9);
  EXPECT_TRUE(frames[1].payload.empty()) << "an empty payload is a frame of length 2";
  EXPECT_TRUE(disconnects.empty());
}

TEST_F(NetworkManagerTest, MaskKeyAppliesToBothDirections) {
  GameTestServer peer;
  peer.SetEcho(true);
  peer.SetMaskKey(0x5a, 0xc3);
  uint32_t id = Connect(peer);
  manager->SetEncrypKey(id, 0x7fff5ac3);
  Bytes payload{0, 1, 2, 3, 4, 5, 6};
  ASSERT_TRUE(Send(id, 4, payload));
  ASSERT_TRUE(StepUntil([&] { return received.size() == 1; }));
  EXPECT_EQ(peer.WaitForFrames(0, 1).at(0).payload, payload);
  EXPECT_EQ(received[0].fields, payload);

  // The peer's mask must agree with the wire form: frames here are sent with the same keys.
  peer.SendFrame(0, 11, 0xbeef, Bytes{9, 8});
  ASSERT_TRUE(StepUntil([&] { return received.size() == 2; }));
  EXPECT_EQ(received[1].command, 11);
  EXPECT_EQ(received[1].fields, (Bytes{9, 8}));
}

TEST_F(NetworkManagerTest, ServerFramesSplitIntoSingleBytesArriveWhole) {
  GameTestServer peer;
  peer.SetSingleBytes(true);
  uint32_t id = Connect(peer);
  peer.SendFrame(0, 1, 0, Bytes{10, 20, 30});
  peer.SendFrame(0, 2, 0, Bytes{40});
  ASSERT_TRUE(StepUntil([&] { return received.size() == 2; }));
  EXPECT_EQ(received[0].fields, (Bytes{10, 20, 30}));
  EXPECT_EQ(received[1].fields, (Bytes{40}));
  EXPECT_EQ(received[1].netId, id);
}

TEST_F(NetworkManagerTest, ServerDroppingMidFrameIsOneDisconnectAndTheIdIsForgotten) {
  GameTestServer peer;
  uint32_t id = Connect(peer);
  Bytes frame = GameTestServer::ServerFrame(1, 0, Bytes(20, 7));
  frame.resize(10);
  peer.SendRaw(0, frame);
  peer.Drop(0);
  ASSERT_TRUE(StepUntil([&] { return !disconnects.empty(); }));
  Step();
  EXPECT_EQ(disconnects, std::vector<uint32_t>{id});
  EXPECT_TRUE(received.empty());
  EXPECT_FALSE(manager->HasConnection(id));
  EXPECT_FALSE(Send(id, 1, Bytes{1}));
  manager->disconnect(id);
  Step();
  EXPECT_EQ(disconnects.size(), 1u) << "closing twice reports once";
}

TEST_F(NetworkManagerTest, RefusedConnectIsOneDisconnectAndNoConnect) {
  uint16_t closedPort;
  {
    GameTestServer gone;
    closedPort = gone.port();
  }
  uint32_t id = manager->connectAsyn("127.0.0.1", closedPort, 1000);
  ASSERT_TRUE(StepUntil([&] { return !disconnects.empty(); }));
  Step();
  EXPECT_EQ(disconnects, std::vector<uint32_t>{id});
  EXPECT_TRUE(connects.empty());
  EXPECT_FALSE(Send(id, 1, Bytes{}));
  EXPECT_TRUE(console->Contains("OnConnect--->>>"));
}

TEST_F(NetworkManagerTest, UnresolvableHostFailsTheCallAndRegistersNothing) {
  EXPECT_THROW(manager->connectAsyn("no-such-host.invalid", 80, 1000), std::exception);
  EXPECT_EQ(manager->ConnectionCount(), 0u);
  Step();
  EXPECT_TRUE(disconnects.empty());
  EXPECT_TRUE(connects.empty());
}

TEST_F(NetworkManagerTest, OversizeLengthIsLoggedAndEndsTheConnection) {
  base::HostConfig::Current().Set("net.maxFrameLength", "1024");
  GameTestServer peer;
  uint32_t id = Connect(peer);
  peer.SendRaw(0, Bytes{0x01, 0x04, 0, 0});  // 1025
  ASSERT_TRUE(StepUntil([&] { return !disconnects.empty(); }));
  EXPECT_EQ(disconnects, std::vector<uint32_t>{id});
  EXPECT_TRUE(console->Contains("exceeds the limit of 1024"));
  EXPECT_TRUE(peer.WaitForClosed(0));
}

TEST_F(NetworkManagerTest, NegativeLengthEndsTheConnection) {
  GameTestServer peer;
  uint32_t id = Connect(peer);
  peer.SendRaw(0, Bytes{0xff, 0xff, 0xff, 0xff});
  ASSERT_TRUE(StepUntil([&] { return !disconnects.empty(); }));
  EXPECT_EQ(disconnects, std::vector<uint32_t>{id});
}

TEST_F(NetworkManagerTest, ThrottleTableSetsTheFramesDeliveredEachFrame) {
  MakeManager({{10, 1}, {50, 5}, {100, 20}});
  EXPECT_EQ(manager->keys, (std::vector<int32_t>{10, 50, 100}));
  // The table's walk, unsorted keys included.
  EXPECT_EQ(manager->RecvLimit(3), 1);
  EXPECT_EQ(manager->RecvLimit(30), 5);
  EXPECT_EQ(manager->RecvLimit(80), 20);
  EXPECT_EQ(manager->RecvLimit(150), std::nullopt);

  GameTestServer peer;
  uint32_t id = Connect(peer);
  for (uint16_t i = 0; i < 12; ++i) peer.SendFrame(0, i, 0, Bytes{});
  ASSERT_TRUE(WaitQueued(id, 12));
  std::vector<size_t> perFrame;
  while (received.size() < 12) {
    size_t before = received.size();
    Step();
    perFrame.push_back(received.size() - before);
  }
  // 12 queued: past key 10, under 50 -> 5; then 7 -> 1 each frame.
  EXPECT_EQ(perFrame, (std::vector<size_t>{5, 1, 1, 1, 1, 1, 1, 1}));
  for (uint16_t i = 0; i < 12; ++i) EXPECT_EQ(received[i].command, i);
}

TEST_F(NetworkManagerTest, EmptyAndSpecialThrottleValues) {
  EXPECT_EQ(manager->RecvLimit(1000000), std::nullopt) << "an empty table delivers everything";
  MakeManager({{10, -1}, {20, 0}});
  EXPECT_EQ(manager->RecvLimit(5), std::nullopt);
  EXPECT_EQ(manager->RecvLimit(15), 0);

  GameTestServer peer;
  uint32_t id = Connect(peer);
  for (int i = 0; i < 15; ++i) peer.SendFrame(0, 1, 0, Bytes{});
  ASSERT_TRUE(WaitQueued(id, 15));
  Step();
  EXPECT_TRUE(received.empty()) << "a value of 0 delivers none";
}

TEST_F(NetworkManagerTest, KeysMissingFromTheTableAreSkippedWithOneWarningEach) {
  MakeManager({{10, 2}});
  manager->keys = {5, 7, 10};
  console->Clear();
  EXPECT_EQ(manager->RecvLimit(3), 2) << "5 and 7 are not in the table: the walk goes on to 10";
  EXPECT_EQ(manager->RecvLimit(4), 2);
  EXPECT_EQ(manager->RecvLimit(12), std::nullopt);
  EXPECT_EQ(
      console->messages(engine::LogType::Warning),
      (std::vector<std::string>{"NetworkManager: throttle key 5 is not in m_recvCfgList; it is skipped",
                                "NetworkManager: throttle key 7 is not in m_recvCfgList; it is skipped"}));
}

TEST_F(NetworkManagerTest, DisconnectInsideTheReceiveHandlerDropsTheRestThisFrame) {
  GameTestServer peer;
  uint32_t id = Connect(peer);
  for (int i = 0; i < 3; ++i) peer.SendFrame(0, 1, 0, Bytes{});
  ASSERT_TRUE(WaitQueued(id, 3));
  onReceive = [&](uint16_t, uint32_t netId) { manager->disconnect(netId); };
  Step();
  EXPECT_EQ(received.size(), 1u);
  EXPECT_EQ(disconnects, std::vector<uint32_t>{id}) << "delivered in the same frame";
  EXPECT_FALSE(manager->HasConnection(id));
}

TEST_F(NetworkManagerTest, ConnectionsDeliverInTheOrderTheyWereOpened) {
  GameTestServer peer;
  uint32_t first = Connect(peer);
  uint32_t second = Connect(peer);
  ASSERT_NE(first, second);
  ASSERT_TRUE(peer.WaitForConnections(2));
  peer.SendFrame(1, 2, 0, Bytes{});
  peer.SendFrame(0, 1, 0, Bytes{});
  ASSERT_TRUE(WaitQueued(first, 1));
  ASSERT_TRUE(WaitQueued(second, 1));
  Step();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].netId, first);
  EXPECT_EQ(received[1].netId, second);
}

TEST_F(NetworkManagerTest, FailingHandlerIsLoggedAndTheFramesOtherEventsStillGoOut) {
  GameTestServer peer;
  uint32_t id = Connect(peer);
  for (int i = 0; i < 3; ++i) peer.SendFrame(0, 1, 0, Bytes{});
  ASSERT_TRUE(WaitQueued(id, 3));
  onReceive = [&](uint16_t, uint32_t) { throw std::runtime_error("script fault"); };
  Step();
  EXPECT_EQ(received.size(), 3u);
  EXPECT_TRUE(console->Contains("NetworkManager recv handler failed: script fault"));

  manager->setConnectHandler([](int, uint32_t, uint32_t) { throw std::runtime_error("connect fault"); });
  manager->connectAsyn("127.0.0.1", peer.port(), 1000);
  manager->disconnect(id);
  ASSERT_TRUE(
      StepUntil([&] { return console->Contains("NetworkManager connect handler failed: connect fault"); }));
  EXPECT_EQ(disconnects, std::vector<uint32_t>{id});
}

TEST_F(NetworkManagerTest, StalledServerGetsEveryFrameWholeAndInOrderOnceItReads) {
  GameTestServer peer;
  peer.SetStalled(true);
  uint32_t id = Connect(peer);
  Bytes big(16 * 1024);
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 7);
  constexpr uint16_t kCount = 256;
  for (uint16_t i = 0; i < kCount; ++i) {
    big[0] = static_cast<uint8_t>(i);
    ASSERT_TRUE(Send(id, i, big));
  }
  peer.SetStalled(false);
  std::vector<ClientFrame> frames = peer.WaitForFrames(0, kCount);
  ASSERT_EQ(frames.size(), kCount);
  for (uint16_t i = 0; i < kCount; ++i) {
    big[0] = static_cast<uint8_t>(i);
    ASSERT_EQ(frames[i].type, i);
    ASSERT_EQ(frames[i].payload, big);
  }
}

TEST_F(NetworkManagerTest, SendRefusesLengthsOutsideTheDataAndWritesWhileClosed) {
  GameTestServer peer;
  uint32_t id = Connect(peer);
  Bytes data{1, 2, 3};
  EXPECT_FALSE(manager->send(id, 1, data, -1));
  EXPECT_FALSE(manager->send(id, 1, data, 4));
  EXPECT_TRUE(manager->send(id, 1, data, 2));
  EXPECT_EQ(peer.WaitForFrames(0, 1).at(0).payload, (Bytes{1, 2}));
  EXPECT_FALSE(manager->send(12345, 1, data, 1));

  peer.Drop(0);
  ASSERT_TRUE(peer.WaitForClosed(0));
  // Writes into a connection the peer closed fail quietly into one disconnect, never a signal.
  for (int i = 0; i < 200 && disconnects.empty(); ++i) {
    manager->send(id, 1, data, 3);
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(StepUntil([&] { return !disconnects.empty(); }));
  EXPECT_EQ(disconnects, std::vector<uint32_t>{id});
}

TEST_F(NetworkManagerTest, MessageWriterSendsThroughTheManager) {
  GameTestServer peer;
  uint32_t id = Connect(peer);
  MsgHandler& writer = MsgHandler::getInstance();
  writer.SetSendMsgType(300);
  writer.WriteBegin();
  writer.WriteShort(-1);
  writer.WriteStr("hi");
  EXPECT_TRUE(writer.Send(id));
  EXPECT_TRUE(writer.Send(id)) << "sending again sends the same message";
  std::vector<ClientFrame> frames = peer.WaitForFrames(0, 2);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].type, 300);
  EXPECT_EQ(frames[0].payload, (Bytes{0xff, 0xff, 2, 0, 0, 0, 'h', 'i'}));
  EXPECT_EQ(frames[1].payload, frames[0].payload);
}

TEST_F(NetworkManagerTest, TeardownClosesEveryConnectionAndDeliversNothing) {
  GameTestServer peer;
  Connect(peer);
  Connect(peer);
  engine::Object::DestroyImmediate(object);
  object = nullptr;
  EXPECT_TRUE(peer.WaitForClosed(0));
  EXPECT_TRUE(peer.WaitForClosed(1));
  EXPECT_TRUE(disconnects.empty());
  EXPECT_EQ(NetworkManager::Singleton(), nullptr);
}

}  // namespace
