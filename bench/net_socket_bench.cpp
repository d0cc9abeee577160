// Game connection round trips and frame decoding.
// Round trips: 100-byte and 16 KiB messages written by a Lua script through Vesk.NetworkManager to the
// loopback game server, echoed and read back in the script's receive handler, 64 in flight, engine
// frames back to back with an empty throttle table; against a raw Asio client doing the same exchange
// with the same server in the same run (`ratio` = manager rate over raw rate, goal at least 0.5 for
// 16 KiB). Decoding: server frames through the socket frame decoder and the framework net client's
// receive buffer in 8192-byte reads, against memcpy of the same bytes (goal over 1 GB/s).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "luabind/class_registry.h"
#include "luabind/lua_state.h"
#include "net/net_receive_buffer.h"
#include "net/network_manager.h"
#include "net/socket_frame.h"
#include "peers/game_test_server.h"

namespace {

using base::Bytes;
using testing_peers::GameTestServer;

constexpr int kInFlight = 64;
constexpr int kMessagesPerRun = 1024;

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The script side: a manager on a scene object, a Lua state with the published classes, and a script
// that keeps 64 messages in flight until it has sent its count, reading each echo's fields.
class LuaRoundTrips {
 public:
  LuaRoundTrips(GameTestServer& server, int size) {
    engine::Engine::Instance().Reset();
    object_ = engine::GameObject::Create("NetworkManager");
    object_->AddComponent<Vesk::NetworkManager>();
    state_.Publish(luabind::ClassRegistry::Instance());
    state_.Start();
    state_.DoString("size, inFlight = " + std::to_string(size) + ", " + std::to_string(kInFlight) + R"(
      mgr = Vesk.NetworkManager.Singleton()
      msg = Vesk.OldPrjAdapter.MsgHandler.getInstance()
      payload = string.rep("x", size)
      connected = false
      mgr:setConnectHandler(function(result) connected = result == 1 end)
      local function SendOne()
        msg:SetSendMsgType(1)
        msg:WriteBegin()
        msg:WriteStrN(payload, size)
        if not msg:Send(conn) then error("send refused") end
        sent = sent + 1
      end
      mgr:setRecvHandler(function(command, id)
        msg:ReadStrN(size)
        received = received + 1
        if sent < total then SendOne() end
      end)
      function StartRun(count)
        sent, received, total = 0, 0, count
        for i = 1, math.min(inFlight, count) do SendOne() end
      end
      function Done() return received == total end
    )");
    state_.DoString("conn = mgr:connectAsyn('127.0.0.1', " + std::to_string(server.port()) + ", 1000)");
    StepUntil("connected");
  }
  ~LuaRoundTrips() { engine::Engine::Instance().Reset(); }

  void Run(int count) {
    state_.DoString("StartRun(" + std::to_string(count) + ")");
    StepUntil("Done()");
  }

 private:
  void StepUntil(const std::string& condition) {
    state_.DoString("function __Check() return " + condition + " end");
    luabind::LuaFunction check = state_.GetFunction("__Check");
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!check.Invoke<bool>()) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("timed out waiting for " + condition);
      engine::Engine::Instance().Step(0.016);
    }
  }

  engine::GameObject* object_ = nullptr;
  luabind::LuaState state_;
};

// The same exchange from a plain Asio socket: client frames out, server frames read back whole.
class RawRoundTrips {
 public:
  RawRoundTrips(GameTestServer& server, int size) : socket_(io_), payload_(static_cast<size_t>(size), 'x') {
    socket_.connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), server.port()));
    socket_.set_option(asio::ip::tcp::no_delay(true));
    frame_ = Vesk::EncodeClientFrame(1, payload_, Vesk::MaskKey{});
    body_.resize(payload_.size() + 4);
  }

  void Run(int count) {
    int sent = 0;
    for (; sent < kInFlight && sent < count; ++sent) asio::write(socket_, asio::buffer(frame_));
    for (int received = 0; received < count; ++received) {
      uint8_t header[4];
      asio::read(socket_, asio::buffer(header));
      int32_t length = 0;
      std::memcpy(&length, header, 4);
      if (length != static_cast<int32_t>(body_.size())) throw std::runtime_error("unexpected echo length");
      asio::read(socket_, asio::buffer(body_));
      benchmark::DoNotOptimize(body_.data());
      if (sent < count) {
        asio::write(socket_, asio::buffer(frame_));
        ++sent;
      }
    }
  }

 private:
  asio::io_context io_;
  asio::ip::tcp::socket socket_;
  Bytes payload_;
  Bytes frame_;
  Bytes body_;
};

// Both exchanges alternately in each iteration, each with its own connection to one echo server.
void BM_LuaRoundTripsOverRawAsio(benchmark::State& state) {
  int size = static_cast<int>(state.range(0));
  GameTestServer server;
  server.SetEcho(true);
  LuaRoundTrips lua(server, size);
  RawRoundTrips raw(server, size);
  double luaSeconds = 0;
  double rawSeconds = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    lua.Run(kMessagesPerRun);
    luaSeconds += SecondsSince(start);
    start = std::chrono::steady_clock::now();
    raw.Run(kMessagesPerRun);
    rawSeconds += SecondsSince(start);
  }
  double messages = static_cast<double>(state.iterations()) * kMessagesPerRun;
  state.counters["lua_msgs_per_s"] = messages / luaSeconds;
  state.counters["raw_msgs_per_s"] = messages / rawSeconds;
  state.counters["lua_MB_per_s"] = messages * size / luaSeconds / 1e6;
  state.counters["raw_MB_per_s"] = messages * size / rawSeconds / 1e6;
  state.counters["ratio"] = rawSeconds / luaSeconds;
}
BENCHMARK(BM_LuaRoundTripsOverRawAsio)->Arg(100)->Arg(16 * 1024)->Unit(benchmark::kMillisecond);

// 8 MiB of back-to-back server frames of the given field size, read 8192 bytes at a time.
Bytes FrameStream(size_t fieldSize) {
  Bytes stream;
  Bytes fields(fieldSize, 0x3c);
  while (stream.size() < (8u << 20)) {
    Bytes frame = GameTestServer::ServerFrame(7, 0, fields, 0x5a, 0xc3);
    stream.insert(stream.end(), frame.begin(), frame.end());
  }
  return stream;
}

constexpr size_t kRead = 8192;

void BM_SocketFrameDecode(benchmark::State& state) {
  Bytes stream = FrameStream(static_cast<size_t>(state.range(0)));
  std::vector<Bytes> frames;
  for (auto _ : state) {
    Vesk::SocketFrameDecoder decoder(16 << 20);
    for (size_t at = 0; at < stream.size(); at += kRead) {
      size_t count = std::min(kRead, stream.size() - at);
      decoder.Append(std::span<const uint8_t>(stream).subspan(at, count), Vesk::MaskKey{0x5a, 0xc3}, frames);
      frames.clear();
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_SocketFrameDecode)->Arg(100)->Arg(16 * 1024);

// The framework net client's frame (length and payload) through its receive buffer.
void BM_NetClientFrameDecode(benchmark::State& state) {
  Bytes payload(static_cast<size_t>(state.range(0)), 0x3c);
  Bytes stream;
  while (stream.size() < (8u << 20)) {
    base::ByteWriter writer;
    writer.WriteU32(static_cast<uint32_t>(payload.size()));
    writer.WriteBytes(payload);
    stream.insert(stream.end(), writer.bytes().begin(), writer.bytes().end());
  }
  Bytes message;
  for (auto _ : state) {
    Halcyra::NetReceiveBuffer buffer;
    for (size_t at = 0; at < stream.size(); at += 2048) {
      size_t count = std::min<size_t>(2048, stream.size() - at);
      size_t offset = buffer.Reserve(2048);
      std::memcpy(buffer.data() + offset, stream.data() + at, count);
      buffer.Commit(count);
      while (buffer.TakeFrame(16 << 20, message) == Halcyra::NetReceiveBuffer::FrameStatus::Frame) {
        benchmark::DoNotOptimize(message.data());
      }
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_NetClientFrameDecode)->Arg(100)->Arg(16 * 1024);

// The floor: copying the same stream in the same reads.
void BM_MemcpyBaseline(benchmark::State& state) {
  Bytes stream = FrameStream(16 * 1024);
  Bytes target(kRead);
  for (auto _ : state) {
    for (size_t at = 0; at < stream.size(); at += kRead) {
      size_t count = std::min(kRead, stream.size() - at);
      std::memcpy(target.data(), stream.data() + at, count);
      benchmark::ClobberMemory();
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_MemcpyBaseline);

}  // namespace

BENCHMARK_MAIN();
