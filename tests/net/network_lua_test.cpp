// test-labels: threads
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/engine_fixture.h"
#include "engine/core/game_object.h"
#include "luabind/class_registry.h"
#include "luabind/lua_error.h"
#include "luabind/lua_state.h"
#include "net/msg_handler.h"
#include "net/network_manager.h"
#include "peers/game_test_server.h"
#include "support/bounded_wait.h"
#include "support/lua_eval.h"

namespace {

using base::Bytes;
using testing_peers::GameTestServer;
using Vesk::NetworkManager;
using Vesk::OldPrjAdapter::MsgHandler;

// Scripts drive the manager and the message handler through the published classes, on a real state.
class NetworkLuaTest : public engine_testing::EngineTest {
 protected:
  // The manager must exist before the script runs, because the script keeps Singleton() in mgr.
  // The handlers look up the global conn when they are called, so it may be assigned later, by the
  // connect call.
  void SetUp() override {
    EngineTest::SetUp();
    MakeManager({});
    state = std::make_unique<luabind::LuaState>();
    state->Publish(luabind::ClassRegistry::Instance());
    state->Start();
    Run(R"(
      mgr = Vesk.NetworkManager.Singleton()
      msg = Vesk.OldPrjAdapter.MsgHandler.getInstance()
      events = {}
      function log(text) events[#events + 1] = text end
      mgr:setConnectHandler(function(result, handle, id) log("connect " .. result .. " " .. tostring(handle == id)) end)
      mgr:setDisconnectHandler(function(id) log("disconnect " .. tostring(id == conn)) end)
    )");
    // The message handler is a native singleton that outlasts the Lua state, so bytes written by
    // an earlier test are dropped here.
    MsgHandler::getInstance().WriteBegin();
  }
  void TearDown() override {
    // The script state goes before the engine objects that its globals refer to.
    state.reset();
    EngineTest::TearDown();
  }
  void MakeManager(const std::vector<std::pair<int, int>>& throttle) {
    // The old manager is destroyed at once, so that Singleton() cannot still mean it when the new
    // one appears.
    if (object) engine::Object::DestroyImmediate(object);
    object = engine::GameObject::Create("NetworkManager");
    // Kept inactive while the component is added and its table filled, so the manager becomes
    // active with the throttle entries already in place.
    object->SetActive(false);
    NetworkManager* manager = object->AddComponent<NetworkManager>();
    for (auto [key, value] : throttle) manager->m_recvCfgList[key] = value;
    object->SetActive(true);
  }
  void Run(const std::string& chunk) { state->DoString(chunk); }
  std::string Eval(const std::string& expression) {
    return testing_support::EvalToString(*state, expression);
  }
  bool StepUntil(const std::string& condition) {
    // The condition is a Lua expression evaluated again between steps, and it counts as met when
    // its text is exactly "true".
    return testing_support::StepUntil([&] { return Eval(condition) == "true"; }, [this] { Step(); },
                                      std::chrono::seconds(10), std::chrono::milliseconds(1));
  }
  // Waits until the connection holds `count` received frames, without delivering them.
  static bool Queued(uint32_t id, size_t count) {
    // No step runs during this wait, so the frames pile up. A test can then take one Step and know
    // how many were queued when it began.
    return testing_support::WaitUntil([&] { return NetworkManager::Singleton()->QueuedFrames(id) >= count; },
                                      std::chrono::seconds(10), std::chrono::milliseconds(1));
  }
  void ConnectFromLua(GameTestServer& peer) {
    // Read before connecting, so the wait below is for one more connection and also works with a
    // peer that already has some.
    size_t accepted = peer.connectionCount();
    Run("conn = mgr:connectAsyn('127.0.0.1', " + std::to_string(peer.port()) + ", 1000)");
    // Looks at the last event and its exact text. A test that replaces the connect handler has to
    // keep logging this form.
    ASSERT_TRUE(StepUntil("events[#events] == 'connect 1 true'"));
    ASSERT_TRUE(peer.WaitForConnections(accepted + 1));
  }
  uint32_t Conn() { return static_cast<uint32_t>(std::stoul(Eval("conn"))); }
  Bytes Written() const {
    const MsgHandler& handler = MsgHandler::getInstance();
    return Bytes(handler.sendBuffer(), handler.sendBuffer() + handler.bodyLength());
  }

  engine::GameObject* object = nullptr;
  std::unique_ptr<luabind::LuaState> state;
};

TEST_F(NetworkLuaTest, ScriptConnectsWritesAMessageAndReadsTheEchoInItsHandler) {
  GameTestServer peer;
  peer.SetEcho(true);
  ConnectFromLua(peer);
  // The receive handler gets the command and the connection as arguments and reads the fields from
  // msg, so the frame must be in the shared message handler before the script is called.
  Run(R"(
    mgr:setRecvHandler(function(command, id)
      log("recv " .. command .. " " .. tostring(id == conn) .. " " .. msg:ReadShort() .. " " .. msg:ReadStrN(2))
    end)
    msg:SetSendMsgType(513)
    msg:WriteBegin()
    msg:WriteShort(-7)
    msg:WriteStrN("ok", 2)
    sent = msg:Send(conn)
  )");
  EXPECT_EQ(Eval("sent"), "true");
  ASSERT_TRUE(StepUntil("#events == 2"));
  EXPECT_EQ(Eval("events[2]"), "recv 513 true -7 ok");
  // The payload seen by the peer has no command in it: -7 as the two bytes f9 ff, then the text.
  EXPECT_EQ(peer.WaitForFrames(0, 1).at(0).payload, (Bytes{0xf9, 0xff, 'o', 'k'}));

  // The script gives the key as one number and the peer takes it as two bytes, high byte first:
  // 0x1234 is 0x12 and 0x34.
  Run("mgr:OnInit() mgr:Unload() mgr:SetEncrypKey(conn, 0x1234)");
  EXPECT_EQ(Eval("Vesk.NetworkManager.IsExisted"), "true") << "OnInit and Unload do nothing";
  peer.SetMaskKey(0x12, 0x34);
  // There is no WriteBegin before this Send, so the body written earlier goes out again. Receiving
  // the echo has not disturbed it, and the same text in the third event shows that both ends agree
  // on the key.
  Run("msg:Send(conn)");
  ASSERT_TRUE(StepUntil("#events == 3"));
  EXPECT_EQ(Eval("events[3]"), "recv 513 true -7 ok");
  // The stated length of 4 is more than the three bytes of the string, and in the next call no
  // connection has the id 4242. Both are reported by the result, not by a script error.
  EXPECT_EQ(Eval("mgr:send(conn, 1, 'abc', 4)"), "false");
  EXPECT_EQ(Eval("mgr:send(4242, 1, 'abc', 3)"), "false");

  Run("mgr:disconnect(conn)");
  ASSERT_TRUE(StepUntil("events[#events] == 'disconnect true'"));
  EXPECT_TRUE(peer.WaitForClosed(0));
}

TEST_F(NetworkLuaTest, RefusedConnectAndUnresolvableHostReachTheScript) {
  uint16_t closedPort;
  {
    GameTestServer gone;
    closedPort = gone.port();
  }
  // A refused connection is reported later, through the disconnect handler with the id that
  // connectAsyn returned. A host that cannot be resolved fails inside the call instead, which is
  // why the next one is wrapped in pcall.
  Run("conn = mgr:connectAsyn('127.0.0.1', " + std::to_string(closedPort) + ", 1000)");
  ASSERT_TRUE(StepUntil("#events == 1"));
  EXPECT_EQ(Eval("events[1]"), "disconnect true");
  Run("ok, err = pcall(function() return mgr:connectAsyn('no-such-host.invalid', 80, 1000) end)");
  EXPECT_EQ(Eval("ok"), "false");
  EXPECT_NE(Eval("err"), "nil");
  // Neither failure leaves an entry behind.
  EXPECT_EQ(NetworkManager::Singleton()->ConnectionCount(), 0u);
}

TEST_F(NetworkLuaTest, ThrottleBudgetAndFailingHandlersSeenFromTheScript) {
  MakeManager({{4, 2}});
  // MakeManager has destroyed the manager that SetUp stored in mgr, and the handlers set on it do
  // not carry over, so the script fetches the new one and sets them again.
  Run("mgr = Vesk.NetworkManager.Singleton()");
  EXPECT_EQ(Eval("mgr.keys[1] .. ' ' .. mgr.keys.n"), "4 1");
  // The command is recorded before the error is raised, so the failing frame counts too. The
  // connect handler logs a fixed true because ConnectFromLua waits for that text.
  Run(R"(
    mgr:setConnectHandler(function(result) log("connect " .. result .. " true") end)
    frames = {}
    mgr:setRecvHandler(function(command)
      frames[#frames + 1] = command
      if command == 1 then error("handler fault") end
    end)
  )");
  GameTestServer peer;
  ConnectFromLua(peer);
  for (uint16_t i = 0; i < 5; ++i) peer.SendFrame(0, i, 0, Bytes{});
  uint32_t id = Conn();
  // Without this wait the step could find a part of the frames and apply the smaller budget.
  ASSERT_TRUE(Queued(id, 5));
  Step();
  EXPECT_EQ(Eval("#frames"), "5") << "5 queued is past every key: all of them";
  // Command 1 fails in the script, yet commands 2 to 4 were delivered in the same step: the fault
  // is logged and ends just that one call.
  EXPECT_TRUE(capture->Contains("handler fault"));

  for (uint16_t i = 0; i < 3; ++i) peer.SendFrame(0, i, 0, Bytes{});
  ASSERT_TRUE(Queued(id, 3));
  Step();
  EXPECT_EQ(Eval("#frames"), "7") << "3 queued is under key 4: 2 this frame";
  // The frame held back is not lost; with one left in the queue, a budget of 2 covers it.
  Step();
  EXPECT_EQ(Eval("#frames"), "8");
}

TEST_F(NetworkLuaTest, ScriptSetsTheThrottleTableThatSteersDelivery) {
  // The entries are given with the larger key first, while the native table iterates in ascending
  // order. The script also sets keys, the list that goes with the table.
  Run(R"(
    mgr.m_recvCfgList = {[100] = 5, [4] = 1}
    mgr.keys = {4, 100}
    frames = 0
    mgr:setRecvHandler(function() frames = frames + 1 end)
  )");
  EXPECT_EQ(Eval("mgr.m_recvCfgList[4] .. ' ' .. mgr.m_recvCfgList[100]"), "1 5");
  NetworkManager* manager = NetworkManager::Singleton();
  EXPECT_EQ(manager->m_recvCfgList.size(), 2u);
  EXPECT_EQ(manager->m_recvCfgList.begin()->first, 4) << "read in key order";
  // A string value cannot become an integer, so the assignment raises a script error and the
  // previous two entries remain.
  Run("ok, err = pcall(function() mgr.m_recvCfgList = {[4] = 'one'} end)");
  EXPECT_NE(Eval("err").find("dictionary entry is not integer = integer"), std::string::npos);
  EXPECT_EQ(manager->m_recvCfgList.size(), 2u) << "a refused table changes nothing";

  GameTestServer peer;
  ConnectFromLua(peer);
  uint32_t id = Conn();
  for (uint16_t i = 0; i < 3; ++i) peer.SendFrame(0, i, 0, Bytes{});
  ASSERT_TRUE(Queued(id, 3));
  Step();
  // 3 is also under key 100, whose budget of 5 would deliver all of them. One delivery shows that
  // the smallest key above the queue length decides.
  EXPECT_EQ(Eval("frames"), "1") << "3 queued is under key 4: 1 this frame";
}

TEST_F(NetworkLuaTest, ScriptReadsEveryFieldTypeOfAHandWrittenMessage) {
  // The first four bytes are command 1 and a zero second word, which Skip passes over. The fields
  // follow in the order in which the script reads them.
  Bytes body{0x01, 0x00, 0x00, 0x00, 0xfe, 0xfd, 0xfe, 0xff, 0xfe, 0xff, 0xfe, 0xff, 0xff, 0xff, 0xfe, 0xff,
             0xff, 0xff, 1,    0,    0,    0,    0,    0,    0x20, 0,    0,    0,    0x80, 0x3f, 0,    0,
             0,    0,    0,    0,    0xf8, 0xbf, 'a',  'b',  0,    'z'};
  auto reader = std::make_shared<Vesk::FrameReader>(body);
  reader->reader().Skip(4);
  MsgHandler::getInstance().SetRecvMsg(1, reader);
  EXPECT_EQ(Eval("msg:ReadResult()"), "true");
  EXPECT_EQ(Eval("msg:ReadChar() .. ' ' .. msg:ReadUChar()"), "254 253");
  EXPECT_EQ(Eval("msg:ReadShort() .. ' ' .. msg:ReadUShort()"), "-2 65534");
  EXPECT_EQ(Eval("msg:ReadInt() .. ' ' .. msg:ReadUInt()"), "-2 4294967294");
  EXPECT_EQ(Eval("msg:ReadLL() == 2^53"), "true");
  EXPECT_EQ(Eval("msg:ReadFloat() .. ' ' .. msg:ReadDouble()"), "1 -1.5");
  // The zero byte counts toward the length of the Lua string. The doubled backslash leaves the
  // escape for Lua to interpret.
  EXPECT_EQ(Eval("msg:ReadStrN(3) == 'ab\\0'"), "true");
  EXPECT_EQ(Eval("msg:ReadStrN(9)"), "z");
  // The body is used up, so the native end-of-data exception has to reach the script as an error
  // that pcall can catch.
  Run("ok, err = pcall(function() return msg:ReadUChar() end)");
  EXPECT_EQ(Eval("ok"), "false");
}

TEST_F(NetworkLuaTest, ScriptWritesEveryFieldTypeAndItsFailures) {
  Run(R"(
    msg:SetSendMsgType(0)
    msg:WriteBegin()
    msg:WriteChar(-2) msg:WriteUChar(253) msg:WriteShort(-2) msg:WriteUShort(65534)
    msg:WriteInt(-2) msg:WriteUInt(4294967294) msg:WriteLL(-2) msg:WriteFloat(1) msg:WriteDouble(-1.5)
    strn = msg:WriteStrN("ab", 3)
    str = msg:WriteStr("cd")
    strnLong = msg:WriteStrN("abcde", 4)
    strnNil = msg:WriteStrN(nil, 4)
    strNil = msg:WriteStr(nil)
  )");
  // Text that does not fit and nil text are ordinary results for the script, false or 0, whereas a
  // number out of range raises an error.
  EXPECT_EQ(Eval("tostring(strn) .. ' ' .. str .. ' ' .. tostring(strnLong) .. ' ' .. tostring(strnNil) .. ' ' .. strNil"),
            "true 2 false false 0");
  // The bytes end with the text of WriteStr: the three calls after it, one too long and two with
  // nil, added nothing, not even a length prefix.
  EXPECT_EQ(Written(), (Bytes{0xfe, 0xfd, 0xfe, 0xff, 0xfe, 0xff, 0xfe, 0xff, 0xff, 0xff, 0xfe, 0xff, 0xff, 0xff,
                              0xfe, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0,    0,    0x80, 0x3f, 0,    0,
                              0,    0,    0,    0,    0xf8, 0xbf, 'a',  'b',  0,    2,    0,    0,    0,    'c',
                              'd'}));
  // Nine numbers and two texts were written before, so the field that is too long is the twelfth.
  EXPECT_TRUE(capture->Contains("LL_ERROR: MsgHandler::WriteStrN length error:msg_type[0] error_field[12] 1"));
  Run("ok = pcall(function() msg:WriteUChar(256) end)");
  EXPECT_EQ(Eval("ok"), "false") << "a value outside the field's range is a script error";
  Run("msg:WriteBegin() msg:WriteChar(255) msg:WriteChar(-128)");
  // Raises an error without writing, so the body still holds the two bytes from before.
  Run("ok = pcall(function() msg:WriteChar(256) end)");
  EXPECT_EQ(Written(), (Bytes{0xff, 0x80})) << "WriteChar takes signed and unsigned bytes";
  EXPECT_EQ(Eval("ok"), "false");
  Run("msg:SetSendMsgType(9)");
  EXPECT_EQ(Eval("msg:GetSendMsgType()"), "9");
}

}  // namespace
